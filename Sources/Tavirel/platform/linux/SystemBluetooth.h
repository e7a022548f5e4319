#pragma once

#include "platform/BluetoothCentral.h"

#include <memory>

class BluetoothRadio;

/// The machine's Bluetooth adapter, through Qt Bluetooth and BlueZ. Their calls block, so they all run on a worker
/// thread that this object owns; neither making nor destroying it hangs on a BlueZ that is absent or frozen.
class SystemBluetooth
{
public:
    SystemBluetooth();

    /// Ends the scan and closes the links. Destroy the centrals first.
    ~SystemBluetooth();
    Q_DISABLE_COPY_MOVE(SystemBluetooth)

    std::unique_ptr<BluetoothCentral> createCentral();

private:
    BluetoothRadio *m_radio; ///< lives and dies on the worker thread
};
