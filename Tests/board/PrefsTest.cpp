/*
 * Checks Prefs against a real settings file in a temporary folder. Many tests write through one
 * Prefs, have the fixture flush and copy the file, and read the copy as a later run would. Others
 * first put something unreadable, garbled or unwritable at the path and check which values, log
 * lines and files result. A write may still be pending when set returns, so a test that looks at
 * the file itself calls finishWrites first, directly or through copyOfFile.
 */
#include "board/Prefs.h"

#include "platform/FileStamps.h"
#include "platform/Files.h"
#include "support/ReadOnlyFolder.h"
#include "support/Testing.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// At the start only the temporary folder exists and its Tavirel subfolder does not, so a test that
// simply begins with set also proves that Prefs can create the folder. The order of the members
// matters, as file is built from folder.
struct PrefsTest : testing::Test
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Tavirel/Tavirel.conf");

    /// Settings on one file share a cache, so only a copy shows what the next run would find.
    QString copyOfFile(Prefs &written) const
    {
        written.finishWrites();
        QString copy = folder.filePath("copy.conf");
        // QFile::copy refuses to overwrite, so a second call in the same test fails unless
        // copy.conf is removed first.
        EXPECT_TRUE(QFile::copy(file, copy));
        return copy;
    }
};

} // namespace

TEST_F(PrefsTest, EveryChangeIsOnDiskAtOnce)
{
    Prefs prefs(file);
    prefs.set("flag", false);
    prefs.set("number", 3);
    // An INI reader could take the "@" for a type marker, the comma for a list separator and the
    // quotes for delimiters, so this text comes back only if all three are escaped.
    prefs.set("name", "@Brett, \"Küche\"");
    prefs.set("languages", QStringList{"en"});
    prefs.set("gone", true);
    // An empty value removes the key, so the next run finds nullopt and not an empty text.
    prefs.set("gone", {});

    const Prefs nextRun(copyOfFile(prefs));
    EXPECT_FALSE(nextRun.boolean("flag", true));
    EXPECT_EQ(nextRun.text("number"), "3");
    EXPECT_EQ(nextRun.text("name"), "@Brett, \"Küche\"");
    EXPECT_EQ(nextRun.text("languages"), "en");
    EXPECT_EQ(nextRun.text("gone"), std::nullopt);
}

TEST_F(PrefsTest, WhatIsWrittenReadsBackTheSame)
{
    // Each text meets a rule of the INI format: separators, spaces at the ends that get trimmed,
    // escapes, a control character followed by hex digits, "@" markers, and a line break that
    // could start a section of its own.
    const QStringList texts{"a,b",
                            " leading",
                            "trailing ",
                            "tab\there",
                            "back\\slash",
                            "semi;colon=equals",
                            QString(QChar(0x01)) + "1f",
                            "Ölfleck 🏁",
                            "@@x",
                            "@Invalid()",
                            "",
                            "[General]\nflag=true",
                            "\"quoted\""};
    Prefs prefs(file);
    for (qsizetype index = 0; index < texts.size(); ++index)
        prefs.set("text" + QString::number(index), texts[index]);
    // The second element holds the separator itself, so the list must come back with three
    // elements and not four.
    prefs.set("list", QStringList{"a", "b, c", "@d"});

    const Prefs nextRun(copyOfFile(prefs));
    for (qsizetype index = 0; index < texts.size(); ++index)
        EXPECT_EQ(nextRun.text("text" + QString::number(index)), texts[index]) << qPrintable(texts[index]);
    EXPECT_EQ(nextRun.list("list"), (QStringList{"a", "b, c", "@d"}));
}

TEST_F(PrefsTest, KeysThatAnotherProgramWroteAreKeptAsTheyWere)
{
    // These keys need escaping or form a section in an INI file. "%41" is the sharpest case:
    // written back without escaping, it would be read as "A".
    const QStringList keys{"Lichess/token", "my key", "a=b", "ümlaut", "dot.dash-under_", "[General]", "%41"};
    {
        // The inner block destroys this QSettings, which writes its values to disk before Prefs
        // opens the file.
        QSettings other(file, QSettings::IniFormat);
        for (const QString &key : keys)
            other.setValue(key, key + " value");
    }
    Prefs prefs(file);
    prefs.set("flag", true);

    const QSettings nextRun(copyOfFile(prefs), QSettings::IniFormat);
    // Seven foreign keys and the new flag make eight; a key that was renamed or doubled on the way
    // would change the count or fail the lookup below.
    EXPECT_EQ(nextRun.allKeys().size(), keys.size() + 1);
    for (const QString &key : keys)
        EXPECT_EQ(nextRun.value(key).toString(), key + " value") << qPrintable(key);
}

TEST_F(PrefsTest, AValueThatIsStoredAlreadyWritesNothing)
{
    Prefs prefs(file);
    prefs.set("section", "history");
    prefs.finishWrites();
    const auto before = Files::stampOf(file);
    // Storing an equal value and removing a key that does not exist must both leave the file's
    // stamp as it was.
    prefs.set("section", "history");
    prefs.set("absent", {});
    prefs.finishWrites();
    EXPECT_EQ(Files::stampOf(file), before);
}

