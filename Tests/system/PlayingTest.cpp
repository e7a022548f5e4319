/*
 * Plays whole games on the simulated board against a local engine, and ends the program or the
 * engine in the middle of them. The fixture keeps its own position beside the table: play()
 * advances both, and followLEDs() finds the engine's move by comparing the lit squares with the
 * legal moves. Results are checked in the window, in the records on disk and, for the engines, in
 * /proc. Where a test needs certain replies or a hung engine, a HelperScript named stockfish takes
 * the engine's place for as long as the object lives.
 */
#include "chess/LocalEngine.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/ChessHelpers.h"
#include "support/Records.h"
#include "support/programs/AtTable.h"

#include <QDir>

#include <csignal>

namespace {

/// Once there are as many as expected, for the program writes them on a thread of its own.
QList<GameRecord> storedGames(qsizetype expected)
{
    QList<GameRecord> games;
    // The result is ignored on purpose: after a timeout the caller gets what is there, and its
    // check of the size reports the difference. Surplus games are returned as well.
    std::ignore = waitUntil([&] {
        games = recordsOnDisk(Folders::applicationSupport());
        return games.size() >= expected;
    });
    return games;
}

/// The fields of a process's status line that follow its name: state, parent, and so on. Empty once it is gone.
QByteArrayList processStatus(const QString &id)
{
    const Result<QByteArray> line = Files::read("/proc/" + id + "/stat");
    // The name stands in parentheses and may itself hold spaces or parentheses, so the cut is made
    // after the last one: "12 (my prog) S 7 …" gives "S" at index 0 and the parent "7" at index 1.
    return line ? line->mid(line->lastIndexOf(')') + 2).split(' ') : QByteArrayList();
}

QStringList childrenOf(qint64 parent)
{
    QStringList ids = QDir("/proc").entryList({"[1-9]*"}, QDir::Dirs);
    // A process that ends between the listing and this read has no fields; its parent then counts
    // as 0 and it is dropped.
    ids.removeIf([parent](const QString &id) { return processStatus(id).value(1).toLongLong() != parent; });
    return ids;
}

/// Those children that are running Stockfish.
QStringList stockfishesOf(qint64 parent)
{
    QStringList ids = childrenOf(parent);
    ids.removeIf([](const QString &id) {
        const Result<QByteArray> command = Files::read("/proc/" + id + "/cmdline");
        // Z marks a process that has ended but has not yet been collected by its parent.
        return !command || !command->contains("stockfish") || processStatus(id).value(0) == "Z";
    });
    return ids;
}

/// A Stockfish that plays these answers to these games, and nothing to anything else.
QByteArray scriptedEngine(const QList<std::pair<QString, QString>> &answers)
{
    QByteArray replies;
    for (const auto &[moves, reply] : answers)
        replies += "        '" + moves.toUtf8() + "') echo 'bestmove " + reply.toUtf8() + "' ;;\n";
    // The script remembers the moves of the last position command and looks them up whole at "go":
    // the pair f2f3 and e7e5 answers "position startpos moves f2f3" with "bestmove e7e5". The
    // pattern with moves must precede "position*", which would match as well and clear them.
    return "while read -r line; do\n"
           "  case $line in\n"
           "    uci) echo uciok ;;\n"
           "    isready) echo readyok ;;\n"
           "    quit) exit 0 ;;\n"
           "    'position startpos moves '*) moves=${line#position startpos moves } ;;\n"
           "    position*) moves= ;;\n"
           "    go*) case $moves in\n"
           + replies
           + "        *) echo 'info depth 1 score cp 0'; echo 'bestmove (none)' ;;\n"
             "      esac ;;\n"
             "  esac\n"
             "done\n";
}

/// A person with the white pieces, against the real Stockfish.
struct Playing : testing::Test
{
    void play(const QString &uci)
    {
        // The table needs the position before the move, so it comes first. The move must be legal
        // there, since value() is taken unchecked.
        table.play(position, uci);
        position = position.applying(position.moveFromUCI(uci).value());
        moves << uci;
    }

    /// Reads the engine's move off the LEDs, and makes it.
    void followLEDs(RunningApp &app)
    {
        ASSERT_TRUE(app.shows("bitte nachziehen"));
        QString reply;
        ASSERT_TRUE(waitUntil([&] {
            const Squares lit = table.lit();
            for (const ChessMove &move : position.legalMoves()) {
                // The LEDs tell the two squares but not the direction, in ascending order: d8h4
                // appears as h4, d8. Only the legal moves tell which square is the origin.
                if (lit == Squares{std::min(move.from, move.to), std::max(move.from, move.to)})
                    reply = move.uci();
            }
            return !reply.isEmpty();
        }));
        play(reply);
        ASSERT_TRUE(app.shows("Du bist am Zug"));
        // Without this wait, the next call could still read the old move off the LEDs.
        ASSERT_TRUE(waitUntil([&] { return table.lit().isEmpty(); }));
    }

