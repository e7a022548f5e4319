/*
 * Builds the page with all courses, a grid of cards inside a scrolling column. Each course card is
 * a button that passes its course to the given callback, and an observer on the progress store
 * keeps its bar and counts current. Cards for upcoming courses share the same frame and content
 * layout, but have neither a button nor an observer.
 */
#include "courses/views/CourseOverview.h"

#include "courses/views/CourseWidgets.h"
#include "courses/views/WrappingLayouts.h"
#include "platform/Tr.h"
#include "ui/Indicators.h"
#include "ui/Page.h"

namespace {

constexpr int pageMargin = 32;
constexpr int maximumPageWidth = 1100;
constexpr QSize minimumCardSize{300, 200};
constexpr int cardPadding = 18;
constexpr qreal upcomingOpacity = 0.55;

// The common body of both kinds of card. The stretch comes before the footer, so bars and counts
// sit at the bottom edge even when the subtitle is short.
QLayout *cardContent(QLayout *header, const QString &title, const QString &subtitle, const LayoutItems &footer = {},
                     Colour titleInk = Colour::primary)
{
    QBoxLayout *content = column(10, {
                                         header,
                                         paragraph(title, Text::title2.semibold(), titleInk),
                                         paragraph(subtitle, Text::callout, Colour::secondary),
                                         stretch(),
                                     });
    addTo(content, footer);
    return padded(cardPadding, content);
}

// Only the height is set here; the smallest width goes to the grid, which decides on the columns.
Panel *overviewCard(QLayout *content)
{
    auto *card = new Panel(Card::cornerRadius, content);
    card->setMinimumHeight(minimumCardSize.height());
    return card;
}

QLayout *courseHeader(const Course &course)
{
    const QString level = course.level == Course::Level::beginner ? Tr::tr("Einsteiger") : Tr::tr("Fortgeschrittene");
    return row({
        new SideDot(14, course.isForWhite()),
        new Label(course.isForWhite() ? Tr::tr("Mit Weiß") : Tr::tr("Mit Schwarz"), Text::caption, Colour::secondary),
        stretch(),
        badge(level, Text::caption.semibold(), Colour::primary, {Colour::accent, 0.2}, {8, 2}),
    });
}

QWidget *courseCard(const CourseContext &context, const Course &course, const CourseOverview::Open &open)
{
    auto *bar = new ProgressBar(course.title.text());
    auto *learnedLabel = new Label({}, Text::caption);
    auto *dueLabel = new Label(Symbol::clockAlert, {}, Text::caption.semibold(), Colour::orange);
    QLayout *content = cardContent(courseHeader(course), course.title.text(), course.subtitle.text(),
                                   {bar, row({learnedLabel, stretch(), dueLabel})});
    // The lambdas copy what they use, since the card outlives this call: the course, the callback
    // and the context, whose references still lead to the shared objects.
    Panel *card =
        overviewCard(row({new PlainButton(course.title.text(), Card::cornerRadius, content, [=] { open(course); })}));

    observe(card, {&context.store}, [=] {
        const CourseProgress progress = context.store.get(course.id);
        const int learned = progress.learnedCount(course);
        // Both counts go by the lines that the course has now, so stored progress for a line that
        // was since removed does not count.
        const qsizetype due = progress.dueLines(course, context.scheduler.date()).size();
        bar->setProgress(learned, course.lines.size());
        // The total is passed as the number for %n, which lets the translation choose its plural
        // form; %1 is filled in afterwards. With 3 of 8 lines learned the German text reads "3 von
        // 8 Varianten gelernt".
        learnedLabel->setText(Tr::tr("%1 von %n Varianten gelernt", nullptr, int(course.lines.size())).arg(learned));
        dueLabel->setText(Tr::tr("%1 fällig").arg(due));
        // With nothing due the label disappears, instead of warning of zero lines.
        dueLabel->setVisible(due > 0);
    });
    return card;
}

QWidget *upcomingCard(Symbol symbol, const QString &title, const QString &subtitle)
{
    // The card is faded by its symbol and its dimmed title; its words stay legible.
    auto *icon = new SymbolView(symbol, Colour::secondary);
    setOpacity(icon, upcomingOpacity);
    QLayout *header = row({icon, stretch(), comingSoonBadge()});
    return overviewCard(cardContent(header, title, subtitle, {}, Colour::secondary));
}

QList<QWidget *> upcomingCards()
{
    return {
        upcomingCard(Symbol::bulb, Tr::tr("Eröffnungsgrundsätze"),
                     Tr::tr("Zentrum, Entwicklung, Rochade – die Regeln hinter jeder Eröffnung.")),
        upcomingCard(Symbol::trend, Tr::tr("Italienisch – Aufbau"),
                     Tr::tr("Für Fortgeschrittene: d4-Pläne, Evans-Gambit, Fried Liver.")),
        upcomingCard(Symbol::shield, Tr::tr("Caro-Kann – Aufbau"),
                     Tr::tr("Für Fortgeschrittene: Vorstoßvariante mit g4, Fantasievariante, Pläne im Mittelspiel.")),
    };
}

} // namespace

CourseOverview::CourseOverview(const CourseContext &context, QList<Course> courses, const Open &open)
{
    // Courses for White come first, and each group keeps its order: Black a, White b, Black c,
    // White d becomes b, d, a, c. The list was passed by value, so the caller's order is not
    // touched.
    std::stable_partition(courses.begin(), courses.end(), std::mem_fn(&Course::isForWhite));
    auto *grid = new AdaptiveGrid(16, minimumCardSize.width());
    for (const Course &course : std::as_const(courses))
        grid->addWidget(courseCard(context, course, open));
    // Added last, so upcoming courses follow those that can be opened.
    for (QWidget *card : upcomingCards())
        grid->addWidget(card);

    QWidget *page = box(
        padded(pageMargin,
               column(18, {
                              new Label(Tr::tr("Eröffnungen am Brett lernen"), Text::largeTitle.bold()),
                              paragraph(Tr::tr("Jeder Kurs hat vier Stufen: Verstehen, Lernen, Festigen und Anwenden. "
                                               "Die Lichter deines Bretts zeigen dir die Züge, du ziehst selbst."),
                                        Text::title3, Colour::secondary),
                              grid,
                          })));
    // On a wide window the page stops growing here, and the stretch after it takes the remaining
    // width. The page therefore stays at the leading edge and is not centred.
    page->setMaximumWidth(maximumPageWidth);

    QBoxLayout *leading = row(0, {grow(page)});
    leading->addStretch();
    setLayout(column(0, {new ScrollColumn(leading)}));
}
