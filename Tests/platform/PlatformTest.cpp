/*
 * Tests the platform helpers one after the other: delayed work and its tasks, observed values,
 * translation, files, memory and the trimming of outside text. They work on the real event loop,
 * file system and memory mappings, so effects that come later are awaited with waitUntil(). The
 * file tests each use a folder of their own below applicationSupport(), and the language tests
 * select the language they need before they compare texts.
 */
#include "platform/AppLanguage.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/Observable.h"
#include "platform/OutsideText.h"
#include "platform/SystemScheduler.h"
#include "platform/Tr.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDir>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

TEST(Scheduler, RunsOnlyWorkWhoseTaskIsKept)
{
    SystemScheduler scheduler;
    QStringList ran;
    // The outer call takes the name and returns the callback, which holds a copy, since it runs
    // long after this call.
    const auto note = [&ran](const QString &name) { return [&ran, name] { ran << name; }; };

    (void)scheduler.after(0ms, note("dropped"));
    Task slot = scheduler.after(0ms, note("replaced"));
    slot = scheduler.after(0ms, [&] {
        ran << "first";
        // This replaces the task whose callback is still running. It must neither disturb that
        // callback nor lose the new work.
        slot = scheduler.after(5ms, note("rearmed from its own callback"));
    });
    // Even a delay of 0 ms waits for the event loop.
    EXPECT_TRUE(ran.isEmpty());

    // The first callback fills the slot again before it returns, so the wait covers both runs.
    ASSERT_TRUE(waitUntil([&] { return !slot.isPending(); }));
    EXPECT_THAT(ran, ElementsAre("first", "rearmed from its own callback"));
}

TEST(Task, CancelsOnlyWorkThatIsStillPending)
{
    int calls = 0;
    int cancellations = 0;
    // Finished first, the callback runs once and neither cancel() nor the second done() does
    // anything more. Cancelled first, the cancellation runs once and the later done() is ignored.
    // That makes one of each.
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
    // The first run comes with the call itself and sees 0. The three changes below, from two
    // sources, are gathered into one more run, which sees 2 and not the 1 in between.
    observe(&view, {&first, &second}, [&] { seen << number(); });

    number.set(1);
    number.set(2);
    emit second.changed();
    ASSERT_TRUE(waitUntil([&] { return seen.size() > 1; }));
    // The value is 2 already, so this announces no change.
    number.set(2);
    QCoreApplication::processEvents();
    EXPECT_THAT(seen, ElementsAre(0, 2));
}

TEST(AppLanguage, TakesTheFirstLanguageItSpeaks)
{
    // French is passed over, and English wins because it comes before German. The British variant
    // gets the same voice as any English here, en-US.
    AppLanguage::select({"fr-FR", "en-GB", "de-DE"});
    EXPECT_EQ(Tr::tr("Kurze Rochade"), "Castles kingside");
    EXPECT_EQ(AppLanguage::voice(), "en-US");

    AppLanguage::select({"fr-FR"});
    // With no known language in the list the German source text is shown as it stands.
    EXPECT_EQ(Tr::tr("Kurze Rochade"), "Kurze Rochade");
    EXPECT_EQ(AppLanguage::voice(), "de-DE");
}

// German and English both use the singular for one alone, and the German texts of other numbers are the keys.
TEST(AppLanguage, CountsReadAsOneOnlyForOne)
{
    // The count picks the form and fills in %n, while %1 is left for arg() afterwards.
    const auto counted = [](int count) {
        return QStringList{
            Tr::tr("%n Figuren geschlagen", nullptr, count),
            Tr::tr("%1 von %n Varianten gelernt", nullptr, count).arg(0),
            Tr::tr("Geschafft, mit %n Fehlern. Noch einmal, bis es ohne Fehler klappt?", nullptr, count),
        };
    };
    EXPECT_THAT(counted(0), ElementsAre("0 Figuren geschlagen", "0 von 0 Varianten gelernt",
                                        "Geschafft, mit 0 Fehlern. Noch einmal, bis es ohne Fehler klappt?"));
    EXPECT_THAT(counted(1), ElementsAre("1 Figur geschlagen", "0 von 1 Variante gelernt",
                                        "Geschafft, mit 1 Fehler. Noch einmal, bis es ohne Fehler klappt?"));
    EXPECT_THAT(counted(2), ElementsAre("2 Figuren geschlagen", "0 von 2 Varianten gelernt",
                                        "Geschafft, mit 2 Fehlern. Noch einmal, bis es ohne Fehler klappt?"));

    // The German comparisons come first because the language is English from here on.
    const InEnglish english;
    EXPECT_THAT(counted(0), ElementsAre("0 pieces captured", "0 of 0 lines learned",
                                        "Done, with 0 mistakes. Once more, until you get it right?"));
    EXPECT_THAT(counted(1), ElementsAre("1 piece captured", "0 of 1 line learned",
                                        "Done, with 1 mistake. Once more, until you get it right?"));
    EXPECT_THAT(counted(2), ElementsAre("2 pieces captured", "0 of 2 lines learned",
                                        "Done, with 2 mistakes. Once more, until you get it right?"));
}

