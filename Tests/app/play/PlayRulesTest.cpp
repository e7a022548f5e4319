/*
 * Checks the rules that turn game data into the texts, colours and measures of the play screen,
 * without a session or a server. Most tests are tables: each row holds an input and the expected
 * result, and a loop hands it to the function under test. Several rows exist to settle which rule
 * wins when two apply, or what happens just beyond a limit. The evaluation bar is the exception,
 * as it is painted into an image and judged by its pixels.
 */
#include "app/play/BoardColumn.h"
#include "app/play/CapturedPieces.h"
#include "app/play/CoachCard.h"
#include "app/play/EvalBar.h"
#include "app/play/GameTexts.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"

#include <cmath>

TEST(Banner, SaysWhatTheBoardExpects)
{
    using enum BoardSync::Kind;
    // Eight deviating squares are listed in full. Sixteen are cut after the eighth, and a no-break
    // space keeps the ellipsis on the line of the last square.
    const QStringList eight = QString("a1 b1 c1 d1 e1 f1 g1 h1").split(u' ');
    // Some rows are about precedence: a text that comes with a mismatch replaces the list of
    // squares, a busy coach matters on the opponent's turn but not on the player's, and a finished
    // game shows its result although a move is still pending. The %1 in a hint must come through
    // untouched.
    const struct
    {
        GameProgress game;
        const char *text;
        Colour colour;
        bool coachBusy = false;
    } cases[] = {
        {{.sync = {opponentMovePending, "e5"}}, "Gegner zieht e5 – bitte nachziehen", Colour::blue},
        {{.sync = {hint, "100 %1 sicher"}}, "100 %1 sicher", Colour::green},
        {{.sync = {detected, "Sf3"}}, "Zug erkannt: Sf3", Colour::green},
        {{.sync = {confirm, "Sf3"}}, "Zug erkannt: Sf3 – Uhr drücken", Colour::green},
        {{.sync = {sending, "Sf3"}}, "Sende Sf3 …", Colour::blue},
        {{.sync = {mismatch, {}, eight}}, "Brett weicht ab: a1, b1, c1, d1, e1, f1, g1, h1", Colour::orange},
        {{.sync = {mismatch, {}, eight + eight}},
         "Brett weicht ab: a1, b1, c1, d1, e1, f1, g1, h1\u00a0…",
         Colour::orange},
        {{.sync = {mismatch, "Stell die Stellung nach 4. … Sf6 auf", eight}},
         "Stell die Stellung nach 4. … Sf6 auf",
         Colour::orange},
        {{.sync = {takeBack, "Dg4"}}, "Nimm Dg4 zurück", Colour::orange},
        {{.sync = {myTurn}}, "Du bist am Zug", Colour::green, true},
        {{.sync = {opponentTurn}}, "Coach prüft deinen Zug …", Colour::secondary, true},
        {{.sync = {opponentTurn}}, "Gegner überlegt …", Colour::secondary},
        {{.id = "offline"}, "Partie startet …", Colour::secondary},
        {{.platform = GamePlatform::chesscom, .id = "chess.com"}, "Warte auf chess.com …", Colour::secondary},
        {{.platform = GamePlatform::lichess}, "Warte auf Lichess …", Colour::secondary},
        {{.status = "mate", .winner = "white", .finished = true, .sync = {opponentMovePending, "Dh5#"}},
         "Weiß gewinnt (Matt)",
         Colour::purple},
    };
    for (const auto &[game, text, colour, coachBusy] : cases) {
        const Banner banner = bannerFor(game, coachBusy);
        EXPECT_EQ(banner.text, text);
        EXPECT_EQ(banner.colour, colour) << text;
    }
}

TEST(ClockText, CutsOffFractionsAndStopsAtZero)
{
    // Minutes are not carried into hours, so 90 minutes read 90:00. 59.999 s stay 0:59 without
    // rounding up, and an overrun clock shows zero, not a negative time.
    const std::pair<Scheduler::Duration, const char *> cases[] = {
        {5min, "5:00"}, {61'500ms, "1:01"}, {59'999ms, "0:59"}, {90min, "90:00"}, {0ms, "0:00"}, {-61s, "0:00"},
    };
    for (const auto &[timeLeft, text] : cases)
        EXPECT_EQ(clockText(timeLeft), text);
}

