/*
 * Starts the real program as a process of its own and works it from outside, by clicks, keys and
 * menus, judging it by its visible texts, window titles and stored settings. The steps that a test
 * builds on are ASSERTs, so it stops at the first one that fails. Settings are read back after
 * quit(), and start() then begins another run on the same profile.
 */
#include "support/programs/RunningApp.h"

#include <QCoreApplication>
#include <QDir>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(Application, OutlivesItsWindowsAndASecondStartBringsTheMainOneBack)
{
    RunningApp app;
    ASSERT_TRUE(app.click("Taktik"));
    ASSERT_TRUE(app.shows("Kommt in einer der nächsten Versionen."));
    ASSERT_TRUE(app.startSecondProcess());
    // One title and no more: the second start opened no window of its own.
    EXPECT_THAT(app.windowTitles(), ElementsAre("Taktik – Tavirel"));
    EXPECT_EQ(app.output().count("Das Programm lief bereits; sein Fenster ist jetzt vorn."), 1)
        << app.output().toStdString();

    // Closing the window ends only the window. The second start below has to find the process
    // alive and show the section that was open before.
    ASSERT_TRUE(app.press("Ctrl+W"));
    ASSERT_TRUE(app.hides("Taktik"));
    ASSERT_TRUE(app.startSecondProcess());
    ASSERT_TRUE(app.shows("Kommt in einer der nächsten Versionen."));
    ASSERT_TRUE(app.quit());
}

