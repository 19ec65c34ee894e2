#pragma once

class QWidget;

// A shared window (one instance, no parent widget) that is shown modally
// belongs to no window of its own: when it closed, the window system gave
// the keyboard to whichever window it chose, often one that the modal
// window under it blocks, and every key did nothing until a click. This
// makes the window that was active when `dialog` was shown its owner: the
// owner stays under it while it is open and is active again, with its
// focus field, when it closes.
void returnKeyboardToOwner(QWidget *dialog);
