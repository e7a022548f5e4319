/*
 * Checks the rules for menus and sections as plain functions, then the main window as a user meets
 * it, by its German texts, its menus and the keyboard. The MainWindow fixture shows the window
 * before each of its tests, while tests on ShellTest itself prepare something first or need no
 * window. Results are read from the session, the preferences, the game history and the board as
 * well as from the screen. For an entry that must be there the tests use menuItem(), which throws
 * if it is missing; menuItemNamed() is for entries that must be absent.
 */
#include "app/MainView.h"
#include "app/ShellTest.h"
#include "app/Sidebar.h"
#include "app/play/GameCommands.h"

#include <QLabel>
#include <QMenuBar>
#include <QSplitter>

namespace {

using enum GamePhase;

TEST(MenuRules, FollowThePhaseThePlatformAndTheMoves)
{
    constexpr bool local = true;
    constexpr bool online = false;
    // The rows sit on the edges of the rules. Online, aborting is possible after 1 half-move and
    // gone after 2, while a local game can still be aborted after 10. A draw is offered online
    // only. Empty braces mean that no command is enabled.
    const std::tuple<GamePhase, bool, int, GameCommands> cases[] = {
        {idle, online, 0, {}},
        {seeking, online, 0, {}},
        {starting, local, 0, {}},
        {playing, local, 10, {.abort = true, .resign = true}},
        {playing, online, 1, {.abort = true, .offerDraw = true, .resign = true}},
        {playing, online, 2, {.offerDraw = true, .resign = true}},
        {finished, local, 10, {.newGame = true}},
        {finished, online, 1, {.newGame = true}},
    };
    for (const auto &[phase, isLocal, halfMoves, expected] : cases)
        EXPECT_EQ(enabledGameCommands(phase, isLocal, halfMoves), expected) << int(phase) << isLocal << halfMoves;
}

TEST(SectionRules, AGameLocksTheOtherSectionsAndTakesThePlaceOfAnyPage)
{
    // After the phase come whether the other sections are locked and whether the game replaces the
    // page. Seeking and starting tell the two apart: they lock the sections but leave the page as
    // it is.
    const std::tuple<GamePhase, bool, bool> cases[] = {
        {idle, false, false},  {seeking, true, false}, {starting, true, false},
        {playing, true, true}, {finished, true, true},
    };
    for (const auto &[phase, othersLocked, showsGame] : cases) {
        SCOPED_TRACE(int(phase));
        EXPECT_EQ(isLocked(AppSection::history, AppSection::openings, phase), othersLocked);
        // The chosen section itself stays open in every phase of the table.
        EXPECT_FALSE(isLocked(AppSection::openings, AppSection::openings, phase));
        EXPECT_EQ(pageFor(AppSection::openings, phase), showsGame ? PageKind::game : PageKind::openings);
        EXPECT_EQ(pageFor(AppSection::history, phase), showsGame ? PageKind::game : PageKind::history);
        // Endgames have no page of their own, so without a game the placeholder is expected.
        EXPECT_EQ(pageFor(AppSection::endgames, phase), showsGame ? PageKind::game : PageKind::comingSoon);
    }
}

struct MainWindow : ShellTest
{
    MainWindow() { windows.showMain(); }