TEST(Files, AWriteThatDoesNotFitLeavesTheOldFileWhole)
{
    const QDir folder(Folders::applicationSupport() + "/new/folder");
    const QString path = folder.filePath("file");
    ASSERT_TRUE(Files::write(path, "old"));

    {
        // Ends with this block, so that the old file is read under normal conditions again.
        const FullDisk fullDisk;
        EXPECT_FALSE(Files::write(path, QByteArray(200, 'x')));
    }
    EXPECT_EQ(*Files::read(path), "old");
    // The failed attempt must leave no temporary file beside the old one either.
    EXPECT_THAT(folder.entryList(QDir::Files), ElementsAre("file"));
}

TEST(Files, OnlyWhatACutOffReplacementLeftBesideTheFileBeforeTheStartIsRemoved)
{
    QDir folder(Folders::applicationSupport() + "/leftovers");
    const QString path = folder.filePath("courses.json");
    // Near misses that must stay: an ending that is too short or too long, one with digits, one
    // with more behind it, one of another file and one without the dot.
    const QStringList kept{
        "courses.json",        "courses.json.unreadable", "courses.json.lock",        "courses.json.Abc",
        "courses.json.A1b2C3", "other.json.AbcDef",       "courses.json.AbcDef.json", "courses.jsonxAbcDef"};
    // Qt's names and ours: six letters of either case, and now and then of one case only.
    const QStringList leftovers{"courses.json.AbcDef", "courses.json.hffirq", "courses.json.QWERTZ"};
    // A second in the past, so that a file written below counts as newer even where file times are
    // coarse.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    for (const QString &name : kept + leftovers) {
        QFile file(folder.filePath(name));
        // setFileTime() needs an open file, and opening it to append leaves its content alone.
        ASSERT_TRUE(Files::write(file.fileName(), "x") && file.open(QIODevice::Append)
                    && file.setFileTime(start.addSecs(-60), QFileDevice::FileModificationTime));
    }
    // A folder stays even if its name fits, and so does a fitting file that is newer than the
    // start.
    ASSERT_TRUE(folder.mkdir("courses.json.FolDer"));
    ASSERT_TRUE(Files::write(folder.filePath("courses.json.NewOne"), "a write of this run"));

    const SystemLogSpy log;
    Files::removeLeftovers(path, start);
    EXPECT_THAT(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                UnorderedElementsAreArray(kept + QStringList{"courses.json.FolDer", "courses.json.NewOne"}));
    // Each removal is logged with one line, three in all.
    EXPECT_EQ(log.lines.size(), leftovers.size());
    folder.removeRecursively();
}

TEST(Files, ReadsOnlyRegularFilesOfASaneSizeAndNeverWaits)
{
    const QDir folder(Folders::applicationSupport() + "/odd");
    QDir().mkpath(folder.path());
    const QString pipe = folder.filePath("pipe");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait here for
    // good.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The device has no end, and it is reached through a link, so what counts is the link's
    // target.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero")));
    QFile sparse(folder.filePath("sparse"));
    // The file is 4 GiB long but takes up almost no space on the disk.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(4) << 30));
    sparse.close();
    ASSERT_TRUE(Files::write(folder.filePath("small"), "12345"));

    for (const char *name : {"pipe", "zero", "sparse", "folder-that-is-not-there"})
        EXPECT_FALSE(Files::read(folder.filePath(name))) << name;
    // The limit is inclusive: five bytes are too many for 4 and just fit 5.
    EXPECT_FALSE(Files::read(folder.filePath("small"), 4));
    EXPECT_EQ(*Files::read(folder.filePath("small"), 5), "12345");
    QDir(folder).removeRecursively();
}

TEST(Files, AWriteReplacesALinkAndLeavesWhatItLedTo)
{
    const QDir folder(Folders::applicationSupport() + "/links");
    ASSERT_TRUE(Files::write(folder.filePath("users-own"), "mine"));
    ASSERT_TRUE(QFile::link(folder.filePath("users-own"), folder.filePath("index")));

    // Writing through the link would change the user's file. The new file takes the place of the
    // link instead.
    ASSERT_TRUE(Files::write(folder.filePath("index"), "ours"));
    EXPECT_EQ(*Files::read(folder.filePath("users-own")), "mine");
    EXPECT_EQ(*Files::read(folder.filePath("index")), "ours");
    EXPECT_FALSE(QFileInfo(folder.filePath("index")).isSymLink());
    QDir(folder).removeRecursively();
}

