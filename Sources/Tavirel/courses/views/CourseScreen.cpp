#include "courses/views/CourseScreen.h"

#include "courses/views/CourseBoard.h"
#include "courses/views/CourseStages.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Choice.h"
#include "ui/Page.h"
#include "ui/Toggle.h"

#include <QShortcut>

namespace {

constexpr int panelWidth = 390;
constexpr int panelMargin = 16;

constexpr std::array stages{CourseStage::understand, CourseStage::learn, CourseStage::review, CourseStage::apply};

QStringList stageTitles()
{
    QStringList titles;
    for (const CourseStage stage : stages)
        titles.append(title(stage));
    return titles;
}

} // namespace

QString title(CourseStage stage)
{
    switch (stage) {
    case CourseStage::understand:
        return Tr::tr("Verstehen");
    case CourseStage::learn:
        return Tr::tr("Lernen");
    case CourseStage::review:
        return Tr::tr("Festigen");
    case CourseStage::apply:
        return Tr::tr("Anwenden");
    }
    Q_UNREACHABLE();
}

CourseScreen::CourseScreen(const CourseContext &context, Course course)
    : m_context(context)
    , m_course(std::move(course))
    , m_stageSlot(column(0, {stageView()}))
    , m_speak(new Toggle(Tr::tr("Erklärungen vorlesen"), context.trainer.speak, Text::callout))
{
    context.board.viewFlipped.set(!m_course.isForWhite());
    setLayout(row(0, {
                         grow(new CourseBoard(context.trainer, context.board)),
                         padded({0, panelMargin, panelMargin, panelMargin}, row({sidePanel()})),
                     }));

    new QShortcut(Qt::Key_Left, this, [this] { m_context.trainer.stepWithoutBoard(-1); });
    new QShortcut(Qt::Key_Right, this, [this] { m_context.trainer.stepWithoutBoard(+1); });
}

QWidget *CourseScreen::sidePanel()
{
    Button *back = button(Tr::tr("Alle Kurse"), Symbol::chevronLeft, [this] { emit closeRequested(); })->borderless();
    Panel *noBoard = warningCard(Tr::tr("Kein Brett verbunden – du kannst die Züge auch hier mit ← und → durchgehen."));
    auto *stageSwitch = new Segmented(Tr::tr("Stufe", "of a course"), stageTitles());
    connect(stageSwitch, &Segmented::activated, this, [this](int index) { selectStage(stages.at(index)); });

    QWidget *panel = box(column(12, {
                                        row({back, stretch(), new Label(m_course.title.text(), Text::headline)}),
                                        noBoard,
                                        stageSwitch,
                                        grow(m_stageSlot),
                                        m_speak,
                                    }));
    panel->setFixedWidth(panelWidth);
    observe(panel, {&m_context.board}, [this, noBoard] { noBoard->setVisible(!m_context.board.isConnected()); });
    return panel;
}

QWidget *CourseScreen::stageView() const
{
    const auto scrolling = [](QWidget *view) { return new ScrollColumn(column(0, {view}), ScrollColumn::Bar::hidden); };
    switch (m_stage) {
    case CourseStage::understand:
        return scrolling(new UnderstandStage(m_context, m_course));
    case CourseStage::learn:
        return scrolling(new LearnStage(m_context, m_course));
    case CourseStage::review:
        return scrolling(new ReviewStage(m_context, m_course));
    case CourseStage::apply:
        return scrolling(new ApplyStage(m_context, m_course));
    }
    Q_UNREACHABLE();
}

void CourseScreen::selectStage(CourseStage stage)
{
    if (std::exchange(m_stage, stage) == stage)
        return;
    m_context.trainer.stop();
    clearLayout(m_stageSlot);
    QWidget *view = stageView();
    m_stageSlot->addWidget(view);
    // New controls join the end of the tab order, behind the toggle that stands below them.
    if (const auto buttons = view->findChildren<QAbstractButton *>(); !buttons.isEmpty())
        setTabOrder(buttons.last(), m_speak);
    emit stageChanged(stage);
}