    static QAction &menuItem(const QString &name)
    {
        settle();
        QAction *item = menuItemNamed(name);
        // Throwing fails the test with the missing name, where a null pointer would crash it.
        return item ? *item : throw std::logic_error("no menu has " + name.toStdString());
    }
};

TEST_F(MainWindow, ChoosingASectionStoresItAndPreparesItsKindOfGame)
{
    EXPECT_TRUE(session.settings.trainingMode());
    EXPECT_EQ(windowsFrontToBack().first()->findChild<QSplitter *>()->sizes().first(), 230);

    // The rows build on each other, so their order counts: "Endspiele" expects chess.com, which
    // the row before it has set, and "Taktik" likewise keeps Lichess. The title serves both as the
    // text to click and as the start of the window's title.
    const std::tuple<const char *, const char *, GamePlatform, bool> steps[] = {
        {"Lichess", "lichess", GamePlatform::lichess, false},
        {"Taktik", "tactics", GamePlatform::lichess, false},
        {"Eröffnungen", "openings", GamePlatform::local, true},
        {"Meine Partien", "history", GamePlatform::local, true},
        {"Lokal", "playLocal", GamePlatform::local, false},
        {"chess.com", "chesscom", GamePlatform::chesscom, false},
        {"Endspiele", "endgames", GamePlatform::chesscom, false},
        {"Freies Training", "training", GamePlatform::local, true},
    };
    for (const auto &[title, stored, platform, training] : steps) {
        SCOPED_TRACE(title);
        click(title);
        EXPECT_EQ(board.prefs.text("section"), stored);
        EXPECT_EQ(session.settings.platform(), platform);
        EXPECT_EQ(session.settings.trainingMode(), training);
        EXPECT_TRUE(find(title).first().checked);
        EXPECT_EQ(windowsFrontToBack().first()->windowTitle(), title + QString(" – Tavirel"));
    }
}

TEST_F(MainWindow, TheMenuBarComesOnTopOfTheContentsSmallestSize)
{
    QWidget *window = windowsFrontToBack().first();
    const QWidget *content = window->findChild<MainView *>();
    // Far below the minimum, so the window ends up at the smallest size it allows.
    window->resize(1, 1);
    EXPECT_TRUE(waitUntil([content] { return content->size() == QSize(1100, 720); }))
        << content->width() << "x" << content->height();
    // The contents alone are 720 high. A window of just that height would have taken the menu
    // bar's room from them.
    EXPECT_GT(window->height(), 720);
}

TEST_F(ShellTest, EveryMenuEntryHasAMnemonicOfItsOwnInBothLanguages)
{
    for (const bool english : {false, true}) {
        // Filled before the commands and the menu bar are made, since their texts are to come out
        // in English, and destroyed at the end of the turn, after both of them.
        std::optional<InEnglish> language;
        if (english)
            language.emplace();
        AppCommands commands(board.manager, session, windows);
        const std::unique_ptr<QMenuBar> bar(commands.createMenuBar());
        // Proves that the language has really changed; otherwise the second turn could check the
        // German texts again.
        EXPECT_EQ(bar->actions().at(1)->text(), english ? "&File" : "&Datei");
        // The titles in the bar form the first list, as they compete for keys among themselves
        // just like the entries of one menu.
        QList<QList<QAction *>> menus{bar->actions()};
        for (const QAction *title : bar->actions())
            menus.append(title->menu()->actions());

        for (const QList<QAction *> &entries : menus) {
            // Begun anew for each menu: the same letter may occur in two menus, but not twice in
            // one.
            QList<QKeySequence> keys;
            for (const QAction *entry : entries) {
                if (entry->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(entry->text());
                EXPECT_FALSE(key.isEmpty()) << qPrintable(entry->text());
                EXPECT_FALSE(keys.contains(key)) << qPrintable(entry->text());
                keys.append(key);
            }
        }
    }
}

TEST_F(ShellTest, TheMainWindowPreparesTheGameOfTheSectionItOpensWith)
{
    // Set before there is a window, so it is opening the window, not a click, that has to prepare
    // the platform.
    selected.section.set(AppSection::lichess);
    windows.showMain();
    EXPECT_EQ(session.settings.platform(), GamePlatform::lichess);
}

TEST_F(MainWindow, ChangingTheSectionClearsTheErrorButNoOtherClickDoesAnything)
{
    session.chooseLocalOpponent(LocalEngine::maia(1100));
    startTraining();
    // Without an error to begin with, the checks below would show nothing.
    ASSERT_TRUE(session.lastError());

    click("Spielen");
    // In Qt's item views a click with Ctrl can deselect the current row; here the entry has to
    // stay checked.
    click("Freies Training", Qt::ControlModifier);
    EXPECT_TRUE(find("Freies Training").first().checked);
    EXPECT_TRUE(session.lastError());

    // "Taktik" comes right after "Freies Training", so one step down is a real change of section,
    // and that clears the error.
    QTest::keyClick(find("Bereiche").first().widget, Qt::Key_Down);
    EXPECT_EQ(selected.section(), AppSection::tactics);
    EXPECT_FALSE(session.lastError());
}

TEST_F(MainWindow, AFinishedGameHoldsTheSectionUntilItIsCleared)
{
    startTraining();
    play("e2e4 e7e5");
    // Two half-moves would be enough online, but a training game is local.
    EXPECT_FALSE(menuItem("Remis anbieten").isEnabled());
    menuItem("Aufgeben").trigger();

    // The finished game holds the section against the mouse and the keyboard alike.
    click("Lichess");
    QTest::keyClick(find("Bereiche").first().widget, Qt::Key_Down);
    EXPECT_EQ(selected.section(), AppSection::training);
    // A locked entry explains why it is locked, while the chosen one keeps its usual summary.
    EXPECT_EQ(find("Lichess").first().toolTip, "Erst die laufende Partie beenden");
    EXPECT_EQ(find("Freies Training").first().toolTip, sectionSummary(AppSection::training));

    // The guard is the sidebar's alone, but the session is left as it is.
    selected.section.set(AppSection::playLocal);
    EXPECT_TRUE(find("Lokal").first().checked);
    // Choosing "Lokal" would normally turn training off; with the finished game still there it
    // stays on.
    EXPECT_TRUE(session.settings.trainingMode());

    // Clears the finished game, after which the same click on "Lichess" takes effect.
    menuItem("Neue Partie").trigger();
    click("Lichess");
    EXPECT_EQ(selected.section(), AppSection::lichess);
}

TEST_F(MainWindow, AGameGoesOnWithoutItsWindowAndTheShortcutsWorkInTheNextOne)
{
    startTraining();
    windowsFrontToBack().first()->close();
    // Outside an event loop, objects given to deleteLater() stay until these events are sent. The
    // old window has to be gone before the moves are played.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    play("e2e4 e7e5");

    windows.showMain();
    QWidget *window = windowsFrontToBack().first();
    // Shortcuts reach the active window only.
    ASSERT_TRUE(waitUntil([window] { return window->isActiveWindow(); }));
    EXPECT_TRUE(shows("Du bist am Zug"));
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(board.manager.viewFlipped());

    // A new game is not available while one is being played, so the shortcut must leave the phase
    // alone.
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(session.phase(), playing);
    QTest::keyClick(window, Qt::Key_Period, Qt::ControlModifier);
    ASSERT_EQ(history.games().size(), 1);
    // The asterisk is PGN's mark for a game without a result.
    EXPECT_EQ(history.record(history.games().first().id)->result, "*");
}

TEST_F(MainWindow, TheBoardMenuFollowsTheLink)
{
    menuItem("Akkustand abfragen").trigger();
    EXPECT_EQ(board.central.writes.last().value, QByteArray::fromHex("290100"));
    // menuItem() would throw here, as the entry has to be absent.
    EXPECT_FALSE(menuItemNamed("Mit gespeichertem Brett verbinden"));

    menuItem("Trennen").trigger();
    board.central.deliver();
    EXPECT_FALSE(menuItem("Herz zeigen").isEnabled());
    // Connecting and disconnecting take each other's place in the menu.
    EXPECT_TRUE(menuItem("Mit gespeichertem Brett verbinden").isEnabled());
    EXPECT_FALSE(menuItemNamed("Trennen"));

    board.manager.forgetBoard();
    // With no board remembered the entry remains, but disabled.
    EXPECT_FALSE(menuItem("Mit gespeichertem Brett verbinden").isEnabled());
}

TEST_F(MainWindow, AboutLeadsToTheLicencesAndClaimsNoEngineThatDidNotComeAlong)
{
    menuItem("Über Tavirel").trigger();
    settle();
    QWidget *about = windowsFrontToBack().first();
    for (const QLabel *label : about->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().startsWith("Enthält"));

    // Return on whatever has the focus at first must open nothing. After one Tab it opens a link,
    // so focusWidget() is asked anew for every key.
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(desktop.opened.isEmpty()) << "No link is the panel's default.";
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(desktop.opened.size(), 1);
    // The link is a local folder, and the licence has to be in it.
    EXPECT_TRUE(QFile::exists(desktop.opened.first().toLocalFile() + "/GPL-3.txt"));
}

} // namespace
