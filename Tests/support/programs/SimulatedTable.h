#pragma once

#include "support/PlayerAtBoard.h"

#include <QDBusConnection>
#include <QProcess>
#include <QUuid>

#include <chrono>

/// The simulator on a bus of its own, and a person at its table. At first the adapter and the board are on, the
/// pieces are set up, and the clock is off. Every call has taken effect in the simulator when it returns; wait for the
/// program under test to notice.
class SimulatedTable final : public PlayerAtBoard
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
    ~SimulatedTable() override;
    Q_DISABLE_COPY_MOVE(SimulatedTable)

    /// Only the variables that a program needs to see this BlueZ.
    QProcessEnvironment environment() const;

    /// What the settings "boardID" and "boardName" hold once this board is saved.
    static QUuid boardID();
    static QString boardName();

    /// As the simulator has it.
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
    void refuseNextScan();
    bool scanning() const;

    /// How often the programs have looked for their devices since BlueZ started: each attempt at a link does.
    int deviceLookups() const;

    /// Opening and closing a link take this long, until the simulator is restarted.
    void setLinkDelay(std::chrono::milliseconds delay);

    /// BlueZ dies. Nothing may be asked of the table until it is restarted.
    void killSimulator();

    /// A new BlueZ that knows no device, with its adapter on. Pieces and power switches are as they were left.
    void restartSimulator();

    /// BlueZ stays on the bus but answers nothing, and neither does the table.
    void setFrozen(bool frozen);

private:
    void report() override;
    QVariant call(const QString &method, const QVariantList &arguments = {}) const;
    void waitForSimulator(bool present) const;

    const QString m_address = "unix:abstract=tavirel-" + QUuid::createUuid().toString(QUuid::Id128);
    QProcess m_daemon;
    QProcess m_simulator;
    QDBusConnection m_bus{QString()};

    bool m_boardOn = true;
    bool m_clockOn = false;
};
