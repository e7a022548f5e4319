#pragma once

#include "support/Testing.h"

#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QVariantMap>

/// The real `tavirel`, started in the test's profile and worked like a person would:
///
///     RunningApp app({.settings = {{"section", "playLocal"}}});
///     ASSERT_TRUE(app.click("Partie starten"));
///     ASSERT_TRUE(app.shows("Du bist am Zug"));
///
/// Every step waits until it can be done, and the test's own event loop runs meanwhile. A step that fails says what was
/// on the screen. A *name* is the whole text or accessible name of a control, label, tab or entry of an open menu, or
/// any part of a row in a list; `index` chooses among several of one name, controls counting before labels.
class RunningApp
{
public:
    using Step = testing::AssertionResult;

    struct Options
    {
        /// On top of the test's own. With QT_QPA_PLATFORM and DISPLAY, the program runs on a real display.
        QMap<QString, QString> environment;
        /// Stored before the first start.
        QVariantMap settings;
        /// The one in the build tree, when empty.
        QString program;
    };

    /// Starts the program, in German.
    explicit RunningApp(Options options = {});
    /// Expects a running program to end cleanly, and clears its settings and files for the next test.
    ~RunningApp();
    Q_DISABLE_COPY_MOVE(RunningApp)

    /// Waits until any text in any window contains `text`, or until none does.
    [[nodiscard]] Step shows(const QString &text);
    [[nodiscard]] Step hides(const QString &text);
    /// Waits until the control, or the item of the menu bar, is in that state. A selected row or tab counts as checked.
    [[nodiscard]] Step isEnabled(const QString &name, bool enabled = true, int index = 0);
    [[nodiscard]] Step isChecked(const QString &name, bool checked = true, int index = 0);

    /// Scrolls it into view and clicks it with the mouse, as soon as it is shown, enabled and not covered.
    [[nodiscard]] Step click(const QString &name, int index = 0);
    /// Clicks with the right button, for the control's context menu.
    [[nodiscard]] Step rightClick(const QString &name, int index = 0);
    /// Leaves the pointer over the control.
    [[nodiscard]] Step hover(const QString &name);
    /// Clicks the field, named also by its placeholder, and replaces its text key by key.
    [[nodiscard]] Step type(const QString &field, const QString &text);
    /// Presses a key such as "Left", "Return" or "Ctrl+Alt+D" in the front window.
    [[nodiscard]] Step press(const QString &keys);
    /// Chooses an item of the menu bar, as soon as it is enabled.
    [[nodiscard]] Step menu(const QString &item);

    // These act on the window whose title contains `title`; by default on the front one.
    [[nodiscard]] Step resize(QSize size, const QString &title = {});
    [[nodiscard]] Step closeWindow(const QString &title = {});
    [[nodiscard]] Step screenshot(const QString &path, const QString &title = {});
    QSize windowSize(const QString &title = {});

    /// As if the desktop had changed to a dark look.
    [[nodiscard]] Step useDarkPalette();

    /// The texts of the front window that stand out too little from what lies behind them, measured on its pixels;
    /// the picture is kept at `path` when one is given.
    QStringList faintTexts(const QString &path = {});
    /// The texts of the front window as they are drawn, shortened where they had to be.
    QStringList drawnTexts();
    /// What an assistive tool finds when it walks the program from its root: one line for each window, open menu or
    /// popup, its name and after a colon the names inside it, joined by " | ".
    QStringList accessibleWindows();
    /// What a screen reader calls the control that has the keyboard focus, and after a colon the item in it; empty
    /// while nothing has it.
    QString focused();

    /// What is shown at this moment, the front window first.
    QStringList texts();
    QStringList windowTitles();
    QString toolTip(const QString &name);
    QString clipboard();
    /// As the settings file holds it at this moment.
    static QVariant setting(const QString &key);
    /// What the program has written to the terminal.
    QString output() const;

    /// Quits by the menu's shortcut, and expects a clean exit.
    [[nodiscard]] Step quit();
    /// Sends the signal and waits for the end, which must be a clean exit unless the signal is SIGKILL.
    [[nodiscard]] Step endBy(int signal);
    /// Starts the program again after it has ended, on what it left in the profile.
    void start();
    /// Starts it a second time while it runs, and expects that process to end cleanly by itself. `environment` goes
    /// on top of the first process's.
    [[nodiscard]] Step startSecondProcess(const QMap<QString, QString> &environment = {});

    qint64 processId() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    using Check = std::function<bool(const QJsonValue &)>;

    /// Repeats the request until nothing stands in its way and its value passes `check`.
    Step insist(const QJsonObject &request, const Check &check = {});
    QJsonValue valueOf(const QJsonObject &request);
    std::optional<QJsonObject> ask(const QJsonObject &request);
    Step failure(const QString &what);
    Step endsCleanly(QProcess &process);
    void configure(QProcess &process, const QString &driverSocket,
                   const QMap<QString, QString> &environment = {}) const;

    const Options m_options;
    QTemporaryDir m_folder;
    QLocalServer m_server;
    QProcess m_process;
    std::unique_ptr<QLocalSocket> m_driver;
};
