/*
 * Reads file metadata without following symbolic links, for a whole folder or one path. stampsIn()
 * first collects the names on the calling thread, then fills in the stamps in place, with several
 * threads for a large folder, and finally drops entries that could not be read.
 */
#include "platform/FileStamps.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <thread>

namespace {

constexpr qsizetype entriesForThreads = 2000;
constexpr qsizetype askingThreads = 8;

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
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            stamps.emplaceBack().name = QFile::decodeName(entry->d_name);
    }

    // The disk answers for one entry at a time, which for a folder of years of games adds up to most of a second:
    // a few threads ask at once. An entry that is gone meanwhile is left out.
    const int handle = dirfd(listing);
    // Taken once, before the threads start: they write to separate elements of a plain array and
    // never touch the list itself.
    FileStamp *const entries = stamps.data();
    std::atomic_bool isGone = false;
    const auto look = [&](qsizetype first, qsizetype end) {
        for (qsizetype index = first; index < end; ++index) {
            FileStamp &stamp = entries[index];
            struct stat status;
            // The name is resolved against the open folder, so the listing must stay open until
            // all threads are done.
            if (fstatat(handle, QFile::encodeName(stamp.name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
                // stampFrom() leaves the name empty, so it is saved across the assignment.
                QString name = std::move(stamp.name);
                stamp = stampFrom(status);
                stamp.name = std::move(name);
            } else {
                stamp.name.clear();
                isGone = true;
            }
        }
    };
    const qsizetype threads = stamps.size() < entriesForThreads ? 1 : askingThreads;
    // The extra one makes the shares cover the remainder. 2000 entries give shares of 251: the
    // caller takes 0 to 250, and the seventh helper the last 243. With one thread the share
    // exceeds the size, and no helper starts.
    const qsizetype share = stamps.size() / threads + 1;
    {
        // The end of this block joins the helpers, before the folder is closed and the list
        // changed.
        std::vector<std::jthread> helpers;
        for (qsizetype first = share; first < stamps.size(); first += share)
            helpers.emplace_back(look, first, std::min(first + share, stamps.size()));
        look(0, std::min(share, stamps.size()));
    }
    closedir(listing);
    if (isGone)
        stamps.removeIf([](const FileStamp &stamp) { return stamp.name.isEmpty(); });
    return stamps;
}

std::optional<FileStamp> Files::stampOf(const QString &path)
{
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    // The name stays empty; the caller already has the path.
    return stampFrom(status);
}
