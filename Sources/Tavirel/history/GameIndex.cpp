/*
 * Stores game summaries in one binary file and reads them back: signature, format version, games
 * folder, opponents' names, entries, and last a checksum of all that. write() builds it through
 * Output and read() takes it apart through Input, both in parts of about a mebibyte with a running
 * hash. Nothing in the file describes its fields, so writeEntry() and readEntry() must agree on
 * their order and widths.
 */
#include "history/GameIndex.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

// Written little-endian, so the file itself begins with the bytes 58 49 47 54.
constexpr quint32 signature = 0x54474958; // "TGIX"
constexpr auto checksumKind = QCryptographicHash::Sha1;

// Far more than the summaries of a lifetime of games take, which is some twenty megabytes.
constexpr qint64 largestIndex = qint64(512) << 20;
// What is read or written at a time.
constexpr qsizetype partSize = qsizetype(1) << 20;

// What a game's entry says of itself in one byte.
enum Flag : quint8 { named = 1, hasAccuracy = 2, myWhite = 4, hasCompleteEvals = 8 };

/// Numbers little-endian, texts as UTF-8 after their length.
class Output
{
public:
    explicit Output(QByteArray &bytes) : m_bytes(bytes) {}

    // Takes as many bytes as the type has, so changing the type of a stored field changes the
    // format.
    template <typename Number>
    void number(Number value)
    {
        const Number stored = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
    }

    // The length counts UTF-8 bytes, not characters: "é" is stored as the number 2 and two bytes,
    // six in all.
    void text(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        number(quint32(utf8.size()));
        m_bytes.append(utf8);
    }

    void id(const QUuid &id)
    {
        number(id.data1);
        number(id.data2);
        number(id.data3);
        m_bytes.append(reinterpret_cast<const char *>(id.data4), sizeof id.data4);
    }

private:
    QByteArray &m_bytes;
};

/// The body of the index, everything before its checksum, read a part at a time and summed up on the way.
class Input
{
public:
    // The size leaves out the checksum, and the file must stand at its beginning.
    Input(QIODevice &file, qint64 size) : m_file(file), m_size(size), m_hash(checksumKind) {}

    bool bytes(void *into, qsizetype count)
    {
        if (!ensure(count))
            return false;
        std::memcpy(into, m_buffer.constData() + m_at, size_t(count));
        m_at += count;
        return true;
    }

    template <typename Number>
    bool number(Number &value)
    {
        Number stored;
        if (!bytes(&stored, sizeof stored))
            return false;
        value = qFromLittleEndian(stored);
        return true;
    }

    // The length is checked against what is left before any text is made of it.
    bool text(QString &text)
    {
        quint32 size = 0;
        if (!number(size) || !ensure(size))
            return false;
        text = QString::fromUtf8(m_buffer.constData() + m_at, qsizetype(size));
        m_at += size;
        return true;
    }

    bool id(QUuid &id)
    {
        return number(id.data1) && number(id.data2) && number(id.data3) && bytes(id.data4, sizeof id.data4);
    }

    /// Whether that many more bytes are left, which they are not in an index that claims more than it holds.
    bool hasRoomFor(quint64 bytes) const { return bytes <= quint64(m_size - m_read) + quint64(m_buffer.size() - m_at); }

    bool isAtEnd() const { return m_read == m_size && m_at == m_buffer.size(); }

    QByteArray checksum() const { return m_hash.result(); }

private:
    // Makes the next `count` bytes lie in one piece in the buffer, or returns false if the body
    // has fewer left. With 10 bytes unused in the buffer and 5 MiB unread, asking for 16 keeps the
    // 10 and reads another 1 MiB behind them.
    bool ensure(qsizetype count)
    {
        if (m_buffer.size() - m_at >= count)
            return true;
        // Checked before the buffer grows, so that a damaged length cannot ask for gigabytes.
        if (count > m_size - m_read + (m_buffer.size() - m_at))
            return false;
        m_buffer.remove(0, m_at);
        m_at = 0;
        const qsizetype kept = m_buffer.size();
        // Never more than the rest of the body, so that the file stands right at the checksum once
        // the body has been read.
        const qsizetype more = qsizetype(std::min<qint64>(std::max(partSize, count - kept), m_size - m_read));
        m_buffer.resize(kept + more);
        if (m_file.read(m_buffer.data() + kept, more) != more)
            return false;
        // Only the new bytes, since those kept were summed up when they were read.
        m_hash.addData(QByteArrayView(m_buffer.constData() + kept, more));
        m_read += more;
        return true;
    }

