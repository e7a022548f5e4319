/*
 * Runs a course unit from begin() to finishUnit() and keeps LEDs, overlay, feedback and stored
 * progress in step with it. enter() picks the starting ply: with a board the unit first needs a
 * set-up, without one it is stepped by hand. moveTo() then handles arrival at a ply and finishes
 * the unit at its last move, which in a drill enters the next line. These inner steps do not
 * announce their changes, so the public methods and the board handlers end with publish().
 */
#include "courses/CourseController.h"

#include "board/BoardManager.h"
#include "board/Prefs.h"
#include "platform/AppLanguage.h"
#include "platform/Speech.h"

#include <QRandomGenerator>

namespace {

using Kind = CourseMode::Kind;

// An unknown line gives an empty list rather than a failure.
QStringList movesOf(const Course &course, const QString &lineID)
{
    const Course::Line *line = course.line(lineID);
    return line ? line->uci() : QStringList();
}

BoardOverlay overlayOf(const CourseUnit &unit)
{
    BoardOverlay overlay{.hints = unit.hintSquares, .bestArrow = unit.hintMove};
    if (const auto last = unit.lastMove())
        overlay.lastMove = last->move.fromAndTo();
    if (const auto next = unit.shownMove()) {
        overlay.pending = next->move.fromAndTo();
        overlay.arrow = next->move;
    }
    if (unit.setupNeeded)
        overlay.expected = unit.expected().grid();
    return overlay;
}

} // namespace

// The board's present state is taken over before the signals are connected, so that the first
// change is compared with what was really there.
CourseController::CourseController(BoardManager &board, CourseProgressStore &store, Scheduler &scheduler, Prefs &prefs,
                                   Speech &speech)
    : speak(prefs.flag(this, "courseSpeak", false))
    , m_board(board)
    , m_store(store)
    , m_scheduler(scheduler)
    , m_speech(speech)
    , m_leds(board, scheduler)
    , m_lastPhysical(board.board())
    , m_wasConnected(board.isConnected())
{
    connect(&board, &BoardManager::changed, this, &CourseController::followLink);
    connect(&board, &BoardManager::boardChanged, this, &CourseController::evaluate);
}

void CourseController::begin(const Course &course, const CourseMode &mode, const QStringList &moves,
                             bool continueFromBoard)
{
    CourseUnit unit(course, mode, moves); // before stop(): the arguments may be the running unit's
    stop();
    // stop() clears the LEDs only if a unit was running, so light left by anything else is put out
    // here.
    if (m_board.leds() != LEDGrid())
        m_board.showLEDs({}); // whoever lit them
    m_board.viewFlipped.set(!unit.course().isForWhite());
    enter(std::move(unit), continueFromBoard);
    publish();
}

void CourseController::startDrill(const Course &course, bool all)
{
    QStringList queue = m_store.get(course.id).dueLines(course, m_scheduler.date());
    // With nothing due, the whole course is reviewed; only a course without lines starts nothing.
    if (all || queue.isEmpty())
        queue = course.lineIDs();
    if (queue.isEmpty())
        return;

    std::shuffle(queue.begin(), queue.end(), *QRandomGenerator::global());
    // Replacing the whole struct also resets the index and the results of an earlier drill. This
    // must precede begin(), which can already finish a line that has no moves.
    m_drill = {.queue = queue};
    begin(course, CourseMode::drill(queue.first()), movesOf(course, queue.first()), false);
}

void CourseController::stop()
{
    // Lets a repeated call pass without touching LEDs or overlay.
    if (!m_unit.mode())
        return;
    m_unit = {};
    m_handling = {};
    m_feedback.reset();
    m_speech.stop();
    setLEDs({});
    publish();
}

// Only the sign of `delta` counts. Going forward uses accept(), with its feedback and speech,
// while going back drops the feedback, which belonged to the move undone.
void CourseController::stepWithoutBoard(int delta)
{
    if (m_board.isConnected() || !m_unit.mode() || m_unit.isFromMemory() || m_unit.setupNeeded)
        return;
    if (delta > 0 && m_unit.ply < m_unit.moveCount()) {
        accept();
    } else if (delta < 0 && m_unit.ply > 0) {
        m_feedback.reset();
        moveTo(m_unit.ply - 1);
    }
    publish();
}

void CourseController::enter(CourseUnit unit, bool continueFromBoard)
{
    m_unit = std::move(unit);
    if (!m_board.isConnected()) {
        m_unit.ply = continueFromBoard ? m_unit.moveCount() : 0;
        // Also true for a unit without moves, which is finished at once.
        if (m_unit.ply == m_unit.moveCount())
            finishUnit();
        return;
    }

    m_unit.setupNeeded = true;
    // Before the board has reported its pieces nothing on it can be wrong: the unit waits for the report, which the
    // set-up then reads like any other.
    if (!m_board.hasReported())
        return;

    // A drill or any other fresh start must be set up at ply 0, even if the board already shows a
    // later position of the unit.
    const int ply = continueFromBoard ? BoardReading::nearestPly(m_unit, m_lastPhysical) : 0;
    if (m_unit.position(ply).grid() == m_lastPhysical) {
        moveTo(ply);
        return;
    }
    m_unit.ply = ply;
    showSetup();
}

