#include "courses/views/CourseStages.h"
#include "courses/views/CourseWidgets.h"
#include "platform/Tr.h"

namespace {

QLayout *description(const Course::Line &line)
{
    Label *trapTag = line.kind == Course::Line::Kind::trap
                         ? badge(Tr::tr("Falle"), Text::caption2.semibold(), Colour::orange, {Colour::orange, 0.18})
                         : nullptr;
    return column(3, {
                         row(6, {paragraph(line.title.text(), Text::headline), trapTag, stretch()}),
                         paragraph(line.summary.text(), Text::callout, Colour::secondary),
                     });
}

class LineCard : public UnitCard
{
public:
    LineCard(const CourseContext &context, Course course, Course::Line line);

private:
    Button::Action begins(const CourseMode &mode);
    void refresh();

    CourseController &m_trainer;
    const CourseProgressStore &m_store;
    const Course m_course;
    const Course::Line m_line;
    const CourseMode m_showMode = CourseMode::show(m_line.id);
    const CourseMode m_recallMode = CourseMode::recall(m_line.id);

    SymbolView *m_status = new SymbolView(Symbol::circle, Colour::secondary, 18);
    Button *m_recall = button(Tr::tr("Selbst spielen"), Symbol::handRaised, begins(m_recallMode))->prominent()->small();
    Button *m_stop = stopButton(m_trainer);
    QWidget *m_details =
        box(column(8, {new UnitProgress(m_trainer), new ExplanationCard(m_trainer), new FeedbackLine(m_trainer)}));
};

LineCard::LineCard(const CourseContext &context, Course course, Course::Line line)
    : m_trainer(context.trainer)
    , m_store(context.store)
    , m_course(std::move(course))
    , m_line(std::move(line))
{
    setAccessibleName(m_line.title.text());
    Button *demonstrate = button(Tr::tr("Vorzeigen"), Symbol::playCircle, begins(m_showMode))->small();
    setContent(column(8, {
                             row({aligned(m_status, Qt::AlignTop), grow(description(m_line))}),
                             row({demonstrate, m_recall, stretch(), m_stop}),
                             m_details,
                         }));
    observe(this, {&m_trainer, &m_store}, [this] { refresh(); });
}

Button::Action LineCard::begins(const CourseMode &mode)
{
    return [this, mode] { m_trainer.begin(m_course, mode, m_line.uci(), false); };
}

void LineCard::refresh()
{
    const std::optional<CourseMode> &mode = m_trainer.unit().mode();
    setActive(mode == m_showMode || mode == m_recallMode);
    m_stop->setVisible(isActive());
    m_details->setVisible(isActive());

    const CourseProgress::LineState state = m_store.get(m_course.id).lines.value(m_line.id);
    if (state.learned)
        m_status->setSymbol(Symbol::checkCircleFilled, Colour::green);
    else
        m_status->setSymbol(state.shown ? Symbol::circleHalf : Symbol::circle, Colour::secondary);
    m_recall->setEnabled(state.shown);
    setHelp(m_recall, state.shown ? QString() : Tr::tr("Lass dir die Variante erst einmal vorzeigen."));
}

} // namespace

LearnStage::LearnStage(const CourseContext &context, const Course &course)
{
    setLayout(stageColumn(Tr::tr("Erst zeigt dir die App eine Variante Zug für Zug, dann spielst du sie selbst. "
                                 "Hebst du eine Figur länger an, leuchtet ihr Kurszug. "
                                 "Hebst du eine gegnerische Figur an, siehst du den Kurszug insgesamt.")));
    for (const Course::Line &line : course.lines)
        layout()->addWidget(new LineCard(context, course, line));
}
