#include "app/play/TrainingControls.h"
#include "app/settings/Form.h"
#include "app/settings/LanguageSetting.h"
#include "app/settings/SettingsTabs.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Choice.h"
#include "ui/Toggle.h"

namespace {

QWidget *languagePicker(Prefs &prefs)
{
    const QStringList languages{"", "de", "en"};
    auto *picker = new Picker(Tr::tr("Sprache"), {Tr::tr("Wie System"), "Deutsch", "English"});
    picker->setCurrentIndex(int(languages.indexOf(LanguageSetting::read(prefs))));
    QObject::connect(picker, &Picker::activated, picker,
                     [languages, &prefs](int index) { LanguageSetting::write(prefs, languages[index]); });
    return labelled(picker);
}

} // namespace

QWidget *generalSettings(LichessController &session, Prefs &prefs)
{
    SessionSettings &settings = session.settings;
    auto *retry = new Toggle(Tr::tr("Nach Fehlern Zug zurücknehmen lassen"), settings.retryOnMistakes);
    auto *threshold = new RetryThresholdPicker(session);

    const LayoutItems game{
        new Toggle(Tr::tr("Gegnerzüge und Coach ansagen (Sprache und Ton)"), settings.announceMoves),
        new Toggle(Tr::tr("Abweichungen zwischen Brett und Partie per LED zeigen"), settings.showMismatchLEDs),
    };
    const LayoutItems training{
        new Toggle(Tr::tr("Coach bewertet jeden Zug"), settings.coachEnabled),
        retry,
        threshold,
        new Toggle(Tr::tr("Zughinweise beim Anheben und Zurückstellen"), settings.showMoveHints),
        new Toggle(Tr::tr("Bewertungsbalken neben dem Brett"), settings.showEvalBar),
    };
    QWidget *tab = box(form({
        formSection({}, {languagePicker(prefs)}, Tr::tr("Wirkt nach einem Neustart der App.")),
        formSection(Tr::tr("Partie"), game),
        formSection(Tr::tr("Training"), training),
    }));

    observe(tab, {&session}, [=, &settings] {
        retry->setEnabled(settings.coachEnabled());
        threshold->setEnabled(settings.coachEnabled() && settings.retryOnMistakes());
    });
    return tab;
}
