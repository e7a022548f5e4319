/*
 * Drives a shown GameScreen the way a player does, by visible German texts, clicks and keys, then
 * checks both what the screen says and what the session behind it did. GameScreenTest holds the
 * rig with its board, clock, engines and session, and builds the screen on demand, so a test sets
 * preferences or switches the board off and then calls open(). Both sides work on the same
 * session: a click shows up in its settings, and a move played on the rig's board shows up on the
 * screen. LichessScreenTest puts a local server in front of all this; its tests log in first, then
 * let the server start games, cut streams or refuse requests. Since answers arrive later, those
 * tests poll for a text or state instead of checking at once.
 */
#include "app/play/GameScreen.h"

#include "app/play/CoachCard.h"
#include "app/play/EvalBar.h"
#include "app/play/PlayerBar.h"
#include "app/play/PreviewBar.h"
#include "online/LichessClient.h"
#include "support/OnScreen.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"
#include "support/servers/LichessServer.h"
#include "ui/BoardViews.h"
#include "ui/Choice.h"
#include "ui/EvalChart.h"
#include "ui/MoveTable.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// What the smallest main window leaves beside its sidebar.
constexpr QSize smallestPage(870, 690);

/// As a screen reader takes it: from the control's label, if it has one.
QString spokenName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    // Qt pairs every related interface with the kind of relation, so first().first below is the
    // label itself. A control without a label is asked for its own name.
    const auto labels = accessible->relations(QAccessible::Label);
    return (labels.isEmpty() ? accessible : labels.first().first)->text(QAccessible::Name);
}

struct GameScreenTest : testing::Test
{
    // May be called again within a test: the new screen is built first, then the assignment
    // destroys the old one, while the session carries on. A failed ASSERT here leaves this helper
    // but not the calling test.
    void open(AppSection section)
    {
        screen = std::make_unique<GameScreen>(rig.board.manager, session, rig.desktop, section);
        screen->resize(smallestPage);
        screen->show();
        // Focus and key events depend on the window being active, so no test goes on before that.
        ASSERT_TRUE(waitUntil([this] { return screen->isActiveWindow(); }));
    }

    template <typename Widget>
    QList<Widget *> all() const
    {
        return OnScreen::all<Widget>(*screen);
    }

    bool shows(const QString &text) const { return OnScreen::shows(*screen, text); }
    void click(const QString &name) const { OnScreen::click(*screen, name); }
    bool isEnabled(const QString &name) const { return OnScreen::named(*screen, name).isEnabled(); }

    // The key goes to the window and not to a chosen widget, so Qt passes it to whatever has the
    // focus, as with a real keyboard.
    void press(Qt::Key key) const
    {
        OnScreen::settle();
        QTest::keyClick(screen->windowHandle(), key);
    }

    /// Those below the move list.
    QStringList actions() const
    {
        QStringList names;
        // value(0) gives a null pointer when no move list is shown; the result is then empty
        // instead of a crash.
        const MoveTable *table = all<MoveTable>().value(0);
        for (const QPushButton *button : all<QPushButton>()) {
            // A shared parent with the move list is what tells these buttons from the rest of the
            // screen. Buttons without text, such as plain icons, are left out.
            if (table && button->parent() == table->parent() && !button->text().isEmpty())
                names.append(button->text());
        }
        return names;
    }

    // Opens the menu by its button, reads it and closes it again, so no popup is left over the
    // screen for the next click. A separator appears as an empty string.
    QStringList options() const
    {
        click("Optionen");
        auto *menu = screen->findChild<QMenu *>();
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts.append(OnScreen::withoutMnemonic(action->text()));
        menu->close();
        return texts;
    }

    /// What the bar above or below the board says.
    QStringList playerBar(Qt::Edge edge) const
    {
        QList<PlayerBar *> bars = all<PlayerBar>();
        // Sorted by height on the screen and not by order of creation, so that top and bottom stay
        // right after the view is turned. The comparison holds as long as the bars share a parent,
        // because y() is relative to it.
        std::ranges::sort(bars, {}, &QWidget::y);
        return bars.isEmpty() ? QStringList() : OnScreen::texts(edge == Qt::TopEdge ? *bars.first() : *bars.last());
    }

