/*
 * Has positions analysed and gathers the results in m_notes, emitting changed() as they come in.
 * requestEval() rates the current position, while review() rates the positions before and after
 * the last move, one after the other, and grade() compares them. After the first failed analysis
 * the coach is set aside, and neither asks for anything more.
 */
#include "session/Coach.h"

#include "platform/Decimals.h"
#include "platform/Tr.h"
#include "session/SessionLog.h"

Coach::Coach(const GameProgress &game, PositionAnalyser &analyser, const SessionLog &log)
    : m_game(game)
    , m_analyser(analyser)
    , m_log(log)
{}

void Coach::requestEval()
{
    if (m_notes.setAside)
        return;
    const ChessPosition position = m_game.position;
    m_evaluations.add(m_analyser.analyze(position, [this, position, ply = m_game.ply()](Result<PositionEval> eval) {
        if (!eval)
            return setAside(eval.error());
        // After a takeback the ply may be gone, or hold another position by now.
        if (m_game.positionAtPly(ply) != position)
            return;
        // With 3 entries and ply 5 the history grows to 6; entries 3 and 4 stay blank unless their
        // own results arrive.
        if (m_notes.evalHistory.size() <= ply)
            m_notes.evalHistory.resize(ply + 1);
        m_notes.evalHistory[ply] = *eval;
        // A late result for an earlier ply goes into the history only, not over the current
        // evaluation.
        if (ply == m_game.ply()) {
            m_notes.evalWhiteShare = eval->whiteShare;
            m_notes.evalLabel = eval->label;
        }
        emit changed();
    }));
}

void Coach::review(std::function<void(const std::optional<CoachFeedback> &)> done)
{
    if (m_notes.setAside)
        return done(std::nullopt);
    m_notes.busy = true;
    emit changed();

    // Needs at least one played move.
    m_review =
        m_analyser.analyze(m_game.played.last().before, [this, done = std::move(done)](Result<PositionEval> before) {
            if (!before) {
                setAside(before.error());
                return done(std::nullopt);
            }
            // Both stages share m_review, so follow() can cancel whichever is running. The current
            // position is read only now, which is right only because follow() cancels the review
            // when the game moves on.
            m_review = m_analyser.analyze(m_game.position, [this, done, before](Result<PositionEval> after) {
                if (!after) {
                    setAside(after.error());
                    return done(std::nullopt);
                }
                m_notes.busy = false;
                const CoachFeedback feedback = grade(*before, *after);
                emit changed();
                done(feedback);
            });
        });
}

void Coach::setAside(const Error &failure)
{
    m_notes.busy = false;
    // Several analyses may fail one after another, but only the first failure is logged.
    if (!std::exchange(m_notes.setAside, true))
        m_log.error(Tr::tr("Coach setzt für diese Partie aus: %1").arg(failure.message));
    emit changed();
}

CoachFeedback Coach::grade(const PositionEval &before, const PositionEval &after)
{
    const PlayedMove &played = m_game.played.last();
    const double loss = winningChanceLoss(before.whiteShare, after.whiteShare, played.before.whiteToMove);

    CoachFeedback feedback{
        .ply = m_game.ply(),
        .moveText = numberedMove(m_game.ply(), played.san()),
        .grade = gradeMove(loss, before.best == played.move.uci()),
        .evalText = after.label,
    };
    const auto better = played.before.moveFromUCI(before.best.value_or(QString()));
    // The comparison relies on the grades being ordered from good to bad.
    if (better && feedback.grade >= MoveGrade::inaccuracy) {
        feedback.better = played.before.san(*better);
        feedback.betterSpoken = played.before.spoken(*better);
    }

    m_notes.grades[feedback.ply] = feedback.grade;
    m_notes.feedback = feedback;
    // The loss is negative when the evaluation rose with the move; the log then shows 0, though
    // the grade was given the raw value.
    m_log.info(Tr::tr("Coach: %1 – %2 (−%3 %)")
                   .arg(feedback.moveText, label(feedback.grade), withDecimals(std::max(0.0, loss), 1)));
    return feedback;
}

void Coach::follow()
{
    const int ply = m_game.ply();
    m_review.cancel();
    // A cancelled review does not get to clear this itself.
    m_notes.busy = false;
    // After a takeback from ply 14 to 12, grades 13 and 14 go and 12 stays. The history keeps 13
    // entries, as it starts at ply 0.
    m_notes.grades.removeIf([ply](QMap<int, MoveGrade>::iterator graded) { return graded.key() > ply; });
    if (m_notes.evalHistory.size() > ply + 1)
        m_notes.evalHistory.resize(ply + 1);
    requestEval();
    emit changed();
}

void Coach::setAwaitingRetry(bool awaiting)
{
    // The feedback may have been dismissed by now.
    if (m_notes.feedback)
        m_notes.feedback->awaitingRetry = awaiting;
    emit changed();
}

void Coach::noteRetry()
{
    if (m_notes.feedback)
        m_notes.feedback->tookBack = true;
    emit changed();
}

void Coach::dismissFeedback()
{
    m_notes.feedback.reset();
    emit changed();
}
