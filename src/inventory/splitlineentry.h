#pragma once

#include "splitnote.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

class QLineEdit;
class QTableView;
class SplitLineModel;

// The line entry of the split windows (a new note and the edit of a saved
// one): the code field "ID#" (EditKode), the lines (DBGrid1 over the
// window's own SplitLineModel) and the hint line. Keys, whatever the window:
// Enter in the code field looks the code up; the search keys open the item
// search; Ctrl+Enter changes the current line's quantity; Ctrl+Del deletes
// it after "Apakah yakin akan dihapus?"; Up, Down, Page Up and Page Down
// move through the lines; a click in the lines gives the focus back to the
// code field. The line dialogs are shared and are given these lines.
class SplitLineEntry : public QWidget
{
    Q_OBJECT
public:
    // `searchKeys`: the window's keys for the item search (F3 and F5 in a
    // new note, F5 in the edit), bound on `window`.
    SplitLineEntry(QWidget *window, const QList<QKeySequence> &searchKeys);

    SplitLineModel *lines() const { return m_lines; }
    QLineEdit *codeField() const { return m_code; }
    QTableView *grid() const { return m_grid; }

    // Enter in the code field: the splittable items with the trimmed code
    // (more than one unit); none: nothing happens; several: the chooser.
    void lookUpCode();
    // The item search; a chosen item goes on to a line.
    void searchItem();
    // A line for `item`: its units (fewer than 2 refuse the split, none at
    // all give "Kode barang tidak ditemukan"), then the line dialog; once
    // it is confirmed the code field is cleared.
    void addLineFor(const SplitItem &item);
    // Ctrl+Enter and Ctrl+Del on the current line.
    void editCurrentLine();
    void deleteCurrentLine();
    // Empties the lines and the code field and focuses it.
    void clear();
    void focusCode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int currentLine() const;
    void moveBy(int rows);

    SplitLineModel *m_lines;
    QLineEdit *m_code;
    QTableView *m_grid;
};
