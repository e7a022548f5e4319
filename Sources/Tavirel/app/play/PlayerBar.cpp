#include "app/play/PlayerBar.h"

#include "app/play/CapturedPieces.h"
#include "app/play/GameTexts.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Indicators.h"
#include "ui/Label.h"

namespace {

constexpr auto clockRedrawInterval = 500ms;

} // namespace

PlayerBar::PlayerBar(LichessController &session)
    : Panel(10)
    , m_session(session)
    , m_dot(new SideDot(16, m_white))
    , m_name(new Label({}, Text::headline))
    , m_captured(new CapturedPieces)
    , m_toMove(badge(Tr::tr("am Zug"), Text::caption.semibold(), Colour::green, {Colour::green, 0.18}, {7, 2}))
    , m_clock(badge({}, Text::title3.semibold().monospaced(), Colour::primary, Colour::clear, {10, 3}))
{
    setLayout(padded({12, 0, 12, 0}, row(10, {m_dot, m_name, m_captured, m_toMove, stretch(), m_clock})));

    m_tick.setInterval(clockRedrawInterval);
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.callOnTimeout(this, &PlayerBar::refreshClock);
    observe(this, {&session}, [this] { refresh(); });
}

void PlayerBar::setWhite(bool white)
{
    if (std::exchange(m_white, white) != white)
        refresh();
}

void PlayerBar::refresh()
{
    const GameProgress &game = m_session.game();
    const ChessPosition shown = game.positionAtPly(game.previewPly.value_or(-1)).value_or(game.position);
    const bool toMove = m_session.phase() == GamePhase::playing && game.position.whiteToMove == m_white;

    m_dot->setWhite(m_white);
    m_dot->setAccessibleName(m_white ? Tr::tr("Weiß") : Tr::tr("Schwarz"));
    m_name->setOutsideText(m_white ? game.whiteName : game.blackName);
    m_captured->setMaterial(CapturedMaterial::by(m_white, shown.grid()));
    m_toMove->setVisible(toMove);
    m_clock->setFill({Colour::primary, toMove ? 0.12 : 0}, 6);
    refreshClock();

    if (!toMove || !game.clock.hasTime())
        m_tick.stop();
    else if (!m_tick.isActive())
        m_tick.start();
}

void PlayerBar::refreshClock()
{
    const std::optional<Scheduler::Duration> timeLeft = m_session.timeLeft(m_white);
    m_clock->setVisible(timeLeft.has_value());
    m_clock->setText(timeLeft ? clockText(*timeLeft) : QString());
}
