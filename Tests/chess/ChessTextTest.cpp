/*
 * Tests the texts that positions, moves and games are turned into: FEN, SAN in German and English,
 * spoken moves and PGN. The tables pair an input with its expected text, with an empty text or an
 * error message standing for refusal. PGN output is also given to pgn-extract through a helper, so
 * a second program confirms the move texts.
 */
#include "chess/PGN.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <QRandomGenerator>

TEST(ChessText, ReadsFENLenientlyButOnlyWithAWholeBoard)
{
    // The second row shows the leniency: an empty rank is skipped, "k106" fills eight squares as
    // 1+1+0+6, "W" is read as Black, unknown castling letters and a bad en passant square are
    // dropped, and the counters become 0 1. A rank that is too long or too short, or an unknown
    // piece, is still refused.
    const std::pair<QString, QString> cases[] = {
        {"8/8/8/8/8/8/8/8", "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"  8//8/8/8/8/8/8/k106  W  qxK  z9 5 40", "8/8/8/8/8/8/8/k7 b Kq - 0 1"},
        {"8/8/8/8/4P3/8/8/8 b - e3", "8/8/8/8/4P3/8/8/8 b - e3 0 1"},
        {"", ""},
        {"8/8/8/8/8/8/8 w", ""},
        {"8/8/8/8/8/8/8/7 w", ""},
        {"8/8/8/8/8/8/8/9 w", ""},
        {"8/8/8/8/8/8/8/9k w", ""},
        {"8/8/8/8/8/8/8/x7 w", ""},
        {"ppppppppp/8/8/8/8/8/8/8 w", ""},
    };
    for (const auto &[text, expected] : cases) {
        const auto position = ChessPosition::fromFEN(text);
        EXPECT_EQ(position ? position->fen() : "", expected) << text.toStdString();
    }
    // The en passant square is written after every double step, even though no black pawn could
    // capture on e3 here.
    EXPECT_EQ(positionAfter("e2e4").fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST(ChessText, APositionFromOutsideIsCheckedAndKeepsOnlyTheCastlingItsPiecesAllow)
{
    // This reader is stricter than fromFEN: a capital "W" or an empty rank, both accepted there,
    // gives an error here, and each side must have exactly one king.
    const std::pair<QString, QString> cases[] = {
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        {"4k3/8/8/8/8/8/8/4K3", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        // The rooks that moved, and a king that is not on its square, take their rights with them.
        {"r3k3/8/8/8/8/8/8/R3K1R1 w KQkq - 0 1", "r3k3/8/8/8/8/8/8/R3K1R1 w Qq - 0 1"},
        {"r3k2r/8/8/8/8/8/8/3K3R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/3K3R w kq - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 x", "In der Stellung ist weder Weiß (w) noch Schwarz (b) am Zug."},
        {"4k3/8/8/8/8/8/8/4K3 W", "In der Stellung ist weder Weiß (w) noch Schwarz (b) am Zug."},
        {"4k3/8/8/8/8/8/8/8/4K3 w", "Die Stellung hat nicht acht Reihen zu je acht Feldern."},
        {"4k3/8/8/8/8/8/8/4K4 w", "Die Stellung hat nicht acht Reihen zu je acht Feldern."},
        {"4k3//8/8/8/8/8/8/4K3 w", "Die Stellung hat nicht acht Reihen zu je acht Feldern."},
        {"", "Die Stellung hat nicht acht Reihen zu je acht Feldern."},
        {"KKKKkkkk/8/8/8/8/8/8/8 w", "Die Stellung hat nicht genau einen weißen und einen schwarzen König."},
        {"8/8/8/8/8/8/8/4K3 w", "Die Stellung hat nicht genau einen weißen und einen schwarzen König."},
    };
    for (const auto &[text, expected] : cases) {
        const Result<ChessPosition> position = ChessPosition::fromOutsideFEN(text);
        EXPECT_EQ(position ? position->fen() : position.error().message, expected) << text.toStdString();
    }
}

TEST(ChessText, WritesAndSpeaksMovesInTheAppLanguage)
{
    const struct
    {
        QString fen, uci, german, english, spoken;
    } cases[] = {
        {"7k/8/8/8/8/5N2/8/KN6 w", "b1d2", "Sbd2", "Nbd2", "Springer b 1 nach d 2"},
        {"7k/8/8/N7/8/8/8/N6K w", "a1b3", "S1b3", "N1b3", "Springer a 1 nach b 3"},
        {"8/7k/8/8/8/Q7/8/Q1Q4K w", "a1c3", "Da1c3", "Qa1c3", "Dame a 1 nach c 3"},
        {"7k/8/8/3pP3/8/8/8/K7 w - d6", "e5d6", "exd6", "exd6", "Bauer e 5 schlägt auf d 6"},
        {"7k/4P3/8/8/8/8/8/K7 w", "e7e8r", "e8=T+", "e8=R+", "Bauer e 7 nach e 8, Umwandlung in Turm. Schach."},
        {"r3k3/8/8/8/8/8/2P1P3/2RKR3 b q", "e8c8", "0-0-0#", "O-O-O#", "Lange Rochade. Schachmatt."},
        {"k7/8/1K6/8/8/8/7B/8 w", "h2g3", "Lg3", "Bg3", "Läufer h 2 nach g 3"}, // stalemate has no mark
    };
    for (const auto &row : cases) {
        const ChessPosition position = ChessPosition::fromFEN(row.fen).value();
        const ChessMove move = position.moveFromUCI(row.uci).value();
        EXPECT_EQ(position.san(move), row.german);
        EXPECT_EQ(position.spoken(move), row.spoken);
        EXPECT_EQ(englishSAN(row.german), row.english);

        // The language changes from here to the end of the loop body, so the German checks have to
        // come first.
        const InEnglish english;
        EXPECT_EQ(position.san(move), row.english);
        // A text that is English already must pass through unchanged.
        EXPECT_EQ(englishSAN(row.english), row.english);
    }
}

TEST(ChessText, PgnExtractAgreesWithTheSANOfRandomGames)
{
    QRandomGenerator random(2026);
    QStringList games;
    QStringList moveTexts;
    for (int count = 0; count < 200; ++count) {
        const QStringList moves = randomGame(random, 240);
        // Having no legal moves also covers stalemate. Dropping the last move then leaves a
        // position with at least one move, which fits the result "*" of an unfinished game.
        const bool mated = positionAfter(moves.join(' ')).legalMoves().isEmpty();
        games << PGN{.date = QDate(2026, 1, 2), .result = "*", .moves = mated ? moves.first(moves.size() - 1) : moves}
                     .text();
        // The move text is the last line of a PGN, so taking that line works only as long as the
        // moves are not wrapped.
        moveTexts << games.last().section('\n', -1);
    }
    EXPECT_EQ(judgedByPgnExtract(games.join("\n\n")).split('\n', Qt::SkipEmptyParts), moveTexts);
}

TEST(ChessText, PGNEscapesTagsAndNamesASetUpPosition)
{
    // White's name holds a quote, a line break and a backslash: the line break becomes a space and
    // the other two get a backslash in front. "%1" would be replaced if the text were filled in by
    // chained calls of QString::arg. As the initial position has Black to move, numbering starts
    // with "1...".
    const QString text = PGN{.event = "Lichess",
                             .site = "Tavirel",
                             .date = QDate(2026, 1, 2),
                             .white = "a\"]\n[b\\",
                             .black = "%1",
                             .result = "0-1",
                             .initial = positionAfter("f2f3"),
                             .moves = uciList("e7e5 g2g4 d8h4")}
                             .text();

    EXPECT_EQ(text, R"([Event "Lichess"]
[Site "Tavirel"]
[Date "2026.01.02"]
[White "a\"] [b\\"]
[Black "%1"]
[Result "0-1"]
[SetUp "1"]
[FEN "rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1"]

1... e5 2. g4 Qh4# 0-1)");
    EXPECT_EQ(judgedByPgnExtract(text), "1... e5 2. g4 Qh4# 0-1");
}

TEST(ChessText, PGNWritesOnlyTheFourResults)
{
    // The result must match one of the known texts exactly, so even a trailing space turns it into
    // "*". The first entry would otherwise start a second game within the text.
    for (const QString &result : QStringList{"1-0\n\n[Event \"?\"]\n\n1. e4", "2-0", "1-0 ", "½-½", ""}) {
        const QString text = PGN{.date = QDate(2026, 1, 2), .result = result, .moves = uciList("e2e4")}.text();
        EXPECT_TRUE(text.endsWith("[Result \"*\"]\n\n1. e4 *")) << qPrintable(result);
        EXPECT_EQ(judgedByPgnExtract(text), "1. e4 *") << qPrintable(result);
    }
}
