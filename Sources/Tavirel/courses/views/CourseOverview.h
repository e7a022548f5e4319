#pragma once

#include "courses/Courses.h"
#include "courses/views/CourseContext.h"

#include <QWidget>

/// A card for each course with the learner's progress, White's courses first, and then those still to come.
class CourseOverview : public QWidget
{
public:
    using Open = std::function<void(const Course &)>;

    /// `courses` are sorted by id.
    CourseOverview(const CourseContext &context, QList<Course> courses, const Open &open);
};