    // The order of these members matters: the session reference is bound to the rig, and the
    // screen, declared last, is destroyed before the session it uses.
    SessionRig rig;
    LichessController &session = rig.session;
    std::unique_ptr<GameScreen> screen;
};

/// The server stands before the session does.
struct WithLichess
{
    LichessServer server;
};

// Bases are built from left to right, so naming WithLichess first is what puts the server up
// before the rig. It is also torn down last. Swapping the two would let the session start without
// its server.
struct LichessScreenTest : WithLichess, GameScreenTest
{
    void SetUp() override
    {
        session.settings.platform.set(GamePlatform::lichess);
        open(AppSection::lichess);
    }

    // Each poll gives the rig a turn of zero length, so work that is due gets done without moving
    // the rig's time forward. Tests that count seconds rely on that.
    bool eventually(const std::function<bool()> &condition)
    {
        return waitUntil([&] {
            rig.wait(0ms);
            return condition();
        });
    }

    bool comesToShow(const QString &text)
    {
        return eventually([&] { return shows(text); });
    }

    void logIn()
    {
        QTest::keyClicks(&OnScreen::named<QLineEdit>(*screen, "API-Token"), LichessServer::token);
        click("Verbinden");
        ASSERT_TRUE(comesToShow(LichessServer::username));
        // The name alone is not enough: tests go on to cut the event stream or to announce a game,
        // which needs the stream to stand.
        ASSERT_TRUE(eventually([this] { return server.eventStream(); }));
    }
};

} // namespace

TEST_F(GameScreenTest, TheEngineFamilyResetsTheStrengthOnlyWhenItChanges)
{
    open(AppSection::playLocal);
    // Stockfish is the family already chosen, so the click leaves 1500 alone. A real change to
    // Stockfish gives level 2 instead, as seen below.
    click("Stockfish");
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::stockfish(1500));

    click("Maia");
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::maia(1100));
    // Moves Maia off the 1100 it starts with, so the later return to Maia can show that 1500 is
    // not remembered.
    QTest::keyClick(&OnScreen::named<Picker>(*screen, "Spielstärke"), Qt::Key_Down);
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::maia(1500));

    click("Stockfish");
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::stockfishLevel(2));

    // The arrow key and the toggle action of a screen reader must do the same as a click,
    // including the reset of the strength.
    OnScreen::pressOn(OnScreen::named(*screen, "Stockfish"), Qt::Key_Left);
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::maia(1100));
    OnScreen::actOn(OnScreen::named(*screen, "Stockfish"), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::stockfishLevel(2));
}

TEST_F(GameScreenTest, WhereMaiaCannotPlayStockfishStandsInUntilTheUserChoosesMaia)
{
    // The test needs Maia to be unplayable at the start, which cannot be had on a machine with its
    // engine installed.
    if (LocalEngine::maia(1500).program())
        GTEST_SKIP() << "an lc0 is installed here";
    const QString lc0Missing = LocalEngine::maia(1100).missing().value_or("");
    session.settings.localEngine.set(LocalEngine::maia(1500));
    open(AppSection::playLocal);
    // The preference still says Maia 1500; Stockfish merely stands in at that strength, so the
    // game can start.
    EXPECT_EQ(OnScreen::named<Picker>(*screen, "Spielstärke").currentText(), "1500 Elo");
    EXPECT_TRUE(shows("Statt Maia spielt Stockfish in ähnlicher Stärke. " + lc0Missing));
    EXPECT_TRUE(isEnabled("Partie starten"));

    click("Maia");
    EXPECT_EQ(session.settings.localEngine(), LocalEngine::maia(1100));
    EXPECT_FALSE(shows("Statt Maia spielt Stockfish"));
    EXPECT_TRUE(shows(lc0Missing));
    EXPECT_FALSE(isEnabled("Partie starten"));

    // Maia installed while the program runs is found when the user comes back to the window.
    const MaiaInstallation maia("", {});
    // Installing alone changes nothing on a screen that is already open. This keeps the check
    // after reopening from passing by accident.
    EXPECT_TRUE(shows(lc0Missing));
    screen->hide();
    open(AppSection::playLocal);
    EXPECT_FALSE(shows(lc0Missing));
    EXPECT_TRUE(isEnabled("Partie starten"));
}

