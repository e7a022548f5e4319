#pragma once

#include "courses/Courses.h"
#include "courses/views/CourseContext.h"

#include <QWidget>

enum class CourseStage { understand, learn, review, apply };

QString title(CourseStage stage);

/// One open course: its board, and beside it the four stages. It starts on the first.
class CourseScreen : public QWidget
{
    Q_OBJECT

public:
    CourseScreen(const CourseContext &context, Course course);

    CourseStage stage() const { return m_stage; }

signals:
    void stageChanged(CourseStage stage);
    void closeRequested();

private:
    QWidget *sidePanel();
    QWidget *stageView() const;
    void selectStage(CourseStage stage);

    const CourseContext m_context;
    const Course m_course;
    CourseStage m_stage = CourseStage::understand;
    QLayout *m_stageSlot;
    QWidget *m_speak;
};
