#pragma once

#include "numbertext.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Attaches the number-text behaviour to a line edit:
// - money edits: on entering, the grouping dots go and all is selected; on
//   leaving, the text becomes FormatUang;
// - quantity and percent edits: the key filter, the same entering, and
//   FormatAngka on leaving.
// Keys that carry no character (Enter, arrows, Esc) pass to the window.
namespace NumberEdits {

// Which typed characters reach the edit: any, or the key filter for
// unsigned numbers, or the filter that also lets "-" through.
enum class Keys { Any, Unsigned, AllowMinus };

void attachMoney(QLineEdit *edit, Keys keys = Keys::Any);
void attachQuantity(QLineEdit *edit, Keys keys = Keys::Unsigned);

// The decimals every figure of a note keeps: its quantity, percent and
// money columns are DECIMAL(..,2), so an entry for one takes no third
// decimal (what is typed is what is computed, stored and moved).
inline constexpr int kNoteDecimals = 2;

// A right-aligned number edit named `objectName`: money (FormatUang on
// leaving) or a quantity or percent (the key filter, FormatAngka on
// leaving), typing limited to `length` characters and kNoteDecimals
// decimals.
enum class Figure { Money, Quantity };
QLineEdit *makeNumberEdit(QWidget *parent, const QString &objectName, Figure figure, int length);

// The handlers themselves, for windows that call them directly.
void EditAngkaEnter(QLineEdit *edit);
void EditUangExit(QLineEdit *edit);
void EditAngkaExit(QLineEdit *edit);

} // namespace NumberEdits

// Limits what a user can type or paste after the decimal comma to
// `decimals` digits; text the program writes is left as it is. Works
// together with limitTyping on the same edit.
void limitDecimals(QLineEdit *edit, int decimals);
// Limits what a user can type into an edit to `length` characters. Text the
// program writes with setText() is never cut (unlike QLineEdit::setMaxLength).
void limitTyping(QLineEdit *edit, int length);
// The same for a text area of several lines (a line break counts as one
// character, as the server stores it).
void limitTyping(QPlainTextEdit *edit, int length);
