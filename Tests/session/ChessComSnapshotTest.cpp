/*
 * Checks how the text found on a chess.com page becomes chess data: a single move through
 * moveFromSAN, a whole snapshot through gameStateOf and a display name through playerName. The
 * tests fill in just the ChessComState fields they need and compare the result, without a session
 * or a page.
 */
#include "session/ChessComSnapshot.h"

#include "chess/PlayedMove.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <QRandomGenerator>

TEST(ChessComSnapshot, findsAMoveHoweverThePageMarksIt)
{
    // Both castlings are open, the knights on c3 and g3 both reach e4, and the a7 pawn can promote
    // on a8 or by taking on b8. So "Ne4" is ambiguous, "a8" lacks its piece and "Sce4" uses the
    // German letter; none of them may yield a move.
    const ChessPosition position = ChessPosition::fromFEN("1n2k3/P7/8/8/8/2N3N1/8/R3K2R w KQ - 0 1").value();
    const std::pair<const char *, const char *> moves[] = {
        {"O-O", "e1g1"},    {"0-0+", "e1g1"},    {"O-O-O!", "e1c1"}, {"0-0-0", "e1c1"},
        {"Nce4?!", "c3e4"}, {"axb8=Q", "a7b8q"}, {"a8=N#", "a7a8n"}, {"Ne4", ""},
        {"Sce4", ""},       {"a8", ""},          {"", ""},
    };
    for (const auto &[san, uci] : moves) {
        const auto move = moveFromSAN(san, position);
        // No move becomes a null QString, which compares equal to the empty text in the table.
        EXPECT_EQ(move ? move->uci() : QString(), uci) << san;
    }
}

TEST(ChessComSnapshot, readsBackAnyGameInEitherLanguage)
{
    // The fixed seed gives the same games on each run.
    QRandomGenerator random(7);
    for (int round = 0; round < 10; ++round) {
        const QStringList moves = randomGame(random, 200);
        ChessComState page;
        {
            // The moves are written in English while this object lives. They are read once inside
            // the scope and once after it has ended, so reading must not depend on the language in
            // force.
            const InEnglish english;
            for (const PlayedMove &played : replay(moves))
                page.sans << played.san();
            EXPECT_EQ(gameStateOf(page)->moves, moves);
        }
        EXPECT_EQ(gameStateOf(page)->moves, moves);
    }
}

TEST(ChessComSnapshot, tellsHowAGameEnded)
{
    // The names are traps: Timea and Sometimes contain "time", and CheckmateKing contains
    // "checkmate". "Timea won by resignation" has to give resign, not outoftime, while the capital
    // TIME must still be recognised.
    const std::tuple<const char *, const char *, const char *, std::optional<QString>> endings[] = {
        {"1-0", "Timea won by checkmate", "mate", "white"},
        {"0-1", "Timea won by resignation", "resign", "black"},
        {"0-1", "CheckmateKing won on TIME", "outoftime", "black"},
        {"1-0", "Sometimes won - game abandoned", "timeout", "white"},
        {"1/2-1/2", "Game drawn by stalemate", "stalemate", {}},
        {"1/2-1/2", "Game drawn by agreement", "draw", {}},
        {"1/2-1/2", "Game drawn by insufficient material", "insufficientMaterialClaim", {}},
        {"*", "", "ended", {}},
    };
    for (const auto &[result, termination, status, winner] : endings) {
        ChessComState page{.over = true, .result = result, .termination = termination};
        EXPECT_EQ(gameStateOf(page)->status, status);
        EXPECT_EQ(gameStateOf(page)->winner, winner) << termination;

        // The same result and termination must count for nothing while the game is not marked as
        // over.
        page.over = false;
        EXPECT_EQ(gameStateOf(page)->status, "started");
        EXPECT_EQ(gameStateOf(page)->winner, std::nullopt);
    }
}

TEST(ChessComSnapshot, takesBothClocksOrNeither)
{
    // 4:58.2 is 4 * 60'000 + 58'200 = 298'200 ms.
    const GameState both = *gameStateOf({.whiteClock = "5:00", .blackClock = "4:58.2"});
    EXPECT_EQ(both.wtime, 300'000ms);
    EXPECT_EQ(both.btime, 298'200ms);
    EXPECT_EQ(gameStateOf({.whiteClock = "5:00"})->wtime, std::nullopt);
}

TEST(ChessComSnapshot, namesAPlayerAsFarAsThePageKnowsThem)
{
    EXPECT_EQ(playerName({.white = "Laura", .whiteElo = "1100"}, true), "Laura (1100)");
    // The text "null" counts as no value: the rating is left out, and White's 900 must not slip in
    // for Black.
    EXPECT_EQ(playerName({.black = "Laura", .whiteElo = "900", .blackElo = "null"}, false), "Laura");
    EXPECT_EQ(playerName({.white = "null"}, true), "?");
}
