/*
 * Feeds the running game's evaluations, grades and previewed ply into the chart, and turns a click
 * on it into a preview of that ply. The callbacks hold the session by reference, so it must
 * outlive the widget.
 */
#include "app/play/EvalCurve.h"

#include "app/play/GameTexts.h"
#include "session/LichessController.h"

namespace {

constexpr int shortestScale = 20;

EvalChart::Data curveOf(const GameProgress &game, const CoachNotes &notes)
{
    return {
        .whiteShares = EvalChart::whiteSharesOf(notes.evalHistory),
        .grades = notes.grades,
        .plies = game.ply(),
        .shortestScale = shortestScale,
        .markedPly = game.previewPly,
    };
}

} // namespace

EvalCurve::EvalCurve(LichessController &session)
{
    setHoverText([&session](int ply) { return curveHoverText(session.game().sanMoves, session.coach(), ply); });
    connect(this, &EvalChart::plyClicked, this, [&session](int ply) { session.setPreviewPly(ply); });
    observe(this, {&session}, [this, &session] { setData(curveOf(session.game(), session.coach())); });
}
