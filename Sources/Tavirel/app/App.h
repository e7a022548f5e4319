#pragma once

#include "app/Windows.h"
#include "app/sections/AppSection.h"
#include "board/LoggedLauncher.h"
#include "courses/CourseController.h"
#include "history/GameHistory.h"
#include "platform/Backends.h"
#include "session/LichessController.h"

#include <QNetworkAccessManager>

/// The whole program: the real platform, the long-lived objects on it, and the windows on those. Each member is made
/// from those above it, and so goes before them at the end.
class TavirelApp
{
public:
    /// Gives the application its language and look. Call it first: texts and widgets take them when they are made.
    static void dress(Prefs &prefs);

    explicit TavirelApp(Prefs &prefs);

    void showMainWindow() { m_windows.showMain(); }

private:
    Termination m_termination;
    ColourSchemeWatcher m_colourScheme;
    SystemScheduler m_scheduler;
    SystemProcessLauncher m_launcher;
    SystemBluetooth m_bluetooth;
    const std::unique_ptr<BluetoothCentral> m_boardCentral = m_bluetooth.createCentral();
    const std::unique_ptr<BluetoothCentral> m_clockCentral = m_bluetooth.createCentral();
    SystemSpeech m_gameVoice{m_launcher};
    SystemSpeech m_courseVoice{m_launcher};
    SystemSounds m_sounds;
    SystemDesktop m_desktop;
    SystemKeychain m_keychain;
    QNetworkAccessManager m_network;
    SystemWebEngine m_webEngine;

    BoardManager m_manager;
    LoggedLauncher m_engines{m_launcher, m_manager};
    GameHistory m_history;
    CourseProgressStore m_progress;
    LichessController m_lichess;
    CourseController m_courses;
    SelectedSection m_selected;

    Windows m_windows;
};