TEST_F(GameScreenTest, TheOpponentOnceChosenHoldsWhereMaiaCanPlay)
{
    const MaiaInstallation maia("", {});
    session.settings.localEngine.set(LocalEngine::maia(1900));
    // The rig's session was built before this installation, so it has to look again before the
    // screen asks who can play.
    session.engines.look();
    open(AppSection::playLocal);
    EXPECT_EQ(session.localOpponent(), LocalEngine::maia(1900));
    EXPECT_FALSE(shows("Statt Maia spielt Stockfish"));
    EXPECT_TRUE(isEnabled("Partie starten"));
}

TEST_F(GameScreenTest, TheCaptionSaysWhereTheInstalledStockfishNarrowsTheStrength)
{
    // The engine's own greeting carries the range. 3190 lies above its maximum of 2850, so the
    // caption names 2850 for both the limit and the strength played.
    rig.engines.greeting = QStringList{"option name UCI_Elo type spin default 1350 min 1350 max 2850"};
    session.settings.localEngine.set(LocalEngine::stockfish(3190));
    open(AppSection::playLocal);
    const QString limit = "Das installierte Stockfish spielt höchstens 2850 Elo und tritt hier mit 2850 Elo an.";
    // The range is known only after the engine has answered, so the longer caption comes some time
    // after the screen has opened.
    ASSERT_TRUE(waitUntil([&] {
        rig.wait(0ms);
        return OnScreen::shows(*screen, "Stockfish mit begrenzter Spielstärke. " + limit);
    }));
    EXPECT_EQ(rig.engines.runningCount(), 0) << "the engine is asked once, and let go";

    // 2200 lies within 1350 to 2850, so the caption has no addition. The launch count staying at 1
    // shows that the second screen uses the range already learnt.
    session.settings.localEngine.set(LocalEngine::stockfish(2200));
    open(AppSection::playLocal);
    EXPECT_TRUE(shows("Stockfish mit begrenzter Spielstärke."));
    EXPECT_EQ(rig.engines.launchCount, 1);
}

TEST_F(GameScreenTest, RetriesDependOnTheCoach)
{
    open(AppSection::training);
    EXPECT_TRUE(shows("Neuer Versuch ab"));
    EXPECT_FALSE(shows("BEDENKZEIT"));

    click("Coach bewertet jeden Zug");
    EXPECT_FALSE(isEnabled("Nach Fehlern Zug zurücknehmen lassen"));
    EXPECT_FALSE(shows("Neuer Versuch ab"));
    // Switching the coach off disables the dependent choice but does not clear it, so the
    // preference is still there when the coach returns.
    EXPECT_TRUE(session.settings.retryOnMistakes());
}

TEST_F(GameScreenTest, TheClockHintComesAndGoesWithTheClock)
{
    open(AppSection::playLocal);
    rig.clock.connect();
    // Counts the texts instead of using shows(), so a hint that appears twice fails as well.
    EXPECT_EQ(OnScreen::texts(*screen).filter("Schachuhr verbunden").size(), 1);
    rig.clock.switchOff();
    EXPECT_THAT(OnScreen::texts(*screen).filter("Schachuhr verbunden"), IsEmpty());
}

TEST_F(GameScreenTest, WithoutABoardTheBannerSaysHowToConnectOne)
{
    const QString waiting = "Kein Brett verbunden – Züge werden erst erkannt, wenn das Brett verbunden ist.";
    const QString howTo =
        "Kein Brett verbunden – schalte dein Brett ein und wähle im Menü der Statuskarte unten in der "
        "Seitenleiste „Brett suchen …“.";
    open(AppSection::playLocal);
    EXPECT_FALSE(shows(waiting) || shows(howTo));

    // Off but still remembered: the screen just waits for the board. Only when it is forgotten
    // does the player need to be told how to find one, and the two texts exclude each other.
    rig.board.switchOff();
    EXPECT_TRUE(shows(waiting));
    EXPECT_FALSE(shows(howTo));

    rig.board.manager.forgetBoard();
    EXPECT_TRUE(shows(howTo));
    EXPECT_FALSE(shows(waiting));
}

