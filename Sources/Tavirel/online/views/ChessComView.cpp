/*
 * Builds the setup panel from account card, opponent card, choice of side, start button and a
 * note. The controls work directly on the session's settings, and the chosen mode decides which
 * options are visible. The start button follows the state of the bridge instead.
 */
#include "online/views/ChessComView.h"

#include "online/views/ChessComAccount.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "session/Presets.h"
#include "ui/Label.h"
#include "ui/SetupControls.h"
#include "ui/Toggle.h"

namespace {

QWidget *computerOptions(SessionSettings &settings)
{
    Options<QString> bots;
    // The label adds the rating, but the name alone is the value of the option.
    for (const auto &[name, rating] : Presets::chessComBots)
        bots.append({name, QString("%1 – %2").arg(name).arg(rating)});
    return box(column(10, {labelled(picker(Tr::tr("Bot"), settings.chessComBot, bots)),
                           footnote(Tr::tr("Bots von chess.com, ohne Uhr."))}));
}

QWidget *onlineOptions(SessionSettings &settings)
{
    return box(column(10, {labelled(timeControlPicker(settings.chessComTime, Presets::chessComTimeControls)),
                           new Toggle(Tr::tr("Gewertet"), settings.rated),
                           footnote(Tr::tr("Zufälliger Gegner auf chess.com."))}));
}

QWidget *opponentCard(LichessController &session)
{
    SessionSettings &settings = session.settings;
    // Refers to the settings inside the session, not to a local copy, so it stays valid after this
    // function returns as long as the session lives.
    const auto isOnline = [&settings] { return settings.chessComMode() == ChessComMode::online; };
    const auto modes =
        optionsOf(std::array{ChessComMode::computer, ChessComMode::online}, qOverload<ChessComMode>(title));
    // Both groups of options are built once. The second condition is the negation of the first, so
    // changing the mode swaps them.
    const LayoutItems items{
        segmented(Tr::tr("Gegner"), settings.chessComMode, modes),
        shownWhile(session, std::not_fn(isOnline), computerOptions(settings)),
        shownWhile(session, isOnline, onlineOptions(settings)),
    };
    return new Card(Tr::tr("Gegner"), items);
}

QWidget *caveat()
{
    return setupNote(Tr::tr("Experimentell: chess.com bietet keine Schnittstelle für Bretter. Die App bedient "
                            "die Seite unsichtbar im Hintergrund. Ob chess.com das dauerhaft duldet, ist nicht "
                            "zugesichert. Während der Partie gibt es keine Hinweise, keine Bewertung und keinen "
                            "Coach."));
}

} // namespace

ChessComSetup::ChessComSetup(LichessController &session)
{
    ChessComBridge &bridge = session.chessCom;
    auto *start = new StartButton(session, Tr::tr("Partie starten"));
    // No game can be started from here until the bridge is ready.
    observe(start, {&bridge}, [start, &bridge] { start->setStartable(bridge.ready()); });
    setLayout(
        column(12, {new ChessComAccount(bridge), opponentCard(session), new SideChoice(session), start, caveat()}));
}
