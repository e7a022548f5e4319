/*
 * Loads all progress from one JSON file when constructed, and writes all of it back after each
 * change. The readers and the toJson functions are counterparts and must agree on every key. Two
 * errors steer the saving: m_readError marks a file that has to be moved away before the first
 * write, and m_saveFailure marks changes that so far exist only in memory.
 */
#include "courses/CourseProgressStore.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/JsonReader.h"
#include "platform/SystemLog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using AllProgress = QMap<QString, CourseProgress>;

// Years of daily lessons in every course take less than a megabyte.
constexpr qint64 largestFile = qint64(16) << 20;

CourseProgress::LineState readLineState(const JsonReader &json)
{
    return {
        .shown = json["shown"].boolean(),
        .learned = json["learned"].boolean(),
        .box = json["box"].integer(),
        .due = json["due"].optional(&JsonReader::date),
        .reps = json["reps"].integer(),
        .lastOK = json["lastOK"].optional(&JsonReader::boolean),
    };
}

CourseProgress readProgress(const JsonReader &json)
{
    const QList<int> introSeen = json["introSeen"].list(&JsonReader::integer);
    // The set drops repeated indexes and orders them: [2, 0, 2] becomes {0, 2}.
    return {
        .introSeen = std::set(introSeen.begin(), introSeen.end()),
        .lines = json["lines"].map(readLineState),
        .games = json["games"].integer(),
    };
}

AllProgress readAllProgress(const JsonReader &json)
{
    return json.map(readProgress);
}

QJsonObject toJson(const CourseProgress::LineState &line)
{
    QJsonObject json{{"shown", line.shown}, {"learned", line.learned}, {"box", line.box}, {"reps", line.reps}};
    // UTC makes the text independent of the local time zone. ISODate carries no milliseconds, so a
    // due date comes back cut to the whole second. Without a date the key is left out, which
    // readLineState takes as none.
    if (line.due)
        json["due"] = line.due->toUTC().toString(Qt::ISODate);
    if (line.lastOK)
        json["lastOK"] = *line.lastOK;
    return json;
}

QJsonObject toJson(const CourseProgress &progress)
{
    QJsonArray introSeen;
    for (const int index : progress.introSeen)
        introSeen.append(index);
    QJsonObject lines;
    for (const auto &[id, line] : progress.lines.asKeyValueRange())
        lines[id] = toJson(line);
    return {{"introSeen", introSeen}, {"lines", lines}, {"games", progress.games}};
}

} // namespace

CourseProgressStore::CourseProgressStore(QString path) : m_path(std::move(path))
{
    Files::removeLeftovers(m_path, QDateTime::currentDateTime());
    const Result<QByteArray> contents = Files::read(m_path, largestFile);
    // What cannot be read at all, such as a pipe or a link to a device, is out of the way at once.
    if (!contents && Files::exists(m_path))
        std::ignore = Files::setAside(m_path, contents.error().message);
    if (!contents)
        return;
    // Decoding succeeds or fails for the file as a whole. After a failure m_progress stays empty
    // and the file stays where it is until save() moves it.
    if (Result<AllProgress> stored = JsonReader::decode(*contents, readAllProgress))
        m_progress = std::move(*stored);
    else
        m_readError = stored.error();
}

QString CourseProgressStore::defaultPath()
{
    return Folders::ownData() + "/courses.json";
}

CourseProgressStore::~CourseProgressStore()
{
    // Calls save() and not store(), so no signal is sent from a half-destroyed object.
    if (m_saveFailure)
        std::ignore = save();
}

void CourseProgressStore::update(const QString &courseID, const std::function<void(CourseProgress &)> &change)
{
    // The entry is created if the course is new. The change holds in memory even if the write then
    // fails, and the next save takes it along.
    change(m_progress[courseID]);
    store();
    emit changed();
}

void CourseProgressStore::saveAgain()
{
    if (m_saveFailure)
        store();
}

void CourseProgressStore::store()
{
    const Result<void> saved = save();
    if (!saved)
        systemLog("Lernstand konnte nicht gespeichert werden: " + saved.error().message);
    const std::optional<Error> failure = saved ? std::nullopt : std::optional(saved.error());
    // Listeners hear only of a different outcome: a first failure is announced, the same error
    // again is not, and the success that ends it is.
    if (std::exchange(m_saveFailure, failure) != failure)
        emit changed();
}

Result<void> CourseProgressStore::save()
{
    // Must come before the write. If the old file cannot be moved, the save ends here and leaves
    // it untouched.
    if (Result<void> cleared = setUnreadableFileAside(); !cleared)
        return cleared;

    QJsonObject json;
    for (const auto &[id, progress] : std::as_const(m_progress).asKeyValueRange())
        json[id] = toJson(progress);
    return Files::write(m_path, QJsonDocument(json).toJson());
}

Result<void> CourseProgressStore::setUnreadableFileAside()
{
    if (m_readError && Files::exists(m_path)) {
        if (Result<QString> aside = Files::setAside(m_path, m_readError->message); !aside)
            return aside.error();
    }
    // Reached only once the way is clear. If the error stayed, the next save would set aside the
    // good file that this one writes.
    m_readError.reset();
    return {};
}