TEST_F(GameScreenTest, TheStartButtonIsInSightInTheSmallestWindow)
{
    // Without the board its banner takes part of the height, which makes this the tighter case.
    rig.board.switchOff();
    open(AppSection::training);
    const QAbstractButton &start = OnScreen::named(*screen, "Training starten");
    // Equal rectangles mean that no edge of the button is cut off or scrolled away. The next check
    // asks what lies at its centre, so a widget on top of it would be found too.
    EXPECT_EQ(start.visibleRegion().boundingRect(), start.rect());
    EXPECT_EQ(screen->childAt(start.mapTo(screen.get(), start.rect().center())), &start);
}

TEST_F(GameScreenTest, TheKeyboardReachesEveryControlOfALongSetUpInPlainSight)
{
    rig.board.switchOff();
    open(AppSection::training);
    // Fifty pixels less than the smallest page, so that a control may have to be scrolled into
    // sight when Tab reaches it.
    screen->resize(smallestPage - QSize(0, 50));

    QStringList names;
    for (int step = 0; step < 10; ++step) {
        press(Qt::Key_Tab);
        QWidget *control = QApplication::focusWidget();
        names.append(spokenName(control));
        // childAt() returns the control itself only if its centre is on the screen and nothing
        // covers it; otherwise the failure names the control.
        EXPECT_EQ(screen->childAt(control->mapTo(screen.get(), control->rect().center())), control)
            << qPrintable(names.last());
    }
    // Ten steps for ten names, so an additional Tab stop would push the last one out. A group of
    // choices takes a single stop: Stockfish is listed and Maia is not.
    EXPECT_THAT(names,
                ElementsAre("Stockfish", "Spielstärke", "Weiß", "Coach bewertet jeden Zug",
                            "Nach Fehlern Zug zurücknehmen lassen", "Neuer Versuch ab", "Zughinweise beim Anheben",
                            "Bewertungsbalken", "Training starten", "Ansicht drehen"));
}

namespace {

/// How tall a widget is in each frame it paints while it shows a label that begins with `text`.
struct PaintedHeights : QObject
{
    PaintedHeights(QWidget &widget, QString text) : widget(widget), text(std::move(text))
    {
        // No removal is needed: Qt drops an event filter when the filter object is destroyed.
        widget.installEventFilter(this);
    }

    // Runs before the widget handles its event, and returns false so that the painting still takes
    // place. Frames without a visible matching label are not recorded.
    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto showsText = [this](const QLabel *label) {
            return label->isVisible() && label->text().startsWith(text);
        };
        if (event->type() == QEvent::Paint && std::ranges::any_of(widget.findChildren<QLabel *>(), showsText))
            heights.append(widget.height());
        return false;
    }

    QWidget &widget;
    QString text;
    QList<int> heights;
};

} // namespace

TEST_F(GameScreenTest, TheCoachsVerdictTakesItsRoomInOneStep)
{
    session.settings.trainingMode.set(true);
    open(AppSection::training);
    click("Training starten");
    rig.waitFor([this] { return session.isInGame(); });
    QWidget *card = all<CoachCard>().value(0);
    ASSERT_TRUE(card);
    // Has to be in place before the move, or the first frames with the verdict would be missed.
    const PaintedHeights verdict(*card, "1. e4");

    rig.move("e2e4");
    rig.waitFor([this] { return session.coach().feedback.has_value(); });
    // Several frames are needed to catch a card that grows bit by bit. The wait also guards the
    // next check, because Each() is satisfied by an empty list.
    ASSERT_TRUE(waitUntil([&] { return verdict.heights.size() >= 3; }));
    EXPECT_THAT(verdict.heights, testing::Each(card->height()));
}

