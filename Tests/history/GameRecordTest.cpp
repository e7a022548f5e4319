/*
 * Builds small records by hand and checks what is worked out from them: the outcome, the replayed
 * positions, the PGN, the web address, the grade of each move and the accuracy. The grading tests
 * go through `evaluated`, which pairs a list of shares with the opening moves of one fixed game.
 * Shares are seen from White's side, and the one at index n belongs to the position after n plies,
 * so ply n is judged by shares n-1 and n.
 */
#include "support/ChessHelpers.h"
#include "support/Records.h"
#include "support/Testing.h"

using namespace testing;
using Outcome = GameRecord::Outcome;

namespace {

const QString spanishGame = "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1";

// Needs at least one share, and at most ten, as the game has nine moves: four shares keep the
// first three moves. More would pad the moves with empty texts.
GameRecord evaluated(const QList<double> &shares)
{
    GameRecord record = recordOf(spanishGame);
    record.moves.resize(shares.size() - 1);
    record.evals = evalsOf(shares);
    return record;
}

TEST(GameRecord, OutcomeIsSeenFromTheUsersSide)
{
    const std::tuple<QString, Outcome, Outcome> cases[] = {
        {"1-0", Outcome::win, Outcome::loss},
        {"0-1", Outcome::loss, Outcome::win},
        {"1/2-1/2", Outcome::draw, Outcome::draw},
        {"*", Outcome::unfinished, Outcome::unfinished},
        {"1-0 ", Outcome::unfinished, Outcome::unfinished},
    };
    for (const auto &[result, asWhite, asBlack] : cases) {
        EXPECT_EQ((GameRecord{.myWhite = true, .result = result}.outcome()), asWhite);
        EXPECT_EQ((GameRecord{.myWhite = false, .result = result}.outcome()), asBlack);
    }
}

// The king cannot go from e1 to e3, so the legal d7d5 behind it is dropped as well. The stored
// result still closes the PGN, and the knight is S in the German list but N in the PGN.
TEST(GameRecord, ReplayEndsBeforeAnIllegalMove)
{
    const GameRecord record = recordOf("e2e4 g8f6 e1e3 d7d5");
    EXPECT_EQ(record.positions().last(), positionAfter("e2e4 g8f6"));
    EXPECT_THAT(record.sanMoves(), ElementsAre("e4", "Sf6"));
    EXPECT_THAT(record.pgn("Erika").toStdString(), EndsWith("\n\n1. e4 Nf6 1-0"));
}

TEST(GameRecord, LichessAddressCannotBeLedAstrayByTheID)
{
    const auto address = [](std::optional<QString> id) {
        return GameRecord{.lichessID = std::move(id)}.lichessURL().value_or(QUrl("none")).toEncoded();
    };
    EXPECT_EQ(address("q7ZvsdUF"), "https://localhost:1/q7ZvsdUF");
    EXPECT_EQ(address("../a?b#c"), "https://localhost:1/..%2Fa%3Fb%23c");
    // Escaping cannot help here, since dots stay as they are in a URL and ".." would climb a
    // folder, so there is no address at all.
    EXPECT_EQ(address(".."), "none");
    EXPECT_EQ(address(std::nullopt), "none");
}

TEST(GameRecord, PGNIsEnglishWhateverTheLanguageAndSurvivesAnyName)
{
    GameRecord record = recordOf(spanishGame);
    record.date = QDateTime(QDate(2026, 3, 4), QTime(23, 30));
    record.kind = GameRecord::Kind::game;
    record.opponent = R"(The "Rook" \)";
    const QString pgn = "[Event \"Partie\"]\n[Site \"Tavirel\"]\n[Date \"2026.03.04\"]\n[White \"Erika\"]\n"
                        "[Black \"The \\\"Rook\\\" \\\\\"]\n[Result \"1-0\"]\n\n"
                        "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O 1-0";
    EXPECT_EQ(record.pgn("Erika"), pgn);
    // The last line of the PGN holds the moves and the result, which is what the outside judge has
    // to give back unchanged.
    EXPECT_EQ(judgedByPgnExtract(pgn).trimmed(), pgn.section('\n', -1));

    const InEnglish english;
    EXPECT_EQ(record.pgn("Erika"), pgn);
}

TEST(GameRecord, PGNOfALichessGameWithoutMovesOrUserName)
{
    const GameRecord record{.date = QDateTime(QDate(2026, 3, 4), QTime(0, 30)),
                            .kind = GameRecord::Kind::lichess,
                            .opponent = "maia9",
                            .lichessID = "q7ZvsdUF",
                            .myWhite = false,
                            .result = "*"};
    EXPECT_EQ(record.pgn({}), "[Event \"Lichess\"]\n[Site \"https://localhost:1/q7ZvsdUF\"]\n[Date \"2026.03.04\"]\n"
                              "[White \"maia9\"]\n[Black \"?\"]\n[Result \"*\"]\n\n*");
}

TEST(Grades, OnlyTheUsersMovesAreGradedByWhatTheyLost)
{
    using enum MoveGrade;
    // White's plies lose nothing, 0.07, 0.12, 0.48 and 0.8. The last is still `best`, because the
    // castling played is the very move stored as best for the position before it.
    GameRecord record = evaluated({0.5, 0.6, 0.9, 0.83, 0.83, 0.71, 0.78, 0.3, 0.9, 0.1});
    record.evals[0]->best = "d2d4";
    record.evals[4]->best = "f1c4";
    record.evals[8]->best = "e1g1";

    EXPECT_EQ(record.grades(),
              (QMap<int, MoveGrade>{{1, good}, {3, inaccuracy}, {5, mistake}, {7, blunder}, {9, best}}));
    EXPECT_THAT(record.mistakes(), ElementsAre(5, 7));
    EXPECT_EQ(record.better(5), "f1c4");
    // Ply 1 has a best move on record but was good, ply 7 was a blunder with none on record, and
    // ply 9 played it. The others are not the user's or lie outside the game.
    for (const int ply : {-1, 0, 1, 2, 7, 9, 10})
        EXPECT_EQ(record.better(ply), std::nullopt) << ply;

    // For Black a rising share is the loss: 0.6 to 0.9 at ply 2 is a blunder, 0.71 to 0.78 at ply
    // 6 an inaccuracy.
    record.myWhite = false;
    EXPECT_EQ(record.grades(), (QMap<int, MoveGrade>{{2, blunder}, {4, good}, {6, inaccuracy}, {8, blunder}}));
    EXPECT_EQ(record.count(blunder), 2);
}

TEST(Grades, AMoveNeedsTheEvaluationsOnBothSides)
{
    GameRecord record = evaluated(QList<double>(10, 0.5));
    // Gaps at 3 and 4 take the grades of plies 3 and 5, and the missing last one that of ply 9.
    // Further down, surplus evaluations add no grades beyond the nine moves.
    record.evals[3] = record.evals[4] = std::nullopt;
    record.evals.removeLast();
    EXPECT_THAT(record.grades().keys(), ElementsAre(1, 7));

    record.evals = evalsOf(QList<double>(20, 0.5));
    EXPECT_THAT(record.grades().keys(), ElementsAre(1, 3, 5, 7, 9));
}

TEST(Accuracy, AveragesThePlainAndTheHarmonicMean)
{
    EXPECT_NEAR(evaluated({0.5, 0.5, 0.5, 0.5}).accuracy(true).value_or(0), 99.9999, 1e-9);
    // The moves score about 100 and 63.6: the plain mean is 81.8, the harmonic one 77.7, and
    // halfway between them lies 79.76.
    EXPECT_NEAR(evaluated({0.5, 0.7, 0.5, 0.4}).accuracy(true).value_or(0), 79.76, 0.005);
    // A score of 0 would pull the harmonic mean down to nothing. 25.99 is what comes out if the
    // lost move counts 0 in the plain mean (50) and 1 in the harmonic one (1.98).
    EXPECT_NEAR(evaluated({1, 1, 1, 0}).accuracy(true).value_or(0), 25.99, 0.005);
    EXPECT_NEAR(evaluated({0.5, 0.5, 0.3, 0.5, 0.6}).accuracy(false).value_or(0), 79.76, 0.005);
    // Shares outside 0 to 1 are clamped, so this equals the {1, 1, 1, 0} above.
    EXPECT_NEAR(evaluated({7, 1e308, 1e308, -3}).accuracy(true).value_or(0), 25.99, 0.005);
}

TEST(Accuracy, NeedsAMoveAndExactlyOneEvaluationForEachPosition)
{
    EXPECT_TRUE(evaluated({0.5}).hasCompleteEvals());
    EXPECT_EQ(evaluated({0.5}).accuracy(true), std::nullopt);
    EXPECT_EQ(evaluated({0.5, 0.5}).accuracy(false), std::nullopt);

    GameRecord record = evaluated({0.5, 0.5, 0.5});
    const GameRecord::Eval level;
    // One too few, one too many, and the right number with a gap at the end.
    for (const auto &evals : {evalsOf({0.5, 0.5}), evalsOf({0.5, 0.5, 0.5, 0.5}), {level, level, std::nullopt}}) {
        record.evals = evals;
        EXPECT_EQ(record.accuracy(true), std::nullopt);
    }
}

} // namespace
