/*
 * The purchase window in correction mode. loadNote reads a stored note through PurchaseCorrection
 * and fills the header, both line lists and the stored tax and discount. Saving and deleting go
 * back through PurchaseCorrection under the loaded id. After a successful save or delete, both
 * lists are emptied and the dialog is accepted.
 */
#include "formkoreksipembelian.h"

#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "notetotals.h"
#include "purchasecorrection.h"
#include "purchaseheaderfields.h"
#include "session.h"

#include <QDateEdit>
#include <QLineEdit>

TFormKoreksiPembelian::TFormKoreksiPembelian(QWidget *parent)
    : TFormPembelian(QStringLiteral("TFormKoreksiPembelian"), QStringLiteral("  Modul Koreksi Pembelian"),
                     Kind::Correction, parent)
{
}

// On a read error the window is left untouched and m_id keeps its previous value.
bool TFormKoreksiPembelian::loadNote(const QString &id)
{
    QString error;
    const auto note = PurchaseCorrection::load(Session::db(), id, &error);
    if (!note) {
        messages().error(error);
        return false;
    }
    m_id = id;
    PurchaseHeaderFields *h = header();
    // Starts as cash. Credit is switched on only for a credit note, before its down payment, due
    // date and remark are filled.
    h->setCredit(false);
    h->date()->setDate(note->tanggal);
    h->noBukti()->setText(note->noBuktiToko);
    h->noBuktiSupplier()->setText(note->noBuktiSupplier);
    h->supplierCode()->setText(note->idSupplier); // runs the supplier lookup
    if (note->kredit) {
        h->setCredit(true);
        h->downPayment()->setText(NoteMath::moneyText(note->uangMuka));
        h->dueDate()->setDate(note->batasTanggal);
        h->remark()->setText(note->keterangan);
    }
    // Both entries and both lists are emptied before the stored lines are appended, so nothing
    // from an earlier note remains.
    entry()->clear();
    returnEntry()->clear();
    lines()->clear();
    returnedLines()->clear();
    for (const PurchaseLine &l : note->lines)
        lines()->append(entryLine(l));
    for (const PurchaseLine &l : note->returned)
        returnedLines()->append(entryLine(l));
    // The stored tax percent and discount (percent and amount as stored:
    // an amount typed is not made again from its two-decimal percent).
    if (QLineEdit *tax = totals()->taxPercentEdit())
        tax->setText(NoteMath::moneyText(note->pajakPersen));
    totals()->showStoredDiscount(note->diskonPersen, note->diskonRp);
    return true;
}

void TFormKoreksiPembelian::openNote(const QString &id)
{
    // The dialog runs only when the note loaded.
    if (loadNote(id))
        exec();
}

NoteWindow::SaveResult TFormKoreksiPembelian::storeNote()
{
    // Saves under m_id, the id from the last successful loadNote.
    const PurchaseStore::Result r = PurchaseCorrection::correct(Session::db(), m_id, note());
    return r.ok ? SaveResult::saved(r.idPembelian) : SaveResult::failed(r.error);
}

QString TFormKoreksiPembelian::saveFailure(const QString &error) const
{
    return QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ") + error;
}

void TFormKoreksiPembelian::noteSaved(const QString &id)
{
    Q_UNUSED(id)
    finish();
}

void TFormKoreksiPembelian::finish()
{
    lines()->clear();
    returnedLines()->clear();
    accept();
}

// Unlike the purchase window's clear, this keeps the returned list and the return entry.
void TFormKoreksiPembelian::clearNote()
{
    header()->clear();
    header()->supplierCode()->clear();
    entry()->clear();
    lines()->clear();
    totals()->clear();
    header()->date()->setFocus();
}

// Asks first. A failure shows its reason and leaves the window open with the note as it is.
void TFormKoreksiPembelian::deleteNote()
{
    if (!messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return;
    const PurchaseStore::Result r = PurchaseCorrection::remove(Session::db(), m_id);
    if (!r.ok) {
        messages().error(QStringLiteral("Gagal dihapus!!!\n") + r.error);
        return;
    }
    finish();
}
