/*
 * Logs through qWarning() as a %s argument, so percent signs in the text print unchanged.
 */
#include "platform/SystemLog.h"

void systemLog(const QString &text)
{
    qWarning("Tavirel: %s", qUtf8Printable(text));
}
