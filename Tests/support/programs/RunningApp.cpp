/*
 * Drives the program in a process of its own. start() launches it with a driver plugin that
 * connects back to m_server; from then on each action or query is one line of JSON out and one
 * back, through ask(). insist() repeats a request until no obstacle is reported and its check
 * holds, which spares tests their own waiting, and valueOf() uses it to fetch values. A failed
 * step carries the texts on the screen and the program's output.
 */
#include "support/programs/RunningApp.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QSettings>

#include <csignal>

using namespace std::chrono_literals;

namespace {

/// Only ends a test that has already failed.
constexpr auto patience = 60s;
/// Leaves the program time for its own work between two attempts.
constexpr auto retryPause = 15ms;

// One large screen with a fixed resolution and no scaling, so that layouts do not depend on the
// machine's display.
constexpr char screens[] = R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 3840, "height": 2400,
                                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

QJsonObject request(const QString &command, const QString &name = {}, QJsonObject arguments = {})
{
    // Set last, so these two keys replace any of the same name among the arguments.
    arguments["command"] = command;
    arguments["name"] = name;
    return arguments;
}

QByteArray encoded(const QJsonObject &object)
{
    // Compact JSON has no line breaks, and those inside strings are escaped, so a newline can mark
    // the end of a request.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool anyContains(const QJsonValue &texts, const QString &text)
{
    // Part of a text is enough: "Save" is found in "Save as". A value that is not a list contains
    // nothing.
    return !texts.toVariant().toStringList().filter(text).isEmpty();
}

} // namespace

RunningApp::RunningApp(Options options) : m_options(std::move(options))
{
    QSettings settings(Folders::settingsFile(), QSettings::IniFormat);
    for (const auto &[key, value] : m_options.settings.asKeyValueRange())
        settings.setValue(key, value);
    // Puts the settings on disk before the program starts and reads them.
    settings.sync();

    EXPECT_TRUE(Files::write(m_folder.filePath("screens.json"), screens));
    // The server must listen before start(), or the plugin would find nothing to connect to.
    EXPECT_TRUE(m_server.listen(m_folder.filePath("driver")));
    start();
}

RunningApp::~RunningApp()
{
    // A test may have ended the program already. Otherwise it has to exit cleanly here, before its
    // files are removed, as it could write them again.
    if (isRunning()) {
        EXPECT_TRUE(endBy(SIGTERM));
    }
    QFile::remove(Folders::settingsFile());
    QDir(Folders::ownData()).removeRecursively();
}

// Without a driver socket the process runs without the plugin, as the second process does. Later
// entries win: the options replace the defaults, and `environmentOnTop` replaces both.
void RunningApp::configure(QProcess &process, const QString &driverSocket,
                           const QMap<QString, QString> &environmentOnTop) const
{
    const QString tests = QCoreApplication::applicationDirPath();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + m_folder.filePath("screens.json"));
    environment.insert("QT_PLUGIN_PATH", tests + "/plugins");
    if (!driverSocket.isEmpty())
        environment.insert("QT_QPA_GENERIC_PLUGINS", "tavirel-driver:" + driverSocket);
    environment.insert("LANGUAGE", "de");
    for (const auto &[variable, value] : m_options.environment.asKeyValueRange())
        environment.insert(variable, value);
    for (const auto &[variable, value] : environmentOnTop.asKeyValueRange())
        environment.insert(variable, value);

    process.setProcessEnvironment(environment);
    // Tests in build/tests start build/bin/tavirel by default.
    process.setProgram(m_options.program.isEmpty() ? tests + "/../bin/tavirel" : m_options.program);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of every process of this object, errors included, in the one file
    // that output() reads.
    process.setStandardOutputFile(m_folder.filePath("output"), QIODevice::Append);
    tieToTest(process);
}

void RunningApp::start()
{
    configure(m_process, m_server.fullServerName());
    m_process.start();
    // Also stops waiting when the program ends, so a crash at the start is reported at once and
    // not after a minute.
    const bool settled = waitUntil([this] { return m_server.hasPendingConnections() || !isRunning(); }, patience);
    m_driver.reset(m_server.nextPendingConnection());
    EXPECT_TRUE(settled && m_driver) << "The program did not start.\n" << output().toStdString();
}

