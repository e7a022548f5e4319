#pragma once

#include "chess/PlayedMove.h"
#include "courses/Courses.h"

/// What a unit asks of the learner.
struct CourseMode
{
    enum class Kind {
        intro,  ///< follow the lights to a key position
        show,   ///< follow the lights through a line
        recall, ///< play one's own side of a line from memory
        drill,  ///< the same in a review, without hints
    };

    Kind kind = Kind::intro;
    int keyPosition = 0; ///< of an intro
    QString lineID;      ///< of the others

    static CourseMode intro(int keyPosition) { return {.kind = Kind::intro, .keyPosition = keyPosition}; }
    static CourseMode show(const QString &lineID) { return {.kind = Kind::show, .lineID = lineID}; }
    static CourseMode recall(const QString &lineID) { return {.kind = Kind::recall, .lineID = lineID}; }
    static CourseMode drill(const QString &lineID) { return {.kind = Kind::drill, .lineID = lineID}; }

    bool operator==(const CourseMode &) const = default;
};

/// One sequence of moves being worked through on the board, and how far the learner has come in it.
/// A default-constructed unit, which has no mode, stands for none.
class CourseUnit
{
public:
    CourseUnit() = default;
    CourseUnit(Course course, const CourseMode &mode, const QStringList &moves);

    const Course &course() const { return m_course; }
    const std::optional<CourseMode> &mode() const { return m_mode; }
    bool is(CourseMode::Kind kind) const { return m_mode && m_mode->kind == kind; }
    bool isFromMemory() const { return is(CourseMode::Kind::recall) || is(CourseMode::Kind::drill); }

    int moveCount() const { return m_moveCount; }

    /// How many of the moves can be played: a course file may hold one that is not legal.
    int legalCount() const { return m_played.size(); }

    /// After `n` moves, or after the last legal one.
    const ChessPosition &position(int n) const { return m_positions[std::clamp(n, 0, legalCount())]; }

    /// Nothing unless there is such a move and it is legal.
    std::optional<PlayedMove> move(int index) const;

    /// "1. e4", "1. … e5"
    QString moveText(int index) const;

    /// Why the line has this move; a key position's moves have no explanation.
    std::optional<QString> explanation(int index) const;

    /// The key position of an intro, or null.
    const Course::KeyPosition *keyPosition() const;

    int ply = 0;              ///< how many of the moves are on the board
    bool setupNeeded = false; ///< the board has yet to show one of the unit's positions
    bool finished = false;
    Squares mismatch;                          ///< where the board differs from expected()
    std::optional<ChessMove> awaitingTakeback; ///< a wrong move that stands on the board
    Squares hintSquares;                       ///< where a piece that was lifted may go
    std::optional<ChessMove> hintMove;         ///< the next move, given away
    int mistakes = 0;
    int hintsUsed = 0;

    const ChessPosition &expected() const { return position(ply); }
    bool nextIsMine() const;

    /// The learner has to find the next move, so it is not shown.
    bool asksForMove() const { return isFromMemory() && nextIsMine(); }

    /// The next move, if the learner is to be led to it.
    std::optional<PlayedMove> shownMove() const;

    std::optional<PlayedMove> lastMove() const { return move(ply - 1); }
    std::optional<QString> lastExplanation() const { return explanation(ply - 1); }

    /// The board shows the position after `newPly` moves, and whatever was amiss or hinted before is over.
    void arriveAt(int newPly);
    void clearHints();

private:
    Course m_course;
    std::optional<CourseMode> m_mode;
    int m_moveCount = 0;
    QList<PlayedMove> m_played;
    QList<ChessPosition> m_positions{ChessPosition::start()};
};
