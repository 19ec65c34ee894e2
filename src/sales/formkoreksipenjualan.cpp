/*
 * Correction mode of the sales window for a saved note. openNote stores the id and runs the
 * dialog. showEvent, after the base window's own showing, loads that note, and a failed load
 * rejects the dialog. Saving goes through SalesCorrection::correct under the same id and keeps the
 * loaded note kind. Delete and Prev/Next go through SalesCorrectionKeys; a tax note is handed over
 * to the tax correction window.
 */
#include "formkoreksipenjualan.h"

#include "buttons.h"
#include "creditterms.h"
#include "formkoreksipenjualandenganpajak.h"
#include "formpilihnotapenjualan.h"
#include "formpreviewnotajual.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "notetotals.h"
#include "numbertext.h"
#include "salescorrectionkeys.h"
#include "salesstore.h"
#include "session.h"
#include "settingawal.h"
#include "sharedwindow.h"
#include "salescorrection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

TFormKoreksiPenjualan::TFormKoreksiPenjualan(QWidget *parent)
    : TFormPenjualan(Kind::Correction, QStringLiteral("TFormKoreksiPenjualan"), QStringLiteral("  Modul Koreksi Penjualan"),
                     parent)
{
    auto *remove = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus [F8]"));
    auto *prev = makeButton(this, QStringLiteral("TombolPrev"), QStringLiteral("Prev"));
    auto *next = makeButton(this, QStringLiteral("TombolNext"), QStringLiteral("Next"));
    // The base window must have created buttons named TombolSimpan and TombolTutup; findChild
    // would otherwise return null here.
    findChild<QPushButton *>(QStringLiteral("TombolSimpan"))->setText(QStringLiteral("Simpan [F9]"));
    findChild<QPushButton *>(QStringLiteral("TombolTutup"))->setText(QStringLiteral("Tutup [Esc]"));
    connect(remove, &QPushButton::clicked, this, &TFormKoreksiPenjualan::deleteNote);
    connect(prev, &QPushButton::clicked, this, [this] { stepNote(-1); });
    connect(next, &QPushButton::clicked, this, [this] { stepNote(1); });
    addKey(Qt::Key_F8, [this] { deleteNote(); });
    auto *row = new QHBoxLayout;
    row->addWidget(prev);
    row->addWidget(next);
    row->addStretch(1);
    row->addWidget(remove);
    // The extra row is appended to the window's top layout, which must be a QBoxLayout for this
    // static_cast.
    static_cast<QBoxLayout *>(layout())->addLayout(row);
}

void TFormKoreksiPenjualan::openNote(const QString &idPenjualan)
{
    m_id = idPenjualan;
    exec();
}

void TFormKoreksiPenjualan::showEvent(QShowEvent *event)
{
    // The sales window's showing (settings, clearing), then the note.
    TFormPenjualan::showEvent(event);
    // Loads only on a non-spontaneous show with an id set. The reject is deferred with a zero
    // timer so it runs inside exec's event loop and ends it; rejecting during the show would come
    // before that loop exists.
    if (!event->spontaneous() && !m_id.isEmpty() && !loadNote(m_id))
        QTimer::singleShot(0, this, [this] { QDialog::reject(); });
}

