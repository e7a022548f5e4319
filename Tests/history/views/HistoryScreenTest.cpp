/*
 * Drives the history page as a user would, with clicks, keys and menus, and checks the texts, the
 * board and the stored games. `open` saves the records and shows the page; the helpers of
 * `HistoryPage` then act on visible widgets and read back what they show. Most tests use the same
 * short game, lost by the user with Black, and tell its copies apart by the name of the opponent.
 * Some look at the widgets before the event loop has run, others wait for an analysis to finish.
 * The last test needs no page and asks a single row for its help texts.
 */
#include "history/views/GameList.h"
#include "history/views/GameReplayView.h"
#include "history/views/HistoryView.h"
#include "history/views/RecordTexts.h"
#include "platform/OutsideText.h"
#include "support/OnScreen.h"
#include "support/Records.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"
#include "ui/BoardViews.h"
#include "ui/Choice.h"
#include "ui/EvalChart.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;

namespace {

/// The user, with Black, slips with 1. … e5 and then overlooks the scholar's mate with 3. … Nf6.
GameRecord matedInFour()
{
    GameRecord record = recordOf("e2e4 e7e5 d1h5 b8c6 f1c4 g8f6 h5f7");
    record.myWhite = false;
    // One share per position, eight for seven moves. Black's second ply raises White's share by
    // 0.06, an inaccuracy, and the sixth by 0.5, a blunder.
    record.evals = evalsOf({0.5, 0.5, 0.56, 0.5, 0.5, 0.5, 1, 1});
    // The position before the sixth ply, where g6 would have stopped the mate.
    record.evals[5]->best = "g7g6";
    return record;
}

GameRecord against(const QString &opponent, GameRecord::Kind kind = GameRecord::Kind::game)
{
    GameRecord record = matedInFour();
    record.opponent = opponent;
    record.kind = kind;
    return record;
}

struct HistoryPage : Test
{
    HistoryPage() { Theme::apply(); }

    /// Newest first.
    void open(QList<GameRecord> records)
    {
        // The game saved last is listed first, so saving from the back puts the first record in
        // row 0.
        while (!records.isEmpty())
            rig.history.save(records.takeLast());
        screen.emplace(rig.history, rig.session, rig.desktop);
        screen->resize(1210, 900);
        screen->show();
        // A widget gets the keyboard focus only in an active window, and the key presses of the
        // tests rely on it.
        EXPECT_TRUE(waitUntil([this] { return screen->isActiveWindow(); }));
    }

    template <typename Widget>
    QList<Widget *> shown() const
    {
        return OnScreen::all<Widget>(*screen);
    }

    QStringList texts() const { return OnScreen::texts(*screen); }
    // Throws `std::invalid_argument` when no such button is shown, which a test can use to check
    // that it is absent.
    QAbstractButton &button(const QString &name) const { return OnScreen::named(*screen, name); }

    /// Only what is not scrolled or squeezed out of sight can be clicked.
    void click(const QString &name) const
    {
        // A failure here leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(waitUntil([&] { return !button(name).visibleRegion().isEmpty(); })) << name.toStdString();
        OnScreen::click(*screen, name);
    }

    void press(Qt::Key key) { QTest::keyClick(&*screen, key); }

    GameList &list() const { return *shown<GameList>().at(0); }
    QModelIndex row(int number) const { return list().model()->index(number, 0); }
    QString rowText(int number) const { return row(number).data(Qt::AccessibleTextRole).toString(); }

    void clickRow(int number, Qt::MouseButton with = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) const
    {
        // Item views take the mouse on their viewport, and the rectangles of the rows are in its
        // coordinates. The row must be scrolled into view.
        QTest::mouseClick(list().viewport(), with, keys, list().visualRect(row(number)).center());
    }

