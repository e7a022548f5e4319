/*
 * Checks the store of games by what can be seen from outside: its files, its lists, its log lines
 * and the commands it sends to engines. The fixture sets a history on a temporary folder, with a
 * virtual clock that the tests move and engines that answer by script. A test typically saves
 * records, advances the time so that analysis and retries run, and then compares the list with
 * what onDisk() reads back. restart() stands for the next start of the program on the same folder.
 * The tests named Analysis use the same fixture for the evaluations.
 */
#include "history/GameHistory.h"

#include "history/RecordFormat.h"
#include "platform/Files.h"
#include "support/ChessHelpers.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/Records.h"
#include "support/Testing.h"
#include "support/fakes/FakeEngines.h"
#include "support/fakes/VirtualScheduler.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace testing;

namespace {

// One move makes two positions, so the two evaluations are complete and the analysis has nothing
// to do. Tests that are not about engines use this record for that reason.
GameRecord analysed(int daysAgo = 0)
{
    GameRecord record = recordOf("e2e4");
    record.date = record.date.addDays(-daysAgo);
    record.evals = evalsOf({0.5, 0.6});
    return record;
}

struct History : Test
{
    History() { restart(); }

    void restart()
    {
        // emplace() destroys the old history before it builds the new one, so whatever the old one
        // still writes at its end is there for the new one to read.
        history.emplace(time, engines, support.path());
        waitUntilRead(*history);
    }

    /// How the first write of the record went, once it is done.
    Result<void> saved(const GameRecord &record)
    {
        // The callback refers to this local variable, so it has to run before the function
        // returns; finishWrites() sees to that. It returns true after a failed write as well: it
        // says that the writes are over, not that they succeeded.
        std::optional<Result<void>> outcome;
        history->save(record, [&outcome](const Result<void> &written) { outcome = written; });
        EXPECT_TRUE(history->finishWrites());
        // If the callback did not come, this is an error like any other, and the test fails
        // instead of reading an empty optional.
        return outcome.value_or(Error{"never written"});
    }
    void save(const GameRecord &record) { EXPECT_TRUE(saved(record)); }

    void putFile(const QString &path, const QByteArray &contents)
    {
        EXPECT_TRUE(Files::write(support.filePath(path), contents));
    }

    /// Qt sets a file's time only through an open file, and says nothing otherwise.
    static void setModified(const QString &path, const QDateTime &time)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::Append) && file.setFileTime(time, QFileDevice::FileModificationTime))
            << qPrintable(path);
    }

    QList<GameRecord> onDisk()
    {
        // A test may have reset the history to see what its end leaves on disk; then there is
        // nothing to wait for.
        if (history) {
            EXPECT_TRUE(history->finishWrites());
        }
        return recordsOnDisk(support.path());
    }
    QList<GameRecord> listed() const { return storedRecords(*history); }
    // Each search takes 300 ms of the virtual clock, so the times in the analysis tests can be
    // counted in searches: 900 ms are three.
    qsizetype searchCount() const { return engines.commands.count("go movetime 300"); }

    QTemporaryDir support;
    VirtualScheduler time;
    FakeEngines engines{time};
    SystemLogSpy log;
    // Declared last and so destroyed first: at its end the history may still write into the
    // folder, and it holds on to the clock and the engines.
    std::optional<GameHistory> history;
};

TEST_F(History, ASavedGameGoesToTheTopUntilTheNextStartSortsByDate)
{
    GameRecord newer = analysed(1);
    const GameRecord older = analysed(2);
    save(newer);
    save(older);
    newer.result = "0-1";
    save(newer);
    // `older` was saved later and therefore stands on top. Saving `newer` a second time changes it
    // where it is and does not move it up.
    EXPECT_THAT(listed(), ElementsAre(older, newer));
    EXPECT_TRUE(QFile::exists(support.filePath("Tavirel/Games/" + recordIDText(older.id) + ".json")));

    restart();
    time.advance(1min);
    EXPECT_THAT(listed(), ElementsAre(newer, older));
    // Both records have all their evaluations, so even a minute gives no engine anything to do.
    EXPECT_EQ(engines.launchCount, 0);
}

