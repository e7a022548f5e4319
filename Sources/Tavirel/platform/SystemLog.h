#pragma once

#include <QString>

/// Reports a failure that the user cannot act on, as "Tavirel: " and the text, to the journal or the terminal.
void systemLog(const QString &text);
