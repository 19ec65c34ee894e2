#pragma once

#include <QString>

#include <optional>

class QLineEdit;

// Whole numbers typed into the master windows, and the messages shown for
// entries that cannot be converted.
namespace NumberInput {

// Lets only the digits 0 to 9 reach the edit (keys without a character,
// such as Enter, arrows and Backspace, pass as usual).
void wholeNumberKeys(QLineEdit *edit);

// A whole number as typed, blanks around it allowed ("7", " 12 ", "-3").
// Anything else is not one: fractions, grouping dots, letters, an empty
// text, or a number beyond the range of an integer column.
std::optional<int> parseWholeNumber(const QString &text);

// The conversion messages: "'1,5' bukan bilangan bulat yang sah" and
// "'abc' bukan angka yang sah".
QString notAWholeNumber(const QString &text);
QString notANumber(const QString &text);

} // namespace NumberInput
