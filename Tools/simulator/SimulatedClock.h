#pragma once

#include "Peripheral.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <array>
#include <chrono>
#include <optional>

/// A chess clock behind its gateway. The lever is only reported: which side runs is up to the commands.
class SimulatedClock final : public Peripheral
{
public:
    enum Side { left, right };
    enum Mode { stopped, countingDown, countingUp };

    SimulatedClock();

    std::chrono::seconds shown(Side side) const;
    Mode mode(Side side) const { return m_faces[side].mode; }
    bool running(Side side) const { return mode(side) != stopped; }

    std::optional<Side> leverDown() const { return m_leverDown; }
    void pressLever(Side side);

    /// Sends anything at all in the place of an event.
    void notifyRaw(const QByteArray &message);

    void handleSubscription(const QString &characteristic) override;
    void handleWrite(const QByteArray &value) override;

private:
    struct Face
    {
        std::chrono::milliseconds time{}; ///< when the last command came
        Mode mode = stopped;
    };

    void reset() override;
    std::chrono::milliseconds time(Side side) const;
    bool execute(const QString &command, const QJsonObject &parameters);
    void report(const QJsonObject &event);

    std::array<Face, 2> m_faces;
    QElapsedTimer m_sinceCommand;
    std::optional<Side> m_leverDown;
};
