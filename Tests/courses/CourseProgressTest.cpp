/*
 * Checks how learning progress is scheduled, and how it survives being written to disk and read
 * back. The first tests work on CourseProgress alone, with a fixed time passed in; the others run
 * a CourseProgressStore on a file in a temporary folder. There a change goes through update(),
 * which writes the file, and a second store on the same path shows what really reached the disk.
 * Damaged files, a full disk and a locked folder are judged by the file, the log and
 * saveFailure().
 */
#include "courses/CourseProgressStore.h"
#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QDateTime now(QDate(2025, 3, 1), QTime(18, 30), Qt::UTC);

// The due time carries an offset: 19:30 at +01:00 is 18:30 UTC, the same moment as now. The
// repeated 2, the extra "note" and the null date must be gone once the store has written the file
// back.
const QByteArray storedFile = R"({"italian": {"introSeen": [2, 0, 2], "games": 3, "note": "x", "lines": {
    "main": {"shown": true, "learned": true, "box": 2, "due": "2025-03-01T19:30:00+01:00", "reps": 1, "lastOK": true},
    "side": {"shown": true, "learned": false, "box": 0, "due": null, "reps": 0}}}})";

struct ProgressFile : testing::Test
{
    static void showMainLine(CourseProgressStore &store)
    {
        store.update("caro", [](CourseProgress &progress) { progress.markShown("main"); });
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("Tavirel/courses.json");
    SystemLogSpy log;
};

} // namespace

TEST(CourseProgress, AReviewMovesALineBetweenTheBoxes)
{
    // A right answer moves a line up one box but not past 5, so counting up from INT_MAX must not
    // overflow. A box below zero ends at 0, due at once. A wrong answer sends box 3 back to 1,
    // also due at once.
    const struct
    {
        int box;
        bool ok;
        int newBox;
        int days;
    } reviews[] = {{0, true, 1, 1},        {4, true, 5, 30}, {5, true, 5, 30},
                   {INT_MAX, true, 5, 30}, {-7, true, 0, 0}, {3, false, 1, 0}};

    for (const auto &[box, ok, newBox, days] : reviews) {
        CourseProgress progress;
        progress.lines["a"].box = box;
        progress.record("a", ok, now);
        const CourseProgress::LineState expected{.box = newBox, .due = now.addDays(days), .reps = 1, .lastOK = ok};
        EXPECT_EQ(progress.lines["a"], expected) << "from box " << box;
    }
}

TEST(CourseProgress, LearningALineAgainKeepsItsSchedule)
{
    CourseProgress progress;
    // Learning a new line gives box 1 and a date one day ahead. This one is learned already, so
    // box 4 and its date in ten days have to stay.
    progress.lines["a"] = {.learned = true, .box = 4, .due = now.addDays(10)};
    const CourseProgress before = progress;
    progress.markLearned("a", now);
    EXPECT_EQ(progress, before);
}

TEST(CourseProgress, OnlyLearnedLinesThatTheCourseStillHasAreCounted)
{
    const Course course{
        .lines = {{.id = "now"}, {.id = "later"}, {.id = "undated"}, {.id = "unlearned"}, {.id = "new"}}};
    // Due exactly now counts as due, one second later does not, and a learned line without a date
    // is counted but not asked for. The course has no line "dropped", so the count is 3: now,
    // later and undated.
    const CourseProgress progress{.lines = {{"now", {.learned = true, .due = now}},
                                            {"later", {.learned = true, .due = now.addSecs(1)}},
                                            {"undated", {.learned = true}},
                                            {"unlearned", {.due = now}},
                                            {"dropped", {.learned = true, .due = now}}}};
    EXPECT_EQ(progress.learnedCount(course), 3);
    EXPECT_THAT(progress.dueLines(course, now), ElementsAre("now"));
}

