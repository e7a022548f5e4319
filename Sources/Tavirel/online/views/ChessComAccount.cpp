/*
 * Shows the state of the chess.com bridge as one row of spinner, status text and login button. The
 * bridge is observed, and refresh() derives the whole row anew from it, so the widgets keep no
 * state of their own.
 */
#include "online/views/ChessComAccount.h"

#include "online/ChessComBridge.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Indicators.h"
#include "ui/Label.h"

namespace {

struct Status
{
    QString text;
    std::optional<Symbol> symbol;
    Colour colour;
};

// The order of the checks matters: an error hides everything else, and the login state counts only
// once the bridge is ready.
Status statusOf(const ChessComBridge &bridge)
{
    const ChessComState &page = bridge.state();
    if (!bridge.pageError().isEmpty())
        return {bridge.pageError(), Symbol::warning, Colour::orange};
    if (!bridge.ready())
        return {Tr::tr("Verbinde mit chess.com …"), {}, Colour::secondary};
    if (!page.loggedIn)
        return {Tr::tr("Nicht angemeldet"), Symbol::personAlert, Colour::orange};
    return {page.user.isEmpty() ? Tr::tr("Angemeldet") : page.user, Symbol::person, Colour::primary};
}

} // namespace

ChessComAccount::ChessComAccount(ChessComBridge &bridge)
    : Card(Tr::tr("Konto"))
    , m_bridge(bridge)
    , m_spinner(new Spinner)
    , m_status(new Label)
    , m_login(button(Tr::tr("Anmelden"), [&bridge] { bridge.offerLogin(); })->small())
{
    add({row({m_spinner, grow(m_status), m_login})});
    observe(this, {&bridge}, [this] { refresh(); });
}

void ChessComAccount::refresh()
{
    const Status status = statusOf(m_bridge);
    const bool broken = !m_bridge.pageError().isEmpty();
    m_status->setText(status.text);
    m_status->setSymbol(status.symbol);
    m_status->setTint(status.colour);
    m_status->setWordWrap(broken);
    // After an error the bridge may still not be ready, but nothing is being waited for.
    m_spinner->setVisible(!m_bridge.ready() && !broken);
    m_login->setVisible(m_bridge.ready() && !m_bridge.state().loggedIn);
}
