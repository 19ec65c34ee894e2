/*
 * Enters a new split note on top of SplitNoteWindow. The base window receives F3 and F5 as its
 * search keys and the save caption. This class adds the F11 button and key for the saved notes,
 * empties the note every time the window is shown, and saves through SplitStore::save. Success
 * returns the new IDPecahStok to the base window, and failure returns the store's error text.
 */
#include "formpecahbarang.h"

#include "buttons.h"
#include "formprintulanghapuspecahbarang.h"
#include "session.h"
#include "sharedwindow.h"
#include "splitlineentry.h"
#include "splitlinemodel.h"
#include "splitstore.h"

#include <QPushButton>

TFormPecahBarang::TFormPecahBarang(QWidget *parent)
    : SplitNoteWindow(QStringLiteral("TFormPecahBarang"), QStringLiteral("  Pecah Satuan Barang"),
                      {QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_F5)}, QStringLiteral("Simpan Pecah Satuan [F10]"),
                      parent)
{
    auto *saved = makeButton(this, QStringLiteral("TombolEdit"), QStringLiteral("Edit Pecah Satuan [F11]"));
    addButton(saved);
    connect(saved, &QPushButton::clicked, this, &TFormPecahBarang::showSavedNotes);
    // The key and the button call the same method.
    addKey(QKeySequence(Qt::Key_F11), [this] { showSavedNotes(); });
}

void TFormPecahBarang::showEvent(QShowEvent *event)
{
    SplitNoteWindow::showEvent(event);
    clearNote();
}

void TFormPecahBarang::showSavedNotes()
{
    // The saved-notes list is modal. When it closes, the code field gets focus back so entry can
    // continue.
    sharedWindow<TFormPrintUlangHapusPecahBarang>().exec();
    entry()->focusCode();
}

NoteWindow::SaveResult TFormPecahBarang::storeNote()
{
    // The note is taken from the line entry's model at save time. SaveResult carries either the
    // new id or the error text back to the base window.
    const SplitStore::Result r = SplitStore::save(Session::db(), entry()->lines()->note());
    return r.ok ? SaveResult::saved(r.idPecahStok) : SaveResult::failed(r.error);
}
