/*
 * Fills the statistics card from figures that were added up elsewhere. The constructor builds all
 * the labels and the chart once, and setFigures() then rewrites their contents on each call and
 * hides what has nothing to show. The chart keeps its own copy of the accuracies as points, so it
 * can repaint at any time without the figures.
 */
#include "history/views/HistoryStats.h"

#include "history/views/FigureView.h"
#include "history/views/RecordTexts.h"
#include "platform/Tr.h"
#include "ui/ChartPainter.h"

#include <QGridLayout>

// Draws the accuracies as a line with dots over rules at 0, 50 and 100 percent. The points are
// numbered from 0 in the order they are given, so the caller has to pass the oldest game first for
// the help text to be true.
class AccuracyChart : public QWidget
{
public:
    AccuracyChart()
    {
        setFixedHeight(80);
        setAccessibleName(Tr::tr("Genauigkeit"));
        setHelp(this, Tr::tr("Deine Genauigkeit in den letzten Partien (älteste links)"));
    }

    void setAccuracies(const QList<double> &accuracies)
    {
        m_points.clear();
        // The size before the append is the index of the new point, which gives x values of 0, 1,
        // 2 and so on.
        for (const double accuracy : accuracies)
            m_points << QPointF(m_points.size(), accuracy);
        // Without points the chart is hidden, so it is not painted with an empty range.
        setVisible(!m_points.isEmpty());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The margins leave room for the axis labels and for dots on the edge of the plot.
        constexpr TextStyle axisStyle = Text::caption2;
        // The widest label sets the width of the column, and the shorter ones are aligned to its
        // right edge.
        const qreal labelWidth = axisStyle.width(percentText(100));
        const qreal overhang = axisStyle.lineHeight() / 2.0;
        const QRectF plot = QRectF(rect()).adjusted(labelWidth + 8, overhang, -4, -overhang);

        QPainter painter(this);
        // The plot spans x from 0 to the index of the last point and y from 0 to 100, so the
        // newest game lies on the right edge.
        ChartPainter chart(painter, plot, QPointF(m_points.size() - 1, 100));
        for (const int level : {0, 50, 100}) {
            chart.horizontalRule(level, QPen(colour(Colour::separator), 1));
            // One line high and centred on its rule. The labels at 0 and 100 stick out of the plot
            // by half a line, which is what the overhang leaves free.
            const QRectF label(0, chart.onScreen(QPointF(0, level)).y() - overhang, labelWidth, 2 * overhang);
            paintText(painter, label, percentText(level), axisStyle, colour(Colour::secondary), Qt::AlignRight);
        }
        chart.line(m_points, colour(Colour::accent));
        for (const QPointF point : std::as_const(m_points))
            chart.dot(point, 24, colour(Colour::accent));
    }

private:
    QList<QPointF> m_points;
};

namespace {

FigureView *statistic(const QString &caption)
{
    auto *figure = new FigureView(2, caption);
    figure->caption->setMinimumScale(0.8);
    figure->value->setMinimumScale(0.8);
    return figure;
}

// Has no default, so a new direction needs a case here: reaching the end of the function is
// undefined behaviour.
std::pair<Symbol, Colour> lookOf(AccuracyTrend::Direction direction)
{
    switch (direction) {
    case AccuracyTrend::Direction::rising:
        return {Symbol::arrowUpRight, Colour::green};
    case AccuracyTrend::Direction::falling:
        return {Symbol::arrowDownRight, Colour::orange};
    case AccuracyTrend::Direction::unchanged:
        return {Symbol::arrowRight, Colour::secondary};
    }
    Q_UNREACHABLE();
}

} // namespace

HistoryStats::HistoryStats()
    : Card(Tr::tr("Statistik"))
    , m_games(statistic(Tr::tr("Partien")))
    , m_results(statistic(Tr::tr("Siege / Remis / Niederl.")))
    , m_accuracy(statistic(Tr::tr("Genauigkeit")))
    , m_mistakes(statistic(Tr::tr("Fehler je Partie")))
    , m_reading(paragraph(Tr::tr("Partien werden gelesen …"), Text::caption))
    , m_trend(paragraph({}, Text::caption))
    , m_chart(new AccuracyChart)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_games, 0, 0);
    grid->addWidget(m_results, 0, 1);
    grid->addWidget(m_accuracy, 1, 0);
    grid->addWidget(m_mistakes, 1, 1);
    add({grid, m_reading, m_trend, m_chart});
}

// Can be called again and again while games are being read, since nothing is added to the layout.
// Figures that are missing come out as a dash through percentText() and figureText().
void HistoryStats::setFigures(const HistoryFigures &figures, bool isReading)
{
    m_reading->setVisible(isReading);
    m_games->value->setText(QString::number(figures.games));
    m_results->value->setText(QString("%1 / %2 / %3").arg(figures.wins).arg(figures.draws).arg(figures.losses));
    m_accuracy->value->setText(percentText(figures.meanAccuracy()));
    m_mistakes->value->setText(figureText(figures.mistakesPerGame(), 1));

    const auto trend = figures.trend();
    // Without a trend the label keeps its old text and is only hidden, so its visibility must be
    // set on every call.
    m_trend->setVisible(trend.has_value());
    if (trend) {
        const auto [symbol, ink] = lookOf(trend->direction());
        m_trend->setSymbol(symbol);
        m_trend->setTint(ink);
        m_trend->setText(trend->text());
    }
    m_chart->setAccuracies(figures.chartPoints());
}
