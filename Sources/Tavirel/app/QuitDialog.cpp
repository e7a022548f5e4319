#include "app/QuitDialog.h"

#include "app/StorageNotice.h"
#include "courses/CourseProgressStore.h"
#include "history/GameHistory.h"
#include "platform/Tr.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

constexpr int messageWidth = 380;

QString messageText(const GameHistory &history, const CourseProgressStore &progress)
{
    return unsavedTexts(history, progress).join('\n') + "\n\n"
           + Tr::tr("Wenn du jetzt beendest, geht es verloren. Schaffe Platz auf dem Datenträger und versuche es "
                    "erneut.");
}

} // namespace

bool hasUnsaved(GameHistory &history, CourseProgressStore &progress)
{
    history.saveAgain();
    progress.saveAgain();
    history.finishWrites();
    return !unsavedTexts(history, progress).isEmpty();
}

QuitDialog::QuitDialog(GameHistory &history, CourseProgressStore &progress, QWidget *parent)
    : QDialog(parent)
    , m_history(history)
    , m_progress(progress)
    , m_message(paragraph(messageText(history, progress), Text::body, Colour::secondary))
{
    setWindowTitle(Tr::tr("Nicht alles ist gespeichert"));
    m_message->setSelectable();
    Button *cancel = button(Tr::tr("Abbrechen"), [this] { reject(); });
    Button *again = button(Tr::tr("Erneut versuchen"), [this] { tryAgain(); });
    Button *quit = button(Tr::tr("Trotzdem beenden"), [this] { accept(); })->destructive();
    layOutAlert(*this, m_message, messageWidth, {cancel, again, quit});

    // A stray Return must not cost a game.
    again->setFocus();
}

void QuitDialog::tryAgain()
{
    if (!hasUnsaved(m_history, m_progress)) {
        accept();
        return;
    }
    m_message->setText(messageText(m_history, m_progress));
}
