/*
 * Works the developer console against a simulated board, in both directions: a move on the board
 * must appear as a position, and bytes typed in must light squares.
 */
#include "board/Hex.h"
#include "support/ChessHelpers.h"
#include "support/programs/RunningApp.h"
#include "support/programs/SimulatedTable.h"

TEST(Console, ShowsTheBoardsTrafficAndSendsRawCommands)
{
    SimulatedTable table;
    RunningApp::Options options{
        .settings = {{"boardID", Hex::string(SimulatedTable::boardID())}, {"greetingOnConnect", false}}};
    // With these variables the program finds the simulated board instead of a real one.
    for (const QString &name : table.environment().keys())
        options.environment[name] = table.environment().value(name);
    RunningApp app(options);
    ASSERT_TRUE(app.press("Ctrl+Alt+D"));
    ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));

    table.play(ChessPosition::start(), "e2e4");
    const QString fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR";
    ASSERT_TRUE(app.shows("FEN: " + fen));
    ASSERT_TRUE(app.click("FEN kopieren"));
    EXPECT_EQ(app.clipboard(), fen);

    // Two bytes of header, then one byte per rank from the first to the eighth: 01 sets bit 0, a1,
    // and 40 sets bit 6, g8.
    ASSERT_TRUE(app.type("Roh-Befehl (Hex) an Write-Characteristic", "0a08 01 00 00 00 00 00 00 40"));
    ASSERT_TRUE(app.press("Ctrl+Return"));
    EXPECT_TRUE(waitUntil([&] { return table.lit() == squares("a1 g8"); }));
    ASSERT_TRUE(app.shows("(manuell)"));

    ASSERT_TRUE(app.click("Log leeren"));
    ASSERT_TRUE(app.hides("(manuell)"));
}