    void chooseFromMenu(int number, const QString &entry) const
    {
        clickRow(number, Qt::RightButton);
        const QPoint point = list().visualRect(row(number)).center();
        // A simulated right click sends only the mouse events. The request for a menu normally
        // comes from the platform, so it is sent by hand.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, list().viewport()->mapToGlobal(point));
        QApplication::sendEvent(list().viewport(), &event);

        // Reached only because the menu opens without blocking; one run with `exec` would keep
        // `sendEvent` from returning.
        QMenu *menu = shown<QMenu>().at(0);
        for (QAction *action : menu->actions()) {
            if (OnScreen::withoutMnemonic(action->text()) == entry)
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        ADD_FAILURE() << entry.toStdString();
    }

    QString openGame() const
    {
        const auto replays = shown<GameReplayView>();
        return replays.isEmpty() ? QString() : replays.first()->record().opponent;
    }

    // With nothing selected, `value(0)` is an invalid index and the text is empty. This can differ
    // from `openGame`, as a filter can hide the row of a game that stays open.
    QString highlightedGame() const { return list().selectionModel()->selectedIndexes().value(0).data().toString(); }
    const BoardView &boardView() const { return *shown<BoardView>().at(0); }
    const BoardPicture &board() const { return boardView().picture(); }

    // Must stand before `screen`, which works with its history, session and desktop: members are
    // destroyed in reverse order, so the page goes first.
    SessionRig rig;
    std::optional<HistoryScreen> screen;
};

TEST_F(HistoryPage, WithoutGamesItSaysSoAndStillShowsTheFolder)
{
    open({});
    EXPECT_THAT(texts(), AllOf(Contains("Noch keine Partien"), Not(Contains("STATISTIK"))));
    click("Im Dateimanager zeigen");
    EXPECT_THAT(rig.desktop.opened, ElementsAre(QUrl::fromLocalFile(rig.history.folder())));

    // The page picks up a game saved while it is open, but does not open it by itself.
    rig.history.save(matedInFour());
    EXPECT_THAT(texts(), AllOf(Not(Contains("Noch keine Partien")), Contains("Wähle links eine Partie aus.")));
}

TEST_F(HistoryPage, SaysSoWhileTheGamesAreReadAndThenOpensTheNewest)
{
    const QTemporaryDir stored;
    storeAnalysedGames(stored.path(), 3, 10);
    GameHistory reading(rig.scheduler, rig.historyEngines, stored.path());

    // What the reader finds comes only with the next turn of the event loop, so none may pass before this look.
    screen.emplace(reading, rig.session, rig.desktop);
    screen->show();
    QStringList shownAtOnce;
    // Goes straight through the child widgets and lets no events run. Widgets without a text add
    // an empty one.
    for (const QWidget *widget : screen->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(&*screen))
            shownAtOnce << widget->property("text").toString();
    }
    EXPECT_THAT(shownAtOnce, AllOf(Contains("Partien werden gelesen …"), Not(Contains("Noch keine Partien"))));