TEST_F(PrefsTest, WhatIsNoFileToReadIsSetAsideAtOnce)
{
    const auto makePipe = [](const QString &path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    const auto linkToZero = [](const QString &path) { return QFile::link("/dev/zero", path); };
    // The file claims 4 GiB but takes up hardly any disk space, so only its size stands in the way
    // of reading it.
    const auto makeSparse = [](const QString &path) {
        QFile sparse(path);
        return sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(4) << 30);
    };
    for (const std::function<bool(const QString &)> &make :
         std::initializer_list<std::function<bool(const QString &)>>{makePipe, linkToZero, makeSparse}) {
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(make(file));
        // The spy must exist before Prefs does, because the file is set aside and logged during
        // construction.
        const SystemLogSpy log;
        Prefs prefs(file);
        EXPECT_TRUE(prefs.boolean("flag", true));
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.first().startsWith("Tavirel: Unlesbare Datei aufbewahrt als " + file + ".unreadable"));
        EXPECT_FALSE(Files::exists(file));

        prefs.set("flag", false);
        EXPECT_FALSE(Prefs(copyOfFile(prefs)).boolean("flag", true));
        QDir(QFileInfo(file).path()).removeRecursively();
        // Each round needs an empty place: a leftover copy would make the next copyOfFile fail,
        // and a leftover folder would stop the next file from being made.
        QFile::remove(folder.filePath("copy.conf"));
    }
}

TEST_F(PrefsTest, AnythingButABooleanGivesTheDefault)
{
    ASSERT_TRUE(Files::write(file, "[General]\nword=yes\nnumber=0\nempty=\nlist=true, true\n"));
    const Prefs prefs(file);
    // Asking with both defaults shows that the default itself comes back. With one alone,
    // "number=0" read as false would pass unnoticed whenever the default was false.
    for (const char *key : {"word", "number", "empty", "list", "absent"}) {
        EXPECT_TRUE(prefs.boolean(key, true)) << key;
        EXPECT_FALSE(prefs.boolean(key, false)) << key;
    }
}

TEST_F(PrefsTest, AGarbledFileGivesTheDefaultsAndCanBeWritten)
{
    ASSERT_TRUE(Files::write(file, QByteArray::fromHex("ff fe 00 5b 80 0a 22 5c 00 0a 5b")));
    Prefs prefs(file);
    EXPECT_TRUE(prefs.boolean("flag", true));

    prefs.set("flag", false);
    EXPECT_FALSE(Prefs(copyOfFile(prefs)).boolean("flag", true));
}

TEST_F(PrefsTest, WithoutAUsableFileSettingsLastForTheRun)
{
    // A folder now stands where the file should be, so nothing can be read from or written to that
    // path and the value has to live in memory.
    ASSERT_TRUE(QDir().mkpath(file));
    Prefs prefs(file);
    EXPECT_TRUE(prefs.boolean("flag", true));

    prefs.set("flag", false);
    EXPECT_FALSE(prefs.boolean("flag", true));
}

TEST_F(PrefsTest, PropertiesStartStoredAndStoreEveryAssignment)
{
    Prefs prefs(file);
    prefs.set("side", "black");
    Observable owner;
    std::optional<QString> storedBeforeEffect;
    // The effect reads the store while it runs. It sees "true" only if the assignment is stored
    // before the effect is called.
    Property<bool> flag = prefs.flag(&owner, "flag", true, [&](bool) { storedBeforeEffect = prefs.text("flag"); });
    Property<QString> side = prefs.textProperty(&owner, "side", "white");
    EXPECT_EQ(side(), "black");
    // Making a property does not store its default, so the key stays absent until the first
    // assignment.
    EXPECT_EQ(prefs.text("flag"), std::nullopt);

    flag.set(true);
    side.set("random");
    EXPECT_EQ(storedBeforeEffect, "true");
    EXPECT_EQ(prefs.text("side"), "random");
}

TEST_F(PrefsTest, OnAReadOnlyDiskEveryChangeIsLoggedTheUserToldOnceAndTheNextWriteMakesUpForIt)
{
    // This temporary Prefs puts the folder and the key "gone" on disk while writing is still
    // possible, so that the removal below has something to remove.
    Prefs(file).set("gone", true);
    const SystemLogSpy log;
    std::optional<Prefs> prefs;
    int told = 0;
    {
        const ReadOnlyFolder readOnly(QFileInfo(file).path());
        ASSERT_TRUE(readOnly.holds());
        // Made here, so that its writer gives up the right to override the folder's permissions too.
        prefs.emplace(file);
        prefs->onWriteFailure([&told](const Error &) { ++told; });
        prefs->set("flag", true);
        prefs->set("gone", {});
        prefs->finishWrites();
        // Two failed changes give two log lines but call the failure handler once, as the check of
        // told at the end confirms.
        ASSERT_EQ(log.lines.size(), 2);
        EXPECT_EQ(log.lines.first(),
                  "Tavirel: Einstellungen konnten nicht gespeichert werden: Keine Berechtigung (" + file + ")");
        EXPECT_TRUE(prefs->boolean("flag", false));
    }

    // The folder must be writable again here. This one write also has to carry the flag and the
    // removal that failed before, so the next run sees all three changes.
    prefs->set("name", "Brett");
    EXPECT_EQ(log.lines.size(), 2) << log.lines.join("\n").toStdString();
    const Prefs nextRun(copyOfFile(*prefs));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(nextRun.boolean("flag", false));
    EXPECT_EQ(nextRun.text("gone"), std::nullopt);
    EXPECT_EQ(nextRun.text("name"), "Brett");
}

TEST_F(PrefsTest, WhatACutOffWriteLeftBesideTheFileIsRemovedAtTheStart)
{
    ASSERT_TRUE(Files::write(file, "[General]\nflag=true\n"));
    // The leftover has the settings file's name plus a suffix and an old date. It holds half a
    // line, so the flag must come from the complete file.
    ASSERT_TRUE(Files::write(file + ".XyaZqB", "[General]\nfl") && backdate(file + ".XyaZqB"));
    const Prefs prefs(file);
    EXPECT_TRUE(prefs.boolean("flag", false));
    EXPECT_FALSE(QFile::exists(file + ".XyaZqB"));
}
