/*
 * Tests the rules of chess in ChessPosition: move generation, UCI input, the squares a move
 * touches, and recognising a move from the pieces on a board. Known move counts check the
 * generator as a whole, small positions pin down single rules, and random impossible positions
 * check that nothing breaks. Several tests share one position that allows castling, promotion and
 * en passant at once.
 */
#include "chess/Chess.h"

#include "chess/MoveDetection.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <QRandomGenerator>

static_assert(std::is_trivially_copyable_v<ChessPosition>, "applying a move must not allocate");

namespace {

ChessPosition fen(const QString &text)
{
    // A FEN that cannot be read makes value() throw, which fails the test at once.
    return ChessPosition::fromFEN(text).value();
}

QString legalMoves(const ChessPosition &position)
{
    QStringList texts;
    for (const ChessMove move : position.legalMoves())
        texts << move.uci();
    return texts.join(' ');
}

// White can castle to both sides, promote from b7 straight ahead or by taking on a8, and take d5
// en passant from e5 to d6.
const QString castlingAndEnPassant = "r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6";

} // namespace

TEST(Chess, MatchesThePublishedMoveCounts)
{
    const std::tuple<QString, int, qint64> cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 5, 4865609},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4, 4085603},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674624},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 4, 422333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 4, 2103487},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -", 4, 3894594},
        {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - -", 4, 182838},
    };
    // Perft counts the positions at the end of every line of the given depth, so one wrong rule
    // anywhere in the tree shifts the total.
    for (const auto &[text, depth, nodes] : cases)
        EXPECT_EQ(perft(fen(text), depth), nodes) << text.toStdString();
}

TEST(Chess, GeneratesMovesInAFixedOrder)
{
    // The start of the list pins knights before pawns, and the last check puts castling at the
    // end. Promotions come as queen, rook, bishop, knight.
    EXPECT_TRUE(legalMoves(ChessPosition::start()).startsWith("b1c3 b1a3 g1h3 g1f3 a2a3 a2a4 b2b3"));
    EXPECT_EQ(legalMoves(fen("r1r5/1P6/8/8/8/8/8/8 w")),
              "b7b8q b7b8r b7b8b b7b8n b7a8q b7a8r b7a8b b7a8n b7c8q b7c8r b7c8b b7c8n");
    EXPECT_TRUE(legalMoves(fen(castlingAndEnPassant)).endsWith("e1g1 e1c1"));
}

TEST(Chess, ReadsOnlyLegalMovesFromUCI)
{
    // Castling may also be written as the king taking its own rook, so "e1h1" gives e1g1. The
    // promotion letter may be a capital, the squares may not, and a pawn reaching the last rank
    // needs a letter. "e8g8" fails because White is to move.
    const std::pair<QString, QString> cases[] = {
        {"e1g1", "e1g1"}, {"e1h1", "e1g1"}, {"e1a1", "e1c1"}, {"b7b8Q", "b7b8q"}, {"e5d6", "e5d6"}, {"b7b8", ""},
        {"b7b8k", ""},    {"e5e6q", ""},    {"e5e6€", ""},    {"a1a1", ""},       {"E5E6", ""},     {"e5e9", ""},
        {"(none)", ""},   {"e5e", ""},      {"", ""},         {"e8g8", ""},
    };
    for (const auto &[text, expected] : cases) {
        const auto move = fen(castlingAndEnPassant).moveFromUCI(text);
        EXPECT_EQ(move ? move->uci() : "", expected) << text.toStdString();
    }
}

TEST(Chess, KnowsTheSquaresAMoveTouches)
{
    const ChessPosition position = fen(castlingAndEnPassant);
    EXPECT_EQ(position.touchedSquares({sq("e1"), sq("g1")}), squares("e1 g1 h1 f1"));
    EXPECT_EQ(position.touchedSquares({sq("e8"), sq("c8")}), squares("e8 c8 a8 d8"));
    EXPECT_EQ(position.touchedSquares({sq("e5"), sq("d6")}), squares("e5 d6 d5"));
    // The b7 pawn has eight moves, four promotions on each of two squares, but a target square is
    // listed once.
    EXPECT_EQ(position.targetSquares(sq("b7")), squares("a8 b8"));
    // No piece stands on c3, so the move changes nothing, not even the side to move.
    EXPECT_EQ(position.applying({sq("c3"), sq("c4")}), position);
}

TEST(Chess, RecognisesAPromotionByWhatStandsOnTheLastRank)
{
    const ChessPosition position = fen(castlingAndEnPassant);
    BoardGrid board = position.grid();
    board[sq("b7")] = noPiece;

    // A pawn left standing on the last rank counts as a queen. A black or unknown piece there
    // gives no move.
    const std::pair<Piece, QString> cases[] = {{'N', "b7b8n"}, {'Q', "b7b8q"}, {'P', "b7b8q"}, {'q', ""}, {'?', ""}};
    for (const auto &[piece, expected] : cases) {
        board[sq("b8")] = piece;
        const auto move = detectMove(position, board);
        EXPECT_EQ(move ? move->uci() : "", expected) << piece;
    }
}

// A server may send any FEN at all: no kings or several, pawns on the edge, rights without rooks.
TEST(Chess, SurvivesImpossiblePositions)
{
    // The fixed seed repeats the same positions in every run, so a failure can be reproduced.
    QRandomGenerator random(7);
    for (int round = 0; round < 2000; ++round) {
        ChessPosition position{.whiteToMove = round % 2 == 0, .castling = 15, .epSquare = random.bounded(squareCount)};
        for (int count = 0; count < 14; ++count)
            position.squares[random.bounded(squareCount)] = "pPpPkKrRqQbBnN"[random.bounded(14)];

        // fromFEN must keep castling rights that have no rooks behind them, or the position would
        // not survive the round trip.
        ASSERT_EQ(ChessPosition::fromFEN(position.fen()), position);
        for (const ChessMove move : position.legalMoves()) {
            ASSERT_FALSE(position.san(move).isEmpty());
            ASSERT_THAT(position.touchedSquares(move), testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(64))));
        }
    }
}