    waitUntilRead(reading);
    ASSERT_TRUE(waitUntil([&] { return !texts().contains("Partien werden gelesen …"); }));
    EXPECT_EQ(list().model()->rowCount(), 3);
    EXPECT_EQ(shown<GameReplayView>().value(0)->record().id, reading.games().first().id);
    // `reading` ends with this function but the fixture's page only later, so the page has to go
    // before the history it shows.
    screen.reset();
}

TEST_F(HistoryPage, TheFilterNarrowsListAndStatisticsButLeavesTheGameOpen)
{
    open({against("Anna"), against("Ben", GameRecord::Kind::training), against("Cem")});
    EXPECT_EQ(highlightedGame(), "Anna");
    EXPECT_THAT(texts(), Contains("0 / 0 / 3"));

    click("Training");
    EXPECT_EQ(list().model()->rowCount(), 1);
    // Anna's game is no training game, so its row is gone and nothing is highlighted, while the
    // board still shows it.
    EXPECT_EQ(highlightedGame(), "");
    EXPECT_EQ(openGame(), "Anna");
    EXPECT_THAT(texts(), Contains("0 / 0 / 1"));

    click("Lichess");
    EXPECT_THAT(texts(), AllOf(Contains("0 / 0 / 0"), Not(Contains("Noch keine Partien"))));

    click("Partien");
    EXPECT_EQ(highlightedGame(), "Anna");
    // Leaves Anna's game at its end, so that 0 / 7 below shows that another game starts from the
    // beginning.
    press(Qt::Key_End);
    clickRow(1);
    // Clicking the selected row with Ctrl would normally deselect it; here the game has to stay
    // selected.
    clickRow(1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(highlightedGame(), "Cem");
    EXPECT_EQ(openGame(), "Cem");
    EXPECT_THAT(texts(), Contains("0 / 7"));

    // The arrow key moves to the neighbouring choice, Training, which leaves Ben's game alone in
    // the list.
    OnScreen::pressOn(button("Partien"), Qt::Key_Left);
    EXPECT_EQ(list().model()->rowCount(), 1);
    OnScreen::actOn(button("Alle"), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list().model()->rowCount(), 3);
}

// The figures of a filter are kept while the games stay the same. A game saved or deleted counts at once, even when
// the filter is switched before the page has had its turn to refresh.
TEST_F(HistoryPage, StatisticsOfEachFilterCountAGameSavedOrDeletedMeanwhile)
{
    open({against("Anna"), against("Ben", GameRecord::Kind::training), against("Cem")});
    Segmented &filter = *shown<Segmented>().at(0);
    const auto resultsAtOnce = [&](HistoryScreen::Filter shown) {
        // Emits the signal directly and reads the labels at once, so that no refresh from the
        // event loop can hide figures that are out of date.
        emit filter.activated(int(shown));
        QStringList texts;
        for (const QWidget *widget : screen->findChildren<QWidget *>())
            texts << widget->property("text").toString();
        return texts;
    };
    EXPECT_THAT(resultsAtOnce(HistoryScreen::Filter::training), Contains("0 / 0 / 1"));
    EXPECT_THAT(resultsAtOnce(HistoryScreen::Filter::all), Contains("0 / 0 / 3"));

    rig.history.save(against("Dana", GameRecord::Kind::training));
    EXPECT_THAT(resultsAtOnce(HistoryScreen::Filter::training), Contains("0 / 0 / 2"));

    // The last game is the oldest, Cem's. Dana's, Anna's and Ben's remain, which makes three
    // again.
    EXPECT_TRUE(rig.history.remove(rig.history.games().last().id));
    EXPECT_THAT(resultsAtOnce(HistoryScreen::Filter::all), Contains("0 / 0 / 3"));
    EXPECT_THAT(texts(), Contains("0 / 0 / 3"));
    EXPECT_EQ(list().model()->rowCount(), 3);
}

TEST_F(HistoryPage, TheContextMenuCopiesAndDeletesOnlyAfterAYes)
{
    const GameRecord ben = against("Ben");
    open({against("Anna"), ben, against("Cem")});
    // Moves Anna's game to 1 / 7. The menu of another row must neither open that row's game nor
    // move this one, which the end of the test checks.
    press(Qt::Key_Right);

    chooseFromMenu(1, "PGN kopieren");
    EXPECT_EQ(rig.desktop.clipboard, ben.pgn("Erika Muster"));

    chooseFromMenu(1, "Löschen …");
    click("Abbrechen");
    // Return has to cancel just as Escape does, so a hasty key press deletes nothing.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        chooseFromMenu(1, "Löschen …");
        QTest::keyClick(shown<QDialog>().at(0)->focusWidget(), key);
        EXPECT_THAT(shown<QDialog>(), IsEmpty());
    }
    EXPECT_EQ(rig.history.games().size(), 3);

    chooseFromMenu(1, "Löschen …");
    click("Löschen");
    EXPECT_FALSE(rig.history.find(ben.id));
    EXPECT_EQ(highlightedGame(), "Anna");
    EXPECT_THAT(texts(), Contains("1 / 7"));
}

TEST_F(HistoryPage, DeletingTheOpenGameUnderAnalysisClosesIt)
{
    open({recordOf("e2e4 e7e5"), against("Ben")});
    // Lets the analysis of the game without evaluations get under way before it is deleted.
    rig.wait(400ms);
    chooseFromMenu(0, "Löschen …");
    click("Löschen");
    // Gives a late result time to arrive. It must not bring the deleted game back to the list or
    // the board.
    rig.wait(1min);

    EXPECT_EQ(list().model()->rowCount(), 1);
    EXPECT_EQ(highlightedGame(), "");
    EXPECT_EQ(openGame(), "");
    EXPECT_THAT(texts(), Contains("Wähle links eine Partie aus."));
}

TEST_F(HistoryPage, AFinishedAnalysisShowsUpWithoutMovingAnything)
{
    GameRecord fresh = matedInFour();
    fresh.evals.clear();
    QList<GameRecord> records{fresh};
    // Enough rows that the list can be scrolled to 200 below.
    for (int older = 0; older < 30; ++older)
        records << matedInFour();
    // Only the position after 3. … Nf6 gets a verdict of its own, nine pawns up for White. The
    // others come out even, so just one of Black's three moves loses anything, which gives 48 %.
    rig.historyEngines.verdicts[fresh.positions()[6].fen()] = {.whiteCentipawns = 900};
    open(records);

    press(Qt::Key_Right);
    list().verticalScrollBar()->setValue(200);
    EXPECT_TRUE(rowText(0).endsWith("Wird bewertet …"));
    EXPECT_THAT(texts(), AllOf(Contains("Noch nicht bewertet"), Not(Contains("Deine Genauigkeit"))));
    EXPECT_THAT(texts(), Not(Contains("DEINE FEHLER")));

    rig.wait(1min);
    EXPECT_TRUE(rowText(0).endsWith("Deine Genauigkeit 48 %, 1 × Patzer")) << rowText(0).toStdString();
    EXPECT_THAT(texts(), IsSupersetOf({"1 / 7", "Bewertung: +0.0", "Deine Genauigkeit", "48 %"}));
    EXPECT_EQ(list().verticalScrollBar()->value(), 200);
    // This entry exists only since the analysis found the blunder, so the click also shows that
    // the list of mistakes was filled in.
    click("3. … Sf6");
}

TEST_F(HistoryPage, KeysButtonsListAndCurveAllMoveTheBoard)
{
    open({matedInFour()});
    clickRow(0);
    EXPECT_TRUE(board().flipped);

    press(Qt::Key_Left);
    EXPECT_THAT(texts(), IsSupersetOf({"0 / 7", "Ausgangsstellung", "Bewertung: 0.5"}));
    EXPECT_THAT(board().lastMove, IsEmpty());

    press(Qt::Key_Right);
    click("Zug vor (→)");
    EXPECT_THAT(texts(), IsSupersetOf({"2 / 7", "1. … e5", "Ungenau"}));
    EXPECT_EQ(board().grid, positionAfter("e2e4 e7e5").grid());
    EXPECT_EQ(board().lastMove, squares("e7 e5"));

    press(Qt::Key_End);
    // One step past the end has to stay on the last move.
    press(Qt::Key_Right);
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"7 / 7", "4. Dxf7#"}), Not(Contains("Ungenau"))));
    press(Qt::Key_Left);
    EXPECT_THAT(texts(), Contains("6 / 7"));
    press(Qt::Key_Home);
    EXPECT_THAT(texts(), Contains("0 / 7"));

    const QTableView *moves = shown<QTableView>().at(0);
    // Row 1 is the second full move and column 1 White's half of it.
    QTest::mouseClick(moves->viewport(), Qt::LeftButton, {}, moves->visualRect(moves->model()->index(1, 1)).center());
    EXPECT_THAT(texts(), Contains("2. Dh5"));

    EvalChart *curve = shown<EvalChart>().at(0);
    // The curve spans seven plies, so five sevenths of its width is the position after the fifth,
    // White's 3. Bc4.
    QTest::mouseClick(curve, Qt::LeftButton, {}, {curve->width() * 5 / 7, 40});
    EXPECT_THAT(texts(), Contains("3. Lc4"));
}