RunningApp::Step RunningApp::startSecondProcess(const QMap<QString, QString> &environment)
{
    QProcess second;
    configure(second, {}, environment);
    second.start();
    // The second process has to end by itself, with code 0, for the step to succeed.
    return second.waitForStarted() ? endsCleanly(second) : failure("The second process did not start.");
}

RunningApp::Step RunningApp::quit()
{
    const Step pressed = press("Ctrl+Q");
    return pressed ? endsCleanly(m_process) : pressed;
}

RunningApp::Step RunningApp::endBy(int signal)
{
    if (!isRunning())
        return failure("There is no process to signal.");
    kill(pid_t(processId()), signal);
    // A killed process never counts as a normal exit, so only its end is checked. After any other
    // signal the program has to exit by itself with code 0.
    if (signal == SIGKILL)
        return Step(waitUntil([this] { return !isRunning(); }));
    return endsCleanly(m_process);
}

RunningApp::Step RunningApp::endsCleanly(QProcess &process)
{
    // waitUntil() keeps the event loop going, which also lets the first program's connection be
    // served meanwhile.
    if (!waitUntil([&process] { return process.state() == QProcess::NotRunning; }, patience))
        return failure("The process does not end.");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return failure(QString("The process crashed or failed with the code %1.").arg(process.exitCode()));
    return testing::AssertionSuccess();
}

// Sends one request and waits for its line. Nothing is returned if the program is gone, closes the
// connection or stays silent for the whole of `patience`.
std::optional<QJsonObject> RunningApp::ask(const QJsonObject &request)
{
    const auto isGone = [this] { return !m_driver || m_driver->state() != QLocalSocket::ConnectedState; };
    if (isGone())
        return std::nullopt;
    m_driver->write(encoded(request) + '\n');
    m_driver->flush();
    // The wait also ends when the connection closes, hence the second look for a line: an answer
    // that arrived just before still counts.
    if (!waitUntil([&] { return m_driver->canReadLine() || isGone(); }, patience) || !m_driver->canReadLine()) {
        // Dropping the connection keeps a late answer from being taken for that of the next
        // request, and makes later requests fail at once.
        m_driver.reset();
        return std::nullopt;
    }
    return QJsonDocument::fromJson(m_driver->readLine()).object();
}

// Without a check, the first answer free of an obstacle ends the loop, so a click that went
// through is not sent again. The deadline is looked at after an attempt, so at least one is made.
RunningApp::Step RunningApp::insist(const QJsonObject &request, const Check &check)
{
    const QDeadlineTimer deadline(patience);
    while (const std::optional<QJsonObject> answer = ask(request)) {
        const QString obstacle = (*answer)["obstacle"].toString();
        if (obstacle.isEmpty() && (!check || check((*answer)["value"])))
            return testing::AssertionSuccess();
        if (deadline.hasExpired())
            return failure("Gave up on " + encoded(request) + (obstacle.isEmpty() ? "" : ": " + obstacle));
        // Pauses in the event loop rather than sleeping, so sockets and processes are still
        // served.
        const QDeadlineTimer pause(retryPause);
        std::ignore = waitUntil([&pause] { return pause.hasExpired(); });
    }
    return failure("The program has ended or hangs; no answer to " + encoded(request));
}

QJsonValue RunningApp::valueOf(const QJsonObject &request)
{
    QJsonValue result;
    // The check accepts any value, so this takes the first answer without an obstacle. On failure
    // the test is marked as failed but goes on, with a null value.
    EXPECT_TRUE(insist(request, [&result](const QJsonValue &value) {
        result = value;
        return true;
    }));
    return result;
}

RunningApp::Step RunningApp::failure(const QString &what)
{
    // Uses ask() and not insist(), which would call failure() again if it failed itself. If the
    // program is gone, the list of texts is just empty.
    const QStringList shown = ask(request("texts")).value_or(QJsonObject()).value("value").toVariant().toStringList();
    return testing::AssertionFailure()
           << QString("%1\nOn the screen: %2\nOutput: %3").arg(what, shown.join(" | "), output()).toStdString();
}

