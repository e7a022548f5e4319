/*
 * Drives the course screens as a user would, and checks the wording and the layout they are built
 * with. The wording and layout tests need no course screen; the others share a fixture that puts a
 * view into a real window, clicks or types on it and reads back the visible texts and the board
 * picture. Progress comes from the store, time from a scheduler that the tests move on by hand,
 * and moves from a simulated board, so a view has to follow changes made behind its back.
 */
#include "courses/views/CourseOverview.h"
#include "courses/views/CourseScreen.h"
#include "courses/views/CourseWording.h"
#include "courses/views/WrappingLayouts.h"
#include "platform/Files.h"
#include "support/OnScreen.h"
#include "support/Testing.h"
#include "support/rigs/CourseRig.h"
#include "support/rigs/SessionRig.h"
#include "ui/BoardViews.h"
#include "ui/Card.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTest>

using testing::ElementsAre;

namespace {

struct CourseViews : testing::Test, CourseRig
{
    // Takes ownership of the view and deletes the one shown before. The wait matters to the
    // keyboard tests: focus and key presses depend on an active window.
    void display(QWidget *view)
    {
        window.reset(view);
        window->resize(900, 700);
        window->show();
        ASSERT_TRUE(waitUntil([view] { return view->isActiveWindow(); }));
    }

    void openCourse() { display(new CourseScreen(context, course)); }

    bool shows(const QString &text) const { return OnScreen::shows(*window, text); }
    void click(const QString &button) const { OnScreen::click(*window, button); }
    bool isEnabled(const QString &button) const { return OnScreen::named(*window, button).isEnabled(); }
    QWidget &cardOf(const QString &lineID) const { return OnScreen::named<Panel>(*window, "Variante " + lineID); }
    BoardView &visibleBoard() const { return *OnScreen::all<BoardView>(*window).at(0); }

    /// The squares on which there is orange.
    Squares decorated() const
    {
        const QImage image = visibleBoard().grab().toImage();
        const BoardGeometry geometry = visibleBoard().squares();
        std::set<Square> found;
        // Marks and arrows are recognised by colour, pixel by pixel: red above 230 with blue below
        // 75 counts as orange. Orange outside the squares is entered as -1, so it makes a
        // comparison fail instead of going unnoticed. The set drops repeats and sorts the squares.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (const QColor pixel = image.pixelColor(x, y); pixel.red() > 230 && pixel.blue() < 75)
                    found.insert(geometry.squareUnder(QPoint(x, y)).value_or(-1));
            }
        }
        return {found.begin(), found.end()};
    }

    // The order counts: context is built from the session in game, and window comes last so that
    // the views are destroyed before the session and context they were given.
    SessionRig game;
    const CourseContext context{trainer, store, board.manager, game.session, board.prefs, scheduler};
    std::unique_ptr<QWidget> window;
};

} // namespace

TEST(CourseWording, ChipsNeverGiveAwayAMoveThatIsAskedFor)
{
    // The line is 1. e4 e5 2. Sf3, and ply counts the moves already made. With White to answer at
    // ply 2, the third chip is a question mark; at ply 3 it has been answered and is shown. Black
    // at ply 0 still sees 1. e4, since that is the opponent's move and no answer to give away.
    const struct
    {
        const char *color;
        CourseMode mode;
        int ply;
        QString chips;
    } cases[] = {
        {"white", CourseMode::show("a"), 0, "1. e4|1. … e5|2. Sf3"},
        {"white", CourseMode::recall("a"), 0, "1. ?"},
        {"white", CourseMode::recall("a"), 1, "1. e4|1. … e5"},
        {"white", CourseMode::drill("a"), 2, "1. e4|1. … e5|2. ?"},
        {"white", CourseMode::drill("a"), 3, "1. e4|1. … e5|2. Sf3"},
        {"black", CourseMode::recall("a"), 0, "1. e4"},
        {"black", CourseMode::recall("a"), 1, "1. e4|?"},
    };
    for (const auto &[color, mode, ply, chips] : cases) {
        CourseUnit unit({.color = color}, mode, uciList("e2e4 e7e5 g1f3"));
        unit.ply = ply;
        EXPECT_EQ(moveChips(unit).join('|'), chips);
    }
}

