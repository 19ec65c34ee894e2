/*
 * Turns typed figure text into a Decimal: read() parses, and readOrShow() adds the error message
 * on failure.
 */
#include "figureinput.h"

#include "messages.h"
#include "numberinput.h"
#include "numbertext.h"

namespace FigureInput {

std::optional<Decimal> read(const QString &text)
{
    // An emptied field stores 0 instead of failing.
    if (text.trimmed().isEmpty())
        return Decimal(0);
    return NumberText::parse(text.trimmed());
}

std::optional<Decimal> readOrShow(const QString &text)
{
    std::optional<Decimal> value = read(text);
    if (!value)
        messages().error(NumberInput::notANumber(text));
    return value;
}

} // namespace FigureInput
