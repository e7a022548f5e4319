/*
 * Moves lines through the review boxes and works out when each is due. The current time is handed
 * in with each call, so nothing here reads a clock.
 */
#include "courses/CourseProgress.h"

#include <algorithm>

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

QDateTime nextReview(int box, const QDateTime &now)
{
    // The box must lie in 0 to lastBox, or at() throws. Box 2 rests 3 * 86400 = 259200 seconds.
    return now.addSecs(CourseProgress::intervals.at(box) * secondsPerDay);
}

} // namespace

void CourseProgress::markShown(const QString &lineID)
{
    lines[lineID].shown = true;
}

void CourseProgress::markLearned(const QString &lineID, const QDateTime &now)
{
    LineState &line = lines[lineID];
    // Learning a line again must not throw it back to box 1 or move its due date.
    if (line.learned)
        return;
    line.learned = true;
    line.box = 1;
    line.due = nextReview(line.box, now);
}

void CourseProgress::record(const QString &lineID, bool ok, const QDateTime &now)
{
    LineState &line = lines[lineID];
    ++line.reps;
    line.lastOK = ok;
    // An edited file may hold any box.
    line.box = ok ? std::clamp(line.box, -1, lastBox - 1) + 1 : 1;
    // A pass from box 3 leads to box 4, due in 14 days; a mistake leads to box 1, due at once.
    line.due = ok ? nextReview(line.box, now) : now;
}

int CourseProgress::learnedCount(const Course &course) const
{
    return std::ranges::count_if(course.lines,
                                 [this](const Course::Line &line) { return lines.value(line.id).learned; });
}

QStringList CourseProgress::dueLines(const Course &course, const QDateTime &now) const
{
    QStringList ids = course.lineIDs();
    ids.removeIf([&](const QString &id) { return !isDue(id, now); });
    return ids;
}