/// The board shows the position after `ply` moves.
void CourseController::moveTo(int ply)
{
    // A lifted piece or a waiting reaction belongs to the old position and must not act on the new
    // one.
    m_handling = {};
    m_unit.arriveAt(ply);
    showNext();
    // Finishing comes last because in a drill it enters the next line and may light its set-up
    // squares, which showNext() would then replace.
    if (ply == m_unit.moveCount())
        finishUnit();
}

// Feedback and explanation are fetched before moveTo(), as both depend on the ply and the hints
// from before the move. At the last move finishUnit() replaces this feedback with its own.
void CourseController::accept()
{
    m_feedback = CourseFeedback::rightMove(m_unit);
    if (const auto explanation = m_unit.explanation(m_unit.ply))
        say(*explanation);
    moveTo(m_unit.ply + 1);
}

void CourseController::finishUnit()
{
    m_unit.finished = true;
    // A copy, because a drill replaces m_unit while the line id is still being passed along by
    // reference.
    const CourseMode mode = m_unit.mode().value_or(CourseMode());
    switch (mode.kind) {
    case Kind::intro:
        updateProgress([&](CourseProgress &progress) { progress.introSeen.insert(mode.keyPosition); });
        m_feedback = CourseFeedback::keyPositionReached();
        if (const Course::KeyPosition *key = m_unit.keyPosition())
            say(key->text.text());
        break;
    case Kind::show:
        updateProgress([&](CourseProgress &progress) { progress.markShown(mode.lineID); });
        m_feedback = CourseFeedback::lineShown();
        break;
    case Kind::recall:
        updateProgress([&](CourseProgress &progress) {
            progress.markShown(mode.lineID);
            // Hints do not stand in the way of learning a line; a single mistake does.
            if (m_unit.mistakes == 0)
                progress.markLearned(mode.lineID, m_scheduler.date());
        });
        m_feedback = CourseFeedback::lineRecalled(m_unit);
        break;
    case Kind::drill:
        finishDrillLine(mode.lineID);
        break;
    }
}

void CourseController::finishDrillLine(const QString &lineID)
{
    const bool ok = m_unit.mistakes == 0;
    m_drill.results[lineID] = ok;
    updateProgress([&](CourseProgress &progress) { progress.record(lineID, ok, m_scheduler.date()); });

    // The index still points at the line just played: with three lines, index 2 ends the review.
    if (m_drill.index + 1 == m_drill.queue.size()) {
        m_feedback = CourseFeedback::reviewOver(std::ranges::count(m_drill.results, true), m_drill.queue.size());
        return;
    }
    m_feedback = CourseFeedback::lineReviewed(ok);
    const QString next = m_drill.queue[++m_drill.index];
    // Calls enter() and not begin(), whose stop() would wipe the feedback just set.
    enter({m_unit.course(), CourseMode::drill(next), movesOf(m_unit.course(), next)}, false);
}

void CourseController::updateProgress(const std::function<void(CourseProgress &)> &change)
{
    m_store.update(m_unit.course().id, change);
}

/// Lights the hint that the learner has asked for, or else the move to follow, if there is one.
void CourseController::showNext()
{
    // A move hint blinks and so takes another path than steady light. With neither hint nor move,
    // the last branch sets empty squares and thereby clears the old ones.
    if (m_unit.hintMove)
        m_leds.startBlink(m_unit.hintSquares, m_unit.expected().touchedSquares(*m_unit.hintMove));
    else if (const auto next = m_unit.shownMove())
        setLEDs(next->touchedSquares());
    else
        setLEDs(m_unit.hintSquares);
}

void CourseController::showSetup()
{
    // Measured against the ply that the unit holds now, so m_unit.ply must be set first.
    m_unit.mismatch = differingSquares(m_lastPhysical, m_unit.expected().grid());
    setLEDs(m_unit.mismatch);
}

void CourseController::setLEDs(const Squares &squares)
{
    // Ends a blinking hint first, so that it does not go on beside the steady squares.
    m_leds.stopBlink();
    m_leds.setLEDs(squares);
}

void CourseController::say(const QString &text)
{
    if (!speak())
        return;
    // Cuts off the text before, so that explanations do not queue up behind a quick player.
    m_speech.stop();
    m_speech.speak(text, AppLanguage::voice());
}

void CourseController::publish()
{
    // The overlay is set first, so that whoever reacts to changed() finds it matching the unit.
    m_board.overlay.set(overlayOf(m_unit));
    emit changed();
}
