#include "app/play/LocalSetup.h"

#include "app/play/GameTexts.h"
#include "app/play/TrainingControls.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "session/Presets.h"
#include "ui/Label.h"
#include "ui/SetupControls.h"

namespace {

enum Family { maiaFamily, stockfishFamily };

QString explanationOf(LocalEngine engine)
{
    switch (engine.kind) {
    case LocalEngine::Kind::maia:
        return Tr::tr("Spielt wie ein Mensch dieser Spielstärke – inklusive typischer Fehler.");
    case LocalEngine::Kind::maiaRelaxed:
        return Tr::tr("Maia 1100, wählt aber nicht immer den typischsten Zug – lockerer, mit mehr Fehlern. Gut für den "
                      "Einstieg.");
    case LocalEngine::Kind::stockfishLevel:
        return Tr::tr("Stockfish mit sehr geringer Rechentiefe – deutlich schwächer als 1320 Elo, spielt aber eher "
                      "zufällig als menschlich.");
    case LocalEngine::Kind::stockfish:
    case LocalEngine::Kind::analysis:
        break;
    }
    return Tr::tr("Stockfish mit begrenzter Spielstärke.");
}

QWidget *clockHint(const DGTClock &clock)
{
    Label *hint =
        footnote(Tr::tr("Schachuhr verbunden: Die Wippe bestätigt deinen Zug. Drück sie auch nach dem Gegnerzug."));
    hint->setSymbol(Symbol::timer);
    const auto isConnected = [&clock] { return clock.isConnected(); };
    return shownWhile(clock, isConnected, hint);
}

QWidget *timeCard(LichessController &session)
{
    return new Card(Tr::tr("Bedenkzeit"),
                    {timeControlPicker(session.settings.localTime, Presets::aiTimeControls), clockHint(session.clock)});
}

} // namespace

LocalSetup::LocalSetup(LichessController &session, bool training)
    : m_session(session)
    , m_family(new Segmented(Tr::tr("Gegner"), {"Maia", "Stockfish"}))
    , m_strength(new Picker(Tr::tr("Spielstärke"), {}))
    , m_explanation(footnote())
    , m_missing(paragraph(Symbol::warning, {}, Text::callout, Colour::orange))
    , m_start(new StartButton(session, training ? Tr::tr("Training starten") : Tr::tr("Partie starten")))
{
    Label *note =
        setupNote(Tr::tr("Stelle die Grundstellung auf dem Brett auf. Züge der Engine leuchten per LED; ziehe "
                         "sie auf dem Brett nach. Bei der Rochade zuerst den König, dann den Turm ziehen."));

    LayoutItems items{new Card(Tr::tr("Gegner"), {m_family, labelled(m_strength), m_explanation, m_missing}),
                      new SideChoice(session)};
    items += training ? LayoutItems{coachSettings(session), gestureGuide()} : LayoutItems{timeCard(session)};
    setLayout(column(12, items + LayoutItems{m_start, note}));

    connect(m_family, &Segmented::activated, this, [this](int family) { chooseFamily(family == maiaFamily); });
    connect(m_strength, &Picker::activated, this, [this](int index) {
        Property<LocalEngine> &engine = m_session.settings.localEngine;
        engine.set(strengths().value(index, engine()));
    });
    observe(this, {&session, &session.stockfishRange}, [this] { refresh(); });
}

void LocalSetup::refresh()
{
    const LocalEngine engine = m_session.settings.localEngine();
    m_family->setCurrentIndex(engine.isMaia() ? maiaFamily : stockfishFamily);
    const std::optional<QString> limit = strengthLimit(engine, m_session.stockfishRange.range());
    m_explanation->setText(explanationOf(engine) + (limit ? ' ' + *limit : QString()));

    QStringList labels;
    for (const LocalEngine strength : strengths())
        labels.append(strength.strengthLabel());
    m_strength->setTexts(labels);
    m_strength->setCurrentIndex(int(strengths().indexOf(engine)));

    // Looking for the engine's files touches the disk, which a running game has no reason to wait for.
    if (m_session.isInGame())
        return;
    const std::optional<QString> missing = engine.missing();
    m_missing->setTextOrHide(missing);
    m_start->setStartable(!missing);
    if (engine.kind == LocalEngine::Kind::stockfish && !missing)
        m_session.stockfishRange.learn();
}

void LocalSetup::chooseFamily(bool maia)
{
    Property<LocalEngine> &engine = m_session.settings.localEngine;
    if (maia != engine().isMaia())
        engine.set(maia ? LocalEngine::maia(1100) : LocalEngine::stockfishLevel(2));
}

QList<LocalEngine> LocalSetup::strengths() const
{
    return m_session.settings.localEngine().isMaia() ? LocalEngine::maiaOptions() : LocalEngine::stockfishOptions();
}