RunningApp::Step RunningApp::shows(const QString &text)
{
    return insist(request("texts", text), [&text](const QJsonValue &texts) { return anyContains(texts, text); });
}

RunningApp::Step RunningApp::hides(const QString &text)
{
    // Passes at the first answer without the text, so it does not notice a text that is yet to
    // appear. To see one vanish, wait for it with shows() first.
    return insist(request("texts", text), [&text](const QJsonValue &texts) { return !anyContains(texts, text); });
}

RunningApp::Step RunningApp::isEnabled(const QString &name, bool enabled, int index)
{
    return insist(request("state", name, {{"index", index}}),
                  [enabled](const QJsonValue &state) { return state["enabled"] == enabled; });
}

RunningApp::Step RunningApp::isChecked(const QString &name, bool checked, int index)
{
    return insist(request("state", name, {{"index", index}}),
                  [checked](const QJsonValue &state) { return state["checked"] == checked; });
}

RunningApp::Step RunningApp::click(const QString &name, int index)
{
    return insist(request("click", name, {{"index", index}}));
}

RunningApp::Step RunningApp::rightClick(const QString &name, int index)
{
    return insist(request("rightClick", name, {{"index", index}}));
}

RunningApp::Step RunningApp::hover(const QString &name)
{
    return insist(request("hover", name));
}

RunningApp::Step RunningApp::type(const QString &field, const QString &text)
{
    const Step clicked = click(field);
    // If the click fails, nothing is typed and its failure is passed on.
    return clicked ? insist(request("type", field, {{"text", text}})) : clicked;
}

RunningApp::Step RunningApp::press(const QString &keys)
{
    return insist(request("press", {}, {{"keys", keys}}));
}

RunningApp::Step RunningApp::menu(const QString &item)
{
    return insist(request("menu", item));
}

RunningApp::Step RunningApp::resize(QSize size, const QString &title)
{
    return insist(request("resize", title, {{"width", size.width()}, {"height", size.height()}}));
}

RunningApp::Step RunningApp::closeWindow(const QString &title)
{
    return insist(request("close", title));
}

RunningApp::Step RunningApp::screenshot(const QString &path, const QString &title)
{
    return insist(request("screenshot", title, {{"path", path}}));
}

RunningApp::Step RunningApp::useDarkPalette()
{
    return insist(request("dark"));
}

QSize RunningApp::windowSize(const QString &title)
{
    const QJsonValue size = valueOf(request("size", title));
    // The size arrives as a list: [800, 600] becomes 800 by 600. After a failed request both are
    // 0.
    return {size[0].toInt(), size[1].toInt()};
}

QStringList RunningApp::faintTexts(const QString &path)
{
    // An empty list may also come from a failed request, but then valueOf() has already failed the
    // test.
    return valueOf(request("legibility", {}, {{"path", path}})).toVariant().toStringList();
}

QStringList RunningApp::drawnTexts()
{
    return valueOf(request("drawn")).toVariant().toStringList();
}

QStringList RunningApp::accessibleWindows()
{
    return valueOf(request("accessible")).toVariant().toStringList();
}

QString RunningApp::focused()
{
    return valueOf(request("focus")).toString();
}

// A single snapshot: unlike shows(), it does not wait for a text to appear.
QStringList RunningApp::texts()
{
    return valueOf(request("texts")).toVariant().toStringList();
}

QStringList RunningApp::windowTitles()
{
    return valueOf(request("windows")).toVariant().toStringList();
}

QString RunningApp::toolTip(const QString &name)
{
    return valueOf(request("state", name))["toolTip"].toString();
}

QString RunningApp::clipboard()
{
    return valueOf(request("clipboard")).toString();
}

QVariant RunningApp::setting(const QString &key)
{
    // Asks the file and not the program, so it also works after the end, and sees a change only
    // once it has been written to disk.
    return QSettings(Folders::settingsFile(), QSettings::IniFormat).value(key);
}

QString RunningApp::output() const
{
    const Result<QByteArray> contents = Files::read(m_folder.filePath("output"));
    // A missing file gives an empty text and no error, since failure() needs this while it reports
    // something else.
    return contents ? QString::fromUtf8(*contents) : QString();
}
