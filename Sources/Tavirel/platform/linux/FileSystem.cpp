// The operating system's side of Files: reads that never wait, and replacements that hold up under a power cut.

#include "platform/Files.h"
#include "platform/SystemLog.h"
#include "platform/Tr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int temporaryLetters = 6;

/// The cause in the user's words, for the failures that a user can do something about.
QString causeOf(int number)
{
    switch (number) {
    case ENOSPC:
    case EDQUOT:
        return Tr::tr("Kein freier Speicherplatz");
    case EACCES:
    case EPERM:
        return Tr::tr("Keine Berechtigung");
    case EROFS:
        return Tr::tr("Der Datenträger ist schreibgeschützt");
    case EIO:
        return Tr::tr("Fehler beim Zugriff auf den Datenträger");
    default:
        return qt_error_string(number);
    }
}

Error systemError(const QString &path, int number = errno)
{
    return Error{causeOf(number) + " (" + QDir::toNativeSeparators(path) + ")"};
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

/// Closes the descriptor whatever way its scope is left.
class Descriptor
{
public:
    explicit Descriptor(int handle) : m_handle(handle) {}
    ~Descriptor()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }
    Descriptor(Descriptor &&other) noexcept : m_handle(other.release()) {}
    Q_DISABLE_COPY(Descriptor)
    Descriptor &operator=(Descriptor &&) = delete;

    int get() const { return m_handle; }
    bool isOpen() const { return m_handle >= 0; }
    int release() { return std::exchange(m_handle, -1); }

private:
    int m_handle;
};

Result<void> writeAll(int handle, const QByteArray &contents, const QString &path)
{
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t written = ::write(handle, contents.constData() + done, size_t(contents.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return systemError(path, written < 0 ? errno : ENOSPC);
        done += written;
    }
    return {};
}

/// Beside the file, under a name that `Files::leftoverOf` knows, so that a write cut off here is cleared up later.
std::pair<QString, int> createTemporaryBeside(const QString &path)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (;;) {
        QString name = path + '.';
        for (int index = 0; index < temporaryLetters; ++index)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        const int handle = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0 || errno != EEXIST)
            return {name, handle};
    }
}

Result<void> syncFolder(const QString &folder)
{
    const Descriptor handle(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.isOpen() || ::fsync(handle.get()) != 0)
        return systemError(folder);
    return {};
}

/// The permissions of the file that is replaced, so that a file the user has made private stays so.
void keepPermissions(int handle, const QString &path)
{
    struct stat status;
    if (::lstat(encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(handle, status.st_mode & 07777);
}

/// A regular file of at most `largest` bytes, opened without waiting, so that a pipe in the file's place cannot hold
/// up the start; its size as it claims it in `size`.
Result<Descriptor> openToRead(const QString &path, qint64 largest, qint64 &size)
{
    Descriptor handle(::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!handle.isOpen() || ::fstat(handle.get(), &status) != 0)
        return systemError(path);
    if (!S_ISREG(status.st_mode))
        return Error{Tr::tr("%1 ist keine gewöhnliche Datei").arg(QDir::toNativeSeparators(path))};
    if (status.st_size > largest)
        return Error{Tr::tr("%1 ist zu groß").arg(QDir::toNativeSeparators(path))};
    size = status.st_size;
    return handle;
}

} // namespace

Result<std::unique_ptr<QFile>> Files::open(const QString &path, qint64 largest)
{
    qint64 size = 0;
    Result<Descriptor> handle = openToRead(path, largest, size);
    if (!handle)
        return handle.error();
    auto file = std::make_unique<QFile>(path);
    if (!file->open((*handle).release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Error{file->errorString()};
    return file;
}

Result<QByteArray> Files::read(const QString &path, qint64 largest)
{
    qint64 size = 0;
    const Result<Descriptor> handle = openToRead(path, largest, size);
    if (!handle)
        return handle.error();

    // Never more than the limit, whatever the file claims.
    QByteArray contents(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t count = ::read(handle->get(), contents.data() + done, size_t(contents.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return systemError(path);
        if (count == 0)
            break;
        done += count;
        if (done > largest)
            return Error{Tr::tr("%1 ist zu groß").arg(QDir::toNativeSeparators(path))};
        if (done == contents.size())
            contents.resize(std::min<qint64>(contents.size() * 2, largest + 1));
    }
    contents.truncate(done);
    return contents;
}

bool Files::exists(const QString &path)
{
    struct stat status;
    return ::lstat(encoded(path).constData(), &status) == 0;
}

Result<void> Files::write(const QString &path, const QByteArray &contents)
{
    return writeInParts(path, [part = contents, isGiven = false]() mutable {
        return std::exchange(isGiven, true) ? QByteArray() : std::exchange(part, {});
    });
}

Result<void> Files::writeInParts(const QString &path, const std::function<QByteArray()> &nextPart)
{
    const QString folder = QFileInfo(path).path();
    QDir().mkpath(folder);
    const auto [temporary, handle] = createTemporaryBeside(path);
    if (handle < 0)
        return systemError(path);
    const Descriptor file(handle);
    keepPermissions(handle, path);

    // The contents must be on the disk before the name points to them, or a power cut leaves an empty file. The
    // rename replaces a link in the file's place rather than the file it leads to.
    Result<void> written;
    for (QByteArray part = nextPart(); written && !part.isEmpty(); part = nextPart())
        written = writeAll(handle, part, path);
    if (written && ::fdatasync(handle) != 0)
        written = systemError(path);
    if (written && ::rename(encoded(temporary).constData(), encoded(path).constData()) != 0)
        written = systemError(path);
    if (!written) {
        ::unlink(encoded(temporary).constData());
        return written;
    }
    return syncFolder(folder);
}

Result<void> Files::remove(const QString &path)
{
    if (::unlink(encoded(path).constData()) != 0 && errno != ENOENT)
        return systemError(path);
    return {};
}

Result<QString> Files::setAside(const QString &path, const QString &why)
{
    QString aside = path + ".unreadable";
    for (int number = 2; exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    if (::rename(encoded(path).constData(), encoded(aside).constData()) != 0)
        return systemError(path);
    systemLog(QString("Unlesbare Datei aufbewahrt als %1: %2").arg(aside, why));
    return aside;
}
