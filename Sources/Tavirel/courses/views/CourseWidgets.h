#pragma once

#include "courses/CourseController.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Label.h"

/// The moves of the running unit as a wrapping row of chips.
class UnitProgress : public QWidget
{
public:
    explicit UnitProgress(const CourseController &trainer);

private:
    void refresh(const CourseUnit &unit);

    QList<Label *> m_chips;
};

/// What the learner should do or read now.
class ExplanationCard : public Label
{
public:
    explicit ExplanationCard(const CourseController &trainer);

private:
    void refresh(const CourseUnit &unit);
};

/// The trainer's feedback, while there is any.
class FeedbackLine : public Label
{
public:
    explicit FeedbackLine(const CourseController &trainer);

private:
    void refresh(const std::optional<CourseFeedback> &feedback);
};

/// The card of something that can be run as a unit. While it runs, the card is tinted and keeps itself scrolled into
/// view: the learner's hands are on the board.
class UnitCard : public Panel
{
public:
    UnitCard() : Panel(Card::cornerRadius) {}

    void setContent(QLayout *content) { setLayout(padded(Card::padding, content)); }
    bool isActive() const { return m_active; }
    void setActive(bool active);

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void scrollIntoView();

    bool m_active = false;
};

/// Makes its content one button, which shows no face of its own until it is pointed at.
class PlainButton : public QAbstractButton
{
public:
    PlainButton(const QString &name, qreal cornerRadius, QLayout *content, const Button::Action &action);

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qreal m_cornerRadius;
};

/// The cross that ends the running unit.
Button *stopButton(CourseController &trainer);

/// A stage's introduction, with room below for its cards.
QBoxLayout *stageColumn(const QString &introduction);
