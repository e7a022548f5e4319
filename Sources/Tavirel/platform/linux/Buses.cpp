/*
 * Asking for a connection opens it; Qt keeps it afterwards.
 */
#include "platform/linux/Buses.h"

#include <QDBusConnection>

void connectToBuses()
{
    QDBusConnection::sessionBus();
    QDBusConnection::systemBus();
}
