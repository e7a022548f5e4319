#pragma once

#include <QObject>
#include <QStringList>

/// A Bluetooth LE device with a power switch, as a radio sees it. UUIDs are lower-case texts.
class Peripheral : public QObject
{
    Q_OBJECT

public:
    struct Characteristic
    {
        QString uuid;
        QStringList flags; ///< in BlueZ's words
    };

    struct Service
    {
        QString uuid;
        QList<Characteristic> characteristics;
    };

    struct Identity
    {
        QString address;
        QString name;
        QList<Service> services;
    };

    explicit Peripheral(Identity identity) : identity(std::move(identity)) {}

    bool powered() const { return m_powered; }
    void setPowered(bool powered);

    bool connected() const { return m_connected; }
    void setConnected(bool connected);

    virtual void handleSubscription(const QString &characteristic) = 0;
    virtual void handleWrite(const QByteArray &value) = 0;

    const Identity identity;

signals:
    /// Anything that can be seen from outside has changed.
    void changed();

    void powerChanged();
    void notified(const QString &characteristic, const QByteArray &value);

protected:
    /// Loses whatever does not outlast the power.
    virtual void reset() = 0;

private:
    bool m_powered = false;
    bool m_connected = false;
};
