#pragma once

#include <QString>

/// With that many decimals after a full stop, in every language. Unlike QString::number(), and like printf, it rounds a
/// tie to the even digit.
QString withDecimals(double value, int decimals);