TEST_F(ProgressFile, IsReadAndWrittenBackInItsPlainForm)
{
    ASSERT_TRUE(Files::write(path, storedFile));
    CourseProgressStore store(path);
    EXPECT_EQ(store.get("italian").lines["main"].due, now);

    store.update("caro", [](CourseProgress &progress) { progress.markLearned("a", now.addMSecs(250)); });
    EXPECT_EQ(QJsonDocument::fromJson(*Files::read(path)).toJson(QJsonDocument::Compact),
              R"({"caro":{"games":0,"introSeen":[],"lines":{)"
              R"("a":{"box":1,"due":"2025-03-02T18:30:00Z","learned":true,"reps":0,"shown":false}}},)"
              R"("italian":{"games":3,"introSeen":[0,2],"lines":{)"
              R"("main":{"box":2,"due":"2025-03-01T18:30:00Z","lastOK":true,"learned":true,"reps":1,"shown":true},)"
              R"("side":{"box":0,"learned":false,"reps":0,"shown":true}}}})");
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(ProgressFile, ThatCannotBeReadIsSetAsideBeforeTheFirstWrite)
{
    // JSON cut short, a fraction of a second in a date, a box that is no whole number, and a list
    // where an object belongs. A single bad value condemns the whole file, not just its entry.
    const std::pair<QString, QByteArray> broken[] = {
        {".unreadable", storedFile.left(80)},
        {".unreadable-2", QByteArray(storedFile).replace(":00+01:00", ":00.5Z")},
        {".unreadable-3", QByteArray(storedFile).replace(R"("box": 2)", R"("box": 2.5)")},
        {".unreadable-4", "[]"},
    };
    for (const auto &[suffix, contents] : broken) {
        ASSERT_TRUE(Files::write(path, contents));
        CourseProgressStore store(path);
        EXPECT_EQ(store.get("italian"), CourseProgress());
        EXPECT_EQ(*Files::read(path), contents);
        EXPECT_THAT(log.lines, IsEmpty());

        // Two updates but one log line: by the second, the path holds a file that the store wrote
        // itself. takeFirst() then empties the log for the next round.
        showMainLine(store);
        showMainLine(store);
        EXPECT_TRUE(CourseProgressStore(path).get("caro").lines["main"].shown);
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.takeFirst().contains(path + suffix + ':'));
    }
    for (const auto &[suffix, contents] : broken)
        EXPECT_EQ(*Files::read(path + suffix), contents);
}

TEST_F(ProgressFile, ThatIsNoFileToReadIsSetAsideAtOnce)
{
    QDir().mkpath(QFileInfo(path).path());
    // Reading /dev/zero would never end, so the store has to notice that it is no regular file
    // before reading it. The pipe occupies the first name for the copy, which leaves
    // ".unreadable-2"; opening the pipe to look inside could block.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    ASSERT_EQ(mkfifo(QFile::encodeName(path + ".unreadable").constData(), 0600), 0);
    CourseProgressStore store(path);
    EXPECT_EQ(store.get("italian"), CourseProgress());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().startsWith("Tavirel: Unlesbare Datei aufbewahrt als " + path + ".unreadable-2:"));

    showMainLine(store);
    EXPECT_TRUE(CourseProgressStore(path).get("caro").lines["main"].shown);
    EXPECT_TRUE(QFileInfo(path + ".unreadable-2").isSymLink());
}

TEST_F(ProgressFile, OutlastsAFailedWriteWhichTheNextOneMakesUpFor)
{
    ASSERT_TRUE(Files::write(path, storedFile));
    CourseProgressStore store(path);
    {
        const FullDisk fullDisk;
        showMainLine(store);
    }
    EXPECT_TRUE(store.get("caro").lines["main"].shown);
    EXPECT_EQ(*Files::read(path), storedFile);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().startsWith("Tavirel: Lernstand konnte nicht gespeichert werden: "));

    ASSERT_TRUE(store.saveFailure());
    EXPECT_TRUE(log.lines.first().endsWith(store.saveFailure()->message));

    // The change is empty and concerns another course, yet the write carries the whole store, so
    // the line that failed to be saved for "caro" goes with it.
    store.update("italian", [](CourseProgress &) {});
    EXPECT_TRUE(CourseProgressStore(path).get("caro").lines["main"].shown);
    EXPECT_FALSE(store.saveFailure());
}

TEST_F(ProgressFile, ThatCouldNotBeWrittenIsWrittenAtTheEnd)
{
    {
        CourseProgressStore store(path);
        // Declared after the store and so destroyed before it: the disk has room again when the
        // store's destructor makes its last attempt to write.
        const FullDisk fullDisk;
        showMainLine(store);
        store.saveAgain();
        EXPECT_TRUE(store.saveFailure());
        EXPECT_FALSE(Files::exists(path));
    }
    EXPECT_TRUE(CourseProgressStore(path).get("caro").lines["main"].shown);
}

TEST_F(ProgressFile, OnAReadOnlyDiskEveryFailedWriteIsLogged)
{
    ASSERT_TRUE(Files::write(path, storedFile));
    CourseProgressStore store(path);
    const ReadOnlyFolder readOnly(QFileInfo(path).path());
    ASSERT_TRUE(readOnly.holds());
    showMainLine(store);
    showMainLine(store);
    EXPECT_TRUE(store.get("caro").lines["main"].shown);
    EXPECT_EQ(log.lines.size(), 2);
}

TEST_F(ProgressFile, WhatACutOffWriteLeftBesideItIsRemovedAtTheStart)
{
    ASSERT_TRUE(Files::write(path, storedFile));
    // The leftover is made to look old, so the test says nothing of a fresh one. Creating the
    // store and reading from it must be enough to remove it, without an update.
    ASSERT_TRUE(Files::write(path + ".aQbRcS", storedFile.left(40)) && backdate(path + ".aQbRcS"));
    const CourseProgressStore store(path);
    EXPECT_EQ(store.get("italian").games, 3);
    EXPECT_FALSE(QFile::exists(path + ".aQbRcS"));
}