TEST(CourseWording, TheNextReviewIsToldInCalendarDays)
{
    // At 22:00, one hour on is still today, but three hours on is 01:00 tomorrow. Seven days less
    // five seconds is not seven full days, yet the date is seven days ahead, and the date decides.
    const QDateTime now(QDate(2026, 3, 14), QTime(22, 0));
    const std::pair<CourseProgress::LineState, QString> cases[] = {
        {{.learned = true, .due = now}, "fällig"},
        {{.learned = true, .due = now.addSecs(3600)}, "wieder heute"},
        {{.learned = true, .due = now.addSecs(3 * 3600)}, "wieder morgen"},
        {{.learned = true, .due = now.addDays(7).addSecs(-5)}, "wieder in 7 Tagen"},
        {{.learned = true}, "noch nicht gelernt"},
        {{.due = now}, "noch nicht gelernt"},
    };
    for (const auto &[state, status] : cases)
        EXPECT_EQ(reviewStatus(state, now), status);
}

TEST(FlowRow, WrapsItsItemsAndLetsOneThatIsTooWideOverflow)
{
    QWidget host;
    auto *flow = new FlowRow(4);
    host.setLayout(flow);
    for (const QSize size : {QSize(48, 10), QSize(48, 20), QSize(150, 10), QSize(5, 10)}) {
        auto *item = new QWidget;
        item->setFixedSize(size);
        flow->addWidget(item);
    }
    // Qt treats the layout item of a hidden widget as empty, so the items need to be shown before
    // they are given a place.
    host.show();
    flow->setGeometry({0, 0, 100, 100});

    QList<QPoint> corners;
    for (int index = 0; index < flow->count(); ++index)
        corners.append(flow->itemAt(index)->geometry().topLeft());
    // 48 + 4 + 48 fills the width of 100 exactly, so two items share the first row. Its taller
    // item is 20 high, which puts the next row at 20 + 4 = 24. The item 150 wide has that row to
    // itself, and the last one starts at 24 + 10 + 4 = 38, for a height of 48.
    EXPECT_THAT(corners, ElementsAre(QPoint(0, 0), QPoint(52, 0), QPoint(0, 24), QPoint(0, 38)));
    EXPECT_EQ(flow->heightForWidth(100), 48);
}

TEST_F(CourseViews, TheOverviewPutsWhiteFirstAndFollowsTheProgress)
{
    QString opened;
    // The course is passed in first although it is for Black, so the order on screen cannot come
    // from the list. Its title has to appear with the tags as plain text.
    const Course empty{.id = "empty", .color = "black", .title = {"<b>Leer</b>", ""}};
    display(new CourseOverview(context, {empty, course}, [&](const Course &chosen) { opened = chosen.id; }));
    EXPECT_TRUE(shows("0 von 0 Varianten gelernt"));
    EXPECT_FALSE(shows("0 fällig"));

    // Learning sets the review one day after the given time. Learned now, "italian" is due
    // tomorrow; learned a day ago, "scandi" is due already. The open overview has to show both
    // without being built again.
    store.update(course.id, [this](CourseProgress &progress) {
        progress.markLearned("italian", scheduler.date());
        progress.markLearned("scandi", scheduler.date().addDays(-1));
    });
    EXPECT_TRUE(shows("2 von 3 Varianten gelernt"));
    EXPECT_TRUE(shows("1 fällig"));

    const auto left = [this](const QString &name) { return OnScreen::named(*window, name).mapToGlobal(QPoint()).x(); };
    EXPECT_LT(left("Offene Spiele"), left("<b>Leer</b>"));

    // Through the window, and on the progress bar's row: all of the card takes the click.
    const QPoint point = OnScreen::named<QLabel>(*window, "1 fällig").mapTo(window.get(), QPoint(2, -13));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_EQ(opened, "sample");
}

