#pragma once

#include "notewindow.h"

class QHBoxLayout;
class SplitLineEntry;

// What the two split windows share beside their line entry: F4 ("Batalkan
// Pecah Satuan Barang [F4]") empties the note after "Apakah nota akan
// dibatalkan?"; F10 saves only with lines and after "Apakah nota akan
// disimpan?"; a failed save shows "Terdapat kesalahan, gagal disimpan!!!"
// with the server's text and keeps every line; Esc closes. Each window
// states how it stores the note and what follows a save.
class SplitNoteWindow : public NoteWindow
{
    Q_OBJECT
public:
    SplitLineEntry *entry() const { return m_entry; }

protected:
    SplitNoteWindow(const QString &objectName, const QString &caption, const QList<QKeySequence> &searchKeys,
                    const QString &saveCaption, QWidget *parent = nullptr);

    // Buttons the window adds to the left of its row (F11 in a new note).
    void addButton(QWidget *button);

    bool checkNote() override;
    QString saveFailure(const QString &error) const override;
    void clearNote() override;

private:
    SplitLineEntry *m_entry;
    QHBoxLayout *m_buttons;
};
