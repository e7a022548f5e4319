#pragma once

#include "board/BoardLink.h"
#include "board/BoardOverlay.h"

/// The physical board as the rest of the program sees it: its position, its LEDs and its battery, on top of the link.
class BoardManager final : public BoardLink
{
    Q_OBJECT

public:
    BoardManager(BluetoothCentral &central, Scheduler &scheduler, Prefs &prefs);

    // Stored settings. The first four suit the board's model; the defaults are those of the Chessnut Air+.
    Property<bool> rotateBoardData;
    Property<bool> ledRotate180;
    Property<bool> ledMirror;
    Property<bool> ledPad34;
    Property<bool> autoEnableFen;
    Property<bool> greetingOnConnect;

    Property<bool> ledLive{this, true}; ///< the console's LED operations send at once
    Property<bool> logFenUpdates{this, true};
    Property<bool> viewFlipped{this, false}; ///< the views show Black at the bottom
    Property<BoardOverlay> overlay{this};
    Property<LEDGrid> leds{this}; ///< the pattern that the program wants; setting it sends nothing

    /// The position reported last, which outlasts the link. All three are empty until the first report.
    const BoardGrid &board() const { return m_board; }
    const QString &fen() const { return m_fen; }
    const QByteArray &fenRaw() const { return m_fenRaw; }

    /// Whether the board has told its pieces at least once, in this run. Before that nothing on it can be wrong.
    bool hasReported() const { return !m_fenRaw.isEmpty(); }

    /// Like board(), but the start position until the first report.
    const BoardGrid &shownBoard() const;

    /// In percent.
    std::optional<int> battery() const { return m_battery; }
    bool charging() const { return m_charging; }

    void flipView() { viewFlipped.set(!viewFlipped()); }

    void enableRealtimeFen();
    void readBattery();

    /// Lights `grid` on the board and leaves `leds` as it is.
    void sendLEDGrid(const LEDGrid &grid, const QString &note);
    void sendLEDs();

    /// Makes `grid` the wanted pattern, and lights it if a board is connected.
    void showLEDs(const LEDGrid &grid);

    /// A heart for a moment, then `leds` again.
    void showGreeting();

    // The console's LED operations
    void toggleLED(int row, int file);
    void setAllLEDs(bool on);
    void ledsFromPieces();

signals:
    /// A piece has moved, the board has reported its pieces for the first time, or `rotateBoardData` was set. board()
    /// and fen() are up to date.
    void boardChanged(const BoardGrid &board);

private:
    void linkReady() override;
    void linkLost() override;
    void handle(const QByteArray &bytes, const QUuid &characteristic) override;

    std::optional<BoardGrid> parseBoard(const QByteArray &frame) const;
    void takePosition(const QByteArray &frame, const BoardGrid &grid);
    void reparse();
    void setBoard(const BoardGrid &grid);
    void editLEDs(const LEDGrid &grid);
    void pollBatteryAfter(Scheduler::Duration delay);
    void logReceived(const QByteArray &bytes, const QUuid &characteristic, const QString &remark);

    BoardGrid m_board;
    QString m_fen;
    QByteArray m_fenRaw;
    std::optional<int> m_battery;
    bool m_charging = false;

    Task m_greeting;
    Task m_batteryPoll;
};