TEST_F(CourseViews, AKeyPositionShowsItsValidMarksAndArrowsOnceItIsReached)
{
    course.color = "black";
    // Of the marks, only a1 is a square. Of the arrows, only h4 to h5 has exactly two ends that
    // are both on the board. A bad arrow is dropped whole: b4 stays plain because b9 does not
    // exist.
    course.intro[0].marks = {"a1", "z9", ""};
    course.intro[0].arrows = {{"h4", "h5"}, {"c4"}, {"d4", "d5", "d6"}, {"b4", "b9"}};
    openCourse();
    EXPECT_TRUE(visibleBoard().picture().flipped);

    click("Zentrum");
    EXPECT_TRUE(shows("Der Bauer hängt."));
    EXPECT_TRUE(shows("Stellung nach 2. Sf3"));
    EXPECT_EQ(decorated(), squares("a1 h4 h5"));

    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_FALSE(shows("Der Bauer hängt."));
    EXPECT_EQ(decorated(), Squares());
    // One step back, the arrow shows the move that leads on to the key position.
    EXPECT_EQ(visibleBoard().picture().greenArrow, (ChessMove{sq("g1"), sq("f3")}));

    QTest::keyClick(window.get(), Qt::Key_Right);
    click("Nächste Stellung");
    EXPECT_TRUE(shows("Weiter geht es mit „Lernen“."));
    EXPECT_FALSE(shows("Nächste Stellung"));

    click("Läufer");
    EXPECT_TRUE(shows("Grundstellung"));
    // Comparing the whole picture also rules out an arrow left over from the position before.
    EXPECT_EQ(visibleBoard().picture(), (BoardPicture{.grid = ChessPosition::start().grid(), .flipped = true}));
}

TEST_F(CourseViews, ALineCanBePlayedFromMemoryOnceItHasBeenShown)
{
    openCourse();
    click("Lernen");
    EXPECT_TRUE(OnScreen::shows(cardOf("damiano"), "Falle"));
    EXPECT_FALSE(OnScreen::shows(cardOf("scandi"), "Falle"));
    OnScreen::click(cardOf("scandi"), "Vorzeigen");
    EXPECT_FALSE(OnScreen::named(cardOf("scandi"), "Selbst spielen").isEnabled());

    board.connect();
    play("e2e4");
    EXPECT_TRUE(shows("wegen e2e4"));
    playToEnd();
    EXPECT_TRUE(shows("Variante vorgezeigt. Jetzt selbst spielen?"));
    // Being shown one line unlocks that line alone.
    EXPECT_FALSE(OnScreen::named(cardOf("italian"), "Selbst spielen").isEnabled());

    OnScreen::click(cardOf("scandi"), "Selbst spielen");
    // The pieces still stand where the demonstration ended, so the line cannot begin yet, and the
    // screen shows the real board until they are put back.
    EXPECT_TRUE(shows("Stell zuerst die Grundstellung auf. Die Lichter zeigen, welche Felder noch nicht stimmen."));
    EXPECT_FALSE(shows("Variante vorgezeigt. Jetzt selbst spielen?"));
    EXPECT_EQ(visibleBoard().picture().grid, board.grid());

    arrange();
    board.switchOff();
    scheduler.advance();
    EXPECT_TRUE(shows("Kein Brett verbunden – du kannst die Züge auch hier mit ← und → durchgehen."));
    EXPECT_TRUE(shows("1. ?"));
    EXPECT_EQ(visibleBoard().picture().greenArrow, std::nullopt);

    // Choosing the stage that is already open must not end the line in progress; changing to
    // another stage does.
    click("Lernen");
    EXPECT_EQ(unit().mode(), CourseMode::recall("scandi"));
    click("Festigen");
    EXPECT_EQ(unit().mode(), std::nullopt);
}

TEST_F(CourseViews, TabLeadsFromTheStageSwitchThroughTheNewStage)
{
    openCourse();
    click("Festigen");
    OnScreen::named(*window, "Festigen").setFocus();
    for (const char *next : {"Trotzdem alle abfragen", "Erklärungen vorlesen"}) {
        // The focus widget is looked up in each round, because the Tab before has moved it.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(OnScreen::named(*window, next).hasFocus()) << next;
    }
}

