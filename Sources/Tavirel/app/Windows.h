#pragma once

#include "app/AppCommands.h"
#include "app/SharedObjects.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

/// The program's windows, at most one of each. A window is built when it is asked for; asking for an open one brings
/// it to the front.
class Windows
{
public:
    explicit Windows(const SharedObjects &shared);
    ~Windows();
    Q_DISABLE_COPY_MOVE(Windows)

    /// The icon of all of them. The main window takes it after its first frame, which does not show it.
    static QIcon icon();

    void showMain();
    void showConsole();
    void showSettings();
    void showAbout();

    /// Ends the program, once the user has heard of what is not saved yet and has chosen to end all the same.
    void quit();

private:
    void show(QPointer<QWidget> &window, const std::function<QWidget *()> &build);

    const SharedObjects m_shared;
    AppCommands m_commands;
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_console;
    QPointer<QWidget> m_settings;
    QPointer<QWidget> m_about;
};