    QIODevice &m_file;
    qint64 m_size;
    qint64 m_read = 0;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    QCryptographicHash m_hash;
};

// Every field of a summary is named here, so that one more does not compile until it is kept, and with it the
// version raised.
void writeEntry(Output &out, const GameSummary &game, const FileStamp &stamp, const QHash<QString, quint32> &places)
{
    const auto &[id, date, opponent, accuracy, plies, inaccuracies, mistakes, blunders, kind, outcome, isWhite,
                 isComplete] = game;
    // For a named file, a known accuracy and the white side, but incomplete evaluations, this is 1
    // + 2 + 4 = 7.
    const quint8 flags = (stamp.name.isEmpty() ? 0 : named) | (accuracy ? hasAccuracy : 0) | (isWhite ? myWhite : 0)
                         | (isComplete ? hasCompleteEvals : 0);
    // The flags come first because they tell the reader whether a name and an accuracy follow.
    out.number(flags);
    out.number(quint8(stamp.type));
    out.number(quint8(kind));
    out.number(quint8(outcome));
    out.id(id);
    if (!stamp.name.isEmpty())
        out.text(stamp.name);
    out.number(stamp.size);
    out.number(stamp.modified);
    out.number(stamp.changed);
    out.number(stamp.inode);
    out.number(qint64(date.toMSecsSinceEpoch()));
    out.number(places.value(opponent));
    if (accuracy)
        out.number(*accuracy);
    out.number(plies);
    out.number(inaccuracies);
    out.number(mistakes);
    out.number(blunders);
}

bool readEntry(Input &in, GameIndex::Entry &entry, const QList<QString> &names)
{
    auto &[stamp, game] = entry;
    auto &[id, date, opponent, accuracy, plies, inaccuracies, mistakes, blunders, kind, outcome, isWhite, isComplete] =
        game;
    quint8 flags = 0, type = 0, kindValue = 0, outcomeValue = 0;
    qint64 milliseconds = 0;
    quint32 place = 0;
    if (!in.number(flags) || !in.number(type) || !in.number(kindValue) || !in.number(outcomeValue) || !in.id(id))
        return false;
    if ((flags & named) && !in.text(stamp.name))
        return false;
    // The place is checked here because it is used as an index into the names below.
    if (!in.number(stamp.size) || !in.number(stamp.modified) || !in.number(stamp.changed) || !in.number(stamp.inode)
        || !in.number(milliseconds) || !in.number(place) || place >= quint32(names.size()))
        return false;
    double accuracyValue = 0;
    if ((flags & hasAccuracy) && !in.number(accuracyValue))
        return false;
    if (!in.number(plies) || !in.number(inaccuracies) || !in.number(mistakes) || !in.number(blunders))
        return false;
    // A larger value than the enumerator named here becomes that enumerator, as with kind and
    // outcome below. One added behind it would be read back wrongly until the bound is moved.
    stamp.type = FileStamp::Type(std::min(type, quint8(FileStamp::Type::other)));
    // The moment is kept, but not the time zone the date had when it was written.
    date = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    opponent = names[place];
    accuracy = flags & hasAccuracy ? std::optional(accuracyValue) : std::nullopt;
    kind = GameRecord::Kind(std::min(kindValue, quint8(GameRecord::Kind::lichess)));
    outcome = GameRecord::Outcome(std::min(outcomeValue, quint8(GameRecord::Outcome::unfinished)));
    isWhite = flags & myWhite;
    isComplete = flags & hasCompleteEvals;
    return true;
}

} // namespace

