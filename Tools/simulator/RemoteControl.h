#pragma once

#include <QObject>

class BlueZAdapter;
class SimulatedBoard;
class SimulatedClock;

/// The table without a window: every slot is a D-Bus method. Sides and modes are numbered as in SimulatedClock.
class RemoteControl : public QObject
{
    Q_OBJECT

public:
    RemoteControl(BlueZAdapter &adapter, SimulatedBoard &board, SimulatedClock &clock)
        : m_adapter(adapter)
        , m_board(board)
        , m_clock(clock)
    {}

public slots:
    void setAdapterPlugged(bool plugged);
    void setAdapterPower(bool on);
    void setLinkDelay(int milliseconds);
    void refuseNextScan();
    bool scanning() const;
    int deviceLookups() const;

    void setBoardPower(bool on);
    bool boardConnected() const;
    bool boardReporting() const;
    void setPieces(const QByteArray &letters);
    QByteArray pieces() const;
    QList<int> lit() const;
    void notifyFromBoard(const QByteArray &frame);

    void setClockPower(bool on);
    bool clockConnected() const;
    void pressLever(int side);

    /// The seconds and the mode of the left side, then of the right.
    QList<int> clockDisplay() const;
    void notifyFromClock(const QByteArray &message);

private:
    BlueZAdapter &m_adapter;
    SimulatedBoard &m_board;
    SimulatedClock &m_clock;
};
