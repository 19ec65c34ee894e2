#pragma once

#include "splitnotewindow.h"

// Changes the lines of a saved split note: the same line entry as a new
// note (F5 for the search), started with the note's lines. F10 replaces the
// note's lines in one transaction under the same number (the note keeps its
// date and time) and closes the window; a failed save keeps the window open
// with every line.
class TFormEditPecahBarang : public SplitNoteWindow
{
    Q_OBJECT
public:
    explicit TFormEditPecahBarang(QWidget *parent = nullptr);

    // Reads the note's lines and shows the window modally; a note that
    // cannot be read is shown as the server's text instead.
    void editNote(const QString &idPecahStok);
    QString noteId() const { return m_id; }

protected:
    SaveResult storeNote() override;
    void noteSaved(const QString &id) override;

private:
    QString m_id;
};