TEST_F(GameScreenTest, ATrainingGameFromStartToFinish)
{
    session.settings.trainingMode.set(true);
    open(AppSection::training);
    click("Training starten");
    EXPECT_TRUE(shows("Engine wird gestartet …"));

    // Prepares the engine's judgement ahead of the game: f3 is the blunder and e4 the better move,
    // which gives the texts checked further down.
    rig.makeBlunder("f2f3", "e2e4");
    rig.waitFor([this] { return session.isInGame(); });
    EXPECT_TRUE(shows("Du bist am Zug"));
    EXPECT_EQ(screen->subtitle(), "Du – Stockfish 1500");
    EXPECT_THAT(actions(), ElementsAre("Partie beenden", "Aufgeben"));
    EXPECT_EQ(options().first(), "Coach bewertet jeden Zug");

    rig.move("f2f3");
    rig.waitFor([this] { return session.isRetryPending(); });
    EXPECT_TRUE(shows("1. f3??"));
    EXPECT_FALSE(shows("Besser: e4")) << "the answer must not be given away during the retry";
    // Keeping the move ends the retry, and from then on the better move may be named.
    click("Zug behalten");
    EXPECT_TRUE(shows("Besser: e4"));

    // The coach and the bar go at once, in the middle of the game, while the curve has to stay.
    session.settings.coachEnabled.set(false);
    session.settings.showEvalBar.set(false);
    EXPECT_TRUE(shows("Der Coach ist ausgeschaltet."));
    EXPECT_FALSE(shows("1. f3??"));
    EXPECT_THAT(all<EvalBar>(), IsEmpty());
    EXPECT_EQ(all<EvalChart>().size(), 1);

    // Resigning replaces the buttons of a running game. A new game leads back to the set-up and
    // does not start by itself.
    click("Aufgeben");
    EXPECT_THAT(actions(), ElementsAre("Neue Partie", "PGN"));
    click("Neue Partie");
    EXPECT_TRUE(shows("Training starten"));
}

TEST_F(GameScreenTest, KeysListAndCurveLeadThroughEarlierPositions)
{
    rig.startTraining();
    open(AppSection::training);
    rig.play("e2e4 d7d5 e4d5 d8d5");

    // Four plies have been played, so two steps back lead to ply 2, the position after 1. … d5.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_TRUE(shows("Stellung nach 1. … d5"));
    ASSERT_EQ(all<BoardView>().size(), 1);
    EXPECT_EQ(all<BoardView>().first()->picture().grid, positionAfter("e2e4 d7d5").grid());
    EXPECT_THAT(playerBar(Qt::BottomEdge), Contains("am Zug"));
    // The bar over the board leaves the player bar below it free, and in the smallest window hides no more than the
    // lower part of the bottom rank's pieces.
    const QWidget *board = all<BoardView>().first();
    const QRect bar = all<PreviewBar>().first()->geometry();
    // An eighth of the board is one rank, and the bar may cover two thirds of it: for a board of
    // 400 pixels that is 50 * 2 / 3 = 33.
    EXPECT_LE(board->geometry().intersected(bar).height(), board->height() / 8 * 2 / 3);
    // Without this, a bar that lies somewhere else altogether would pass the limit above.
    EXPECT_TRUE(board->geometry().intersects(bar));
    for (const PlayerBar *player : all<PlayerBar>())
        EXPECT_FALSE(player->geometry().intersects(bar)) << "it covers a player bar";
    // One step forward is ply 3, where exd5 has put White a pawn ahead. At ply 4 Black has taken
    // back, so the text also proves which position is shown.
    press(Qt::Key_Right);
    EXPECT_NO_THROW(OnScreen::named<QWidget>(*screen, "1 Figur geschlagen, 1 Punkt Vorsprung"));
    press(Qt::Key_Escape);
    EXPECT_EQ(all<ChessBoardView>().size(), 1);

    // The left end of the curve is the starting position, which has nothing before it, so the back
    // button is disabled.
    QTest::mouseClick(all<EvalChart>().first(), Qt::LeftButton, {}, {2, 40});
    EXPECT_FALSE(isEnabled("Zug zurück (←)"));
    // This far to the right lies the latest position. Choosing it means the live game, hence no
    // preview.
    QTest::mouseClick(all<EvalChart>().first(), Qt::LeftButton, {}, {300, 40});
    EXPECT_FALSE(rig.game().previewPly);

    // Choosing ply 1 shows it, and choosing it again ends the preview. Ply 3 shows again, while
    // ply 4 is the current position and therefore needs no preview.
    const std::pair<int, std::optional<int>> choices[] = {{1, 1}, {1, {}}, {3, 3}, {4, {}}};
    for (const auto &[ply, preview] : choices) {
        emit all<MoveTable>().first()->plyChosen(ply);
        EXPECT_EQ(rig.game().previewPly, preview) << ply;
    }
}

