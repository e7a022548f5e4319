#pragma once

#include "chess/LocalEngine.h"
#include "courses/Courses.h"
#include "courses/views/CourseContext.h"
#include "platform/Observable.h"

#include <QWidget>

/// The key positions, each to be played on the board and then explained.
class UnderstandStage : public QWidget
{
public:
    UnderstandStage(const CourseContext &context, const Course &course);
};

/// The lines, each to be watched and then played from memory.
class LearnStage : public QWidget
{
public:
    LearnStage(const CourseContext &context, const Course &course);
};

/// Starts and follows a review, and says where each line stands.
class ReviewStage : public QWidget
{
public:
    ReviewStage(const CourseContext &context, const Course &course);
};

/// Starts a whole game against an opponent that opens as in the course.
class ApplyStage : public QWidget
{
public:
    ApplyStage(const CourseContext &context, const Course &course);

private:
    LocalEngine opponent() const;

    Observable m_settings;
    Property<QString> m_engineKey;
};
