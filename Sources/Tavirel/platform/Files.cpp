#include "platform/Files.h"

#include "platform/FileStamps.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

QString Files::resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::optional<QString> Files::leftoverOf(const QString &name)
{
    // A replacement is written under the file's name, a dot and six random letters of either case, then renamed.
    // Qt's own atomic writes name theirs the same way.
    static const QRegularExpression pattern(R"(^(.+)\.[A-Za-z]{6}$)");
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

void Files::removeLeftover(const QString &path)
{
    if (QFile::remove(path))
        systemLog("Rest eines abgebrochenen Schreibens entfernt: " + path);
    else
        systemLog("Rest eines abgebrochenen Schreibens konnte nicht entfernt werden: " + path);
}

void Files::removeLeftovers(const QString &path, const QDateTime &before)
{
    const QFileInfo file(path);
    const qint64 limit = before.toMSecsSinceEpoch();
    for (const FileStamp &entry : stampsIn(file.path())) {
        if (entry.type == FileStamp::Type::regular && leftoverOf(entry.name) == file.fileName()
            && entry.modified / 1'000'000 < limit)
            removeLeftover(file.path() + '/' + entry.name);
    }
}
