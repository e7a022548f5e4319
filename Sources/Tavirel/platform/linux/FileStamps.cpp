#include "platform/FileStamps.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp stampFrom(const struct stat &status)
{
    const auto type = S_ISREG(status.st_mode)   ? FileStamp::Type::regular
                      : S_ISLNK(status.st_mode) ? FileStamp::Type::link
                                                : FileStamp::Type::other;
    return {.type = type,
            .size = qint64(status.st_size),
            .modified = nanoseconds(status.st_mtim),
            .changed = nanoseconds(status.st_ctim),
            .inode = quint64(status.st_ino)};
}

} // namespace

QList<FileStamp> Files::stampsIn(const QString &folder)
{
    DIR *listing = opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return {};
    QList<FileStamp> stamps;
    while (const dirent *entry = readdir(listing)) {
        struct stat status;
        if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0
            || fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        FileStamp stamp = stampFrom(status);
        stamp.name = QFile::decodeName(entry->d_name);
        stamps << std::move(stamp);
    }
    closedir(listing);
    return stamps;
}

std::optional<FileStamp> Files::stampOf(const QString &path)
{
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return stampFrom(status);
}