QString GameIndex::fileFor(const QString &cacheFolder, const QString &gamesFolder)
{
    // Each games folder gets an index of its own, named by the first 16 hex digits of its path's
    // hash. The index also holds the full path, which read() compares.
    const QByteArray key = QCryptographicHash::hash(gamesFolder.toUtf8(), checksumKind).toHex().left(16);
    return Folders::ownFolderIn(cacheFolder) + "/games-" + QString::fromLatin1(key) + ".index";
}

// Entries are handed over before the checksum has been compared, so a caller must discard all it
// has taken if the result is false.
bool GameIndex::read(const QString &indexFile, const QString &gamesFolder, const std::function<void(Entry &&)> &take)
{
    const auto file = Files::open(indexFile, largestIndex);
    const qsizetype checksumSize = QCryptographicHash::hashLength(checksumKind);
    if (!file || (*file)->size() < checksumSize)
        return false;
    Input in(**file, (*file)->size() - checksumSize);

    // The opponents' names come first, each once, since thousands of games are played against the same few. A game
    // refers to its opponent by the name's place among them, and the games against one share the text.
    quint32 readSignature = 0, readVersion = 0, nameCount = 0;
    QString folder;
    // Each name takes at least the four bytes of its length, so a count of 1000 needs 4000 more
    // bytes. Checking that first keeps a false count from allocating a huge list.
    if (!in.number(readSignature) || readSignature != signature || !in.number(readVersion)
        || readVersion != GameIndex::formatVersion || !in.text(folder) || folder != gamesFolder || !in.number(nameCount)
        || !in.hasRoomFor(quint64(nameCount) * sizeof(quint32)))
        return false;
    QList<QString> names(nameCount);
    for (QString &name : names) {
        if (!in.text(name))
            return false;
    }
    // An entry takes more than one byte, so this check is only a rough one; readEntry() fails
    // where the bytes run out.
    quint64 count = 0;
    if (!in.number(count) || !in.hasRoomFor(count))
        return false;
    for (quint64 index = 0; index < count; ++index) {
        Entry entry;
        if (!readEntry(in, entry, names))
            return false;
        take(std::move(entry));
    }
    const QByteArray checksum = (*file)->read(checksumSize);
    // Bytes left over after the last entry fail too, and only at the end does the running hash
    // cover the whole body.
    return in.isAtEnd() && checksum == in.checksum();
}

Result<void> GameIndex::write(const QString &indexFile, const QString &gamesFolder, const QList<GameSummary> &games,
                              const std::function<FileStamp(qsizetype)> &stampOf)
{
    // Places follow first appearance: opponents A, B, A give the names A, B and the places 0, 1,
    // 0.
    QHash<QString, quint32> places;
    QList<QString> names;
    for (const GameSummary &game : games) {
        if (!places.contains(game.opponent)) {
            places.insert(game.opponent, quint32(names.size()));
            names << game.opponent;
        }
    }

    QCryptographicHash checksum(checksumKind);
    qsizetype next = -1; // the header first
    return Files::writeInParts(indexFile, [&]() -> QByteArray {
        // An empty part marks the end. Without games, the first call writes the header and the
        // checksum and leaves `next` at 1; the second finds 1 > 0 and returns nothing.
        if (next > games.size())
            return {};
        QByteArray part;
        part.reserve(partSize + 4096);
        Output out(part);
        if (next < 0) {
            out.number(signature);
            out.number(GameIndex::formatVersion);
            out.text(gamesFolder);
            out.number(quint32(names.size()));
            for (const QString &name : std::as_const(names))
                out.text(name);
            out.number(quint64(games.size()));
            next = 0;
        }
        // The size is checked between entries, so a part may exceed it by the last one, for which
        // the reserve above leaves room.
        for (; next < games.size() && part.size() < partSize; ++next)
            writeEntry(out, games[next], stampOf(next), places);
        // Summed up before the checksum is appended, which must not count itself.
        checksum.addData(part);
        if (next == games.size()) {
            part.append(checksum.result());
            ++next;
        }
        return part;
    });
}
