/*
 * Points the environment at empty folders in a temporary directory, and at services that cannot be
 * reached. Make it before the QApplication, which reads the platform from there, and before any
 * child process, which inherits it.
 */
#include "support/TestProfile.h"

#include <QDir>

TestProfile::TestProfile()
{
    const std::pair<const char *, const char *> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
        {"TAVIREL_HELPERS_DIR", "helpers"},
    };
    for (const auto &[variable, name] : folders) {
        // Owner-only rights, as a runtime directory must have.
        QDir(m_home.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, m_home.filePath(name).toUtf8());
    }

    for (const char *server : {"TAVIREL_LICHESS_URL", "TAVIREL_CHESSCOM_URL"})
        qputenv(server, "https://localhost:1");

    // No socket exists at this path, so connecting fails; with the variables merely unset, a D-Bus
    // library would look for the usual buses.
    const QByteArray noBus = "unix:path=" + m_home.filePath("no-bus").toUtf8();
    qputenv("DBUS_SESSION_BUS_ADDRESS", noBus);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", noBus);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SPEECHD_CMD", "false");
    qputenv("PULSE_SERVER", "unix:" + m_home.filePath("no-audio").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR",
                                 "SESSION_MANAGER", "SPEECHD_ADDRESS"})
        qunsetenv(variable);
}
