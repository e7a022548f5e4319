/*
 * Draws the outcome of a game as a letter on a rounded square, both as a widget and for rows that
 * are painted without one. The widget only stores the outcome and hands the painting to the free
 * function, so the two look alike.
 */
#include "history/views/OutcomeBadge.h"

#include "platform/Tr.h"
#include "ui/Painting.h"
#include "ui/Text.h"

namespace {

std::pair<QString, Colour> letterAndColour(GameRecord::Outcome outcome)
{
    // An unfinished game gets a dash that is not translated. Every outcome needs a case, as the
    // end of the function must not be reached.
    switch (outcome) {
    case GameRecord::Outcome::win:
        return {Tr::tr("S", "Sieg"), Colour::green};
    case GameRecord::Outcome::draw:
        return {Tr::tr("R", "Remis"), Colour::grey};
    case GameRecord::Outcome::loss:
        return {Tr::tr("N", "Niederlage"), Colour::red};
    case GameRecord::Outcome::unfinished:
        return {"–", Colour::secondary};
    }
    Q_UNREACHABLE();
}

} // namespace

OutcomeBadge::OutcomeBadge()
{
    setFixedSize(side, side);
}

// A single letter says little on its own, so the full label goes to screen readers and into the
// help. Both are set here only, not in the constructor.
void OutcomeBadge::setOutcome(GameRecord::Outcome outcome)
{
    m_outcome = outcome;
    setAccessibleName(label(outcome));
    setHelp(this, label(outcome));
    update();
}

void OutcomeBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintOutcomeBadge(painter, rect(), m_outcome);
}

void paintOutcomeBadge(QPainter &painter, const QRectF &rect, GameRecord::Outcome outcome)
{
    const auto [letter, ink] = letterAndColour(outcome);
    // On an opaque ground, so that the letter keeps its contrast on the chosen row as well.
    fillRounded(painter, rect, 7, colour(Colour::popover));
    // The translucent tint has to come after the opaque ground, which would otherwise cover it.
    fillRounded(painter, rect, 7, colour(ink, 0.16));
    paintText(painter, rect, letter, Text::callout.bold(), colour(ink), Qt::AlignHCenter);
}
