#include "courses/views/CourseWidgets.h"

#include "courses/views/CourseWording.h"
#include "courses/views/WrappingLayouts.h"
#include "platform/Tr.h"
#include "ui/Indicators.h"

#include <QKeyEvent>
#include <QScrollArea>

namespace {

constexpr int feedbackFadeMilliseconds = 200;

std::pair<Symbol, Colour> lookOf(CourseFeedback::Kind kind)
{
    switch (kind) {
    case CourseFeedback::Kind::good:
        return {Symbol::checkCircleFilled, Colour::green};
    case CourseFeedback::Kind::bad:
        return {Symbol::crossCircleFilled, Colour::red};
    case CourseFeedback::Kind::info:
        return {Symbol::infoCircleFilled, Colour::blue};
    }
    Q_UNREACHABLE();
}

std::pair<Symbol, QString> instructionFor(const CourseUnit &unit)
{
    if (unit.setupNeeded) {
        return {Symbol::grid,
                Tr::tr("Stell zuerst die Grundstellung auf. Die Lichter zeigen, welche Felder noch nicht stimmen.")};
    }
    if (unit.isFromMemory())
        return {Symbol::handRaised, Tr::tr("Du bist dran. Hebst du eine Figur länger an, leuchtet ihr Kurszug.")};
    return {Symbol::bulb, Tr::tr("Zieh die Züge nach, die auf dem Brett leuchten.")};
}

} // namespace

UnitProgress::UnitProgress(const CourseController &trainer)
{
    setLayout(new FlowRow(4));
    observe(this, {&trainer}, [this, &trainer] { refresh(trainer.unit()); });
}

void UnitProgress::refresh(const CourseUnit &unit)
{
    const QStringList texts = moveChips(unit);
    while (m_chips.size() < texts.size()) {
        m_chips.append(badge({}, Text::callout, Colour::primary, Colour::clear, {5, 2}));
        layout()->addWidget(m_chips.last());
    }

    for (int index = 0; index < m_chips.size(); ++index) {
        const bool isLast = index == unit.ply - 1;
        Label *chip = m_chips[index];
        chip->setText(texts.value(index));
        chip->setTextStyle((isLast ? Text::callout.bold() : Text::callout).tabular());
        chip->setTint(index < unit.ply ? Colour::primary : Colour::secondary);
        chip->setFill(isLast ? Tint(Colour::accent, 0.25) : Tint(), 5);
        chip->setVisible(index < texts.size());
    }
}

ExplanationCard::ExplanationCard(const CourseController &trainer)
{
    setWordWrap(true);
    observe(this, {&trainer}, [this, &trainer] { refresh(trainer.unit()); });
}

void ExplanationCard::refresh(const CourseUnit &unit)
{
    if (const auto explanation = unit.lastExplanation(); explanation && !unit.setupNeeded) {
        setText(*explanation);
        setSymbol(std::nullopt);
        setTextStyle(Text::body);
        setTint(Colour::primary);
        setFill({Colour::primary, 0.05}, 10);
        setContentsMargins(10, 10, 10, 10);
        return;
    }

    const auto [symbol, instruction] = instructionFor(unit);
    setText(instruction);
    setSymbol(symbol);
    setTextStyle(Text::callout);
    setTint(unit.setupNeeded ? Colour::orange : Colour::secondary);
    setFill(Colour::clear);
    setContentsMargins({});
}

FeedbackLine::FeedbackLine(const CourseController &trainer) : Label({}, Text::callout.medium())
{
    setWordWrap(true);
    observe(this, {&trainer}, [this, &trainer] { refresh(trainer.feedback()); });
}

void FeedbackLine::refresh(const std::optional<CourseFeedback> &feedback)
{
    setShown(this, feedback.has_value());
    if (!feedback) {
        clear();
    } else if (feedback->text != text()) {
        const auto [symbol, colour] = lookOf(feedback->kind);
        setText(feedback->text);
        setSymbol(symbol);
        setTint(colour);
        fadeIn(feedbackFadeMilliseconds);
    }
}

void UnitCard::setActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    setTint(active ? Tint(Colour::accent, 0.1) : Tint());
    setOutline(active ? Tint(Colour::accent, 0.35) : Tint(), 1);
}

void UnitCard::resizeEvent(QResizeEvent *)
{
    // The scroll area learns of its new range only after this event.
    if (m_active)
        QMetaObject::invokeMethod(this, &UnitCard::scrollIntoView, Qt::QueuedConnection);
}

void UnitCard::scrollIntoView()
{
    if (auto *area = ancestorOf<QScrollArea>(this))
        area->ensureWidgetVisible(this, 0, 0);
}

PlainButton::PlainButton(const QString &name, qreal cornerRadius, QLayout *content, const Button::Action &action)
    : m_cornerRadius(cornerRadius)
{
    setAccessibleName(name);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setLayout(content);
    connect(this, &QAbstractButton::clicked, this, action);
}

void PlainButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPointerFeedback(painter, rect(), m_cornerRadius, underMouse(), isDown());
    if (showsFocus(this))
        paintFocusRing(painter, rect(), m_cornerRadius);
}

void PlainButton::keyPressEvent(QKeyEvent *event)
{
    if (isReturnKey(event->key()))
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

Button *stopButton(CourseController &trainer)
{
    return symbolButton(Symbol::cross, Tr::tr("Beenden", "a course unit"), [&trainer] { trainer.stop(); })
        ->borderless()
        ->small();
}

QBoxLayout *stageColumn(const QString &introduction)
{
    return column(12, {paragraph(introduction, Text::callout, Colour::secondary)});
}