TEST_F(GameScreenTest, PlayersKeepTheirSidesAndOnlyOneClockRuns)
{
    rig.startPlainGame({5, 3});
    open(AppSection::playLocal);
    rig.play("e2e4 e7e5");
    EXPECT_THAT(all<EvalChart>(), IsEmpty());
    EXPECT_THAT(options(), ElementsAre("Gegnerzüge ansagen", "Abweichungen per LED zeigen", "", "PGN kopieren"));

    // Taken before the wait on purpose. The comparison after turning the view includes the
    // opponent's clock, so it would fail had that clock run while the player was thinking.
    const QStringList opponent = playerBar(Qt::TopEdge);
    EXPECT_EQ(opponent.first(), "Stockfish 1500");
    // Leaves 61.5 s, which reads 1:01 because fractions are cut off. The half second keeps the
    // text from changing right away.
    rig.wait(session.timeLeft(true).value_or(0ms) - 61500ms);
    EXPECT_TRUE(waitUntil([this] { return playerBar(Qt::BottomEdge) == QStringList{"Du", "am Zug", "1:01"}; }));

    click("Ansicht drehen");
    EXPECT_EQ(playerBar(Qt::BottomEdge), opponent);
    EXPECT_TRUE(all<BoardView>().first()->picture().flipped);
}

TEST_F(LichessScreenTest, LoggingOutLeavesNoTokenInTheField)
{
    // With an empty field there is nothing to log in with. After logging out the field must be
    // empty again and not hold the old token.
    EXPECT_FALSE(isEnabled("Verbinden"));
    logIn();
    click("Abmelden");
    EXPECT_EQ(OnScreen::named<QLineEdit>(*screen, "API-Token").text(), "");
}

TEST_F(LichessScreenTest, ARefusedTokenIsToldRightUnderTheLoginCard)
{
    auto &token = OnScreen::named<QLineEdit>(*screen, "API-Token");
    QTest::keyClicks(&token, "lip_wrong");
    click("Verbinden");
    ASSERT_TRUE(eventually([this] { return session.lastError().has_value(); }));

    const QList<QTextEdit *> errors = all<QTextEdit>();
    ASSERT_EQ(errors.size(), 1);
    // Measures from the lower edge of the field to the upper edge of the message. Both points are
    // mapped to the screen, as the widgets' own coordinates may belong to different parents.
    const int gap =
        errors.first()->mapTo(&*screen, QPoint()).y() - token.mapTo(&*screen, QPoint(0, token.height())).y();
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 40);
}

TEST_F(LichessScreenTest, AWaitCanBeCalledOff)
{
    logIn();
    click("Bots (z. B. Maia)");
    QTest::keyClicks(all<QLineEdit>().first(), "Otto");
    click("Partie starten");
    ASSERT_TRUE(comesToShow("Warte, bis Otto annimmt …"));
    // A challenge to one bot is withdrawn, while the open search below is cancelled. Both ways
    // must lead back to a screen that can start a game.
    click("Zurückziehen");
    ASSERT_TRUE(comesToShow("Partie starten"));

    click("Online-Gegner");
    click("Partie starten");
    ASSERT_TRUE(comesToShow("Suche Gegner …"));
    click("Abbrechen");
    EXPECT_TRUE(comesToShow("Partie starten"));
}

