#pragma once

// Registers every subsystem's windows with the window registry: the one
// list of registration functions, called once by main() at start-up and by
// the registry test (which checks the ids against the menu tree). A new
// subsystem adds its call in allwindows.cpp and its library to
// appallwindows in src/desktop/CMakeLists.txt, nowhere else.
void registerAllWindows();
