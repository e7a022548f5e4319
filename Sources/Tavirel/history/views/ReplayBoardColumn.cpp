/*
 * Stacks the opponent's bar, the board, the user's bar, the evaluation curve and the navigation,
 * and gives the first four the same width. Buttons, keys and clicks on the curve do not move the
 * board themselves. They emit plyChosen, and the column changes only when setPosition() is called
 * with the ply to show. The targets of the buttons are worked out from the ply and the last ply
 * that this call stored.
 */
#include "history/views/ReplayBoardColumn.h"

#include "platform/Tr.h"
#include "ui/BoardViews.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/EvalChart.h"
#include "ui/Indicators.h"
#include "ui/Label.h"

#include <QShortcut>

namespace {

constexpr int inset = 20;
constexpr int spacing = 10;
constexpr int barHeight = 40;
constexpr int curveHeight = 80;
constexpr int navigationHeight = 48;
// The fixed heights and the four gaps between the five parts: 80 + 80 + 48 + 40 = 248. A part
// added to the stack has to be added here too, or the board would be made too large.
constexpr int heightBesideBoard = 2 * barHeight + curveHeight + navigationHeight + 4 * spacing;

constexpr QSize buttonSize(56, 36);
constexpr int narrowestButton = 30;
constexpr int counterWidth = 90;

constexpr int navigationWidth(int buttonWidth)
{
    // Four buttons and the counter have four gaps between them. That makes 354 for the full
    // buttons of 56, and 250 for the narrowest of 30.
    return 4 * (buttonWidth + spacing) + counterWidth;
}

EvalChart::Data curveOf(const GameRecord &record, int ply)
{
    return {
        .whiteShares = EvalChart::whiteSharesOf(record.evals),
        .grades = record.grades(),
        .plies = int(record.moves.size()),
        .markedPly = ply,
    };
}

} // namespace

class ReplayPlayerBar : public Panel
{
public:
    ReplayPlayerBar() : Panel(10)
    {
        setLayout(padded({12, 0, 12, 0}, row(10, {m_dot, grow(m_name)})));
        setFixedHeight(barHeight);
    }

    void setPlayer(const QString &name, bool white)
    {
        m_dot->setWhite(white);
        m_name->setOutsideText(name);
    }

private:
    SideDot *m_dot = new SideDot(14, true);
    Label *m_name = new Label({}, Text::headline);
};

// The initialiser of m_navigation calls navigation(), which puts m_counter into the row. So
// m_counter must be declared before m_navigation in the class, as members are initialised in the
// order of their declaration.
ReplayBoardColumn::ReplayBoardColumn()
    : m_opponent(new ReplayPlayerBar)
    , m_board(new StaticBoardView)
    , m_user(new ReplayPlayerBar)
    , m_curve(new EvalChart)
    , m_counter(new Label({}, Text::title3.medium().tabular(), Colour::secondary))
    , m_navigation(box(navigation()))
{
    m_curve->setFixedHeight(curveHeight);
    m_curve->setPlaceholder(Tr::tr("Wird bewertet …"));
    m_curve->setToolTip(Tr::tr("Klicken, um zu diesem Zug zu springen"));
    connect(m_curve, &EvalChart::plyClicked, this, &ReplayBoardColumn::plyChosen);
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setMinimumWidth(counterWidth);
    m_navigation->setFixedHeight(navigationHeight);

    QBoxLayout *stack = column(spacing, {stretch()});
    for (QWidget *part : std::initializer_list<QWidget *>{m_opponent, m_board, m_user, m_curve, m_navigation})
        stack->addWidget(part, 0, Qt::AlignHCenter);
    stack->addStretch(1);
    setLayout(padded(inset, stack));

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Set by hand, because resizeEvent() gives the parts fixed sizes. Left to the layout, the
    // minimum would follow the current board, and the column could grow but not shrink again. The
    // width comes to 250 + 2 * 20 = 290.
    setMinimumSize(navigationWidth(narrowestButton) + 2 * inset,
                   BoardView::smallestSide + heightBesideBoard + 2 * inset);
}

void ReplayBoardColumn::setPosition(const GameReplay &replay, int ply)
{
    m_ply = ply;
    m_lastPly = replay.lastPly();
    // A ply past the end shows the last position: with 38 plies, 40 gives "38 / 38".
    const int shown = std::min(ply, m_lastPly);
    const GameRecord &record = replay.record();

    const auto last = replay.move(shown);
    const auto better = replay.betterMove(shown);
    // The board is turned when the user has Black, which keeps the user's side next to the lower
    // bar. Without a last move no squares are marked.
    m_board->setPosition(replay.position(shown).grid(), !record.myWhite, last ? last->move.fromAndTo() : Squares(),
                         better ? std::optional(better->move) : std::nullopt);
    m_opponent->setPlayer(record.opponent, !record.myWhite);
    m_user->setPlayer(Tr::tr("Du"), record.myWhite);
    m_curve->setData(curveOf(record, ply));
    m_counter->setText(QString("%1 / %2").arg(shown).arg(m_lastPly));
}

void ReplayBoardColumn::resizeEvent(QResizeEvent *)
{
    const QSize room = size().shrunkBy(layout()->contentsMargins());
    // The board takes the largest square that fits beside the other parts. A column of 700 by 800
    // leaves 660 by 760 inside the margins, so the side is min(760 - 248, 660) = 512.
    const int side = std::max(std::min(room.height() - heightBesideBoard, room.width()), BoardView::smallestSide);
    m_board->setSide(side);
    m_opponent->setFixedWidth(side);
    m_user->setFixedWidth(side);
    m_curve->setFixedWidth(side);
    // The navigation does not follow the board: it stays at 354 and gets narrower only when the
    // column has less room.
    m_navigation->setFixedWidth(std::min(navigationWidth(buttonSize.width()), room.width()));
}

QLayout *ReplayBoardColumn::navigation()
{
    // These read the members when a button is pressed, not when it is built, so the buttons need
    // no update after a move. Back stops at 0 and forward at the last ply.
    const auto back = [this] { return std::max(m_ply - 1, 0); };
    const auto forward = [this] { return std::min(m_ply + 1, m_lastPly); };
    const auto end = [this] { return m_lastPly; };
    return row(spacing, {
                            navButton(Symbol::toStart, Tr::tr("Zum Anfang (Pos1)"), Qt::Key_Home, [] { return 0; }),
                            navButton(Symbol::chevronLeft, Tr::tr("Zug zurück (←)"), Qt::Key_Left, back),
                            m_counter,
                            navButton(Symbol::chevronRight, Tr::tr("Zug vor (→)"), Qt::Key_Right, forward),
                            navButton(Symbol::toEnd, Tr::tr("Zum Ende (Ende)"), Qt::Key_End, end),
                        });
}

Button *ReplayBoardColumn::navButton(Symbol symbol, const QString &help, Qt::Key key,
                                     const std::function<int()> &target)
{
    // Shared by the click and the key, so both lead to the same ply. It holds a copy of the
    // target, as the reference ends with this call.
    const auto go = [this, target] { emit plyChosen(target()); };
    Button *result = symbolButton(symbol, help, go)->large()->withTextStyle(Text::title2.semibold())->fillingWidth();
    result->setMinimumWidth(narrowestButton);
    result->setMaximumSize(buttonSize);
    // Not the button's own shortcut, which would click late and swallow a key that is held down.
    new QShortcut(key, result, go);
    return result;
}
