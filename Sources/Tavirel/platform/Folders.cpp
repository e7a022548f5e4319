/*
 * Builds paths from two kinds of base: Qt's generic per-user locations, to which ownFolderIn()
 * adds the program's folder, and the parent of the folder that holds the running binary. Nothing
 * is created or checked here.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString belowPrefix(const QString &path)
{
    // With the binary in /opt/x/bin, "share/tavirel" gives /opt/x/share/tavirel; cleanPath()
    // resolves the ".." in the text alone, without following links.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + path);
}

} // namespace

QString Folders::applicationSupport()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Folders::ownFolderIn(const QString &sharedFolder)
{
    return sharedFolder + "/Tavirel";
}

QString Folders::ownData()
{
    return ownFolderIn(applicationSupport());
}

QString Folders::settingsFile()
{
    return ownFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + "/Tavirel.conf";
}

QString Folders::cache()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString Folders::resources()
{
    return belowPrefix("share/tavirel");
}

QString Folders::readme()
{
    return belowPrefix("share/doc/tavirel/README.md");
}

QString Folders::modules()
{
    return belowPrefix("lib/tavirel");
}

QStringList Folders::executables()
{
    const QString helpers = qEnvironmentVariable("TAVIREL_HELPERS_DIR");
    // A value in TAVIREL_HELPERS_DIR replaces only the first folder; the system folders still
    // follow it.
    return {helpers.isEmpty() ? belowPrefix("libexec/tavirel") : helpers, "/usr/local/bin", "/usr/bin", "/usr/games"};
}
