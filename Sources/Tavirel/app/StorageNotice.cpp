/*
 * Gathers failures to save from three sources into one text. The game history and the course
 * progress are observed and asked anew at each refresh, so their lines vanish once they report
 * nothing unsaved. A failed settings write comes through a callback instead, is held here and is
 * dropped by a timer. Both ways end in refresh(), which rebuilds the whole text and hides the
 * widget when no line is left.
 */
#include "app/StorageNotice.h"

#include "board/Prefs.h"
#include "courses/CourseProgressStore.h"
#include "history/GameHistory.h"
#include "platform/Scheduler.h"
#include "platform/Tr.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Label.h"

namespace {

// Long enough to be read once; a setting is written again with the next change.
constexpr auto settingsFailureShown = 8s;

} // namespace

QStringList unsavedTexts(const GameHistory &history, const CourseProgressStore &progress)
{
    QStringList lines;
    if (const qsizetype count = history.unsavedCount(); count > 0) {
        const QString cause = history.saveFailure().value_or(Error{}).message;
        lines << (count == 1 ? Tr::tr("Eine Partie ist noch nicht gespeichert: %1").arg(cause)
                             : Tr::tr("%1 Partien sind noch nicht gespeichert: %2").arg(count).arg(cause));
    }
    if (const auto &failure = progress.saveFailure())
        lines << Tr::tr("Der Lernstand ist noch nicht gespeichert: %1").arg(failure->message);
    return lines;
}

StorageNotice::StorageNotice(GameHistory &history, CourseProgressStore &progress, Prefs &prefs, Scheduler &scheduler)
    : m_history(history)
    , m_progress(progress)
    , m_prefs(prefs)
    , m_scheduler(scheduler)
    , m_text(paragraph(Symbol::warningFilled, {}, Text::callout, Colour::orange))
    , m_saveAgain(button(Tr::tr("Erneut speichern"), [this] {
        m_history.saveAgain();
        m_progress.saveAgain();
    }))
{
    m_text->setSelectable();
    auto *notice = new Notice(row({grow(m_text), aligned(m_saveAgain, Qt::AlignTop)}));
    setLayout(padded(0, row({notice})));

    // The failure is stored before refresh() runs, because refresh() reads nothing but the stored
    // state.
    prefs.onWriteFailure([this](const Error &failure) {
        m_settingsFailure = failure;
        m_settingsShown = m_scheduler.after(settingsFailureShown, [this] {
            m_settingsFailure.reset();
            refresh();
        });
        refresh();
    });
    observe(this, {&history, &progress}, [this] { refresh(); });
}

StorageNotice::~StorageNotice()
{
    // The callback captures this, so Prefs must not keep it once the notice is gone.
    m_prefs.onWriteFailure({});
}

void StorageNotice::refresh()
{
    QStringList lines = unsavedTexts(m_history, m_progress);
    // Taken before the settings line joins the list: the advice and the button concern games and
    // progress alone, so a settings failure by itself appears without them.
    const bool isUnsaved = !lines.isEmpty();
    if (isUnsaved)
        lines << Tr::tr("Schaffe Platz auf dem Datenträger oder behebe die Ursache – Tavirel versucht es von selbst "
                        "wieder.");
    if (m_settingsFailure)
        lines << Tr::tr("Einstellungen konnten nicht gespeichert werden: %1").arg(m_settingsFailure->message);
    m_text->setText(lines.join('\n'));
    m_saveAgain->setVisible(isUnsaved);
    setShown(this, !lines.isEmpty());
}
