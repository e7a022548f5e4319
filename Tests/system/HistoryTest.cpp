/*
 * Takes one lost game from the board through storage and analysis to the practice of its blunder.
 * The real Stockfish runs behind a script that fixes the opponent's moves, and a file decides when
 * the analysis may go on.
 */
#include "chess/LocalEngine.h"
#include "history/GamesFolder.h"
#include "platform/Files.h"
#include "support/ChessHelpers.h"
#include "support/programs/AtTable.h"

#include <QDir>
#include <QFile>

namespace {

/// The real Stockfish on a short lead: as the opponent it plays 1. … e5 and takes whatever lands on a6, and its
/// analysis of a stored game waits for as long as the file `hold` exists.
QByteArray leashedStockfish(const QString &hold)
{
    // Rewrites two commands and passes the others on. After 1. e4 only e7e5 of the two moves is
    // legal, after 2. Ba6 only b7a6, so one line serves both replies. The path of the real engine
    // is looked up before the HelperScript exists, and so cannot lead back to the script.
    return QString(R"(
        while read -r line; do
            case "$line" in
                "go movetime 800") line="go depth 1 searchmoves e7e5 b7a6" ;;
                "go movetime 300") while [ -e '%1' ]; do sleep 0.1; done; line="go depth 12" ;;
            esac
            echo "$line"
        done | '%2'
    )")
        .arg(hold, LocalEngine::findBinary("stockfish").value_or("stockfish"))
        .toUtf8();
}

TEST(Review, ABlunderIsFoundReviewedAndSetUpAgainOnTheBoard)
{
    const QTemporaryDir scratch;
    const QString hold = scratch.filePath("hold");
    // There before the program starts, so that the analysis cannot finish before its waiting state
    // has been seen.
    ASSERT_TRUE(Files::write(hold, {}));
    const HelperScript stockfish("stockfish", leashedStockfish(hold));

    SimulatedTable table;
    RunningApp app(atTable(table, {.settings = {{"section", "playLocal"}, {"localEngine", "stockfish:1500"}}}));
    const auto lights = [&](const QString &names) { return waitUntil([&] { return table.lit() == squares(names); }); };

    ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    table.play(ChessPosition::start(), "e2e4");
    ASSERT_TRUE(lights("e5 e7"));
    table.play(positionAfter("e2e4"), "e7e5");
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    table.play(positionAfter("e2e4 e7e5"), "f1a6");
    ASSERT_TRUE(lights("a6 b7"));
    table.play(positionAfter("e2e4 e7e5 f1a6"), "b7a6");
    ASSERT_TRUE(app.click("Aufgeben"));
    ASSERT_TRUE(app.click("Neue Partie"));
    ASSERT_TRUE(app.hides("Neue Partie"));

    ASSERT_TRUE(app.click("Meine Partien"));
    ASSERT_TRUE(app.shows("2 Züge, Wird bewertet …"));
    // Lets the waiting analysis go.
    QFile::remove(hold);
    ASSERT_TRUE(app.shows("2 Züge, Deine Genauigkeit"));
    ASSERT_TRUE(app.shows("1 × Patzer"));

    // The analysis has reached the disk: a new run has nothing left to do.
    ASSERT_TRUE(app.quit());
    // Blocks any new analysis, so the blunder can only be shown if the result was stored.
    ASSERT_TRUE(Files::write(hold, {}));
    app.start();
    ASSERT_TRUE(app.click("1 × Patzer"));
    ASSERT_TRUE(app.press("End"));
    ASSERT_TRUE(app.shows("2. … bxa6"));
    ASSERT_TRUE(app.click("2. La6"));
    ASSERT_TRUE(app.shows("(grüner Pfeil)"));

    ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
    ASSERT_TRUE(app.click("Nachspielen"));
    ASSERT_TRUE(app.shows("Fehler nachspielen"));
    EXPECT_EQ(RunningApp::setting("section"), "training");
    // The board still has the final position, with a pawn on a6. Before the blunder the bishop
    // stood on f1 and the pawn on b7, so these three squares differ.
    ASSERT_TRUE(lights("f1 a6 b7"));
    table.lift(sq("a6"));
    table.put(sq("b7"));
    // With the pawn back on b7, only the captured bishop is missing.
    ASSERT_TRUE(lights("f1"));
    table.place(sq("f1"), 'B');
    ASSERT_TRUE(waitUntil([&] { return table.lit().isEmpty(); }));
    ASSERT_TRUE(app.shows("Du bist am Zug"));

    ASSERT_TRUE(app.quit());
    const QDir games(GamesFolder(Folders::applicationSupport()).path());
    EXPECT_EQ(games.entryList({"*.json"}, QDir::Files).size(), 1) << "a practice game is not stored";
}

} // namespace