TEST(CapturedMaterial, CountsWhatTheOpponentLacks)
{
    // Each side is credited with what the other lacks. In the second row Black misses two pawns
    // and a knight, 1 + 1 + 3 = 5. In the third White has a second queen for a pawn, 9 - 1 = 8,
    // with nothing captured. In the last Black misses 31 points and White a rook, 31 - 5 = 26.
    const struct
    {
        const char *placement;
        CapturedMaterial white;
        CapturedMaterial black;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", {"", 0}, {"", 0}},
        {"r1bqkbnr/pppppp2/8/8/8/8/PPPPPPPP/RNBQKBNR", {"ppn", 5}, {"", -5}},
        {"rnbqkbnr/pppppppp/8/8/8/Q7/1PPPPPPP/RNBQKBNR", {"", 8}, {"p", -8}}, // a promoted pawn
        {"4k3/pppppppp/8/8/8/8/PPPPPPPP/1NBQKBNR", {"nnbbrrq", 26}, {"r", -26}},
    };
    for (const auto &[placement, white, black] : cases) {
        const BoardGrid grid =
            ChessPosition::fromFEN(QString(placement) + " w - - 0 1").value_or(ChessPosition()).grid();
        EXPECT_EQ(CapturedMaterial::by(true, grid), white) << placement;
        EXPECT_EQ(CapturedMaterial::by(false, grid), black) << placement;
    }
    // The lead is mentioned for the side that is ahead; the side behind hears just the number of
    // pieces, in the singular for one.
    EXPECT_EQ((CapturedMaterial{"ppn", 5}.description()), "3 Figuren geschlagen, 5 Punkte Vorsprung");
    EXPECT_EQ((CapturedMaterial{"p", -8}.description()), "1 Figur geschlagen");
}

TEST(EarlierPositions, AreNamedAndEvaluated)
{
    const QStringList sans{"e4", "e5", "Dh5"};
    // The history starts with the position before the first move, so entry n belongs to ply n. The
    // gap at 2 is a position without an evaluation yet: the curve shows an ellipsis there, the bar
    // the live value.
    const CoachNotes notes{
        .grades = {{3, MoveGrade::mistake}},
        .evalHistory = {PositionEval{0.5, "+0.2"}, PositionEval{0.5, "+0.3"}, std::nullopt, PositionEval{0.4, "-1.1"}},
        .evalLabel = "live",
    };
    // Ply 4 lies beyond the three moves and the four evaluations. It must fall back to the
    // starting position's name and the live value instead of reading past either list.
    const struct
    {
        int ply;
        const char *preview;
        const char *hover;
        const char *bar;
    } cases[] = {
        {0, "Ausgangsstellung", "Ausgangsstellung  +0.2", "+0.2"},
        {1, "Stellung nach 1. e4", "1. e4  +0.3", "+0.3"},
        {2, "Stellung nach 1. … e5", "1. … e5  …", "live"},
        {3, "Stellung nach 2. Dh5", "2. Dh5  -1.1  Fehler", "-1.1"},
        {4, "Ausgangsstellung", "Ausgangsstellung  …", "live"},
    };
    for (const auto &[ply, preview, hover, bar] : cases) {
        EXPECT_EQ(previewText(sans, ply), preview);
        EXPECT_EQ(curveHoverText(sans, notes, ply), hover);
        EXPECT_EQ(shownEvaluation(notes, ply).label, bar);
    }
}

