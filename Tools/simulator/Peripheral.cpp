/*
 * Switches a device's power and link and tells listeners about it.
 */
#include "Peripheral.h"

void Peripheral::setPowered(bool powered)
{
    if (std::exchange(m_powered, powered) == powered)
        return;
    // Volatile state goes before the signals, so that slots already see it cleared.
    reset();
    emit powerChanged();
    emit changed();
}

void Peripheral::setConnected(bool connected)
{
    m_connected = connected;
    emit changed();
}
