#include "courses/views/CourseStages.h"
#include "courses/views/CourseWidgets.h"
#include "courses/views/CourseWording.h"
#include "platform/Tr.h"
#include "ui/Indicators.h"

namespace {

/// A line's repetition box, as that many of five marks filled.
class Boxes : public QWidget
{
public:
    Boxes() { setFixedSize(CourseProgress::lastBox * pitch - spacing, markSize.height()); }

    void setLevel(int level)
    {
        m_level = level;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int index = 0; index < CourseProgress::lastBox; ++index) {
            fillRounded(painter, QRect({index * pitch, 0}, markSize), 2,
                        index < m_level ? colour(Colour::green) : colour(Colour::secondary, 0.25));
        }
    }

private:
    static constexpr QSize markSize{7, 10};
    static constexpr int spacing = 2;
    static constexpr int pitch = markSize.width() + spacing;

    int m_level = 0;
};

class DrillPanel : public UnitCard
{
public:
    explicit DrillPanel(CourseController &trainer);

private:
    void refresh();

    const CourseController &m_trainer;
    Label *m_heading = new Label({}, Text::headline);
    ProgressBar *m_progress = new ProgressBar(Tr::tr("Festigen"));
    ExplanationCard *m_explanation = new ExplanationCard(m_trainer);
    Label *m_opponentsTurn =
        paragraph(Symbol::arrowRightCircle, Tr::tr("Zieh den Gegnerzug nach (die Lichter zeigen ihn)."), Text::callout,
                  Colour::blue);
    Label *m_myTurn = paragraph(Symbol::questionCircle, Tr::tr("Du bist dran: Welcher Zug folgt im Kurs?"),
                                Text::callout, Colour::green);
};

DrillPanel::DrillPanel(CourseController &trainer) : m_trainer(trainer)
{
    setActive(true);
    setContent(column(10, {
                              row({m_heading, stretch(), stopButton(trainer)}),
                              m_progress,
                              new UnitProgress(trainer),
                              m_explanation,
                              new FeedbackLine(trainer),
                              m_opponentsTurn,
                              m_myTurn,
                          }));
    observe(this, {&trainer}, [this] { refresh(); });
}

void DrillPanel::refresh()
{
    const CourseUnit &unit = m_trainer.unit();
    const CourseDrill &drill = m_trainer.drill();
    m_heading->setText(Tr::tr("Variante %1 von %2").arg(drill.index + 1).arg(drill.queue.size()));
    m_progress->setProgress(drill.results.size(), drill.queue.size());
    m_explanation->setVisible(unit.finished || unit.ply > 0);

    const bool playing = !unit.setupNeeded && !unit.finished;
    m_opponentsTurn->setVisible(playing && !unit.nextIsMine());
    m_myTurn->setVisible(playing && unit.nextIsMine());
}

Card *todayCard(const CourseContext &context, const Course &course)
{
    const auto reviews = [&](bool all) {
        return [&trainer = context.trainer, course, all] { trainer.startDrill(course, all); };
    };
    Label *summary = paragraph({}, Text::title3.semibold());
    Button *reviewDue = button(Tr::tr("Wiederholung starten"), Symbol::playFilled, reviews(false))->prominent();
    QWidget *someLearned = box(
        column(10, {
                       summary,
                       row({reviewDue, button(Tr::tr("Alle Varianten"), Symbol::shuffle, reviews(true)), stretch()}),
                   }));
    QWidget *noneLearned = box(column(
        10, {
                paragraph(Tr::tr(
                    "Noch keine Variante gelernt. Spiel zuerst unter „Lernen“ eine Variante fehlerfrei selbst.")),
                button(Tr::tr("Trotzdem alle abfragen"), Symbol::play, reviews(true)),
            }));

    auto *card = new Card(Tr::tr("Heute"), {someLearned, noneLearned});
    observe(card, {&context.store, &context.trainer}, [=] {
        const CourseProgress progress = context.store.get(course.id);
        const qsizetype due = progress.dueLines(course, context.scheduler.date()).size();
        summary->setText(due > 0 ? Tr::tr("%n Varianten sind fällig.", nullptr, int(due))
                                 : Tr::tr("Heute ist nichts fällig. Du kannst trotzdem üben."));
        reviewDue->setEnabled(due > 0);
        someLearned->setVisible(progress.learnedCount(course) > 0);
        noneLearned->setVisible(progress.learnedCount(course) == 0);
    });
    return card;
}

QWidget *statusRow(const CourseContext &context, const QString &courseID, const Course::Line &line)
{
    auto *status = new Label({}, Text::caption);
    status->setRigid();
    auto *boxes = new Boxes;
    QWidget *widget = box(row({grow(new Label(line.title.text(), Text::callout)), status, boxes}));

    observe(widget, {&context.store, &context.trainer}, [=, lineID = line.id] {
        const CourseProgress::LineState state = context.store.get(courseID).lines.value(lineID);
        const QDateTime now = context.scheduler.date();
        status->setText(reviewStatus(state, now));
        status->setTint(state.isDue(now) ? Colour::orange : Colour::secondary);
        boxes->setLevel(state.box);
        boxes->setVisible(state.learned);
    });
    return widget;
}

} // namespace

ReviewStage::ReviewStage(const CourseContext &context, const Course &course)
{
    auto *drill = new DrillPanel(context.trainer);
    Card *today = todayCard(context, course);
    auto *standing = new Card(Tr::tr("Stand"));
    for (const Course::Line &line : course.lines)
        standing->add({statusRow(context, course.id, line)});

    QBoxLayout *stage = stageColumn(
        Tr::tr("Die App nennt dir keine Variante – sie spielt die Züge des Gegners, und du antwortest aus dem "
               "Gedächtnis. Was sitzt, kommt nach 1, 3, 7 und 14 Tagen wieder, was nicht sitzt, gleich noch einmal."));
    addTo(stage, {drill, today, standing});
    setLayout(stage);

    observe(this, {&context.trainer}, [=, &trainer = context.trainer] {
        const bool reviewing = trainer.unit().is(CourseMode::Kind::drill);
        drill->setVisible(reviewing);
        today->setVisible(!reviewing);
    });
}