TEST(BoardColumnLayout, MakesTheBoardAsLargeAsFits)
{
    // The evaluation bar adds 32 to the row, 428 - 396. With the curve, 204 of the height go to
    // other parts, 600 - 396. In a room 300 high that would leave 96, but the side stays at 200,
    // so the column then exceeds the room and is still centred.
    const struct
    {
        QSize room;
        bool evalBar;
        bool curve;
        int side;
        int rowWidth;
    } cases[] = {
        {{700, 600}, true, true, 396, 428}, {{700, 600}, false, true, 396, 396}, {{700, 600}, false, false, 492, 492},
        {{400, 900}, true, true, 368, 400}, {{700, 300}, true, true, 200, 232},
    };
    for (const auto &[room, evalBar, curve, side, rowWidth] : cases) {
        const BoardColumnLayout places({{0, 0}, room}, evalBar, curve);
        const QRect all = places.upperBar | (curve ? places.curve : places.lowerBar);
        EXPECT_EQ(places.board.size(), QSize(side, side));
        EXPECT_EQ(all.width(), rowWidth);
        // Compared as QRectF because QRect::center() rounds to whole pixels and could hide an
        // offset of a half.
        EXPECT_EQ(QRectF(all).center(), QRectF({0, 0}, room).center());
    }
}

TEST(EvalBar, GrowsFromWhitesSide)
{
    // Letters run from top to bottom, dark or light. A share of 0.75 gives three light quarters,
    // at the bottom or, when flipped, at the top. Shares outside 0 to 1 are held at the ends, and
    // a NaN counts as nothing for White.
    const struct
    {
        double share;
        bool flipped;
        const char *fromTop;
    } cases[] = {
        {0.5, false, "ddll"}, {0.75, false, "dlll"}, {0.75, true, "llld"},
        {1.3, false, "llll"}, {-0.2, true, "dddd"},  {std::nan(""), false, "dddd"},
    };
    for (const auto &[share, flipped, fromTop] : cases) {
        EvalBar bar;
        bar.resize(22, 400);
        bar.setEvaluation(share, {});
        bar.setFlipped(flipped);
        const QImage image = bar.grab().toImage();
        QString seen;
        // Samples the middle of each quarter of the 400 pixels, away from the edges where the
        // colours meet.
        for (const int y : {50, 150, 250, 350})
            seen += image.pixelColor(11, y).lightness() > 127 ? u'l' : u'd';
        EXPECT_EQ(seen, fromTop) << share;
    }
}

TEST(CoachOutline, StaysWhileAPoorMoveStands)
{
    // An empty Tint means no outline. A blunder keeps its colour while the retry is pending and
    // loses it as soon as the move has been taken back.
    EXPECT_EQ(coachOutline({}), Tint());
    EXPECT_EQ(coachOutline(CoachFeedback{.grade = MoveGrade::good}), Tint());
    EXPECT_EQ(coachOutline(CoachFeedback{.grade = MoveGrade::inaccuracy}), Tint(Colour::yellow, 0.7));
    EXPECT_EQ(coachOutline(CoachFeedback{.grade = MoveGrade::blunder, .awaitingRetry = true}), Tint(Colour::red, 0.7));
    EXPECT_EQ(coachOutline(CoachFeedback{.grade = MoveGrade::blunder, .tookBack = true}), Tint());
}

TEST(StrengthLimit, NamesTheNearestStrengthTheEngineHas)
{
    const UCIOutput::EloRange debian{1350, 2850};
    EXPECT_EQ(strengthLimit(LocalEngine::stockfish(3190), debian),
              "Das installierte Stockfish spielt höchstens 2850 Elo und tritt hier mit 2850 Elo an.");
    EXPECT_EQ(strengthLimit(LocalEngine::stockfish(1320), debian),
              "Das installierte Stockfish spielt mindestens 1350 Elo und tritt hier mit 1350 Elo an.");
    // Both ends belong to the range, so exactly 1350 or 2850 needs no remark.
    for (const LocalEngine within : {LocalEngine::stockfish(1350), LocalEngine::stockfish(2850)})
        EXPECT_EQ(strengthLimit(within, debian), std::nullopt) << within.number;
    // With no known range there is nothing to compare. A level is no Elo number, so the range does
    // not apply to it either.
    EXPECT_EQ(strengthLimit(LocalEngine::stockfish(3190), std::nullopt), std::nullopt);
    EXPECT_EQ(strengthLimit(LocalEngine::stockfishLevel(1), debian), std::nullopt);
}
