/*
 * Works the settings window through its German labels and checks what reaches the preferences, the
 * session's settings and the board's LEDs. The fixture's open() shows the window and clicks a tab;
 * state that the window should find is prepared before that call. Taking over an earlier language
 * choice is tested on the preferences alone, without a window.
 */
#include "app/ShellTest.h"
#include "app/settings/LanguageSetting.h"

#include <QComboBox>

namespace {

struct SettingsWindow : ShellTest
{
    void open(const QString &tab)
    {
        // Asked for every time, so open() serves both while the window is there, as in the loop
        // over the switches, and after it was closed.
        windows.showSettings();
        click(tab);
    }
};

TEST_F(SettingsWindow, EachSwitchStoresItsOwnSetting)
{
    // Each row gives the tab, the switch's text and the key it is stored under.
    const std::tuple<const char *, const char *, const char *> switches[] = {
        {"Allgemein", "Gegnerzüge und Coach ansagen (Sprache und Ton)", "announceMoves"},
        {"Allgemein", "Abweichungen zwischen Brett und Partie per LED zeigen", "showMismatchLEDs"},
        {"Allgemein", "Nach Fehlern Zug zurücknehmen lassen", "retryOnMistakes"},
        {"Allgemein", "Coach bewertet jeden Zug", "coachEnabled"},
        {"Allgemein", "Zughinweise beim Anheben und Zurückstellen", "showMoveHints"},
        {"Allgemein", "Bewertungsbalken neben dem Brett", "showEvalBar"},
        {"Brett", "Gespeichertes Brett automatisch verbinden", "autoConnect"},
        {"Brett", "Echtzeit-Stellung nach dem Verbinden aktivieren", "autoEnableFen"},
        {"Brett", "Beim Verbinden ein Herz zeigen", "greetingOnConnect"},
        {"Brett", "Brettdaten um 180° drehen", "rotateBoardData"},
        {"Brett", "LED-Daten um 180° drehen", "ledRotate180"},
        {"Brett", "LED-Bitreihenfolge spiegeln", "ledMirror"},
        {"Brett", "LED-Befehl auf 34 Byte auffüllen", "ledPad34"},
    };
    for (const auto &[tab, text, key] : switches) {
        open(tab);
        const bool before = find(text).value(0).checked;
        click(text);
        // The old state is also the fallback. If a switch that was on stored nothing, this would
        // read true where false is expected.
        EXPECT_EQ(board.prefs.boolean(key, before), !before) << key;
    }
}

TEST_F(SettingsWindow, TheRetryControlsNeedWhatTheyBuildOn)
{
    open("Allgemein");
    EXPECT_TRUE(isEnabled("Neuer Versuch ab"));

    session.settings.retryOnMistakes.set(false);
    EXPECT_TRUE(isEnabled("Nach Fehlern Zug zurücknehmen lassen"));
    EXPECT_FALSE(isEnabled("Neuer Versuch ab"));

    // Turned on again first, so that the coach alone accounts for what is disabled below. The
    // controls form a chain: the coach allows the retry, and the retry allows its threshold.
    session.settings.retryOnMistakes.set(true);
    session.settings.coachEnabled.set(false);
    EXPECT_FALSE(isEnabled("Nach Fehlern Zug zurücknehmen lassen"));
    EXPECT_FALSE(isEnabled("Neuer Versuch ab"));
}

TEST_F(SettingsWindow, ALanguageSetElsewhereSelectsNothingAndIsLeftAlone)
{
    board.prefs.set("language", "fr");
    open("Allgemein");
    // -1 is QComboBox's index for no selection. Falling back on some entry could overwrite the
    // stored "fr" just by opening the tab.
    EXPECT_EQ(qobject_cast<QComboBox *>(find("Sprache").first().widget)->currentIndex(), -1);
    EXPECT_EQ(board.prefs.text("language"), "fr");
}

TEST_F(SettingsWindow, AProfileOfAnEarlierVersionKeepsItsLanguageAndOneChosenSinceStays)
{
    struct Case
    {
        // An empty QVariant stands for no choice.
        QVariant earlier, chosen;
        QString read;
    };
    // The first language of an earlier list counts, so "fr", "en" gives "fr". A later choice wins
    // over it: "en" before and "de" since gives "de".
    const Case cases[] = {
        {QStringList{"en"}, {}, "en"},
        {QStringList{"fr", "en"}, {}, "fr"},
        {QStringList{"en"}, "de", "de"},
        {{}, "en", "en"},
        {{}, {}, ""},
    };
    for (const Case &given : cases) {
        board.prefs.set("AppleLanguages", given.earlier);
        board.prefs.set("language", given.chosen);
        // Run twice, as by two starts of the program: the second finds the old key gone and must
        // not alter the outcome.
        for (int start = 0; start < 2; ++start)
            LanguageSetting::takeOverEarlierChoice(board.prefs);
        EXPECT_EQ(LanguageSetting::read(board.prefs), given.read)
            << given.earlier.toStringList().join(',').toStdString();
        // The old key goes even where its value was not used, as in the third case.
        EXPECT_FALSE(board.prefs.text("AppleLanguages"));
    }
}

TEST_F(SettingsWindow, TheLEDTestLightsA1ForAMomentAlsoWhenTheWindowIsClosed)
{
    // Lights e4, which has to come back once the test is over.
    board.manager.toggleLED(4, 4);
    open("Brett");
    click("a1 leuchten lassen");
    // The window is destroyed while a1 is lit, so putting the LEDs back must not depend on it.
    windowsFrontToBack().first()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The two waits enclose the limit: a1 is still lit after 1999 ms and gone after 2000.
    wait(1999ms);
    EXPECT_EQ(board.lit(), squares("a1"));
    wait(1ms);
    EXPECT_EQ(board.lit(), squares("e4"));

    open("Brett");
    click("Vergessen");
    board.switchOff();
    EXPECT_TRUE(shows("–"));
    EXPECT_FALSE(shows("Vergessen") || isEnabled("a1 leuchten lassen") || isEnabled("Herz zeigen"));
}

TEST_F(SettingsWindow, TheEnginesTabNoticesWhatHasBeenInstalledMeanwhile)
{
    // With the engine really installed, the script below would add nothing.
    if (LocalEngine::findBinary("lc0"))
        GTEST_SKIP() << "lc0 is installed";
    open("Engines");
    // Counted first, since other engines may be missing too; just one entry has to disappear.
    const qsizetype missing = find("fehlt").size();

    const HelperScript lc0("lc0", "");
    // Leaving the tab and coming back is what makes it look again.
    click("Brett");
    click("Engines");
    EXPECT_EQ(find("fehlt").size(), missing - 1);
}

} // namespace
