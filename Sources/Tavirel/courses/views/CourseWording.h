#pragma once

#include "courses/CourseProgress.h"
#include "courses/CourseUnit.h"

// What the course screens say about a unit or a line.

/// Under the course board.
QString boardCaption(const CourseUnit &unit, bool boardConnected);

/// The unit's moves, as far as the learner may see them. A move that is asked for is a question mark.
QStringList moveChips(const CourseUnit &unit);

/// When the line comes up for review.
QString reviewStatus(const CourseProgress::LineState &line, const QDateTime &now);
