/*
 * Sets up the program's language and look, then builds its long-lived objects and connects them.
 * The board manager and the history go into the game controller, and all three into the windows.
 * When the program is told to terminate, the running game is saved before the pending writes are
 * finished.
 */
#include "app/App.h"

#include "app/settings/LanguageSetting.h"
#include "platform/AppLanguage.h"
#include "ui/Accessibility.h"
#include "ui/Theme.h"

#include <QApplication>

namespace {

void followColourScheme(ColourSchemeWatcher::Scheme scheme)
{
    using Scheme = ColourSchemeWatcher::Scheme;
    // Any scheme other than noPreference and dark ends up light.
    if (scheme == Scheme::noPreference)
        Theme::setAppearance(Theme::Appearance::system);
    else
        Theme::setAppearance(scheme == Scheme::dark ? Theme::Appearance::dark : Theme::Appearance::light);
}

} // namespace

void TavirelApp::dress(Prefs &prefs)
{
    // This has to come before the read below, so that a choice taken over from earlier already
    // counts. The user's language leads the list, followed by the system's.
    LanguageSetting::takeOverEarlierChoice(prefs);
    AppLanguage::select(QStringList{LanguageSetting::read(prefs)} + QLocale::system().uiLanguages());
    Theme::apply();
    Accessibility::install();
}

// Members are built in the order in which the class declares them, whatever the order here. Each
// must be declared after those it is given, and prefs must outlive them.
TavirelApp::TavirelApp(Prefs &prefs)
    : m_colourScheme(followColourScheme)
    , m_manager(*m_boardCentral, m_scheduler, prefs)
    , m_history(m_scheduler, m_engines)
    , m_lichess(m_manager, m_history,
                {.scheduler = m_scheduler,
                 .prefs = prefs,
                 .launcher = m_engines,
                 .clockCentral = *m_clockCentral,
                 .speech = m_gameVoice,
                 .sounds = m_sounds,
                 .desktop = m_desktop,
                 .keychain = m_keychain,
                 .network = m_network,
                 .webEngine = m_webEngine})
    , m_courses(m_manager, m_progress, m_scheduler, prefs, m_courseVoice)
    , m_selected(prefs)
    , m_windows({.scheduler = m_scheduler,
                 .desktop = m_desktop,
                 .prefs = prefs,
                 .board = m_manager,
                 .history = m_history,
                 .progress = m_progress,
                 .session = m_lichess,
                 .courses = m_courses,
                 .selected = m_selected})
{
    // A game goes on at the board when its window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Slots run in the order they were connected, so the game's record is saved before the history
    // finishes its writes below.
    QObject::connect(&m_termination, &Termination::willTerminate, &m_lichess, &LichessController::saveRecord);
    // Not every end lets the history go its own way, which waits for its writes.
    QObject::connect(&m_termination, &Termination::willTerminate, &m_history, [this, &prefs] {
        // Saving again comes first, so that the wait that follows covers those writes too.
        m_history.saveAgain();
        m_history.finishWrites();
        prefs.finishWrites();
    });
}
