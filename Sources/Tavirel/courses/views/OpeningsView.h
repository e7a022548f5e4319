#pragma once

#include "courses/Courses.h"
#include "courses/views/CourseContext.h"
#include "ui/Page.h"

/// The openings section: the overview, or the course that was opened there, which is remembered across runs.
/// Leaving it ends the running unit.
class OpeningsScreen : public Page
{
public:
    explicit OpeningsScreen(const CourseContext &context);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void open(const QString &courseID);
    void rebuild();
    QWidget *overview();
    QWidget *courseScreen(const Course &course);

    const CourseContext m_context;
    QLayout *m_slot = column(0, {});
};
