/*
 * Lays out, paints and describes one game of the list without a widget of its own. Every rectangle
 * is worked out anew from the row's rectangle, so painting and the search for help must be given
 * the same one to agree. The figures at the end are placed first, and the two lines of text then
 * take the room that is left. While the game is being analysed there are no figures, and the
 * spinner takes their place. The spoken description does not depend on the layout, so it holds the
 * full caption even where the painted one is shortened.
 */
#include "history/views/HistoryRow.h"

#include "history/views/OutcomeBadge.h"
#include "history/views/RecordTexts.h"
#include "platform/Tr.h"
#include "ui/GradeScheme.h"
#include "ui/Indicators.h"
#include "ui/Painting.h"

namespace {

constexpr int inset = 8;
constexpr int badgeGap = 10;
constexpr int figureGap = 6;
constexpr int dotSide = 9;
constexpr int spinnerSide = 16;
constexpr int lineHeight = 17;

QRect badgeRect(const QRect &row)
{
    constexpr int side = OutcomeBadge::side;
    return {row.left() + inset, row.top() + (row.height() - side) / 2, side, side};
}

QRect spinnerRect(const QRect &row)
{
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: in a row from 0 with a
    // width of 300, the spinner starts at 300 - 8 - 16 = 276.
    return {row.right() + 1 - inset - spinnerSide, row.top() + (row.height() - spinnerSide) / 2, spinnerSide,
            spinnerSide};
}

/// The upper or lower line of text, from the badge to the end of the row.
QRect textLine(const QRect &row, int index)
{
    // The two lines meet at the middle of the row. With a height of 46 the upper one covers 6 to
    // 23 and the lower one 23 to 40. The text starts at 8 + 26 + 10 = 44 from the left edge.
    const int left = badgeRect(row).right() + 1 + badgeGap;
    return {left, row.top() + row.height() / 2 + (index - 1) * lineHeight, row.right() + 1 - inset - left, lineHeight};
}

QRect endingBefore(QRect line, const QRect &obstacle)
{
    // An obstacle on the other line leaves this one at its full width.
    if (line.intersects(obstacle))
        line.setRight(obstacle.left() - figureGap);
    return line;
}

/// Small from the start, since it shares its line with up to three counts, and a little smaller before it is shortened.
constexpr qreal captionScale = 0.85;

TextStyle captionStyle(const QString &caption, const QRect &room)
{
    return Text::caption2.fitted(caption, room.width(), captionScale);
}

QString captionIn(const GameSummary &game, const QRect &room)
{
    return fittingForm(listCaptions(game), Text::caption2, room.width(), captionScale);
}

} // namespace

// The game is kept by reference, so the summary must outlive the row. The problem is a copy of its
// own.
HistoryRow::HistoryRow(const GameSummary &game, bool analyzing, QString problem)
    : m_game(game)
    , m_analyzing(analyzing)
    , m_problem(std::move(problem))
{}

QString HistoryRow::shownProblem() const
{
    return shownMessage(m_problem);
}

void HistoryRow::paint(QPainter &painter, const QRect &rect) const
{
    paintOutcomeBadge(painter, badgeRect(rect), m_game.outcome);

    if (m_analyzing)
        paintSpinner(painter, spinnerRect(rect));
    // Placed once, since both the figures and the room for the two texts depend on the same
    // rectangles.
    const QList<Figure> placed = figures(rect);
    for (const Figure &figure : placed)
        paintText(painter, figure.rect, figure.text, figure.style, colour(figure.ink));

    const QRect name = roomOn(0, rect, placed);
    paintSideDot(painter, QRect(name.left(), name.top() + (lineHeight - dotSide) / 2, dotSide, dotSide),
                 m_game.myWhite);
    paintText(painter, name.adjusted(dotSide + figureGap, 0, 0, 0), m_game.opponent, Text::headline,
              colour(Colour::primary));

    // A problem and the caption share the lower line, so the problem ends the painting here.
    const QRect room = roomOn(1, rect, placed);
    if (!m_problem.isEmpty()) {
        const QString problem = shownProblem();
        paintText(painter, room, problem, captionStyle(problem, room), colour(Colour::red));
        return;
    }
    const QString caption = captionIn(m_game, room);
    paintText(painter, room, caption, captionStyle(caption, room), colour(Colour::secondary));
}

