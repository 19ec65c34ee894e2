#pragma once

#include "linetable.h"

#include <QDialog>

class QPushButton;

// The window of a saved note's returns, alike on both sides: the note's
// lines read-only in DBGrid1 (VDaftar); Ctrl+Enter or a double click on a
// line opens the dialog of that line's returns; Ctrl+Del deletes nothing
// (the note's lines change only through its correction); F10 clears after
// "Apakah akan dibersihkan?"; Esc and "Tutup [Esc]" ask "Apakah yakin akan
// keluar?". The window writes nothing itself. Each side's window states
// its header fields, its texts and the dialog it opens; it creates its
// controls in the order the user tabs through them, calling setUpLines()
// and makeCloseButton() at their place.
class NoteReturnsWindow : public QDialog
{
    Q_OBJECT
public:
    QString idNota() const { return m_id; }
    LineTable *lines() const { return m_lines; }

    void reject() override;

protected:
    NoteReturnsWindow(const QString &objectName, const QString &title, QWidget *parent);

    // Creates the note's lines (VDaftar) and their grid (DBGrid1), the
    // columns ending with `subtotal`.
    void setUpLines(LineTable::Field subtotal);
    // Creates "Tutup [Esc]" (TombolTutup).
    QPushButton *makeCloseButton();
    LineTableView *grid() const { return m_grid; }
    void setIdNota(const QString &id) { m_id = id; }

    // Shows the returns of the note's line `row` (a valid row).
    virtual void openLine(int row) = 0;
    // What F10 empties once confirmed.
    virtual void clearNote() = 0;

private:
    QString m_id;
    LineTable *m_lines = nullptr;
    LineTableView *m_grid = nullptr;
};