TEST(Files, AFailedWriteNamesItsCauseAndTheFile)
{
    const QString path = Folders::applicationSupport() + "/full/file";
    const FullDisk fullDisk;
    const Result<void> written = Files::write(path, QByteArray(200, 'x'));
    ASSERT_FALSE(written);
    // EFBIG is the system's error for a file beyond the permitted size. The message is the
    // system's own text for it, followed by the path in brackets.
    EXPECT_EQ(written.error().message, qt_error_string(EFBIG) + " (" + path + ")");
}

TEST(Memory, PopulatingMakesEveryPagePresentAndChangesNothing)
{
    const auto page = qsizetype(sysconf(_SC_PAGESIZE));
    const qsizetype pages = 1024;
    // Pages of an anonymous mapping get their memory when they are first touched, so almost all
    // are absent at the start.
    auto *memory = static_cast<uchar *>(
        mmap(nullptr, size_t(pages * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(memory, MAP_FAILED);
    const auto present = [&] {
        std::vector<unsigned char> states(static_cast<size_t>(pages));
        // mincore() fills in one byte for each page, whose lowest bit tells whether the page is in
        // memory.
        mincore(memory, size_t(pages * page), states.data());
        return qsizetype(std::ranges::count_if(states, [](unsigned char state) { return state & 1; }));
    };
    // Written already: the first page and one in the middle.
    memory[0] = 7;
    memory[500 * page + 3] = 9;
    // If all pages were present by now, the check after populating would prove nothing.
    ASSERT_LT(present(), pages);

    // From within the first page to within the last, as an image's rows seldom start on a page.
    populateForWriting(memory + 100, pages * page - 200);
    EXPECT_TRUE(waitUntil([&] { return present() == pages; }));
    EXPECT_EQ(memory[0], 7);
    EXPECT_EQ(memory[500 * page + 3], 9);
    // A byte beside a written one, still zero as the mapping began.
    EXPECT_EQ(memory[500 * page + 4], 0);
    // An empty range has to be accepted, even without an address.
    populateForWriting(nullptr, 0);
    munmap(memory, size_t(pages * page));
}

TEST(OutsideText, IsCutToTheLimitWithAnEllipsisAndNeverWithinACharacter)
{
    const QString king = QString::fromUtf8("\xF0\x9F\xA8\x80"); // beyond the basic plane: two UTF-16 units
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"); // two letters beyond it, four units
    const QString accented = QString::fromUtf8("e\xCC\x81");                    // e and a combining accent
    // The ellipsis takes one unit of the limit. "ab", the king and "cd" have 6 units: a limit of 4
    // leaves 3, which would halve the king, so he goes; 5 leaves 4, and he fits. The flag needs 4
    // units after "ab" and so appears from 7 on. Control characters go before the count, which is
    // how the text after 1000 zeros fits a limit of 4; newlines and tabs stay.
    const std::tuple<QString, qsizetype, QString> cases[] = {
        {"Otto", 4, "Otto"},
        {"Ottokar", 4, "Ott…"},
        {"", 4, ""},
        {"ab" + king + "cd", 4, "ab…"},
        {"ab" + king + "cd", 5, "ab" + king + "…"},
        {"ab" + flag + "cd", 5, "ab…"},
        {"ab" + flag + "cd", 6, "ab…"},
        {"ab" + flag + "cd", 7, "ab" + flag + "…"},
        {"Ren" + accented + "e", 5, "Ren…"},
        {"Ren" + accented + "e", 6, "Ren" + accented + "e"},
        {QString::fromUtf8("Ot\0to\x1b[2J\r", 10), 7, "Otto[2J"},
        {QString::fromUtf8("Ot\0to\x7f", 6), 4, "Otto"},
        {"Zeile 1\n\tZeile 2", 40, "Zeile 1\n\tZeile 2"},
        {QString(1000, u'\0') + "Otto", 4, "Otto"},
    };
    for (const auto &[text, limit, shown] : cases)
        EXPECT_EQ(OutsideText::shown(text, limit), shown) << text.toStdString() << " " << limit;
    // Without a limit nameLength applies, and the ellipsis is counted within it.
    EXPECT_EQ(OutsideText::shown(QString(1 << 20, u'W')).size(), OutsideText::nameLength);
}
