/*
 * Sets up a game or a training session against an engine on this computer. A choice goes to the
 * session, and refresh() then rebuilds the shown state from the session and its engines, so the
 * widgets never decide what is played. The engine chosen in the settings and the one that will
 * play can differ, when another has to stand in. The session must outlive the form.
 */
#include "app/play/LocalSetup.h"

#include "app/play/GameTexts.h"
#include "app/play/TrainingControls.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "session/Presets.h"
#include "ui/ComingBack.h"
#include "ui/Label.h"
#include "ui/SetupControls.h"

namespace {

// The values are the positions in the segmented control, so their order must match its two
// entries.
enum Family { maiaFamily, stockfishFamily };

// The range of the installed Stockfish may be unknown. The lowest strength on offer then serves as
// the comparison for the weak levels; with a range from 1400, the text says weaker than 1400 Elo.
QString explanationOf(LocalEngine engine, std::optional<UCIOutput::EloRange> range)
{
    if (engine.kind == LocalEngine::Kind::stockfishLevel) {
        const int weakest = range ? range->min : LocalEngine::stockfishElos.front();
        return Tr::tr("Stockfish mit sehr geringer Rechentiefe – deutlich schwächer als %1 Elo, spielt aber eher "
                      "zufällig als menschlich.")
            .arg(weakest);
    }
    switch (engine.kind) {
    case LocalEngine::Kind::maia:
        return Tr::tr("Spielt wie ein Mensch dieser Spielstärke – inklusive typischer Fehler.");
    case LocalEngine::Kind::maiaRelaxed:
        return Tr::tr("Maia 1100, wählt aber nicht immer den typischsten Zug – lockerer, mit mehr Fehlern. Gut für den "
                      "Einstieg.");
    // Already answered above; listing it keeps the switch complete without a default, so a
    // compiler can warn about a new kind.
    case LocalEngine::Kind::stockfishLevel:
    case LocalEngine::Kind::stockfish:
    case LocalEngine::Kind::analysis:
        break;
    }
    return Tr::tr("Stockfish mit begrenzter Spielstärke.");
}

// Watches the clock itself, so the hint comes and goes as one is connected or removed while the
// form is open.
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
    , m_standIn(paragraph(Symbol::infoCircleFilled, {}, Text::callout, Colour::secondary))
    , m_missing(paragraph(Symbol::warning, {}, Text::callout, Colour::orange))
    , m_start(new StartButton(session, training ? Tr::tr("Training starten") : Tr::tr("Partie starten")))
{
    Label *note =
        setupNote(Tr::tr("Stelle die Grundstellung auf dem Brett auf. Züge der Engine leuchten per LED; ziehe "
                         "sie auf dem Brett nach. Bei der Rochade zuerst den König, dann den Turm ziehen."));

    LayoutItems items{new Card(Tr::tr("Gegner"), {m_family, labelled(m_strength), m_explanation, m_standIn, m_missing}),
                      new SideChoice(session)};
    // Training has coach settings and the gesture guide where a plain game has the choice of time.
    items += training ? LayoutItems{coachSettings(session), gestureGuide()} : LayoutItems{timeCard(session)};
    setLayout(column(12, items + LayoutItems{m_start, note}));

    connect(m_family, &Segmented::activated, this, [this](int family) { chooseFamily(family == maiaFamily); });
    connect(m_strength, &Picker::activated, this,
            [this](int index) { m_session.chooseLocalOpponent(strengths().value(index, m_session.localOpponent())); });
    onComingBack(this, [&session] {
        // What a running game plays with is settled; looking touches the disk, which the game has no reason to wait
        // for.
        if (!session.isInGame())
            session.engines.look();
    });
    // The engines are watched as well, since a search that finds or misses one can change the
    // opponent, the notes and whether the game can start.
    observe(this, {&session, &session.engines}, [this] { refresh(); });
}

// Brings every control in line with the opponent that would play now, which is not always the one
// chosen.
void LocalSetup::refresh()
{
    const LocalEngine engine = m_session.localOpponent();
    const std::optional<UCIOutput::EloRange> range = m_session.engines.stockfishRange();
    m_family->setCurrentIndex(engine.isMaia() ? maiaFamily : stockfishFamily);
    const std::optional<QString> limit = strengthLimit(engine, range);
    m_explanation->setText(explanationOf(engine, range) + (limit ? ' ' + *limit : QString()));

    QStringList labels;
    for (const LocalEngine strength : strengths())
        labels.append(strength.strengthLabel());
    // The texts go in before the index, which counts in the new list: Maia and Stockfish have
    // different strengths.
    m_strength->setTexts(labels);
    m_strength->setCurrentIndex(int(strengths().indexOf(engine)));

    // If the chosen engine is missing and another plays for it, the form says why. That is only
    // information, and the game can still start.
    const LocalEngine chosen = m_session.settings.localEngine();
    const std::optional<QString> whyNotChosen = chosen == engine ? std::nullopt : m_session.engines.missing(chosen);
    m_standIn->setTextOrHide(
        whyNotChosen ? std::optional(Tr::tr("Statt Maia spielt Stockfish in ähnlicher Stärke. %1").arg(*whyNotChosen))
                     : std::nullopt);
    // This asks about the engine that would really play. Without it there is no game, so the same
    // answer fills the warning and blocks the start button.
    const std::optional<QString> missing = m_session.engines.missing(engine);
    m_missing->setTextOrHide(missing);
    m_start->setStartable(!missing);
}

// Clicking the present family keeps its strength; a change begins at Maia 1100 or Stockfish level
// 2. The comparison is with the engine that would play, so while Stockfish stands in for a Maia,
// clicking Stockfish changes nothing.
void LocalSetup::chooseFamily(bool maia)
{
    if (maia != m_session.localOpponent().isMaia())
        m_session.chooseLocalOpponent(maia ? LocalEngine::maia(1100) : LocalEngine::stockfishLevel(2));
}

QList<LocalEngine> LocalSetup::strengths() const
{
    return m_session.localOpponent().isMaia() ? LocalEngine::maiaOptions() : LocalEngine::stockfishOptions();
}