bool TFormKoreksiPenjualan::loadNote(const QString &idPenjualan)
{
    QString error;
    // "Urut Kategori" orders sold lines by name, and any other value orders them by entry. An
    // unreadable setting falls back to a default SettingAwal instead of stopping the load.
    const auto order = SettingAwal::read(Session::db(), &error).value_or(SettingAwal()).pengurutannotajual
            == QLatin1String("Urut Kategori")
        ? SalesCorrection::SoldOrder::ByName
        : SalesCorrection::SoldOrder::ByEntry;
    const auto stored = SalesCorrection::load(Session::db(), idPenjualan, order, &error);
    if (!stored) {
        // An empty error means the note was not found, which is reported with noteGone's text.
        messages().error(error.isEmpty() ? SalesCorrection::noteGone(idPenjualan) : error);
        return false;
    }
    // Resets per-note state before filling: the deleted flag, price level 1, and both lists.
    m_id = idPenjualan;
    m_jenisNota = stored->jenisNota;
    m_deleted = false;
    m_priceLevel = 1;
    m_lines->clear();
    m_returned->clear();
    m_date->setDate(stored->tanggal.date());
    m_noBukti->setText(stored->noBuktiToko);
    // The lookup shows the customer and its route; the note's own shipping
    // (multiplier, price, description, route) is put back after it, so an
    // unchanged note keeps its grand total.
    m_customerCode->setText(stored->idCustomer);
    lookUpCustomer();
    m_routeId = stored->idRutePengiriman;
    m_shippingText->setText(stored->keteranganExpedisi);
    m_shippingTimes->setText(NumberText::numberText(stored->kaliExpedisi));
    m_shippingPrice->setText(NoteMath::moneyText(stored->hargaExpedisiPer));
    // Credit is switched on before the down payment and due date are filled. The remark is set for
    // cash and credit alike.
    if (stored->kredit) {
        m_credit->setCredit(true);
        m_credit->downPayment()->setText(NoteMath::moneyText(stored->uangMuka));
        m_credit->dueDate()->setDate(stored->batasTanggal);
    } else {
        m_credit->setCredit(false);
    }
    m_credit->remark()->setText(stored->keterangan);
    for (const SalesLine &l : stored->lines)
        m_lines->append(entryLine(l));
    for (const SalesLine &l : stored->returned)
        m_returned->append(entryLine(l));
    // Shows the saved discount percent and amount instead of recomputing them.
    m_totals->showStoredDiscount(stored->diskonPersen, stored->diskonRp);
    // The entry lines are emptied last, so nothing half-typed from the previous note remains.
    m_entry->clear();
    m_returnEntry->clear();
    return true;
}

NoteWindow::SaveResult TFormKoreksiPenjualan::storeNote()
{
    // remarkForCash is forced on, and the loaded jenisNota is written back unchanged.
    SalesNote n = note();
    n.remarkForCash = true;
    n.jenisNota = m_jenisNota;
    const SalesStore::Result r = SalesCorrection::correct(Session::db(), m_id, n);
    // On success the id goes on to noteSaved; on failure the error goes to saveFailure.
    return r.ok ? SaveResult::saved(r.idPenjualan) : SaveResult::failed(r.error);
}

QString TFormKoreksiPenjualan::saveFailure(const QString &error) const
{
    // When printing after the save, the error text is left out of the message.
    if (m_printAfterSave)
        return QStringLiteral("Gagal disimpan, terdapat kesalahan!!!");
    return QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ") + error;
}

void TFormKoreksiPenjualan::noteSaved(const QString &id)
{
    // Both lists are emptied before accepting, leaving no unsaved lines behind.
    m_lines->clear();
    m_returned->clear();
    if (m_printAfterSave)
        TFormPreviewNotaJual::showFor(id);
    QDialog::accept();
}

void TFormKoreksiPenjualan::clearNote()
{
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    // Signals are blocked so that clearing the code triggers no handlers connected to its text
    // signals.
    m_customerCode->blockSignals(true);
    m_customerCode->clear();
    m_customerCode->blockSignals(false);
    m_entry->clear();
    m_returnEntry->clear();
    m_credit->setCredit(false);
    m_lines->clear();
    m_returned->clear();
    m_totals->clear();
}

// Unless just deleted: with sold lines "Transaksi yang aktif akan
// disimpan?", Yes saves as F9 under the note's own number (none is made up).
bool TFormKoreksiPenjualan::aboutToClose()
{
    // Closes without asking after a delete or with no unsaved lines, and No closes without saving.
    // Yes saves with printing off and closes only if save returns true.
    if (m_deleted || !hasUnsavedLines() || !messages().askYesNo(QStringLiteral("Transaksi yang aktif akan disimpan?")))
        return true;
    m_printAfterSave = false;
    return save();
}

void TFormKoreksiPenjualan::deleteNote()
{
    // Nothing changes unless SalesCorrectionKeys::deleteNote reports the delete. m_deleted then
    // stops aboutToClose from asking.
    if (!SalesCorrectionKeys::deleteNote(m_id))
        return;
    m_deleted = true;
    m_lines->clear();
    m_returned->clear();
    QDialog::reject();
}

// The chooser's previous or next note, dropping what was changed here. A
// tax note is the tax correction's: this window closes and that one opens
// (not modal) on it.
void TFormKoreksiPenjualan::stepNote(int step)
{
    // The first callback reloads this window on the neighbouring note. The second clears the lines
    // so closing asks nothing, rejects, and only then shows the tax window.
    SalesCorrectionKeys::step(step, false, [this](const QString &id) { loadNote(id); },
                              [this](const QString &id) {
                                  m_lines->clear();
                                  QDialog::reject();
                                  sharedWindow<TFormKoreksiPenjualanDenganPajak>().showNote(id);
                              });
}