    /// Starts a game from the start position, and plays until the engine has answered the first move.
    void openGame(RunningApp &app, const QString &first = "e2e4")
    {
        // Only the position starts afresh; moves goes on collecting, so it equals a record only in
        // a test's first game.
        position = ChessPosition::start();
        table.setUp(position.grid());
        ASSERT_TRUE(app.shows("Akku"));
        ASSERT_TRUE(app.click("Partie starten"));
        ASSERT_TRUE(app.shows("Du bist am Zug"));
        play(first);
        // The engine's move is lit but not yet made on the table; callers go on with followLEDs()
        // or leave it there.
        ASSERT_TRUE(app.shows("bitte nachziehen"));
    }

    RunningApp::Options plainGames() const
    {
        return atTable(table, {.settings = {{"section", "playLocal"}, {"localEngine", "stockfishlevel:1"}}});
    }

    SimulatedTable table;
    ChessPosition position = ChessPosition::start();
    QStringList moves;
};

TEST_F(Playing, FromTheFirstStartToTheRecordOfATrainingGame)
{
    // Near the table, not at it: the program doesn't know the board yet and has to find it through
    // the menu.
    RunningApp app(nearTable(table));
    ASSERT_TRUE(app.shows("Nicht verbunden"));
    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.click("Brett suchen …"));
    ASSERT_TRUE(app.shows(SimulatedTable::boardName()));
    ASSERT_TRUE(app.click("Verbinden"));
    ASSERT_TRUE(app.shows("Akku"));

    ASSERT_TRUE(app.click("Stockfish"));
    ASSERT_TRUE(app.click("Spielstärke"));
    ASSERT_TRUE(app.click("3190 Elo"));
    ASSERT_TRUE(app.click("Training starten"));
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    ASSERT_TRUE(app.isEnabled("Meine Partien", false));
    play("e2e4");
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));

    // After any answer that an engine this strong gives, the bishop is lost for nothing on a6.
    table.play(position, "f1a6");
    ASSERT_TRUE(app.shows("Nimm den Zug auf dem Brett zurück"));
    ASSERT_TRUE(app.isEnabled("Fehlerhaften Zug behalten"));
    table.setUp(position.grid());
    ASSERT_TRUE(app.shows("Zurückgenommen"));
    ASSERT_TRUE(app.isEnabled("Fehlerhaften Zug behalten", false));

    ASSERT_TRUE(app.press("Ctrl+Shift+C"));
    EXPECT_TRUE(app.clipboard().contains("1. e4 "));
    ASSERT_TRUE(app.menu("Aufgeben"));
    ASSERT_TRUE(app.shows("Schwarz gewinnt"));
    const QList<GameRecord> games = storedGames(1);
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games[0].kind, GameRecord::Kind::training);
    EXPECT_EQ(games[0].moves, moves);
    EXPECT_EQ(games[0].result, "0-1");
    EXPECT_EQ(games[0].retries, 1);

    ASSERT_TRUE(app.press("Ctrl+N"));
    ASSERT_TRUE(app.isEnabled("Meine Partien"));
    ASSERT_TRUE(app.quit());
    app.start();
    ASSERT_TRUE(app.shows("Akku")) << "The board is remembered.";
}

TEST_F(Playing, APawnLeftOnTheLastRankPlaysOnAndAMatingReplyIsLit)
{
    // Each key is the whole game so far, so the engine answers only if the program reports exactly
    // these moves. The promotion has to arrive as b7a8q although a pawn stands on a8.
    const HelperScript stockfish("stockfish", scriptedEngine({
                                                  {"a2a4", "b7b5"},
                                                  {"a2a4 b7b5 a4b5", "a7a6"},
                                                  {"a2a4 b7b5 a4b5 a7a6 b5a6", "c8b7"},
                                                  {"a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7", "h7h6"},
                                                  {"a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 h7h6 b7a8q", "h6h5"},
                                                  {"a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 h7h6 b7a8q h6h5 d2d4", "h5h4"},
                                                  {"f2f3", "e7e5"},
                                                  {"f2f3 e7e5 g2g4", "d8h4"},
                                              }));
    RunningApp app(plainGames());
    ASSERT_NO_FATAL_FAILURE(openGame(app, "a2a4"));
    // openGame() ends with a reply lit, so each round follows it before playing on.
    for (const QString uci : {"a4b5", "b5a6", "a6b7"}) {
        ASSERT_NO_FATAL_FAILURE(followLEDs(app));
        play(uci);
    }
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));

    // The pawn is left standing where it promotes.
    table.lift(sq("b7"));
    table.remove(sq("a8"));
    table.put(sq("a8"));
    // Only the test's position gets the queen; the table keeps its pawn, as the check of the grid
    // confirms two replies later.
    position = position.applying(position.moveFromUCI(u"b7a8q").value());
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));
    play("d2d4");
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));
    EXPECT_EQ(table.grid()[sq("a8")], 'P');

    ASSERT_TRUE(app.menu("Aufgeben"));
    ASSERT_TRUE(app.press("Ctrl+N"));
    ASSERT_NO_FATAL_FAILURE(openGame(app, "f2f3"));
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));
    play("g2g4");
    // The result is shown before the mating move has been made on the table, and the LEDs must
    // light it all the same.
    ASSERT_TRUE(app.shows("Schwarz gewinnt (Matt)"));
    ASSERT_TRUE(waitUntil([&] { return table.lit() == squares("h4 d8"); }));
    play("d8h4");
    EXPECT_TRUE(waitUntil([&] { return table.lit().isEmpty(); }));
}

