/*
 * Builds the form for a Lichess game: account, kind of opponent, side and start button. The
 * controls write straight into the session's settings and redraw from them through observers, so
 * the form holds no second copy of the choices. Properties and session are held by reference and
 * must outlive the widgets.
 */
#include "app/play/LichessSetup.h"

#include "platform/Tr.h"
#include "session/LichessController.h"
#include "session/Presets.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SetupControls.h"
#include "ui/Toggle.h"

#include <QLineEdit>

namespace {

constexpr int lowestLevel = 1;
constexpr int highestLevel = 8;

QWidget *accountCard(LichessController &session)
{
    auto *name = new Label(Symbol::person, {});
    observe(name, {&session}, [name, &session] {
        const QString username = session.username().value_or(QString());
        // The name is missing while the session has no username, and a question mark then holds
        // its place.
        name->setOutsideText(username.isEmpty() ? "?" : username);
    });
    Button *logOut = button(Tr::tr("Abmelden"), [&session] { session.logout(); })->small();
    return new Card(Tr::tr("Konto"), {row({name, stretch(), logOut})});
}

// The buttons change only the property; the observer then updates the text and both buttons, also
// when the level is changed elsewhere.
QLayout *levelStepper(Property<int> &level)
{
    const auto stepper = [&level](Symbol symbol, const QString &name, int step) {
        // Clamping after the step also pulls a stored value back into range: from 8 a step up
        // stays at 8, and from 12 a step down gives 8.
        const auto change = [&level, step] { level.set(std::clamp(level() + step, lowestLevel, highestLevel)); };
        return symbolButton(symbol, name, change)->small()->withTextStyle(Text::caption2);
    };
    auto *text = new Label;
    Button *down = stepper(Symbol::minus, Tr::tr("Niedrigere Stufe"), -1);
    Button *up = stepper(Symbol::plus, Tr::tr("Höhere Stufe"), 1);
    observe(text, {level.owner()}, [=, &level] {
        // The 8 is part of the translated text and has to change along with highestLevel.
        text->setText(Tr::tr("Stufe: %1 von 8").arg(level()));
        down->setEnabled(level() > lowestLevel);
        up->setEnabled(level() < highestLevel);
    });
    return row(4, {text, stretch(), down, up});
}

// Ties the field and the property together in both directions.
QWidget *customBotField(Property<QString> &name)
{
    auto *field = new QLineEdit;
    field->setPlaceholderText(Tr::tr("oder anderer Bot/Spieler (Lichess-Name)"));
    // The field has no label of its own, so a screen reader gets the placeholder's text as its
    // name.
    field->setAccessibleName(field->placeholderText());
    observe(field, {name.owner()}, [field, &name] {
        // Typing sets the property, which leads back here with equal text. Setting it again would
        // send the cursor to the end in the middle of typing.
        if (field->text() != name())
            field->setText(name());
    });
    QObject::connect(field, &QLineEdit::textChanged, field, [&name](const QString &text) { name.set(text); });
    return field;
}

LayoutItems engineOptions(SessionSettings &settings)
{
    return {
        levelStepper(settings.aiLevel),
        labelled(timeControlPicker(settings.aiTime, Presets::aiTimeControls)),
        footnote(Tr::tr("Stockfish auf den Servern von Lichess.")),
    };
}

LayoutItems botOptions(SessionSettings &settings)
{
    Options<QString> bots;
    for (const auto &[name, info] : Presets::botPresets)
        bots.append({name, QString("%1 – %2").arg(name, info)});
    return {
        labelled(picker(Tr::tr("Bot"), settings.botName, bots)),
        customBotField(settings.customBot),
        labelled(timeControlPicker(settings.botTime, Presets::botTimeControls)),
        new Toggle(Tr::tr("Gewertet"), settings.rated),
    };
}

LayoutItems seekOptions(SessionSettings &settings)
{
    return {
        labelled(timeControlPicker(settings.seekTime, Presets::seekTimeControls)),
        new Toggle(Tr::tr("Gewertet"), settings.rated),
        footnote(Tr::tr("Zufälliger Gegner. Über die Board-API sind nur Schnellschach und langsamer erlaubt.")),
    };
}

// The options of all three modes are built once and merely shown or hidden, so changing the mode
// loses no input.
QWidget *opponentCard(LichessController &session)
{
    SessionSettings &settings = session.settings;
    const auto inMode = [&](GameMode mode, const LayoutItems &items) {
        // This condition outlives the function, so it refers only to the session's settings and a
        // copy of the mode. The enclosing lambda captures locals by reference and is used only
        // while the card is built.
        const auto isChosen = [&settings, mode] { return settings.lichessMode() == mode; };
        return shownWhile(session, isChosen, box(column(10, items)));
    };
    const auto modes = optionsOf(Presets::lichessModes, [](GameMode mode) { return title(mode); });
    const LayoutItems items{
        segmented(Tr::tr("Gegner"), settings.lichessMode, modes),
        inMode(GameMode::ai, engineOptions(settings)),
        inMode(GameMode::bot, botOptions(settings)),
        inMode(GameMode::seek, seekOptions(settings)),
    };
    return new Card(Tr::tr("Gegner"), items);
}

} // namespace

LichessSetup::LichessSetup(LichessController &session)
{
    setLayout(column(12, {accountCard(session), opponentCard(session), new SideChoice(session),
                          new StartButton(session, Tr::tr("Partie starten"))}));
}
