#include "app/play/TrainingControls.h"

#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Card.h"
#include "ui/Choice.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

namespace {

QLayout *gestureRow(Symbol symbol, const QString &gesture, const QString &effect)
{
    auto *picture = new SymbolView(symbol, Colour::accent);
    picture->setFixedWidth(20);
    return row(10, {aligned(picture, Qt::AlignTop), grow(column(1, {paragraph(gesture), footnote(effect)}))});
}

} // namespace

RetryThresholdPicker::RetryThresholdPicker(LichessController &session)
{
    const auto grades = optionsOf(std::array{MoveGrade::inaccuracy, MoveGrade::mistake, MoveGrade::blunder},
                                  [](MoveGrade grade) { return label(grade); });
    setLayout(row({labelled(picker(Tr::tr("Neuer Versuch ab"), session.settings.retryThreshold, grades))}));
}

QWidget *coachSettings(LichessController &session)
{
    SessionSettings &settings = session.settings;
    const auto retries = [&settings] { return settings.coachEnabled() && settings.retryOnMistakes(); };

    auto *retry = new Toggle(Tr::tr("Nach Fehlern Zug zurücknehmen lassen"), settings.retryOnMistakes);
    observe(retry, {&session}, [retry, &settings] { retry->setEnabled(settings.coachEnabled()); });

    const LayoutItems controls{
        new Toggle(Tr::tr("Coach bewertet jeden Zug"), settings.coachEnabled),
        retry,
        shownWhile(session, retries, new RetryThresholdPicker(session)),
        new Toggle(Tr::tr("Zughinweise beim Anheben"), settings.showMoveHints),
        new Toggle(Tr::tr("Bewertungsbalken"), settings.showEvalBar),
    };
    return new Card(Tr::tr("Coach & Hilfen"), controls);
}

QWidget *gestureGuide()
{
    const LayoutItems gestures{
        gestureRow(Symbol::handTap, Tr::tr("Eigene Figur kurz anheben"), Tr::tr("zeigt die möglichen Züge")),
        gestureRow(Symbol::handRaised, Tr::tr("Eigene Figur länger als 1 s anheben"),
                   Tr::tr("bester Zug dieser Figur blinkt")),
        gestureRow(Symbol::questionCircle, Tr::tr("Gegnerische Figur anheben"), Tr::tr("bester Zug insgesamt blinkt")),
        gestureRow(Symbol::undo, Tr::tr("Züge auf dem Brett zurückziehen"), Tr::tr("Partie geht dorthin zurück")),
    };
    return new Card(Tr::tr("So steuerst du am Brett"), {column(9, gestures)});
}