TEST_F(Playing, ARunningGameIsSavedHoweverTheProgramIsEnded)
{
    // No signal has the number 0, so it can stand for the ordinary way out.
    constexpr int byQuit = 0;
    RunningApp app(plainGames());
    qsizetype played = 0;
    for (const int signal : {byQuit, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        if (!app.isRunning())
            app.start();
        ASSERT_NO_FATAL_FAILURE(openGame(app));
        ASSERT_TRUE(signal == byQuit ? app.quit() : app.endBy(signal));

        const QList<GameRecord> games = storedGames(played + 1);
        ASSERT_EQ(games.size(), ++played);
        EXPECT_EQ(games.first().result, "*");
        // The second move is the engine's free choice, so its presence alone is checked.
        EXPECT_THAT(games.first().moves, testing::ElementsAre("e2e4", testing::_));
    }
}

TEST_F(Playing, AKilledProgramLeavesNoEngineAndStartsAgain)
{
    // A real engine ends by itself when its input closes; a hung one does not.
    const QByteArray stockfish = LocalEngine::findBinary("stockfish").value_or("").toUtf8();
    // Runs the real engine, and when that ends, sleeps on in the same process instead of exiting.
    const HelperScript stubborn("stockfish", stockfish + "\nexec sleep 300\n");
    RunningApp app(plainGames());
    ASSERT_NO_FATAL_FAILURE(openGame(app));
    const QStringList engines = childrenOf(app.processId());
    ASSERT_FALSE(engines.isEmpty());

    ASSERT_TRUE(app.endBy(SIGKILL));
    // A process that is gone has no status, and the default makes it count as Z too.
    for (const QString &id : engines)
        EXPECT_TRUE(waitUntil([&id] { return processStatus(id).value(0, "Z") == "Z"; }));

    app.start();
    ASSERT_TRUE(app.shows("Akku"));
}

TEST_F(Playing, AnEngineThatNeverGetsReadyGivesTheStartBack)
{
    RunningApp app(plainGames());
    table.setUp(position.grid());
    ASSERT_TRUE(app.shows("Akku"));
    {
        // Takes one line of input and never answers. The braces end its life, so that the second
        // start gets the real engine.
        const HelperScript silent("stockfish", "read l; exec sleep 300");
        ASSERT_TRUE(app.click("Partie starten"));
        ASSERT_TRUE(app.shows("Engine wird gestartet …"));
        ASSERT_TRUE(app.shows("Engine konnte nicht gestartet werden: Engine antwortet nicht"));
        ASSERT_TRUE(app.isEnabled("Partie starten"));
        // The sleep would last for minutes, so the program itself has to end the engine it gave up
        // on.
        EXPECT_TRUE(waitUntil([&] { return childrenOf(app.processId()).isEmpty(); }));
    }

    ASSERT_TRUE(app.click("Partie starten"));
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    ASSERT_TRUE(app.hides("Engine konnte nicht gestartet werden"));
}

TEST_F(Playing, AnEngineKilledBetweenTwoMovesStillAnswersTheNextOne)
{
    RunningApp app(plainGames());
    ASSERT_NO_FATAL_FAILURE(openGame(app));
    // Once the reply is on the table it is the player's turn, so the kill falls between two moves.
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));
    const QStringList engines = stockfishesOf(app.processId());
    ASSERT_FALSE(engines.isEmpty());
    for (const QString &id : engines)
        ASSERT_EQ(kill(id.toInt(), SIGKILL), 0);

    play("d2d4");
    ASSERT_NO_FATAL_FAILURE(followLEDs(app));
    // Two moves by the player and two replies, the second from an engine started anew without any
    // error shown.
    EXPECT_EQ(moves.size(), 4);
    EXPECT_FALSE(app.texts().join('\n').contains("Engine-Fehler"));
}

} // namespace
