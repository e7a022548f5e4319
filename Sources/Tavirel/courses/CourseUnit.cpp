/*
 * Answers what comes next in a unit and what may be shown of it. The moves are replayed once at
 * construction; after that the public fields, above all ply, carry the state, and the queries
 * combine them with the mode.
 */
#include "courses/CourseUnit.h"

CourseUnit::CourseUnit(Course course, const CourseMode &mode, const QStringList &moves)
    : m_course(std::move(course))
    , m_mode(mode)
    , m_moveCount(moves.size())
    , m_played(replay(moves))
    , m_positions(positionsOf(moves))
{}

std::optional<PlayedMove> CourseUnit::move(int index) const
{
    if (index < 0 || index >= legalCount())
        return std::nullopt;
    return m_played[index];
}

QString CourseUnit::moveText(int index) const
{
    const auto played = move(index);
    return numberedMove(index + 1, played ? played->san() : QString());
}

std::optional<QString> CourseUnit::explanation(int index) const
{
    const Course::Line *line = m_mode && !is(CourseMode::Kind::intro) ? m_course.line(m_mode->lineID) : nullptr;
    if (!line || index < 0 || index >= line->moves.size())
        return std::nullopt;
    return line->moves[index].text.text();
}

const Course::KeyPosition *CourseUnit::keyPosition() const
{
    const int index = m_mode && is(CourseMode::Kind::intro) ? m_mode->keyPosition : -1;
    return index >= 0 && index < m_course.intro.size() ? &m_course.intro[index] : nullptr;
}

bool CourseUnit::nextIsMine() const
{
    // Even plies are White's: at ply 1 a course for Black gets false == false, so the move is the
    // learner's.
    return ply < moveCount() && (ply % 2 == 0) == m_course.isForWhite();
}

std::optional<PlayedMove> CourseUnit::shownMove() const
{
    return finished || setupNeeded || asksForMove() ? std::nullopt : move(ply);
}

// The counts of mistakes and hints are left alone, because they run through the whole unit.
void CourseUnit::arriveAt(int newPly)
{
    ply = newPly;
    setupNeeded = false;
    finished = false;
    mismatch.clear();
    awaitingTakeback.reset();
    clearHints();
}

void CourseUnit::clearHints()
{
    hintSquares.clear();
    hintMove.reset();
}
