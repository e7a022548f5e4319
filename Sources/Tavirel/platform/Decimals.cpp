/*
 * Writes the number into a 32-character buffer on the stack and turns to QString::number() only
 * when it does not fit there.
 */
#include "platform/Decimals.h"

#include <array>
#include <charconv>

QString withDecimals(double value, int decimals)
{
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return QString::number(value, 'f', decimals); // too large to have a fraction
    return QLatin1String(digits.data(), written.ptr);
}