TEST_F(LichessScreenTest, ALoginThatGetsNoAnswerShowsItsWaitAndCanBeCalledOff)
{
    QTest::keyClicks(&OnScreen::named<QLineEdit>(*screen, "API-Token"), LichessServer::token);
    click("Verbinden");
    // Keeps the server's answer back, so the login stays in its waiting state until the test
    // decides.
    HttpExchange &held = server.awaitHeld("/api/account");
    ASSERT_TRUE(comesToShow("Anmeldung bei 127.0.0.1 …"));
    click("Abbrechen");
    EXPECT_TRUE(eventually([&] { return !shows("Anmeldung bei 127.0.0.1 …"); }));
    // The answer now comes after the login was called off. It must be ignored, not log the player
    // in late.
    server.serve(held);
    rig.wait(0ms);
    EXPECT_FALSE(session.hasToken()) << "a login called off stays off";

    // Nothing is typed again, so this also shows that the token survived the cancelled attempt.
    click("Verbinden");
    EXPECT_TRUE(comesToShow(LichessServer::username));
}

// Until the server's pause is over nothing goes out, and the player sees for how long.
TEST_F(LichessScreenTest, ARequestHeldByTheServersPauseCountsDownItsSeconds)
{
    logIn();
    server.limitRate("/stream/event");
    server.eventStream()->cut();
    ASSERT_TRUE(eventually([this] { return rig.board.logTexts().filter("Event-Stream unterbrochen").size() == 1; }));
    // The first new attempt comes after these five seconds and runs into the rate limit, which
    // starts the pause of 60 s.
    rig.wait(5s);
    ASSERT_TRUE(eventually([this] { return rig.board.logTexts().filter("neuer Versuch in 60 s").size() == 1; }));

    click("Online-Gegner");
    click("Partie starten");
    ASSERT_TRUE(comesToShow("Suche beginnt in 60 s – Lichess bittet um eine Pause"));
    // 58.5 s are left and the text says 59, so the countdown rounds up. After 58 s more, half a
    // second is left and still reads as 1.
    rig.wait(1500ms);
    EXPECT_TRUE(comesToShow("Suche beginnt in 59 s – Lichess bittet um eine Pause"));
    EXPECT_EQ(server.count("/seek"), 0);
    rig.wait(58s);
    EXPECT_TRUE(comesToShow("Suche beginnt in 1 s – Lichess bittet um eine Pause"));
    // 1.5 + 58 + 0.5 = 60 s: the pause is over, and the search goes out without another click.
    rig.wait(500ms);
    EXPECT_TRUE(comesToShow("Suche Gegner …"));
    EXPECT_TRUE(eventually([this] { return server.seek(); }));
}

TEST_F(LichessScreenTest, OffersWhatAnOnlineGameAllows)
{
    logIn();
    server.start({.id = "abc", .opponent = {{"name", "Otto"}}});
    ASSERT_TRUE(comesToShow("Du bist am Zug"));
    EXPECT_THAT(actions(), ElementsAre("Remis", "Abbrechen", "Aufgeben"));
    EXPECT_EQ(options().last(), "Auf 127.0.0.1 öffnen");

    // Puts the focus on a button that is about to vanish: aborting is no longer offered once both
    // sides have moved.
    OnScreen::named(*screen, "Abbrechen").setFocus(Qt::TabFocusReason);
    server.replies = QStringList{"e7e5"};
    rig.move("e2e4");
    ASSERT_TRUE(eventually([this] { return rig.game().ply() == 2; }));
    server.offerDraw();
    ASSERT_TRUE(comesToShow("Gegner bietet Remis an"));
    EXPECT_THAT(actions(), ElementsAre("Remis", "Aufgeben"));
    EXPECT_FALSE(OnScreen::named(*screen, "Aufgeben").hasFocus()) << "a key meant to abort would resign";

    click("Ablehnen");
    // Waits for the server and the screen alike, since the offer has to be gone on both before a
    // second one can be told apart.
    ASSERT_TRUE(eventually([this] { return !server.game().opponentOffersDraw && !shows("Gegner bietet Remis an"); }));
    ASSERT_TRUE(server.game().isRunning());

    server.offerDraw();
    ASSERT_TRUE(comesToShow("Gegner bietet Remis an"));
    click("Annehmen");
    ASSERT_TRUE(comesToShow("Neue Partie"));
    EXPECT_EQ(server.game().status, "draw");
    EXPECT_FALSE(shows("Gegner bietet Remis an"));
}

