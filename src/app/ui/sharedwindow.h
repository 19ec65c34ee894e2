#pragma once

#include "hiddenmemory.h"
#include "modalowner.h"

// The one instance of a window that the whole program shares (the pick and
// search dialogs, the module windows). It is created on first use and lives
// until the process ends; windows are shown and hidden, never destroyed.
// Shown modally, it gives the keyboard back to the window it was opened
// from when it closes (modalowner.h). What it freed when hidden goes back to
// the system (hiddenmemory.h).
template <class Window>
Window &sharedWindow()
{
    static Window *instance = [] {
        auto *window = new Window();
        returnKeyboardToOwner(window);
        returnMemoryOfHiddenWindows();
        return window;
    }();
    return *instance;
}
