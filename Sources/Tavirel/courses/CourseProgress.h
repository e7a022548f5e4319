#pragma once

#include "courses/Courses.h"

#include <QDateTime>
#include <QMap>

#include <array>
#include <optional>
#include <set>

/// How far the learner has come in one course. A learned line climbs through five boxes, each with a longer rest
/// before the next review, and falls back into the first with any mistake.
struct CourseProgress
{
    struct LineState
    {
        bool shown = false;
        bool learned = false; ///< once played from memory without a mistake; never reset
        int box = 0;
        std::optional<QDateTime> due;
        int reps = 0;
        std::optional<bool> lastOK;

        bool isDue(const QDateTime &now) const { return learned && due && *due <= now; }

        bool operator==(const LineState &) const = default;
    };

    /// Days until the next review, by box.
    static constexpr std::array intervals{0, 1, 3, 7, 14, 30};
    static constexpr int lastBox = intervals.size() - 1;

    std::set<int> introSeen; ///< indexes of the key positions reached
    QMap<QString, LineState> lines;
    int games = 0; ///< only carried along for the file

    void markShown(const QString &lineID);
    void markLearned(const QString &lineID, const QDateTime &now);

    /// The result of one review.
    void record(const QString &lineID, bool ok, const QDateTime &now);

    bool isDue(const QString &lineID, const QDateTime &now) const { return lines.value(lineID).isDue(now); }

    // These go by the lines that the course has today, in its order.
    int learnedCount(const Course &course) const;
    QStringList dueLines(const Course &course, const QDateTime &now) const;

    bool operator==(const CourseProgress &) const = default;
};
