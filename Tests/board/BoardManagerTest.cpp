/*
 * Feeds raw notifications to the board manager and checks what it publishes, logs and writes back.
 * Bytes enter either through receive, which emits the central's signal directly and so needs no
 * link, or through the rig's simulated board once connect has run. Published positions gather in
 * the fixture, while takeLog and takeFrames drain the log and the written frames, so an assertion
 * sees what came since the last drain. Time is virtual and is moved on by advancing the scheduler.
 */
#include "board/BoardTest.h"

#include <QRandomGenerator>

namespace {

// 34 bytes: a two-byte header, then 32 bytes holding two squares each, low nibble first. In the
// default orientation they run from a1 to h8, so A6 B9 9C 6A reads 6 A 9 B C 9 A 6, which is
// RNBQKBNR on rank 1.
const QString startFrame = "01 24 A6 B9 9C 6A 77 77 77 77 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                           "44 44 44 44 58 13 32 85";
const QString startFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// After 0A 08 comes one byte per rank. Under the default settings the first is rank 1 and bit 0 is
// the a-file, so 18 in the second row byte lights d2 and e2, the tip of the heart.
const QString heart = "0A 08 00 18 3C 7E FF FF 66 00";
const QString onlyA1 = "0A 08 01 00 00 00 00 00 00 00";
const QString batteryRequest = "29 01 00";

struct BoardManagerTest : BoardTest
{
    BoardManagerTest()
    {
        // Comparing inside the handler proves that the manager's own grid is already updated when
        // the signal goes out; otherwise the FEN collected here would be the previous one.
        QObject::connect(&board, &BoardManager::boardChanged, [this](const BoardGrid &grid) {
            EXPECT_EQ(grid, board.board());
            published.append(board.fen());
        });
    }

    void receive(const QString &hex, const QUuid &characteristic = ChessnutUUID::fenNotify)
    {
        emit central.valueUpdated(characteristic, QByteArray::fromHex(hex.toLatin1()));
    }

    static LEDGrid lighting(const QString &names)
    {
        LEDGrid grid;
        for (const Square square : squares(names))
            grid[square] = true;
        return grid;
    }

    QStringList published;
};

} // namespace

TEST_F(BoardManagerTest, APositionIsPublishedAndLoggedOnce)
{
    EXPECT_EQ(board.board(), BoardGrid());
    EXPECT_EQ(board.shownBoard(), ChessPosition::start().grid());

    receive(startFrame);
    EXPECT_THAT(takeLog(), ElementsAre("← [FEN] " + startFrame + "\n    FEN: " + startFEN));

    // Neither the header nor what follows the squares makes a new position.
    const QString repeated = "FF FF" + startFrame.mid(5) + " 01 02 03 04 05 06";
    // Attached only after the first frame, whose refresh is legitimate. The raw bytes are still
    // taken over from the repeated frame.
    QObject::connect(&board, &Observable::changed, [] { ADD_FAILURE() << "the views are refreshed for nothing"; });
    receive(repeated);
    EXPECT_EQ(Hex::string(board.fenRaw()), repeated);
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_THAT(published, ElementsAre(startFEN));
}

TEST_F(BoardManagerTest, AnEmptyBoardIsAPositionToo)
{
    // It is published although the grid does not change, since only now is it known; once.
    receive(QString("00").repeated(34));
    receive(QString("00").repeated(34));
    EXPECT_EQ(board.fen(), "8/8/8/8/8/8/8/8");
    EXPECT_EQ(board.shownBoard(), BoardGrid());
    EXPECT_THAT(published, ElementsAre("8/8/8/8/8/8/8/8"));
}

TEST_F(BoardManagerTest, UnknownPiecesOccupyTheirSquares)
{
    const QString otherRanks = QString("00").repeated(28);
    // The codes D, E and F all become "?". ED 0F and DD 0D therefore give the same grid, published
    // once, but differ as bytes, so both are logged.
    receive("01 24 ED 0F 00 C0" + otherRanks);
    receive("01 24 DD 0D 00 C0" + otherRanks);
    EXPECT_THAT(published, ElementsAre("8/8/8/8/8/8/8/???4K"));
    EXPECT_EQ(takeLog().size(), 2);

    board.ledsFromPieces();
    EXPECT_EQ(board.leds(), lighting("a1 b1 c1 h1"));
}