TEST_F(CourseViews, TheStageSwitchFollowsTheArrowKeysRatherThanTheMoves)
{
    openCourse();
    // The window also uses the arrow keys to step through moves. With the focus on the switch, the
    // key has to change the stage instead, and the focus has to move along.
    OnScreen::pressOn(OnScreen::named(*window, "Verstehen"), Qt::Key_Right);
    EXPECT_TRUE(shows("Vorzeigen"));
    EXPECT_TRUE(OnScreen::named(*window, "Lernen").hasFocus());
    OnScreen::actOn(OnScreen::named(*window, "Anwenden"), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(shows("Vorzeigen"));
    EXPECT_TRUE(OnScreen::named<QAbstractButton>(*window, "Anwenden").isChecked());
}

TEST_F(CourseViews, TheReviewStageOffersWhatIsDueAndFollowsTheReview)
{
    board.connect();
    openCourse();
    click("Festigen");
    EXPECT_TRUE(shows("Trotzdem alle abfragen"));

    // Learned just now, the line is due tomorrow, so there is nothing to start yet. Asking for all
    // lines is still possible and takes in all three, learned or not.
    store.update(course.id, [this](CourseProgress &progress) { progress.markLearned("scandi", scheduler.date()); });
    EXPECT_FALSE(isEnabled("Wiederholung starten"));
    click("Alle Varianten");
    EXPECT_TRUE(shows("Variante 1 von 3"));
    EXPECT_FALSE(shows("Alle Varianten"));

    // A day later the line is due, and the regular review holds this one alone.
    scheduler.advance(24h);
    click("Beenden");
    EXPECT_TRUE(shows("fällig"));
    click("Wiederholung starten");
    EXPECT_TRUE(shows("Du bist dran: Welcher Zug folgt im Kurs?"));
    play("e2e4");
    EXPECT_TRUE(shows("Zieh den Gegnerzug nach (die Lichter zeigen ihn)."));
    playToEnd();
    EXPECT_TRUE(shows("Variante 1 von 1"));
    // Learning put the line into box 1; a review without a mistake moves it to box 2, which comes
    // back after three days.
    EXPECT_TRUE(shows("wieder in 3 Tagen"));
    EXPECT_FALSE(shows("Zieh den Gegnerzug nach (die Lichter zeigen ihn)."));
}

TEST_F(CourseViews, TheGameStartsAgainstTheStoredOpponentOrTheDefault)
{
    const HelperScript lc0("lc0", "");
    ASSERT_TRUE(Files::write(Folders::applicationSupport() + "/Morvane/maia/maia-1100.pb.gz", {}));
    for (const auto &[key, opponent] : {std::pair{"stockfish:1500", "Stockfish 1500"}, {"nonsense", "Maia Anfänger"}}) {
        board.prefs.set("courseEngine", key);
        openCourse();
        click("Anwenden");
        click("Partie starten");
        EXPECT_FALSE(isEnabled("Partie starten"));

        game.waitFor([this] { return game.session.isInGame(); });
        EXPECT_EQ(game.session.courseTitle(), "Offene Spiele");
        EXPECT_TRUE(game.session.courseNote().value_or("").contains(opponent));
        // Frees the session, so that the second round can start a game of its own.
        game.session.resetGame();
    }
}

TEST_F(CourseViews, AMissingMaiaIsSaidBeforeTheGameIsStarted)
{
    // With a real lc0 on the machine nothing would be missing, and the message could not be
    // tested.
    if (LocalEngine::maia(1100).program())
        GTEST_SKIP() << "an lc0 is installed here";
    board.prefs.set("courseEngine", "maia:1100");
    openCourse();
    click("Anwenden");
    EXPECT_TRUE(shows(LocalEngine::maia(1100).missing().value_or("")));
    EXPECT_FALSE(isEnabled("Partie starten"));

    const HelperScript lc0("lc0", "");
    ASSERT_TRUE(Files::write(Folders::applicationSupport() + "/Morvane/maia/maia-1100.pb.gz", {}));
    // Leaving the stage and coming back is what makes the screen look for the program again.
    click("Lernen");
    click("Anwenden");
    EXPECT_FALSE(shows("lc0 fehlt"));
    EXPECT_TRUE(isEnabled("Partie starten"));
}

TEST_F(CourseViews, AGameThatCannotStartSaysWhy)
{
    board.prefs.set("courseEngine", "stockfish:1500");
    game.engines.launchFailure = "kaputt";
    openCourse();
    click("Anwenden");
    click("Partie starten");
    // The launch fails some time after the click, so the test waits for the error. The button must
    // then work again to allow another try.
    game.waitFor([this] { return game.session.lastError().has_value(); });
    EXPECT_TRUE(shows(game.session.lastError().value_or("")));
    EXPECT_TRUE(isEnabled("Partie starten"));
}
