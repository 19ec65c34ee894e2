#pragma once

#include <functional>

class QLineEdit;
class QWidget;

// Key filters that several windows put on their edits and lists. Each is
// owned by the widget it filters.

// Only the digits 0 to 9 reach the edit; every other character key is
// swallowed. Keys without a character (Enter, Tab, arrows, Delete) pass to
// the window.
enum class DigitsBackspace {
    Passes,    // Backspace deletes as usual
    Swallowed, // Backspace does nothing; text pasted or dropped in keeps only its digits
};
void digitsOnly(QLineEdit *edit, DigitsBackspace backspace = DigitsBackspace::Passes);

// Runs `handler` when a plain Del (no modifier) is pressed in the list;
// the key goes no further.
void onDeleteKey(QWidget *list, std::function<void()> handler);
