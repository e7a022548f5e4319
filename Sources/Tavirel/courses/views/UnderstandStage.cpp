#include "courses/views/CourseStages.h"
#include "courses/views/CourseWidgets.h"
#include "platform/Tr.h"

namespace {

class KeyPositionCard : public UnitCard
{
public:
    KeyPositionCard(const CourseContext &context, Course course, int index);

private:
    QWidget *header();
    QWidget *nextStep();
    void begin(int index);
    void refresh();

    CourseController &m_trainer;
    const CourseProgressStore &m_store;
    const Course m_course;
    const int m_index;

    SymbolView *m_status = new SymbolView(Symbol::circle, Colour::secondary, 18);
    SymbolView *m_chevron = new SymbolView(Symbol::chevronDown, Colour::secondary, 12);
    QWidget *m_lesson;
    QWidget *m_details;
};

KeyPositionCard::KeyPositionCard(const CourseContext &context, Course course, int index)
    : m_trainer(context.trainer)
    , m_store(context.store)
    , m_course(std::move(course))
    , m_index(index)
    , m_lesson(box(column(8, {paragraph(m_course.intro[index].text.text(), Text::body), nextStep()})))
    , m_details(box(
          padded({Card::padding, 0, Card::padding, Card::padding}, column(8, {new UnitProgress(m_trainer), m_lesson}))))
{
    // The header carries the card's margin itself, so that all of a closed card takes the click.
    setLayout(column(0, {header(), m_details}));
    observe(this, {&m_trainer, &m_store}, [this] { refresh(); });
}

QWidget *KeyPositionCard::header()
{
    const QString title = m_course.intro[m_index].title.text();
    QLayout *content = padded(Card::padding, row({m_status, grow(paragraph(title, Text::headline)), m_chevron}));
    return new PlainButton(title, Card::cornerRadius, content, [this] {
        if (isActive())
            m_trainer.stop();
        else
            begin(m_index);
    });
}

QWidget *KeyPositionCard::nextStep()
{
    if (m_index + 1 == m_course.intro.size())
        return paragraph(Symbol::arrowRightCircle, Tr::tr("Weiter geht es mit „Lernen“."), Text::callout,
                         Colour::secondary);
    return button(Tr::tr("Nächste Stellung"), Symbol::arrowRight, [this] { begin(m_index + 1); })->prominent();
}

void KeyPositionCard::begin(int index)
{
    m_trainer.begin(m_course, CourseMode::intro(index), m_course.intro[index].moves, true);
}

void KeyPositionCard::refresh()
{
    setActive(m_trainer.unit().mode() == CourseMode::intro(m_index));
    if (m_store.get(m_course.id).introSeen.contains(m_index))
        m_status->setSymbol(Symbol::checkCircleFilled, Colour::green);
    else
        m_status->setNumber(m_index + 1, Colour::secondary);
    m_chevron->setSymbol(isActive() ? Symbol::chevronUp : Symbol::chevronDown, Colour::secondary);
    m_lesson->setVisible(m_trainer.unit().finished);
    m_details->setVisible(isActive());
}

} // namespace

UnderstandStage::UnderstandStage(const CourseContext &context, const Course &course)
{
    setLayout(stageColumn(Tr::tr("Vier Stellungen, die zeigen, worum es in dieser Eröffnung geht. "
                                 "Spiel die Züge nach, dann erklärt dir die App die Ideen.")));
    for (int index = 0; index < course.intro.size(); ++index)
        layout()->addWidget(new KeyPositionCard(context, course, index));
}