TEST_F(HistoryPage, AMistakeShowsTheBetterMoveAndCanBePlayedAgain)
{
    open({matedInFour()});
    // Just the blunder can be played again; the inaccuracy of the first move is not offered.
    EXPECT_EQ(texts().count("Nachspielen"), 1);
    click("3. … Sf6");
    EXPECT_THAT(texts(), IsSupersetOf({"6 / 7", "Patzer", "Besser war g6 (grüner Pfeil)."}));
    EXPECT_EQ(board().greenArrow, (ChessMove{sq("g7"), sq("g6")}));

    std::optional<LichessController::Phase> phaseAtSwitch;
    // Notes the phase at the moment of the signal: the page asks for the training section while
    // the session is still idle, before the practice game starts.
    QObject::connect(&*screen, &HistoryScreen::trainingSectionRequested, [&] { phaseAtSwitch = rig.session.phase(); });
    click("Nachspielen");
    EXPECT_EQ(phaseAtSwitch, LichessController::Phase::idle);
    rig.waitFor([&] { return rig.session.isPractice(); });
    // Five plies are already played, so the user stands before the sixth, the one that went wrong.
    EXPECT_EQ(rig.game().ply(), 5);
    EXPECT_FALSE(button("Nachspielen").isEnabled());

    rig.session.resign();
    EXPECT_TRUE(button("Nachspielen").isEnabled());
}

