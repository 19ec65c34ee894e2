#pragma once

// What a window holds while hidden. The program runs all day on counter PCs
// of little memory and its windows live for the whole run: a hidden window
// gives its rows back (DataGrid) and its window-system surface (the image
// of the whole window it is painted into, a few megabytes each), and what
// was freed is handed back to the system, so that the resident size
// reflects what is shown.

// Hands memory the program freed back to the system a moment after the last
// call (glibc keeps freed memory for reuse otherwise).
void returnFreedMemorySoon();

// From now on every window closed (hidden, not minimised) gives back its
// window-system surface soon after, unless shown again meanwhile: it is
// made again, with the window's place and size, when the window is shown.
// Then freed memory is handed back. Calling it again does nothing.
void returnMemoryOfHiddenWindows();