TEST_F(BoardManagerTest, ChangingTheTurnPublishesThePositionAnew)
{
    board.rotateBoardData.set(true);
    board.logFenUpdates.set(false);
    receive(startFrame);
    // No new frame arrives: the squares already received are read again the other way round. A
    // half turn reverses the files too, which is why king and queen change places within their
    // rank.
    board.rotateBoardData.set(false);
    board.rotateBoardData.set(true);

    EXPECT_THAT(published, ElementsAre(startFEN, "RNBKQBNR/PPPPPPPP/8/8/8/8/pppppppp/rnbkqbnr", startFEN));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(BoardManagerTest, OtherFramesAreOnlyLogged)
{
    // Cutting off " 85" leaves 33 bytes, one too few for a position. A complete frame on the other
    // characteristic is not read as a position either.
    const QString oneByteShort = startFrame.chopped(3);
    receive("");
    receive("2A 01");
    receive(oneByteShort);
    receive(startFrame, ChessnutUUID::opNotify);

    EXPECT_THAT(takeLog(),
                ElementsAre("← [FEN]    [0 Byte]", "← [FEN] 2A 01   [2 Byte]",
                            "← [FEN] " + oneByteShort + "   [33 Byte]", "← [OP-Resp] " + startFrame + "   [34 Byte]"));
    EXPECT_THAT(published, IsEmpty());
    EXPECT_EQ(board.battery(), std::nullopt);
}

TEST_F(BoardManagerTest, GarbageDoesNotStopTheLink)
{
    connect();
    // The fixed seed keeps a failure reproducible. Some of the garbage is long enough to pass for
    // a position, so only the real move played afterwards is checked.
    QRandomGenerator random(1);
    for (int size = 0; size < 600; ++size) {
        QByteArray garbage(size, '\0');
        std::ranges::generate(garbage, [&] { return static_cast<char>(random.generate()); });
        central.notify(ChessnutUUID::fenNotify, garbage);
        central.notify(ChessnutUUID::opNotify, garbage);
    }
    rig.play(ChessPosition::start(), "g1f3");
    EXPECT_EQ(board.board(), positionAfter("g1f3").grid());
}

TEST_F(BoardManagerTest, TheBatteryIsPolledWhileTheLinkStands)
{
    board.autoEnableFen.set(false);
    board.greetingOnConnect.set(false);
    connect();
    // Polling is timed from the new link: requests are due 1, 121 and 241 seconds after it. A poll
    // surviving from the first link would show up as an extra or early frame.
    rig.switchOff();
    rig.switchOn();
    for (const auto wait : {1s, 120s, 120s}) {
        scheduler.advance(wait - 1ms);
        EXPECT_THAT(takeFrames(), IsEmpty());
        scheduler.advance(1ms);
        EXPECT_THAT(takeFrames(), ElementsAre(batteryRequest));
    }

    takeLog();
    receive("2A 02 55", ChessnutUUID::fenNotify);
    EXPECT_FALSE(board.charging());
    // The top bit means charging and the other seven hold the level: D5 is 80 + 55 in hex, and 55
    // is 85 %. Reports count on both characteristics, and a trailing byte does no harm.
    receive("2A 02 D5 00", ChessnutUUID::opNotify);
    EXPECT_EQ(board.battery(), 85);
    EXPECT_TRUE(board.charging());
    EXPECT_THAT(takeLog(),
                ElementsAre("← [FEN] 2A 02 55   (Akku 85 %)", "← [OP-Resp] 2A 02 D5 00   (Akku 85 %, lädt)"));

    rig.switchOff();
    EXPECT_EQ(board.battery(), std::nullopt);
    EXPECT_EQ(board.fen(), startFEN);
    EXPECT_FALSE(scheduler.hasPendingWork());
}

TEST_F(BoardManagerTest, LEDFramesFollowTheOrientationSettings)
{
    const struct
    {
        bool rotate, mirror, pad;
        QString frame;
    } cases[] = {
        {true, false, false, "0A 08 01 04 00 00 00 00 00 00"},
        {true, true, false, "0A 08 80 20 00 00 00 00 00 00"},
        {false, false, false, "0A 08 00 00 00 00 00 00 20 80"},
        {false, true, true, "0A 08 00 00 00 00 00 00 04 01" + QString(" 00").repeated(24)},
    };
    // a1 and c2 are not symmetric, so each setting shows. Unmirrored and rotated they are bit 0 of
    // the first row byte and bit 2 (04) of the second. Mirroring turns the bits round (80, 20);
    // without rotation both rows and bits are reversed. Padding adds 24 zeros to the 10 bytes,
    // making 34.
    connect();
    for (const auto &[rotate, mirror, pad, frame] : cases) {
        board.ledRotate180.set(rotate);
        board.ledMirror.set(mirror);
        board.ledPad34.set(pad);
        board.sendLEDGrid(lighting("a1 c2"), "LEDs");
        EXPECT_THAT(takeFrames(), ElementsAre(frame));
    }
    // Sending a grid directly leaves the remembered pattern alone.
    EXPECT_EQ(board.leds(), LEDGrid());
}

TEST_F(BoardManagerTest, ConsoleOperationsSendOnlyWhenLiveAndConnected)
{
    board.setAllLEDs(true);
    EXPECT_THAT(takeLog(), IsEmpty());

    connect();
    board.ledLive.set(false);
    board.setAllLEDs(false);
    // Row 0 is rank 8, so these are d8 and a1. They change the pattern without sending it;
    // toggling d8 off again once live therefore leaves a1 alone in the frame.
    board.toggleLED(0, 3);
    board.toggleLED(7, 0);
    EXPECT_THAT(takeFrames(), IsEmpty());

    board.ledLive.set(true);
    board.toggleLED(0, 3);
    EXPECT_THAT(takeLog(), ElementsAre("→ [OP-Write] " + onlyA1 + "   (LEDs)"));
}

TEST_F(BoardManagerTest, TheLatestGreetingEndsWithThePatternWantedByThen)
{
    board.showGreeting();
    EXPECT_THAT(takeLog(), IsEmpty());

    connect();
    board.showGreeting();
    scheduler.advance(1s);
    board.showGreeting();
    board.leds.set(lighting("a1"));
    // The second greeting restarts the two seconds, so the first one's end, due now minus 999 ms,
    // must not write anything. Nor does changing the pattern while the heart is showing.
    scheduler.advance(2s - 1ms);
    EXPECT_THAT(takeFrames(), ElementsAre(heart, heart));
    scheduler.advance(1ms);
    EXPECT_THAT(takeFrames(), ElementsAre(onlyA1));

    board.showGreeting();
    rig.switchOff();
    EXPECT_FALSE(scheduler.hasPendingWork());
}

TEST_F(BoardManagerTest, AReturningBoardLightsTheWaitingMove)
{
    connect();
    for (const bool greeting : {true, false}) {
        board.greetingOnConnect.set(greeting);
        rig.switchOff();
        board.showLEDs(lighting("e5 e7"));
        rig.switchOn();
        // Two seconds is the length of the greeting, after which the pattern requested without a
        // link must be lit, just as when no greeting is shown.
        scheduler.advance(2s);
        EXPECT_EQ(rig.lit(), squares("e5 e7")) << "greeting: " << greeting;
    }
}

TEST_F(BoardManagerTest, SettingsAreStoredUnderTheirNames)
{
    const std::tuple<Property<bool> BoardManager::*, const char *, bool> settings[] = {
        {&BoardManager::rotateBoardData, "rotateBoardData", true},
        {&BoardManager::ledRotate180, "ledRotate180", true},
        {&BoardManager::ledMirror, "ledMirror", false},
        {&BoardManager::ledPad34, "ledPad34", false},
        {&BoardManager::autoEnableFen, "autoEnableFen", true},
        {&BoardManager::greetingOnConnect, "greetingOnConnect", true},
        {&BoardManager::autoConnect, "autoConnect", true},
    };
    for (const auto &[setting, key, initial] : settings) {
        EXPECT_EQ((board.*setting)(), initial) << key;
        (board.*setting).set(!initial);
        EXPECT_EQ(rig.prefs.boolean(key, initial), !initial) << key;
        // A second manager built on the same preferences must read the changed value back. The
        // keys are spelled out here so that renaming one, which would orphan stored choices,
        // fails.
        EXPECT_EQ((BoardManager(central, scheduler, rig.prefs).*setting)(), !initial) << key;
    }
}
