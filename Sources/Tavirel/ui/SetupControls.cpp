/*
 * Builds the controls that the set-up panels share, the largest being a start button that turns
 * into a waiting row. waitOf() derives the text of that row from the session's phase, platform,
 * challenged opponent and remaining pause. StartButton::refresh() shows either the button or the
 * row accordingly, and callOff() picks the matching way to cancel.
 */
#include "ui/SetupControls.h"

#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/Indicators.h"
#include "ui/Label.h"

namespace {

struct Wait
{
    QString status;
    QString wayOut; ///< empty if the wait cannot be called off
};

// Measured in the body font because the status paragraph uses it. A long name would otherwise
// crowd the row.
QString shortened(const QString &name)
{
    constexpr int widestName = 180;
    return elidedName(name, QFontMetrics(Text::body.font()), widestName);
}

// Gives nothing unless the session is seeking or starting. The cases run from special to general,
// so their order matters: a challenge under a pause comes before a plain challenge, and the local
// engine before a game being created. Starting on Lichess with 12 s to go and no opponent gives
// the text with "12 s" and no way out.
std::optional<Wait> waitOf(const LichessController &session)
{
    // Nothing has gone out yet, and nothing will before Lichess's pause is over.
    const int hold = session.settings.platform() == GamePlatform::lichess ? session.lichessHold().value_or(0) : 0;
    const std::optional<QString> opponent = session.challengeTarget();
    if (session.phase() == GamePhase::seeking) {
        return Wait{hold > 0 ? Tr::tr("Suche beginnt in %1 s – Lichess bittet um eine Pause").arg(QString::number(hold))
                             : Tr::tr("Suche Gegner …"),
                    Tr::tr("Abbrechen")};
    }
    if (session.phase() != GamePhase::starting)
        return {};
    if (opponent && hold > 0) {
        return Wait{Tr::tr("Herausforderung an %1 geht in %2 s hinaus – Lichess bittet um eine Pause")
                        .arg(shortened(*opponent), QString::number(hold)),
                    Tr::tr("Zurückziehen")};
    }
    if (opponent)
        return Wait{Tr::tr("Warte, bis %1 annimmt …").arg(shortened(*opponent)), Tr::tr("Zurückziehen")};
    // Leaving out the second member keeps `wayOut` empty, which hides the button in refresh().
    if (session.settings.platform() == GamePlatform::local)
        return Wait{Tr::tr("Engine wird gestartet …")};
    if (hold > 0)
        return Wait{Tr::tr("Partie wird in %1 s erstellt – Lichess bittet um eine Pause").arg(QString::number(hold))};
    return Wait{Tr::tr("Partie wird erstellt …")};
}

} // namespace

SideChoice::SideChoice(LichessController &session) : Card(Tr::tr("Deine Farbe"))
{
    const Options<QString> sides{{"white", Tr::tr("Weiß")}, {"black", Tr::tr("Schwarz")}, {"random", Tr::tr("Zufall")}};
    add({segmented(Tr::tr("Deine Farbe"), session.settings.colorChoice, sides)});
}

Picker *timeControlPicker(Property<TimeControl> &value, std::span<const TimeControl> offered)
{
    return picker(Tr::tr("Bedenkzeit"), value, optionsOf(offered, &TimeControl::label));
}

Label *setupNote(const QString &text)
{
    Label *note = footnote(text);
    note->setContentsMargins(4, 0, 4, 0);
    return note;
}

StartButton::StartButton(LichessController &session, const QString &title)
    : m_session(session)
    , m_start(button(title, Symbol::playFilled, [&session] { session.startGame(); }))
    , m_status(paragraph({}, Text::body))
    , m_callOff(button({}, [this] { callOff(); }))
    , m_waiting(new Notice(row({new Spinner, grow(m_status), m_callOff})))
{
    // The start button and the waiting row share a column without spacing, as refresh() shows just
    // one of them at a time.
    m_start->prominent()->large()->fillingWidth()->setFixedHeight(40);
    setContent(column(0, {m_start, m_waiting}));
    observe(this, {&session}, [this] { refresh(); });
}

void StartButton::setStartable(bool startable)
{
    m_start->setEnabled(startable);
}

// A session without a wait brings the start button back. The old texts then stay in the hidden row
// until the next wait replaces them.
void StartButton::refresh()
{
    const std::optional<Wait> wait = waitOf(m_session);
    m_start->setVisible(!wait);
    m_waiting->setVisible(wait.has_value());
    if (wait) {
        m_status->setText(wait->status);
        m_callOff->setText(wait->wayOut);
        m_callOff->setVisible(!wait->wayOut.isEmpty());
    }
}

// The button shows only while seeking or while a challenge is out, so whatever is not a seek here
// is a challenge.
void StartButton::callOff()
{
    if (m_session.phase() == GamePhase::seeking)
        m_session.cancelSeek();
    else
        m_session.cancelChallenge();
}
