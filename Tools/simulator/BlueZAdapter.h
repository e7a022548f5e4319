#pragma once

#include "BlueZDevice.h"

#include <QTimer>

#include <list>

/// Plays BlueZ with one adapter, as far as Qt Bluetooth looks. The adapter is plugged in and powered at first.
class BlueZAdapter
{
public:
    BlueZAdapter(const QDBusConnection &bus, const QList<Peripheral *> &inReach);

    void setPlugged(bool plugged);
    void setPowered(bool powered);
    bool discovering() const;
    int deviceLookups() const { return m_tree.lookups(); }

    /// As a real adapter does while it is busy.
    void refuseNextScan() { m_refusesScan = true; }

    /// A real radio needs time to open and to close a link; this one needs none until told so.
    void setLinkDelay(std::chrono::milliseconds delay);

private:
    void listen();
    QString startDiscovery();
    QString stopDiscovery();

    ObjectTree m_tree;
    std::list<BlueZDevice> m_devices;
    QTimer m_advertisements;
    bool m_refusesScan = false;
};