TEST_F(History, ReadsOnlySoundRecordFilesAndTouchesNoOther)
{
    const GameRecord plain = analysed(1);
    const GameRecord hidden = analysed(2);
    const QByteArray damaged = encodeRecord(analysed()).chopped(20);
    putFile("Tavirel/Games/a.json", encodeRecord(plain));
    putFile("Tavirel/Games/.a.json", encodeRecord(hidden));
    putFile("Tavirel/Games/b.JSON", encodeRecord(analysed()));
    putFile("Tavirel/Games/c.txt", encodeRecord(analysed()));
    putFile("Tavirel/Games/D.json", damaged);
    putFile("Tavirel/Games/e.json/f.json", encodeRecord(analysed()));

    restart();
    // The hidden name counts, while the extension in capitals, the other extension and the folder
    // that is named like a record do not. The damaged file is left out without a word in the log
    // and keeps its bytes.
    EXPECT_THAT(listed(), ElementsAre(plain, hidden));
    EXPECT_EQ(*Files::read(support.filePath("Tavirel/Games/D.json")), damaged);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(History, LoadsEachOfManyGamesOnce)
{
    constexpr int count = 451;
    storeAnalysedGames(support.path(), count, 2);
    restart();
    ASSERT_EQ(history->games().size(), count);
    // The dates fall by one day from place to place, so a game that was loaded twice or left out
    // would shift those behind it and show up here.
    for (int day = 0; day < count; ++day)
        ASSERT_EQ(history->games()[day].date, analysed(day).date);
}

TEST_F(History, TakesOverTheLegacyFolderOnlyWhileItHasNoneOfItsOwn)
{
    const GameRecord legacy = analysed();
    putFile("Kestrine/Games/a.json", encodeRecord(legacy));
    restart();
    // The history started by the fixture already has a folder of its own, so the legacy one is not
    // taken over.
    EXPECT_THAT(listed(), IsEmpty());

    QDir(support.filePath("Tavirel")).removeRecursively();
    restart();
    EXPECT_THAT(listed(), ElementsAre(legacy));
    EXPECT_FALSE(QFile::exists(support.filePath("Kestrine")));

    // A file that is not part of the games keeps the legacy folder in place; only Games moves out
    // of it.
    QDir(support.filePath("Tavirel")).removeRecursively();
    putFile("Kestrine/Games/a.json", encodeRecord(legacy));
    putFile("Kestrine/notes.txt", "mine");
    restart();
    EXPECT_THAT(QDir(support.filePath("Kestrine")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("notes.txt"));
}

TEST_F(History, SavingAgainKeepsEvaluationsOnlyForTheSameMoves)
{
    GameRecord record = recordOf("e2e4 e7e5");
    record.evals = evalsOf({0.1, 0.2, 0.3});
    save(record);

    // An empty place, or one past the end of the list, is filled from the stored version, and a
    // new value wins over the old one. So 0.1 and 0.3 stay, and 0.9 replaces 0.2.
    record.evals = {std::nullopt, evalsOf({0.9}).first()};
    save(record);
    EXPECT_EQ(onDisk().first().evals, evalsOf({0.1, 0.9, 0.3}));
    EXPECT_FALSE(history->isAnalyzing(record.id));

    // With a third move the game is another one: the gaps are not filled from the old version but
    // left to the analysis.
    record.moves << "g1f3";
    save(record);
    EXPECT_THAT(onDisk(), ElementsAre(record));
    EXPECT_TRUE(history->isAnalyzing(record.id));
}

TEST_F(History, RemovingAGameRemovesEveryFileThatHoldsIt)
{
    const GameRecord doomed = analysed(1);
    const GameRecord other = analysed(2);
    save(doomed);
    save(other);
    // The copies have the same ID under other file names, and each is listed for itself. Removal
    // goes by ID, so one call must take all three files, or the game would be back after the
    // restart.
    putFile("Tavirel/Games/copy.json", encodeRecord(doomed));
    putFile("Tavirel/Games/another copy.json", encodeRecord(doomed));
    restart();
    EXPECT_THAT(listed(), ElementsAre(doomed, doomed, doomed, other));

    EXPECT_TRUE(history->remove(doomed.id));
    EXPECT_THAT(listed(), ElementsAre(other));
    EXPECT_THAT(onDisk(), ElementsAre(other));
    restart();
    EXPECT_THAT(listed(), ElementsAre(other));
}

TEST_F(History, AFailedWriteIsReportedAndTheNextOneMakesUpForIt)
{
    QDir().rmdir(history->folder());
    // A file in this place makes the write fail on a disk that has room. The folder could be
    // removed before because it was still empty.
    putFile("Tavirel/Games", "a file in the folder's place");
    const GameRecord record = recordOf("e2e4");

    const Result<void> written = saved(record);
    ASSERT_FALSE(written);
    EXPECT_THAT(log.lines, ElementsAre("Tavirel: Partie konnte nicht gespeichert werden: " + written.error().message));
    // A game that could not be written is still listed, and its failure can be asked for by ID.
    EXPECT_THAT(listed(), ElementsAre(record));
    EXPECT_EQ(history->saveFailure(record.id), written.error());

    QFile::remove(history->folder());
    time.advance(1min);
    ASSERT_EQ(onDisk().size(), 1);
    // The record was saved without evaluations, so the file now holds both the game and what the
    // analysis found in the meantime.
    EXPECT_TRUE(onDisk().first().hasCompleteEvals());
}

TEST_F(History, AFullDiskLosesNothingThatIsStored)
{
    const GameRecord stored = analysed();
    save(stored);
    GameRecord longer = stored;
    longer.moves << "e7e5";
    {
        // The disk is full only up to the end of this block. The checks behind it look at what the
        // failed writes left.
        const FullDisk full;
        EXPECT_FALSE(saved(longer));
        time.advance(1min);
        EXPECT_TRUE(history->finishWrites());
    }
    EXPECT_THAT(onDisk(), ElementsAre(stored));
    // A single file, with hidden ones counted: no half-written version lies next to the old one.
    EXPECT_EQ(QDir(history->folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(history->games().first().hasCompleteEvals);
}

TEST_F(History, AGameThatCouldNotBeWrittenIsKeptSaidAndWrittenOnceThereIsRoom)
{
    const GameRecord first = analysed(1);
    const GameRecord second = analysed(2);
    {
        const FullDisk full;
        EXPECT_FALSE(saved(first));
        EXPECT_FALSE(saved(second));
        EXPECT_EQ(history->unsavedCount(), 2);
        EXPECT_EQ(history->saveFailure(second.id), history->saveFailure());
        time.advance(1min); // tried again, in vain
        EXPECT_TRUE(history->finishWrites());
        EXPECT_EQ(history->unsavedCount(), 2);
    }
    // The list has the game saved last on top. On disk, further down, the dates decide, and
    // `first` is a day younger.
    EXPECT_THAT(listed(), ElementsAre(second, first));
    EXPECT_EQ(log.lines.size(), 2) << "each failure is logged once";

    // Nobody saves again here: the history tries by itself as the clock moves on.
    time.advance(1min);
    EXPECT_THAT(onDisk(), ElementsAre(first, second));
    EXPECT_EQ(history->unsavedCount(), 0);
    EXPECT_EQ(history->saveFailure(), std::nullopt);
    EXPECT_EQ(history->saveFailure(first.id), std::nullopt);
}

TEST_F(History, AtTheEndAGameThatCouldNotBeWrittenIsTriedOnceMore)
{
    const GameRecord record = analysed();
    {
        const FullDisk full;
        EXPECT_FALSE(saved(record));
    }
    // The clock has not moved since there was room again, so only the end of the history can have
    // written the file.
    history.reset();
    EXPECT_THAT(onDisk(), ElementsAre(record));
}

TEST_F(History, WhatIsSavedOrRemovedWhileTheFolderIsReadCounts)
{
    GameRecord changed = analysed(1);
    const GameRecord removed = analysed(2);
    const GameRecord kept = analysed(3);
    for (const GameRecord &record : {changed, removed, kept})
        save(record);

    // Nothing that the reader finds arrives before the event loop turns.
    history.emplace(time, engines, support.path());
    EXPECT_TRUE(history->isReading());
    EXPECT_THAT(history->games(), IsEmpty());
    changed.result = "0-1";
    // The moves are the same, so the evaluations in the file, which has not been read yet, must
    // still find their way into the new version.
    changed.evals.clear();
    save(changed);
    EXPECT_TRUE(history->remove(removed.id));
    const GameRecord fresh = analysed(4);
    save(fresh);

    waitUntilRead(*history);
    changed.evals = analysed().evals;
    // `fresh` is on top as a newly saved game although it is the oldest, `changed` has its new
    // result at the place of its date, and `removed` does not return with the reading of its file.
    EXPECT_THAT(listed(), ElementsAre(fresh, changed, kept));
    EXPECT_FALSE(history->isAnalyzing(changed.id)) << "it kept the evaluations of its file";
    restart();
    EXPECT_THAT(listed(), ElementsAre(changed, kept, fresh));
}

TEST_F(History, SeesWhatWasDoneToTheRecordsSinceTheLastStart)
{
    GameRecord changed = analysed(1);
    const GameRecord removed = analysed(2);
    const GameRecord kept = analysed(3);
    for (const GameRecord &record : {changed, removed, kept})
        save(record);
    // This start leaves an index of the three games as they are now, against which the next one
    // finds one changed, one gone and one added.
    restart();
    ASSERT_TRUE(QFile::exists(history->indexFile()));

    // Changed to the same size and put back with its old time, as a restore from a backup would.
    const QString file = history->folder() + '/' + recordIDText(changed.id) + ".json";
    const QDateTime modified = QFileInfo(file).lastModified();
    changed.result = "0-1";
    putFile("Tavirel/Games/" + recordIDText(changed.id) + ".json", encodeRecord(changed));
    // Neither size nor modification time gives the change away now, so something else about the
    // file has to.
    setModified(file, modified);
    QFile::remove(history->folder() + '/' + recordIDText(removed.id) + ".json");
    const GameRecord added = analysed();
    putFile("Tavirel/Games/added.json", encodeRecord(added));

    restart();
    EXPECT_THAT(listed(), ElementsAre(added, changed, kept));
    // The index still had the old outcome; the loss can only come from reading the file again.
    EXPECT_EQ(history->find(changed.id)->outcome, GameRecord::Outcome::loss);
}

TEST_F(History, ADamagedIndexIsWorkedOutAgainWithNoGameLost)
{
    storeAnalysedGames(support.path(), 40, 4);
    restart();
    const QList<GameSummary> games = history->games();
    const QByteArray index = *Files::read(history->indexFile());
    ASSERT_EQ(games.size(), 40);

    QByteArray flipped = index;
    // One changed bit leaves the length as it was, so a test for a file that was cut off would not
    // notice it.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    for (const QByteArray &damaged : {index.left(index.size() / 2), flipped, QByteArray("nonsense"), QByteArray()}) {
        ASSERT_TRUE(Files::write(history->indexFile(), damaged));
        restart();
        EXPECT_EQ(history->games(), games);
        // The new index equals the first byte for byte, so it must not contain anything that
        // differs from one start to the next.
        EXPECT_EQ(*Files::read(history->indexFile()), index);
    }

    // A pipe would keep a reader that opens it waiting for ever.
    QFile::remove(history->indexFile());
    ASSERT_EQ(mkfifo(QFile::encodeName(history->indexFile()).constData(), 0600), 0);
    restart();
    EXPECT_EQ(history->games(), games);
    // An ordinary file has taken the place of the pipe.
    EXPECT_EQ(*Files::read(history->indexFile()), index);
}

TEST_F(History, PassesOverWhatIsNoRecordFileAndWritesOnlyIntoTheFolder)
{
    const QString games = history->folder();
    GameRecord outside = recordOf("e2e4");
    const QByteArray original = encodeRecord(outside);
    putFile("elsewhere.json", original);
    const QString linkedOut = recordIDText(outside.id) + ".json";
    ASSERT_TRUE(QFile::link(support.filePath("elsewhere.json"), games + '/' + linkedOut));
    // Reading /dev/zero does not come to an end, so the link must be turned down before its target
    // is read.
    ASSERT_TRUE(QFile::link("/dev/zero", games + "/zero.json"));
    QFile huge(games + "/huge.json");
    // One byte over the limit; resize() gives the file its length without writing any contents.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(GamesFolder::largestRecord + 1));
    huge.close();
    const GameRecord inside = analysed();
    putFile("Tavirel/Games/inside.json", encodeRecord(inside));
    // A link that stays within the folder is followed, which is why the game is listed twice
    // below.
    ASSERT_TRUE(QFile::link("inside.json", games + "/linked.json"));

    restart();
    EXPECT_THAT(listed(), ElementsAre(inside, inside));
    EXPECT_THAT(log.lines,
                UnorderedElementsAre("Tavirel: Partie übergangen, die Verknüpfung führt aus dem Ordner: "
                                     "zero.json",
                                     "Tavirel: Partie übergangen, die Verknüpfung führt aus dem Ordner: " + linkedOut,
                                     "Tavirel: Partie übergangen, die Datei ist zu groß: huge.json"));

    // Neither the analysis nor a new version of that game writes through the link.
    time.advance(1min);
    // That record has no evaluations, so an engine would have been started if it had been taken
    // in.
    EXPECT_EQ(engines.launchCount, 0);
    outside.moves << "e7e5";
    // The file name is made from the ID, and under that name lies the link. The save has to fail,
    // neither writing to the target nor putting a file in place of the link.
    EXPECT_FALSE(saved(outside));
    time.advance(1min);
    EXPECT_EQ(*Files::read(support.filePath("elsewhere.json")), original);
    EXPECT_TRUE(QFileInfo(games + '/' + linkedOut).isSymLink());
}

TEST_F(History, RemovesWhatWritesThatWereCutOffLeftBehind)
{
    const GameRecord record = analysed();
    save(record);
    const QString leftover = "Tavirel/Games/" + recordIDText(record.id) + ".json.aqbrcs";
    putFile(leftover, encodeRecord(record).left(30));
    // Never a name that Qt or this program writes: neither digits nor a name of a file other than a record.
    const QStringList kept{"Tavirel/Games/" + recordIDText(record.id) + ".json.a1B2c3",
                           "Tavirel/Games/notes.json.backup"};
    for (const QString &name : kept)
        putFile(name, "mine");
    // All of them get the same age, so it can only be the name that decides which one goes.
    for (const QString &name : kept + QStringList{leftover})
        setModified(support.filePath(name), QDateTime::currentDateTime().addSecs(-60));

    restart();
    EXPECT_FALSE(QFile::exists(support.filePath(leftover)));
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(support.filePath(name))) << qPrintable(name);
    EXPECT_THAT(log.lines,
                ElementsAre("Tavirel: Rest eines abgebrochenen Schreibens entfernt: " + support.filePath(leftover)));
    EXPECT_THAT(listed(), ElementsAre(record));
}

TEST_F(History, AGameWhoseFileCannotBeRemovedStaysListedWithTheCause)
{
    const GameRecord record = analysed();
    save(record);
    {
        // Deleting a file takes the right to write to its folder, so a folder without that right
        // is enough to make the removal fail.
        const ReadOnlyFolder readOnly(history->folder());
        const Result<void> removed = history->remove(record.id);
        ASSERT_FALSE(removed);
        EXPECT_TRUE(removed.error().message.startsWith("Keine Berechtigung (")) << qPrintable(removed.error().message);
        EXPECT_THAT(log.lines, ElementsAre("Tavirel: Partie konnte nicht gelöscht werden: " + removed.error().message));
        EXPECT_THAT(listed(), ElementsAre(record));
        EXPECT_EQ(history->removeFailure(record.id), removed.error());
    }
    restart();
    EXPECT_THAT(listed(), ElementsAre(record));

    {
        const ReadOnlyFolder readOnly(history->folder());
        // The restart made a new history, so it has to fail here once more before the success
        // below can show that it clears the failure.
        EXPECT_FALSE(history->remove(record.id));
    }
    EXPECT_TRUE(history->remove(record.id));
    EXPECT_EQ(history->removeFailure(record.id), std::nullopt);
    EXPECT_THAT(listed(), IsEmpty());
}

using Analysis = History;

TEST_F(Analysis, FillsWhatIsMissingAndWritesOnceAtTheEnd)
{
    engines.verdicts[positionAfter("f2f3").fen()] = {.best = "e7e5", .whiteCentipawns = -70};
    // Four moves make five positions. The first brings its evaluation and the last is mate, which
    // leaves three searches, or 900 ms.
    GameRecord record = recordOf(foolsMate);
    record.evals = evalsOf({0.55});
    save(record);
    int changes = 0;
    QObject::connect(&*history, &GameHistory::changed, [&] { ++changes; });

    time.advance(899ms);
    EXPECT_TRUE(history->isAnalyzing(record.id));
    // One millisecond before the end the file is still as it was saved: what the first two
    // searches found is not written yet.
    EXPECT_THAT(onDisk(), ElementsAre(record));

    time.advance(1ms);
    EXPECT_FALSE(history->isAnalyzing(record.id));
    // One signal for the whole game, not one for each evaluation.
    EXPECT_EQ(changes, 1);
    const GameRecord stored = onDisk().first();
    EXPECT_THAT(listed(), ElementsAre(stored));
    EXPECT_TRUE(stored.hasCompleteEvals());
    EXPECT_EQ(stored.evalAt(0), record.evalAt(0));
    EXPECT_EQ(stored.evalAt(1), PositionEval::fromScore({.cp = -70, .best = "e7e5"}));
    EXPECT_EQ(stored.evalAt(4), (PositionEval{0, "#"}));
    // With no game left to analyse, the engine is told to leave rather than kept waiting.
    EXPECT_EQ(engines.commands.last(), "quit");
    EXPECT_EQ(engines.runningCount(), 0);
}

TEST_F(Analysis, AFinalPositionNeedsNoEngine)
{
    GameRecord record = recordOf(foolsMate);
    // Only the mate lacks its evaluation, and that follows from the position alone.
    record.evals = evalsOf({0.5, 0.5, 0.5, 0.5});
    save(record);
    time.advance();
    EXPECT_TRUE(onDisk().first().hasCompleteEvals());
    EXPECT_EQ(engines.launchCount, 0);
}

TEST_F(Analysis, ResumesAtTheNextStartNewestFirstWithOneEngine)
{
    const GameRecord newer = recordOf("e2e4");
    GameRecord older = recordOf("d2d4");
    older.date = newer.date.addDays(-1);
    // The older game is saved first, so the order in which they are analysed shows that the date
    // counts and not the order of saving.
    save(older);
    save(newer);

    restart();
    // Each game has two positions and so takes 600 ms: the newer one is done now and the older one
    // after 1200 ms.
    time.advance(600ms);
    EXPECT_FALSE(history->isAnalyzing(newer.id));
    EXPECT_TRUE(history->isAnalyzing(older.id));
    time.advance(600ms);
    EXPECT_THAT(onDisk(), Each(Truly(std::mem_fn(&GameRecord::hasCompleteEvals))));
    EXPECT_EQ(engines.launchCount, 1);
}

TEST_F(Analysis, RemovedGamesAreNeitherFinishedNorWrittenAgain)
{
    const GameRecord underWay = recordOf("e2e4");
    const GameRecord waiting = recordOf("d2d4");
    const GameRecord kept = recordOf("c2c4");
    engines.verdicts[positionAfter("e2e4").fen()] = {.whiteCentipawns = 500};
    for (const GameRecord &record : {underWay, waiting, kept})
        save(record);

    // The first position of `underWay` was done after 300 ms, and the search of its second is
    // running when the game is removed.
    time.advance(400ms);
    EXPECT_TRUE(history->remove(waiting.id));
    EXPECT_TRUE(history->remove(underWay.id));
    time.advance(1min);

    ASSERT_THAT(onDisk(), ElementsAre(Field(&GameRecord::id, kept.id)));
    // The search that was broken off would have given 500 centipawns; two even evaluations show
    // that nothing of it ended up in the next game.
    EXPECT_THAT(onDisk().first().evals, ElementsAre(Optional(Field(&PositionEval::label, "+0.0")),
                                                    Optional(Field(&PositionEval::label, "+0.0"))));
    // Two for `underWay`, the second of them cut short, and two for `kept`. `waiting` did not get
    // any.
    EXPECT_EQ(searchCount(), 4);
    EXPECT_EQ(engines.runningCount(), 0);
}

TEST_F(Analysis, StartsOverWhenTheGameIsSavedAgainWithOtherMoves)
{
    engines.verdicts[positionAfter("e2e4").fen()] = {.whiteCentipawns = 500};
    engines.verdicts[positionAfter("d2d4").fen()] = {.whiteCentipawns = -100};
    GameRecord record = recordOf("e2e4 e7e5");
    save(record);
    // Two of the three positions are done and the third is being searched.
    time.advance(700ms);

    record.moves = uciList("d2d4 d7d5");
    save(record);
    time.advance(1min);
    EXPECT_TRUE(onDisk().first().hasCompleteEvals());
    // This is the value for d2d4. An evaluation left over from e2e4 would read +5.0.
    EXPECT_THAT(onDisk().first().evalAt(1), Optional(Field(&PositionEval::label, "-1.0")));

    // And it gives way to a version that brings all its evaluations.
    save(GameRecord{.id = record.id, .moves = uciList("c2c4")});
    time.advance(400ms);
    record.evals = evalsOf({0.1, 0.2, 0.3});
    // `record` still has the moves d2d4 d7d5, and now three evaluations for its three positions.
    // The analysis of c2c4, in its second search, must add nothing to it.
    save(record);
    time.advance(1min);
    EXPECT_THAT(onDisk(), ElementsAre(record));
}

TEST_F(Analysis, GoesOnWhenTheGameIsSavedAgainWithTheSameMoves)
{
    GameRecord record = recordOf("e2e4 e7e5");
    save(record);
    time.advance(700ms);
    record.result = "0-1";
    save(record);
    // 700 and 200 ms are exactly the three searches of this game. Starting over would have taken
    // until 1600 ms.
    time.advance(200ms);

    EXPECT_TRUE(onDisk().first().hasCompleteEvals());
    EXPECT_EQ(onDisk().first().result, "0-1");
    EXPECT_EQ(searchCount(), 3);
}

TEST_F(Analysis, ACrashCostsOneGameItsTurnAndTheNextGetsAFreshEngine)
{
    // The engine dies in the second search of the first game, after it has evaluated the starting
    // position.
    engines.verdicts[positionAfter("e2e4").fen()] = {.crashes = true};
    const GameRecord unlucky = recordOf("e2e4");
    const GameRecord next = recordOf("d2d4");
    save(unlucky);
    save(next);
    time.advance(1min);

    EXPECT_THAT(log.lines, ElementsAre("Tavirel: Analyse fehlgeschlagen: Engine wurde unerwartet beendet"));
    // The file is as it was saved: the one evaluation found before the crash does not go into it.
    EXPECT_THAT(onDisk(), Contains(unlucky));
    EXPECT_FALSE(history->isAnalyzing(unlucky.id));
    EXPECT_TRUE(history->find(next.id)->hasCompleteEvals);
    // One engine crashed, and a second one did the next game.
    EXPECT_EQ(engines.launchCount, 2);
    EXPECT_EQ(engines.runningCount(), 0);
}

TEST_F(Analysis, AnEngineThatFallsSilentIsEndedAndTheRecordWaitsForTheNextStart)
{
    engines.think = [](const FakeEngines::Search &) { return FakeEngines::Verdict{.hangs = true}; };
    const GameRecord record = recordOf("e2e4");
    save(record);
    // Far longer than any search takes, so the history has to give up on the engine by its own
    // clock. A single line in the log means that the game did not get another turn in that time.
    time.advance(1min);

    EXPECT_THAT(log.lines, ElementsAre("Tavirel: Analyse fehlgeschlagen: Engine antwortet nicht"));
    EXPECT_FALSE(history->isAnalyzing(record.id));
    EXPECT_THAT(onDisk(), ElementsAre(record));
    EXPECT_EQ(engines.runningCount(), 0);
}

TEST_F(Analysis, ARecordThatCanNeverBeCompleteGetsOneTurnForEachStart)
{
    // The second e2e4 cannot be played, as the pawn has left e2. Only two positions can be
    // reached, while three moves call for four evaluations.
    const GameRecord illegal = recordOf("e2e4 e2e4 g1f3");
    GameRecord tooLong = recordOf("e2e4");
    // One evaluation more than one move has positions, so no analysis can make the count right.
    tooLong.evals = evalsOf({0.5, 0.5, 0.5});
    save(illegal);
    save(tooLong);
    time.advance(1min);

    EXPECT_THAT(history->record(illegal.id)->evals, ElementsAre(Ne(std::nullopt), Ne(std::nullopt)));
    EXPECT_THAT(onDisk(), Contains(tooLong));
    // Neither record may be put in line again after its turn, or the analysis would go round for
    // ever.
    EXPECT_FALSE(time.hasPendingWork());

    restart();
    // Which records had their turn is not kept beyond the end of the history, so the next start
    // tries again.
    EXPECT_TRUE(history->isAnalyzing(illegal.id));
}

} // namespace
