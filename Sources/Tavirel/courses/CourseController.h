#pragma once

#include "board/LEDOutput.h"
#include "courses/BoardReading.h"
#include "courses/CourseFeedback.h"
#include "courses/CourseProgressStore.h"

class Prefs;
class Speech;

/// A review of several lines, one after the other.
struct CourseDrill
{
    QStringList queue;           ///< line ids
    int index = 0;               ///< of the line under review
    QMap<QString, bool> results; ///< true for a line without mistakes
};

/// Runs a course on the physical board, one unit at a time: it leads with the LEDs, reads the learner's moves, gives
/// feedback and hints, and records what has been learned.
class CourseController : public Observable
{
public:
    CourseController(BoardManager &board, CourseProgressStore &store, Scheduler &scheduler, Prefs &prefs,
                     Speech &speech);

    Property<bool> speak; ///< explanations are read aloud; stored

    const CourseUnit &unit() const { return m_unit; }
    const std::optional<CourseFeedback> &feedback() const { return m_feedback; }

    /// Means something only while the unit is a drill.
    const CourseDrill &drill() const { return m_drill; }

    /// Replaces the running unit. It begins at the start position, or with `continueFromBoard` as far into the moves
    /// as the board already is; without a board, that is at their end.
    void begin(const Course &course, const CourseMode &mode, const QStringList &moves, bool continueFromBoard);

    /// Reviews the due lines in random order, or all lines if asked to or if none is due.
    void startDrill(const Course &course, bool all);

    /// Leaves LEDs and overlay alone when no unit runs: they may be a game's by now.
    void stop();

    /// One move forward or back in a unit that only shows moves, while no board is connected.
    void stepWithoutBoard(int delta);

private:
    /// The learner's hands at work on the board. What they have begun is void once the unit moves on.
    struct Handling
    {
        std::optional<Square> liftedSquare;
        Scheduler::TimePoint liftedAt;
        Task debounce;
    };

    // Course of a unit
    void enter(CourseUnit unit, bool continueFromBoard);
    void moveTo(int ply);
    void accept();
    void finishUnit();
    void finishDrillLine(const QString &lineID);
    void updateProgress(const std::function<void(CourseProgress &)> &change);

    // Reading the board, in CourseControllerBoard.cpp
    void followLink();
    void evaluate(const BoardGrid &physical);
    void followSetup();
    void react(BoardReading::Expected);
    void react(BoardReading::NextMove);
    void react(BoardReading::Takeback takeback);
    void react(BoardReading::WrongMove wrong);
    void react(BoardReading::Lifted lifted);
    void react(BoardReading::Disorder);
    void whenStable(Scheduler::Duration wait, std::function<void()> action);
    bool isTakenBack(ChessMove wrong) const;
    void withdrawWrongMove();
    void takeBack(int ply);
    void wrongMove(ChessMove move);
    void afterTakebackOfWrong();
    void liftHint(Square square, bool isLong);

    // Output
    void showNext();
    void showSetup();
    void setLEDs(const Squares &squares);
    void say(const QString &text);
    void publish();

    BoardManager &m_board;
    CourseProgressStore &m_store;
    Scheduler &m_scheduler;
    Speech &m_speech;
    LEDOutput m_leds;

    CourseUnit m_unit;
    Handling m_handling;
    CourseDrill m_drill;
    std::optional<CourseFeedback> m_feedback;
    BoardGrid m_lastPhysical;
    bool m_wasConnected;
};
