#include "platform/AppLanguage.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Observable.h"
#include "platform/OutsideText.h"
#include "platform/SystemScheduler.h"
#include "platform/Tr.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDir>

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(Scheduler, RunsOnlyWorkWhoseTaskIsKept)
{
    SystemScheduler scheduler;
    QStringList ran;
    const auto note = [&ran](const QString &name) { return [&ran, name] { ran << name; }; };

    (void)scheduler.after(0ms, note("dropped"));
    Task slot = scheduler.after(0ms, note("replaced"));
    slot = scheduler.after(0ms, [&] {
        ran << "first";
        slot = scheduler.after(5ms, note("rearmed from its own callback"));
    });
    EXPECT_TRUE(ran.isEmpty());

    ASSERT_TRUE(waitUntil([&] { return !slot.isPending(); }));
    EXPECT_THAT(ran, ElementsAre("first", "rearmed from its own callback"));
}

TEST(Task, CancelsOnlyWorkThatIsStillPending)
{
    int calls = 0;
    int cancellations = 0;
    for (const bool finishesFirst : {true, false}) {
        const Completion<> done([&] { ++calls; });
        Task task = done.task([&] { ++cancellations; });
        if (finishesFirst)
            done();
        task.cancel();
        done();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancellations, 1);
}

TEST(Observable, ChangesOfOneTurnGiveOneRefresh)
{
    Observable first;
    Observable second;
    Property<int> number(&first);
    QObject view;
    QList<int> seen;
    observe(&view, {&first, &second}, [&] { seen << number(); });

    number.set(1);
    number.set(2);
    emit second.changed();
    ASSERT_TRUE(waitUntil([&] { return seen.size() > 1; }));
    number.set(2);
    QCoreApplication::processEvents();
    EXPECT_THAT(seen, ElementsAre(0, 2));
}

TEST(AppLanguage, TakesTheFirstLanguageItSpeaks)
{
    AppLanguage::select({"fr-FR", "en-GB", "de-DE"});
    EXPECT_EQ(Tr::tr("Kurze Rochade"), "Castles kingside");
    EXPECT_EQ(AppLanguage::voice(), "en-US");

    AppLanguage::select({"fr-FR"});
    EXPECT_EQ(Tr::tr("Kurze Rochade"), "Kurze Rochade");
    EXPECT_EQ(AppLanguage::voice(), "de-DE");
}

TEST(Files, AWriteThatDoesNotFitLeavesTheOldFileWhole)
{
    const QDir folder(Folders::applicationSupport() + "/new/folder");
    const QString path = folder.filePath("file");
    ASSERT_TRUE(Files::write(path, "old"));

    {
        const FullDisk fullDisk;
        EXPECT_FALSE(Files::write(path, QByteArray(200, 'x')));
    }
    EXPECT_EQ(*Files::read(path), "old");
    EXPECT_THAT(folder.entryList(QDir::Files), ElementsAre("file"));
}

TEST(Files, OnlyWhatACutOffReplacementLeftBesideTheFileIsRemoved)
{
    QDir folder(Folders::applicationSupport() + "/leftovers");
    const QString path = folder.filePath("courses.json");
    const QStringList kept{"courses.json",        "courses.json.unreadable",  "courses.json.lock",
                           "courses.json.backup", "courses.json.BACKUP",      "courses.json.Abc",
                           "other.json.AbcDef",   "courses.json.AbcDef.json", "courses.jsonxAbcDef"};
    const QStringList leftovers{"courses.json.AbcDef", "courses.json.hffIRq"};
    for (const QString &name : kept + leftovers)
        ASSERT_TRUE(Files::write(folder.filePath(name), "x"));
    ASSERT_TRUE(folder.mkdir("courses.json.FolDer"));

    const SystemLogSpy log;
    Files::removeLeftovers(path);
    EXPECT_THAT(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                UnorderedElementsAreArray(kept + QStringList{"courses.json.FolDer"}));
    EXPECT_EQ(log.lines.size(), leftovers.size());
    folder.removeRecursively();
}

TEST(OutsideText, IsCutToTheLimitWithAnEllipsisAndNeverWithinACharacter)
{
    const QString king = QString::fromUtf8("\xF0\x9F\xA8\x80"); // beyond the basic plane: two UTF-16 units
    const std::tuple<QString, qsizetype, QString> cases[] = {
        {"Otto", 4, "Otto"},
        {"Ottokar", 4, "Ott…"},
        {"", 4, ""},
        {"ab" + king + "cd", 4, "ab…"},
        {"ab" + king + "cd", 5, "ab" + king + "…"},
    };
    for (const auto &[text, limit, shown] : cases)
        EXPECT_EQ(OutsideText::shown(text, limit), shown) << text.toStdString() << " " << limit;
    EXPECT_EQ(OutsideText::shown(QString(1 << 20, u'W')).size(), OutsideText::nameLength);
}
