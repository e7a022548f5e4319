/*
 * Drives the developer console as a user would, with clicks and keys on a visible window, and
 * checks the outcome in the frames sent to the board, the log, the clipboard and the texts on
 * screen. Controls are found by their German labels, so a changed label breaks these tests. Tests
 * that expect frames call connect first.
 */
#include "board/views/DevConsole.h"

#include "board/BoardTest.h"
#include "support/OnScreen.h"
#include "support/fakes/FakeDesktop.h"
#include "ui/BoardViews.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

struct DevConsoleTest : BoardTest
{
    void SetUp() override
    {
        console.resize(1150, 780);
        console.show();
        console.activateWindow();
        // Key presses and shortcuts reach their target reliably only in the active window, so no
        // test starts before activation has arrived.
        ASSERT_TRUE(waitUntil([this] { return console.isActiveWindow(); }));
    }

    QAbstractButton &control(const QString &name) const { return OnScreen::named(console, name); }
    bool shows(const QString &text) const { return OnScreen::shows(console, text); }

    bool lastRowIsInView() const
    {
        return list->viewport()->rect().contains(list->visualRect(board.log().index(board.log().rowCount() - 1)));
    }

    FakeDesktop desktop;
    // The order of these members matters: the console takes the desktop in its constructor, and
    // list is looked up inside the finished console.
    DevConsoleView console{board, desktop};
    QAbstractItemView *list = console.findChild<QAbstractItemView *>();
};

} // namespace

TEST_F(DevConsoleTest, FENAndGreetingWaitForABoard)
{
    const auto *fen = console.findChild<QTextEdit *>();
    EXPECT_EQ(fen->toPlainText(), "– noch keine Daten –");
    EXPECT_FALSE(control("FEN kopieren").isEnabled());
    EXPECT_FALSE(control("Herz zeigen").isEnabled());

    connect();
    control("FEN kopieren").click();
    control("Herz zeigen").click();
    control("Echtzeit-Stellung aktivieren").click();
    control("Akkustand lesen").click();
    EXPECT_EQ(desktop.clipboard, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    EXPECT_EQ(fen->toPlainText(), desktop.clipboard);
    // Copying the FEN sends nothing; the three clicks after it send one frame each, in their
    // order.
    EXPECT_THAT(takeFrames(), ElementsAre("0A 08 00 18 3C 7E FF FF 66 00", "21 01 00", "29 01 00"));
}

TEST_F(DevConsoleTest, RawCommandsAreSentOnlyWhenTheyParse)
{
    connect();
    control("Senden").click();

    auto *field = console.findChild<QLineEdit *>();
    field->setText("29 0");
    // The "z" makes the text "29 0z", which Return refuses. Backspace repairs the text but leaves
    // the message standing until the next successful send.
    QTest::keyClicks(field, "z");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(shows("Ungültige Hex-Eingabe"));

    QTest::keyClick(&console, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(shows("Ungültige Hex-Eingabe"));
    EXPECT_EQ(field->text(), "29 0");
    // The lone digit in "29 0" counts as a whole byte and is sent as 00. The refused attempt
    // leaves no log entry.
    EXPECT_THAT(takeLog(), ElementsAre("→ [OP-Write] 21 01 00   (manuell)", "→ [OP-Write] 29 00   (manuell)"));
}

TEST_F(DevConsoleTest, ThePreviewShowsTheLEDsBeforeTheirTurn)
{
    connect();
    // With sending on click switched off, the click on a1 changes only the preview, so the one
    // frame taken below comes from the send button.
    control("Beim Klick aufs Brett sofort senden").click();
    auto *view = dynamic_cast<BoardView *>(console.childAt(200, console.height() / 2));
    ASSERT_TRUE(view);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->squares().centreOf(sq("a1")).toPoint());
    EXPECT_TRUE(shows("0A 08 00 00 00 00 00 00 00 80"));

    control("LEDs senden").click();
    // The frame is the preview turned by 180 degrees: the top bit of the last byte (80) becomes
    // the lowest bit of the first (01).
    EXPECT_THAT(takeFrames(), ElementsAre("0A 08 01 00 00 00 00 00 00 00"));

    control("Bit-Reihenfolge spiegeln (falls a/h vertauscht leuchten)").click();
    control("Auf 34 Byte mit Nullen auffüllen").click();
    // Mirroring reverses the bits within each byte, so 80 becomes 01 in the same place. The ten
    // bytes and 24 zeros make 34.
    EXPECT_TRUE(shows("0A 08 00 00 00 00 00 00 00 01" + QString(" 00").repeated(24)));
}

TEST_F(DevConsoleTest, TheLogFollowsItsNewestEntryAlsoWhenFull)
{
    for (int count = 0; count < DeveloperLog::capacity; ++count)
        board.addLog(LogEntry::Kind::info, "BLE", QString("00 ").repeated(count % 100));
    EXPECT_TRUE(waitUntil([this] { return lastRowIsInView(); }));

    list->scrollToTop();
    list->setCurrentIndex(board.log().index(0));
    // The log has reached its capacity, so its row count may stay the same when this entry
    // arrives, and the view must still leave the top and follow.
    board.addLog(LogEntry::Kind::error, "BLE", "one\nmore");
    EXPECT_TRUE(waitUntil([this] { return lastRowIsInView(); }));
}

TEST_F(DevConsoleTest, TheLogCanBeSelectedCopiedAndCleared)
{
    board.addLog(LogEntry::Kind::info, "BLE", "Gefunden: <b>Chessnut</b>");
    // The click opens the text widget for the entry, so it can be looked up only afterwards. The
    // tags must show as plain characters.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(board.log().index(0)).center());
    auto *selectable = list->findChild<QTextEdit *>();
    ASSERT_TRUE(selectable);
    EXPECT_EQ(selectable->toPlainText(), "Gefunden: <b>Chessnut</b>");

    control("Log kopieren").click();
    EXPECT_TRUE(desktop.clipboard.endsWith(" • [BLE] Gefunden: <b>Chessnut</b>"));

    control("Log leeren").click();
    EXPECT_EQ(list->model()->rowCount(), 0);
}
