#pragma once

#include "decimal.h"

#include <QString>

#include <optional>

class QLineEdit;

// Figures typed in the Indonesian form ("12.500,5": dots group, comma
// separates decimals) in the item and category windows.
namespace FigureInput {

// The typed figure; an empty (or blank) entry counts as 0. nullopt when the
// text is not a number.
std::optional<Decimal> read(const QString &text);

// The same, showing "'x' bukan angka yang sah" when it is not a number.
std::optional<Decimal> readOrShow(const QString &text);

} // namespace FigureInput
