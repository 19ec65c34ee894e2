/*
 * Opens a saved split note for editing: editNote loads its lines into the shared line entry and
 * runs the window, storeNote rewrites those lines under the stored id, and noteSaved closes the
 * window.
 */
#include "formeditpecahbarang.h"

#include "messages.h"
#include "session.h"
#include "splitlineentry.h"
#include "splitlinemodel.h"
#include "splitstore.h"

TFormEditPecahBarang::TFormEditPecahBarang(QWidget *parent)
    : SplitNoteWindow(QStringLiteral("TFormEditPecahBarang"), QStringLiteral("  Edit Pecah Satuan Barang"),
                      {QKeySequence(Qt::Key_F5)}, QStringLiteral("Simpan Pecah Satuan [F10]"), parent)
{
}

void TFormEditPecahBarang::editNote(const QString &idPecahStok)
{
    QString error;
    const std::optional<SplitNote> note = SplitStore::load(Session::db(), idPecahStok, &error);
    if (!note) {
        messages().error(error);
        return;
    }
    // Set only after a successful load, so storeNote always rewrites the note that was read.
    m_id = idPecahStok;
    // Lines left from an earlier editing are cleared before the loaded note is put in.
    clearNote();
    entry()->lines()->setNote(*note);
    exec();
}

NoteWindow::SaveResult TFormEditPecahBarang::storeNote()
{
    const SplitStore::Result r = SplitStore::rewrite(Session::db(), m_id, entry()->lines()->note());
    return r.ok ? SaveResult::saved(r.idPecahStok) : SaveResult::failed(r.error);
}

void TFormEditPecahBarang::noteSaved(const QString &id)
{
    SplitNoteWindow::noteSaved(id); // empties the lines
    // Ends the exec() started in editNote.
    accept();
}