TEST(Application, IsOneProcessPerDataFolderByWhateverPathItIsReached)
{
    RunningApp app;
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QDir elsewhere(QFileInfo(data).path() + "/elsewhere");
    ASSERT_TRUE(elsewhere.mkpath("runtime"));
    // Only the owner may get in, as the XDG rules demand of a runtime directory.
    QFile::setPermissions(elsewhere.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same data folder under another path. Runtime and config folders differ as well, so the
    // data folder is all that the two processes have in common.
    ASSERT_TRUE(QFile::link(data, elsewhere.filePath("data")));

    ASSERT_TRUE(app.press("Ctrl+W"));
    ASSERT_TRUE(app.hides("Freies Training"));
    ASSERT_TRUE(app.startSecondProcess({{"XDG_DATA_HOME", elsewhere.filePath("data")},
                                        {"XDG_RUNTIME_DIR", elsewhere.filePath("runtime")},
                                        {"XDG_CONFIG_HOME", elsewhere.filePath("config")}}));
    ASSERT_TRUE(app.shows("Freies Training"));
    ASSERT_TRUE(app.quit());
}

TEST(Application, HasOneOfEachWindowWithItsSizesAndTheShortcutsInAll)
{
    RunningApp app;
    // Each shortcut comes twice, and its second press finds the window already there. Four presses
    // may leave only two windows.
    for (const char *keys : {"Ctrl+Alt+D", "Ctrl+,", "Ctrl+Alt+D", "Ctrl+,"})
        ASSERT_TRUE(app.press(keys));
    for (int times = 0; times < 2; ++times)
        ASSERT_TRUE(app.menu("Über Tavirel"));
    EXPECT_THAT(app.windowTitles(), UnorderedElementsAre("Freies Training – Tavirel", "Entwicklerkonsole",
                                                         "Einstellungen", "Über Tavirel"));

    // The main window's sizes are those of its content, and its menu bar comes on top.
    const int menuBar = app.windowSize("Freies Training").height() - 900;
    // The table below takes its heights from this measurement, so this check is what bounds the
    // main window's initial height. With a bar of 30, 930 would be expected at first and 750 as
    // the minimum.
    EXPECT_GT(menuBar, 0);
    // Title, initial size, minimum size. The settings window has the same size twice, as it cannot
    // shrink.
    const std::tuple<const char *, QSize, QSize> windows[] = {
        {"Freies Training", {1440, 900 + menuBar}, {1100, 720 + menuBar}},
        {"Entwicklerkonsole", {1150, 780}, {820, 560}},
        {"Einstellungen", {560, 460}, {560, 460}},
    };
    for (const auto &[title, initial, minimum] : windows) {
        EXPECT_EQ(app.windowSize(title), initial) << title;
        // Smaller than every minimum in the table, so the window has to stop at its own.
        ASSERT_TRUE(app.resize({100, 100}, title));
        EXPECT_EQ(app.windowSize(title), minimum) << title;
    }
}

TEST(Application, SpeaksTheChosenLanguageFromTheNextStart)
{
    RunningApp app;
    ASSERT_TRUE(app.menu("Einstellungen …"));
    ASSERT_TRUE(app.click("Wie System"));
    ASSERT_TRUE(app.click("English"));
    // The run in which the language is chosen stays German.
    ASSERT_TRUE(app.shows("Freies Training"));
    ASSERT_TRUE(app.quit());

    app.start();
    ASSERT_TRUE(app.shows("Free training"));
    ASSERT_TRUE(app.press("Ctrl+,"));
    ASSERT_TRUE(app.click("English"));
    ASSERT_TRUE(app.click("System default"));
    ASSERT_TRUE(app.quit());
    // The system's language is stored as the absence of the key, not as a value of its own.
    EXPECT_FALSE(RunningApp::setting("language").isValid());
}

TEST(Application, AProfileOfAnEarlierVersionKeepsItsLanguage)
{
    RunningApp app({.settings = {{"AppleLanguages", QStringList{"en"}}}});
    ASSERT_TRUE(app.shows("Free training"));
    ASSERT_TRUE(app.quit());
    // The old list has become a single value under the new key, and the old key is gone.
    EXPECT_EQ(RunningApp::setting("language"), "en");
    EXPECT_FALSE(RunningApp::setting("AppleLanguages").isValid());
}

TEST(Application, StartsWithTheDefaultsWhenItsSettingsAreUnusable)
{
    // Values of the wrong type or with unknown content. Each must fall back by itself and not keep
    // the program from starting.
    RunningApp app({.settings = {{"section", "Training"},
                                 {"language", QSize(1, 2)},
                                 {"boardID", "nonsense"},
                                 {"coachEnabled", QStringList{"a", "b"}}}});
    ASSERT_TRUE(app.isChecked("Freies Training"));
    ASSERT_TRUE(app.isChecked("Coach bewertet jeden Zug"));
    ASSERT_TRUE(app.isEnabled("Mit gespeichertem Brett verbinden", false));
}

TEST(Application, RunsFromAnInstallation)
{
    const QTemporaryDir prefix;
    // The test's own binary lies one level below the build folder.
    const QString buildFolder = QCoreApplication::applicationDirPath() + "/..";
    ASSERT_EQ(QProcess::execute("cmake", {"--install", buildFolder, "--prefix", prefix.path()}), 0);
    for (const char *file :
         {"lib/tavirel/libtavirel-keychain.so", "lib/tavirel/libtavirel-sound.so", "lib/tavirel/libtavirel-web.so",
          "share/applications/tavirel.desktop", "share/icons/hicolor/scalable/apps/tavirel.svg",
          "share/tavirel/Sounds/Glass.wav", "share/tavirel/Courses/italian-game.json", "share/doc/tavirel/README.md"})
        EXPECT_TRUE(QFile::exists(prefix.filePath(file))) << file;

    // The program runs from the temporary prefix. The prefix is declared first and so is removed
    // only after the program has gone.
    RunningApp app({.program = prefix.filePath("bin/tavirel")});
    ASSERT_TRUE(app.click("Eröffnungen"));
    ASSERT_TRUE(app.shows("Caro-Kann"));
    ASSERT_TRUE(app.menu("Über Tavirel"));
    ASSERT_TRUE(app.shows("Lizenztexte"));
}

} // namespace
