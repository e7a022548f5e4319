#pragma once

#include "platform/BluetoothCentral.h"
#include "platform/Observable.h"

#include <QJsonObject>

/// A DGT 3000 chess clock behind its Bluetooth gateway, which takes and sends one JSON object at a time. The link
/// looks for a gateway whenever it has none; commands given meanwhile are dropped.
class DGTClock : public Observable
{
    Q_OBJECT

public:
    /// `connecting` lasts until the gateway reports that it has reached the clock.
    enum class State { off, searching, connecting, connected };
    enum class Side { left, right };

    static inline const QUuid service{"73822f6e-edcd-44bb-974b-93ee97cb0000"};
    static inline const QUuid commandChar{"73822f6e-edcd-44bb-974b-93ee97cb0002"};
    static inline const QUuid eventChar{"73822f6e-edcd-44bb-974b-93ee97cb0003"};

    explicit DGTClock(BluetoothCentral &central);

    std::function<void(Side)> onLever;
    std::function<void()> onReady;     ///< the display is the program's to fill, for the first time or anew
    std::function<void()> onClockLost; ///< the gateway is still there, but no longer reaches the clock
    std::function<void(const QString &text, bool error)> log;

    State state() const { return m_state; }
    bool isConnected() const { return m_state == State::connected; }
    QString statusText() const;

    /// Sets both times and lets the running side count down. Asking again for the same whole seconds sends nothing.
    void show(qint64 leftMs, qint64 rightMs, std::optional<Side> running);

    /// For games without a time control. `reset` starts both sides from zero.
    void countUp(std::optional<Side> running, bool reset);

    void stop();

private:
    enum class Mode { stopped = 0, down = 1, up = 2 };

    struct Display
    {
        Mode mode = Mode::stopped;
        std::optional<Side> running;
        qint64 leftSeconds = 0;
        qint64 rightSeconds = 0;

        bool operator==(const Display &) const = default;
    };

    void onStateChanged(BluetoothCentral::State state);
    void onDiscovered(const BluetoothPeripheral &peripheral, const QString &localName);
    void onServices(const Result<QList<QUuid>> &services);
    void onCharacteristics(const QUuid &service, const Result<QList<BluetoothCharacteristic>> &characteristics);
    void searchAgain();

    void handle(const QByteArray &notification);
    void handleButton(const QJsonObject &data) const;
    void handleStatus(const QJsonObject &data);

    void beginDisplay(const Display &display);
    void setTime(qint64 leftSeconds, qint64 rightSeconds);
    void run(Side side, Mode mode);
    void send(const QString &command, const QJsonObject &params = {});

    void setState(State state);
    void logInfo(const QString &text) const;
    void logError(const QString &text) const;

    BluetoothCentral &m_central;
    State m_state = State::off;
    bool m_takesCommands = false;
    qint64 m_lastID = 0;
    std::optional<Display> m_lastShown; ///< none while the clock may show anything
};
