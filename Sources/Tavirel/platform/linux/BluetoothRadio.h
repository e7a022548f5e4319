#pragma once

#include "platform/BluetoothCentral.h"

#include <QBluetoothAddress>

class QDBusMessage;
class QLowEnergyController;

/// What all centrals share, on the worker thread: the adapter, and the links that are on their way down.
class BluetoothRadio : public QObject
{
    Q_OBJECT

public:
    ~BluetoothRadio() override;

    void watchAdapter();

    /// Emits stateChanged() once more, for a central that has just been made.
    void repeatState();

    /// The adapter in use; null unless the state is `poweredOn`.
    QBluetoothAddress adapter() const { return m_adapter; }
    const QString &adapterPath() const { return m_adapterPath; }

    /// Takes over `controller` and closes its link. BlueZ needs seconds for that, and until closed() it would pass
    /// the dying link off as a new one.
    void close(QLowEnergyController *controller);
    bool isClosing(const QBluetoothAddress &device) const;

signals:
    void stateChanged(BluetoothCentral::State state);
    void closed();

private slots:
    void handleInterfacesAdded(const QDBusMessage &message);
    void handleInterfacesRemoved(const QDBusMessage &message);
    void handleAdapterChange(const QDBusMessage &message);

private:
    void findAdapter();
    void loseAdapter(BluetoothCentral::State state);
    void setState(BluetoothCentral::State state);

    BluetoothCentral::State m_state = BluetoothCentral::State::unknown;
    QString m_adapterPath;
    QBluetoothAddress m_adapter;
    QList<QLowEnergyController *> m_closing;
};
