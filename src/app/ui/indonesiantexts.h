#pragma once

class QCoreApplication;

// Qt's own dialogs and controls (the buttons of message boxes and input
// boxes, the file and folder dialogs, the print preview, the edit menu of
// every entry field) speak Indonesian: Qt's translation for Indonesian is
// loaded where the installation has one, and a table of our own covers
// the texts it leaves out. The program's own texts are Indonesian already
// and never pass through a translator. Installed once, before any window.
void installIndonesianQtTexts(QCoreApplication *app);
