#include "board/BoardManager.h"
#include "chess/MoveDetection.h"
#include "courses/CourseController.h"

namespace {

// How long the board must be still before it is taken at its word: a sliding piece crosses other squares.
constexpr auto moveSettleTime = 500ms;
constexpr auto correctionSettleTime = 700ms;
constexpr auto mismatchDelay = 2s;

} // namespace

/// A unit begun without a board has lit nothing, and a board that returns unchanged gives no cause to.
void CourseController::followLink()
{
    const bool hasReturned = !std::exchange(m_wasConnected, m_board.isConnected()) && m_board.isConnected();
    if (hasReturned && m_unit.mode() && !m_unit.setupNeeded && m_board.leds() == LEDGrid())
        showNext();
}

void CourseController::evaluate(const BoardGrid &physical)
{
    const bool wasExpected = std::exchange(m_lastPhysical, physical) == m_unit.expected().grid();
    m_handling.debounce.cancel();
    if (!m_unit.mode() || !m_board.isConnected())
        return;

    if (m_unit.setupNeeded) {
        followSetup();
    } else {
        const auto reading = BoardReading::read(m_unit, physical, wasExpected, m_handling.liftedSquare);
        std::visit([this](auto what) { react(what); }, reading);
    }
    publish();
}

void CourseController::followSetup()
{
    if (const auto ply = BoardReading::joiningPly(m_unit, m_lastPhysical))
        moveTo(*ply);
    else
        showSetup();
}

void CourseController::react(BoardReading::Expected)
{
    m_unit.mismatch.clear();
    const auto lifted = std::exchange(m_handling.liftedSquare, std::nullopt);
    if (m_unit.awaitingTakeback)
        afterTakebackOfWrong();
    else if (lifted)
        liftHint(*lifted, m_scheduler.now() - m_handling.liftedAt >= longLift);
    showNext();
}

void CourseController::react(BoardReading::NextMove)
{
    withdrawWrongMove();
    whenStable(moveSettleTime, [this] { accept(); });
}

void CourseController::react(BoardReading::Takeback takeback)
{
    whenStable(correctionSettleTime, [this, takeback] { takeBack(takeback.ply); });
}

void CourseController::react(BoardReading::WrongMove wrong)
{
    withdrawWrongMove();
    // A rook set down first may be half of a castling: its king is given a while to follow.
    const bool mayBeCastling = castlingBegunBy(m_unit.expected(), wrong.move).has_value();
    whenStable(mayBeCastling ? kingFollowsRook : correctionSettleTime, [this, wrong] { wrongMove(wrong.move); });
}

void CourseController::react(BoardReading::Lifted lifted)
{
    if (std::exchange(m_handling.liftedSquare, lifted.square) != lifted.square)
        m_handling.liftedAt = m_scheduler.now();
}

void CourseController::react(BoardReading::Disorder)
{
    m_handling.liftedSquare.reset();
    if (m_unit.awaitingTakeback) {
        if (!isTakenBack(*m_unit.awaitingTakeback))
            return;
        // Something else is wrong, and its squares are the ones to light, not those of the move that is back.
        if (m_unit.mismatch.isEmpty())
            setLEDs({});
    }
    m_unit.mismatch = differingSquares(m_lastPhysical, m_unit.expected().grid());
    whenStable(mismatchDelay, [this] { setLEDs(m_unit.mismatch); });
}

bool CourseController::isTakenBack(ChessMove wrong) const
{
    const BoardGrid expected = m_unit.expected().grid();
    return std::ranges::all_of(m_unit.expected().touchedSquares(wrong),
                               [&](Square square) { return m_lastPhysical[square] == expected[square]; });
}

/// The king has followed a rook that was taken for a wrong move: it was a castling all along.
void CourseController::withdrawWrongMove()
{
    if (!std::exchange(m_unit.awaitingTakeback, std::nullopt))
        return;
    if (m_unit.asksForMove())
        --m_unit.mistakes;
    m_feedback.reset();
    showNext();
}

void CourseController::whenStable(Scheduler::Duration wait, std::function<void()> action)
{
    m_handling.debounce = m_scheduler.after(wait, [this, action = std::move(action)] {
        action();
        publish();
    });
}

void CourseController::takeBack(int ply)
{
    m_feedback = CourseFeedback::takenBack();
    moveTo(ply);
}

void CourseController::wrongMove(ChessMove move)
{
    m_unit.clearHints();
    m_unit.awaitingTakeback = move;
    if (m_unit.asksForMove())
        ++m_unit.mistakes;
    m_feedback = CourseFeedback::wrongMove(m_unit, move);
    setLEDs(m_unit.expected().touchedSquares(move));
}

void CourseController::afterTakebackOfWrong()
{
    m_unit.awaitingTakeback.reset();
    const auto right = m_unit.move(m_unit.ply);
    if (!right || !m_unit.asksForMove())
        return;
    m_unit.hintMove = right->move;
    m_feedback = CourseFeedback::correction(*right, m_unit.explanation(m_unit.ply).value_or(QString()));
}

/// The piece on `square` was lifted and put back, which is how the learner asks for help.
void CourseController::liftHint(Square square, bool isLong)
{
    if (m_unit.is(CourseMode::Kind::drill)) {
        m_feedback = CourseFeedback::noHints();
        return;
    }
    const auto right = m_unit.move(m_unit.ply);
    if (!right || !m_unit.asksForMove())
        return;

    ++m_unit.hintsUsed;
    const Squares targets = right->before.targetSquares(square);
    const bool targetsAreLit = !m_unit.hintMove && m_unit.hintSquares == targets;
    m_unit.clearHints();

    if (isWhite(right->before.squares[square]) != m_unit.course().isForWhite()) {
        m_unit.hintMove = right->move;
        m_feedback = CourseFeedback::moveHint(*right);
    } else if (!isLong) {
        m_unit.hintSquares = targetsAreLit ? Squares() : targets;
    } else if (square == right->move.from) {
        m_unit.hintSquares = targets;
        m_unit.hintMove = right->move;
        m_feedback = CourseFeedback::pieceHint(*right);
    } else {
        m_unit.hintSquares = targets;
        m_feedback = CourseFeedback::wrongPiece();
    }
}
