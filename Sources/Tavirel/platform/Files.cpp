#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Flushing first matters: commit() does not notice that the last buffered bytes did not fit on the disk.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush() || !file.commit())
        return Error{file.errorString()};
    return {};
}
