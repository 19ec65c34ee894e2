/*
 * Applies the key rule as a chain of checks whose order matters. The length cap is tested on the
 * raw key, before "." becomes ",", so both are capped alike, and the one-comma test sees the
 * converted key. Backspace is not a number key, so it passes even at the cap. Only ASCII digits
 * pass, because isDigit() alone admits digits of other scripts.
 */
#include "pricegridkeys.h"

namespace PriceGridKeys {

QChar filter(int column, const QString &current, QChar key)
{
    if (key == QLatin1Char(' '))
        return {};
    if (column == 2 || column == 3)
        return {};
    const bool numberKey = key.isDigit() || key == QLatin1Char(',') || key == QLatin1Char('.');
    if (numberKey && current.size() > 14)
        return {};
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
    if (key == QLatin1Char('\b') || key == QLatin1Char('\t') || (key.isDigit() && key.unicode() < 128))
        return key;
    if (key == QLatin1Char(','))
        return current.contains(QLatin1Char(',')) ? QChar() : key;
    return {};
}

bool deleteAllowed(int column) { return column >= 6; }

} // namespace PriceGridKeys
