#include "platform/Files.h"

#include "platform/FileStamps.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr int leftoverMargin = 10; // seconds

} // namespace

QString Files::resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::optional<QString> Files::leftoverOf(const FileStamp &entry, const QDateTime &before)
{
    // A replacement is written under the file's name, a dot and six random letters of either case, then renamed.
    // Qt's own atomic writes name theirs the same way.
    static const QRegularExpression pattern(R"(^(.+)\.[A-Za-z]{6}$)");
    const QRegularExpressionMatch match = pattern.match(entry.name);
    // A file's time comes from a coarser clock than the one that was read at the start, and may be a little
    // earlier: a write of this run must never count.
    const qint64 limit = before.addSecs(-leftoverMargin).toMSecsSinceEpoch();
    if (entry.type != FileStamp::Type::regular || !match.hasMatch() || entry.modified / 1'000'000 >= limit)
        return std::nullopt;
    return match.captured(1);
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
    for (const FileStamp &entry : stampsIn(file.path())) {
        if (leftoverOf(entry, before) == file.fileName())
            removeLeftover(file.path() + '/' + entry.name);
    }
}