TEST_F(LichessScreenTest, SaysWhileTheGameIsOutOfReach)
{
    const QString lost =
        "Verbindung zu Lichess unterbrochen – sie wird wiederhergestellt. Die Uhren laufen auf Lichess "
        "weiter.";
    logIn();
    server.start({.id = "abc", .opponent = {{"name", "Otto"}}, .milliseconds = 600'000});
    ASSERT_TRUE(comesToShow("Du bist am Zug"));
    const auto breaks = [this] { return rig.board.logTexts().filter("Partie-Stream unterbrochen").size(); };
    server.gameStream()->cut();
    // Two attempts are refused and the third is let through. Each refusal is set up before the 2 s
    // that lead to the next attempt have passed.
    for (int refusal = 1; refusal <= 2; ++refusal) {
        ASSERT_TRUE(eventually([&] { return breaks() == refusal; }));
        server.refuse("/game/stream", 503, "");
        rig.wait(2s);
    }
    ASSERT_TRUE(eventually([&] { return breaks() == 3; }));
    // 2 + 2 + 1 = 5 s have now gone by since the cut, and the notice is up. One second later the
    // third attempt succeeds and takes it away.
    rig.wait(1s);
    ASSERT_TRUE(comesToShow(lost));
    EXPECT_TRUE(shows("Du bist am Zug")) << "and the game goes on";

    rig.wait(1s);
    EXPECT_TRUE(eventually([&] { return !shows(lost); }));
}

TEST_F(LichessScreenTest, HostileNamesAndErrorsStayPlainAndKeepTheLayout)
{
    logIn();
    // Three troubles in one name: markup, a %1 that a later arg() would replace, and a width far
    // beyond the window.
    const QString name = "<h1>%1</h1><img src=x>" + QString(3000, u'W');
    server.start({.id = "abc", .opponent = {{"name", name}}, .milliseconds = 600'000});
    ASSERT_TRUE(comesToShow("Du bist am Zug"));
    server.refuse("resign", 500, QByteArray("<html><p>oh weh</p>\n").repeated(100));
    click("Aufgeben");
    ASSERT_TRUE(eventually([this] { return session.lastError().has_value(); }));

    EXPECT_THAT(playerBar(Qt::TopEdge).first().toStdString(), StartsWith(name.left(150).toStdString()));
    // A label that asked for the full width of its text would have pushed the window wider.
    EXPECT_EQ(screen->size(), smallestPage);
    EXPECT_GT(all<MoveTable>().first()->height(), 200);
    // The tags must still be there to be counted. Had the message been taken for HTML,
    // toPlainText() would have dropped them.
    EXPECT_EQ(all<QTextEdit>().first()->toPlainText().count("<p>oh weh</p>"), 100);
    for (const QLabel *label : all<QLabel>()) {
        // QLabel guesses the format of its text unless told otherwise, so each label must be set
        // to plain text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->text().left(30).toStdString();
    }
}

TEST_F(LichessScreenTest, AMegabyteNameIsCutForTheScreenButNotForTheGame)
{
    logIn();
    // As long as the line that brings it may be.
    const QString name = "Otto" + QString(LichessClient::longestLine * 9 / 10, u'W');
    server.start({.id = "abc", .opponent = {{"name", name}}});
    ASSERT_TRUE(comesToShow("Du bist am Zug"));
    // Makes the whole screen paint with this name, which merely setting the texts would not do.
    screen->grab();

    EXPECT_THAT(playerBar(Qt::TopEdge).first().toStdString(), StartsWith("OttoWWW"));
    EXPECT_LT(OnScreen::longestText(*screen), 2000);
    // The cut belongs to the display alone: the game keeps every character.
    EXPECT_EQ(session.game().blackName, name);
}
