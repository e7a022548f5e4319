#pragma once

#include "chess/Chess.h"

#include <QDBusConnection>
#include <QProcess>
#include <QUuid>

/// The simulator on a bus of its own, and a person at its table. At first the adapter and the board are on, the
/// pieces are set up, and the clock is off. Every call has taken effect in the simulator when it returns; wait for the
/// program under test to notice.
class SimulatedTable
{
public:
    enum class Side { left, right };
    enum class Counting { stopped, down, up };

    struct ClockFace
    {
        int seconds = 0;
        Counting counting = Counting::stopped;

        bool operator==(const ClockFace &) const = default;
    };

    struct ClockDisplay
    {
        ClockFace left;
        ClockFace right;

        bool operator==(const ClockDisplay &) const = default;
    };

    SimulatedTable();
    ~SimulatedTable();
    Q_DISABLE_COPY_MOVE(SimulatedTable)

    /// Only the variables that a program needs to see this BlueZ.
    QProcessEnvironment environment() const;

    /// What the settings "boardID" and "boardName" hold once this board is saved.
    static QUuid boardID();
    static QString boardName();

    // The pieces

    /// Takes the piece into the hand, from where put() sets it down.
    void lift(Square square);
    void put(Square square);

    void remove(Square square);
    void place(Square square, Piece piece);

    /// All squares in the same instant.
    void setUp(const BoardGrid &grid);

    /// Piece by piece: a captured one goes first, the king castles before the rook, a pawn is swapped in the air.
    void play(const ChessPosition &position, const QString &uci);

    BoardGrid grid() const;

    // The board

    void setBoardPower(bool on);
    bool boardConnected() const;

    /// Connected, and told to report its positions.
    bool boardReporting() const;

    /// Ascending.
    Squares lit() const;

    /// Any bytes in the place of a position.
    void notifyFromBoard(const QByteArray &frame);

    // The clock

    void setClockPower(bool on);
    bool clockConnected() const;
    void pressLever(Side side);
    ClockDisplay clockDisplay() const;

    /// Any bytes in the place of an event.
    void notifyFromClock(const QByteArray &message);

    // BlueZ

    void setAdapterPlugged(bool plugged);
    void setAdapterPower(bool on);
    bool scanning() const;

    /// BlueZ dies. Nothing may be asked of the table until it is restarted.
    void killSimulator();

    /// A new BlueZ that knows no device, with its adapter on. Pieces and power switches are as they were left.
    void restartSimulator();

    /// BlueZ stays on the bus but answers nothing, and neither does the table.
    void setFrozen(bool frozen);

private:
    QVariant call(const QString &method, const QVariantList &arguments = {}) const;
    void waitForSimulator(bool present) const;

    const QString m_address = "unix:abstract=tavirel-" + QUuid::createUuid().toString(QUuid::Id128);
    QProcess m_daemon;
    QProcess m_simulator;
    QDBusConnection m_bus{QString()};

    BoardGrid m_grid = ChessPosition::start().grid();
    Piece m_hand = noPiece;
    bool m_boardOn = true;
    bool m_clockOn = false;
};