// Goes through the same rectangles as paint(), from the badge to the figures and last the lower
// line. The texts there give help only when something of them is missing on screen, and the
// opponent's name gives none.
QString HistoryRow::helpAt(QPoint point, const QRect &rect) const
{
    if (badgeRect(rect).contains(point))
        return label(m_game.outcome);
    if (m_analyzing && spinnerRect(rect).contains(point))
        return Tr::tr("Wird bewertet …");
    const QList<Figure> placed = figures(rect);
    for (const Figure &figure : placed) {
        if (figure.rect.contains(point))
            return figure.help;
    }

    const QRect room = roomOn(1, rect, placed);
    if (!m_problem.isEmpty()) {
        const QString problem = shownProblem();
        // The style is the one the text is painted in, so a message that fits after being made
        // smaller is not repeated as help.
        const bool isElided = captionStyle(problem, room).width(problem) > room.width();
        return isElided && room.contains(point) ? problem : QString();
    }
    // The full caption is the first of the forms, so any difference means that a shorter one was
    // chosen.
    const bool isShortened = captionIn(m_game, room) != listCaption(m_game);
    return isShortened && room.contains(point) ? listCaption(m_game) : QString();
}

QString HistoryRow::description() const
{
    QStringList parts{label(m_game.outcome), shownName(m_game.opponent), listCaption(m_game)};
    if (!m_problem.isEmpty())
        parts << shownProblem();
    // Accuracy and counts are left out here just as figures() leaves them out while the spinner
    // shows.
    if (m_analyzing)
        return (parts << Tr::tr("Wird bewertet …")).join(", ");

    if (const auto accuracy = m_game.accuracy)
        parts << Tr::tr("Deine Genauigkeit") + ' ' + percentText(accuracy);
    for (const Figure &count : gradeCounts())
        parts << count.help;
    return parts.join(", ");
}

// Each figure cuts the line only if it overlaps it. The leftmost figure comes first and decides,
// as the ones after it no longer touch the shortened line. The spinner is centred on the row and
// so reaches into both lines.
QRect HistoryRow::roomOn(int line, const QRect &rect, const QList<Figure> &placed) const
{
    QRect room = textLine(rect, line);
    for (const Figure &figure : placed)
        room = endingBefore(room, figure.rect);
    return m_analyzing ? endingBefore(room, spinnerRect(rect)) : room;
}

QList<HistoryRow::Figure> HistoryRow::figures(const QRect &rect) const
{
    if (m_analyzing)
        return {};

    // Up to two lines: the accuracy and the counts. Either may be missing, and a game with neither
    // gets no figures at all.
    QList<QList<Figure>> lines;
    if (const auto accuracy = m_game.accuracy) {
        lines.append({{percentText(accuracy), Text::callout.semibold().tabular(), Colour::primary,
                       Tr::tr("Deine Genauigkeit")}});
    }
    if (const QList<Figure> counts = gradeCounts(); !counts.isEmpty())
        lines.append(counts);

    // A line on its own stands halfway between the two lines of text.
    QRect line = textLine(rect, 0).translated(0, lines.size() == 1 ? lineHeight / 2 : 0);
    QList<Figure> placed;
    for (const QList<Figure> &figuresOfLine : std::as_const(lines)) {
        // Starts one gap past the end, because the loop takes off a gap for every figure,
        // including the last. For an end at 292 and widths of 20 and 30, x goes from 298 to 236:
        // the figures cover 236 to 256 and 262 to 292.
        int x = line.right() + 1 + figureGap;
        for (const Figure &figure : figuresOfLine)
            x -= figure.width() + figureGap;
        for (Figure figure : figuresOfLine) {
            figure.rect = QRect(x, line.top(), figure.width(), lineHeight);
            x += figure.width() + figureGap;
            placed << figure;
        }
        line.translate(0, lineHeight);
    }
    return placed;
}

QList<HistoryRow::Figure> HistoryRow::gradeCounts() const
{
    QList<Figure> counts;
    for (const MoveGrade grade : {MoveGrade::inaccuracy, MoveGrade::mistake, MoveGrade::blunder}) {
        // A grade that never occurred is left out instead of being shown as a zero.
        if (const int count = m_game.count(grade); count > 0) {
            const QString number = QString::number(count);
            counts << Figure{number + lookOf(grade).mark, Text::caption2.bold().tabular(), lookOf(grade).colour,
                             number + " × " + label(grade)};
        }
    }
    return counts;
}
