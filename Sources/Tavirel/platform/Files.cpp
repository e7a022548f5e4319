#include "platform/Files.h"

#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

Error systemError(const QString &what)
{
    return Error{what + ": " + qt_error_string(errno)};
}

/// fsync() on a descriptor of our own, for a file or a folder.
Result<void> syncPath(const QString &path, int flags)
{
    const int handle = ::open(QFile::encodeName(path).constData(), flags | O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return systemError(path);
    const bool synced = ::fsync(handle) == 0;
    const Result<void> result = synced ? Result<void>{} : systemError(path);
    ::close(handle);
    return result;
}

} // namespace

Result<QByteArray> Files::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{file.errorString()};
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError)
        return Error{file.errorString()};
    return contents;
}

QString Files::resource(const QString &path)
{
    return QString::fromUtf8(*read(path));
}

Result<void> Files::write(const QString &path, const QByteArray &contents)
{
    const QString folder = QFileInfo(path).path();
    QDir().mkpath(folder);
    QSaveFile file(path);
    // Flushing first matters: commit() does not notice that the last buffered bytes did not fit on the disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush())
        return Error{file.errorString()};
    // The contents must be on the disk before the new name points to them, or a power cut leaves an empty file.
    if (::fsync(file.handle()) != 0) {
        const Error error = systemError(path);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return Error{file.errorString()};
    return syncPath(folder, O_DIRECTORY);
}

Result<void> Files::sync(const QString &path)
{
    if (Result<void> synced = syncPath(path, 0); !synced)
        return synced;
    return syncPath(QFileInfo(path).path(), O_DIRECTORY);
}

void Files::removeLeftovers(const QString &path)
{
    // A replacement is written under the file's name and six random letters, then renamed. Small and capital ones
    // both, for a name such as "courses.json.backup" may well be the user's own.
    const QFileInfo file(path);
    const QRegularExpression leftover("^" + QRegularExpression::escape(file.fileName())
                                      + R"(\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}$)");
    QDir folder = file.dir();
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!leftover.match(entry.fileName()).hasMatch())
            continue;
        if (folder.remove(entry.fileName()))
            systemLog("Rest eines abgebrochenen Schreibens entfernt: " + entry.filePath());
        else
            systemLog("Rest eines abgebrochenen Schreibens konnte nicht entfernt werden: " + entry.filePath());
    }
}