TEST_F(HistoryPage, OnlyALichessGameLinksToItsPage)
{
    GameRecord online = against("maia9", GameRecord::Kind::lichess);
    online.lichessID = "q7ZvsdUF";
    open({online, matedInFour()});
    click("Partie auf Lichess öffnen");
    EXPECT_THAT(rig.desktop.opened, ElementsAre(QUrl("https://localhost:1/q7ZvsdUF")));
    clickRow(1);
    EXPECT_THROW(button("Partie auf Lichess öffnen"), std::invalid_argument);
}

TEST_F(HistoryPage, AGameWithAnIllegalMoveEndsBeforeIt)
{
    GameRecord record = matedInFour();
    record.moves[2] = "d1d8";
    // Belongs to the inaccuracy at ply 2. The move cannot be read, so no arrow may be drawn for
    // it.
    record.evals[1]->best = "nonsense";
    open({record});

    EvalChart *curve = shown<EvalChart>().at(0);
    // All eight evaluations are still stored, yet the right edge of the curve has to lead to the
    // last position that can be reached, 2 / 2.
    QTest::mouseClick(curve, Qt::LeftButton, {}, {curve->width() - 1, 40});
    EXPECT_THAT(texts(), IsSupersetOf({"2 / 2", "1. … e5", "Ungenau"}));
    EXPECT_EQ(board().grid, positionAfter("e2e4 e7e5").grid());
    EXPECT_FALSE(board().greenArrow);
    EXPECT_EQ(shown<QTableView>().at(0)->model()->rowCount(), 1);
}

TEST_F(HistoryPage, DamagedRecordsCanBeWalkedThroughAndPainted)
{
    const QString markup = "<img src=x><b>" + QString(300, 'W');
    QList<GameRecord> records{against(markup), against("few"), against("many"), against("wild"), recordOf("")};
    // Too few evaluations, then far too many, then shares beyond 0 to 1.
    records[1].evals.resize(3);
    records[2].evals << evalsOf(QList<double>(50, 0.2));
    records[3].evals = evalsOf({-4, 1e308, -1e308, 2, 0.5, 9, -9, 1});
    open(records);
    const QSize size = screen->size();
    EXPECT_THAT(texts(), Contains("Verloren – " + OutsideText::shown(markup)));

    for (int number = 0; number < records.size(); ++number) {
        clickRow(number);
        // Eight steps are one more than the longest of these games has moves, so each ends on its
        // last position.
        for (int step = 0; step < 8; ++step) {
            press(Qt::Key_Right);
            // `grab` paints the page at once, so each position goes through the drawing code.
            screen->grab();
        }
        EXPECT_THAT(texts(), Contains(QString("%1 / %1").arg(records[number].moves.size())));
        EXPECT_THAT(shown<QLabel>(), Each(testing::Property(&QLabel::textFormat, Qt::PlainText)));
        // The long name must be cut or elided rather than widen the window.
        EXPECT_EQ(screen->size(), size);
    }
}

TEST_F(HistoryPage, AMegabyteNameIsCutForTheScreenButStoredWhole)
{
    const QString name = "Otto" + QString(1 << 20, u'W');
    open({against(name), against("Erika")});
    clickRow(0);
    screen->grab();

    EXPECT_THAT(rowText(0).toStdString(), StartsWith("Verloren, OttoWWW"));
    // Cutting happens on the way to the screen alone: the open record and the stored one below
    // keep the whole name.
    EXPECT_LT(OnScreen::longestText(*screen), 2000);
    EXPECT_EQ(openGame(), name);
    EXPECT_EQ(rig.history.record(rig.history.games().first().id)->opponent, name);
}

TEST_F(HistoryPage, ColumnsKeepTheirWidthsUntilTheBoardWouldNotFit)
{
    GameRecord dreadful = recordOf(randomGame(rig.random, 60).join(' '));
    // The share swings between 0.9 and 0.1, so each move of either side throws away 0.8 and the
    // list of mistakes gets as long as it can.
    for (int ply = 0; ply <= dreadful.moves.size(); ++ply)
        dreadful.evals << evalsOf({ply % 2 == 0 ? 0.9 : 0.1});
    open({dreadful});
    EXPECT_EQ(boardView().width(), 1210 - 360 - 340 - 40);

    // What the smallest main window leaves beside its sidebar.
    const QSize smallest(870, 690);
    screen->resize(smallest);
    EXPECT_GE(boardView().width(), 200);
    // If the contents needed more room, their minimum size would have forced the window to stay
    // larger.
    EXPECT_EQ(screen->size(), smallest);
    const QTableView *moves = shown<QTableView>().at(0);
    EXPECT_GE(moves->height(), 90);
    EXPECT_TRUE(moves->viewport()->rect().contains(moves->visualRect(moves->model()->index(0, 2))));
}

TEST(HistoryRow, EachPartHasItsOwnHelp)
{
    QRect rect(0, 0, 310, HistoryRow::height);
    // Sweeps one pixel line from left to right and keeps each help text once, in the order met.
    // `rect` is captured by reference, so the narrower width set below applies here too.
    const auto helpAlong = [&](const HistoryRow &row, int y) {
        QStringList helps;
        for (int x = 0; x < rect.width(); ++x)
            helps << row.helpAt({x, y}, rect);
        helps.removeAll("");
        helps.removeDuplicates();
        return helps;
    };
    const GameSummary record = GameSummary::of(matedInFour());
    EXPECT_THAT(helpAlong({record, false}, 18), ElementsAre("Verloren", "Deine Genauigkeit"));
    EXPECT_THAT(helpAlong({record, false}, 28), ElementsAre("Verloren", "1 × Ungenau", "1 × Patzer"));
    // The second member tells that the game is being analysed, and its help then takes the place
    // of that for the mistakes.
    EXPECT_THAT(helpAlong({record, true}, 28), ElementsAre("Verloren", "Wird bewertet …"));

    rect.setWidth(200);
    // The caption has help only where it does not fit: the same line at full width above has none
    // for it.
    EXPECT_THAT(helpAlong({record, false}, 28), Contains(listCaption(record))) << "it is cut off now";
}

} // namespace
