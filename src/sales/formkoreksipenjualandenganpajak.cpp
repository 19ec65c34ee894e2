/*
 * Correction mode of the tax sales window. openNote runs it modally, while showNote shows it
 * without blocking or reloads it if it is already visible. In both cases showEvent loads the note
 * once shown. loadNote also reads the stored tax invoice into m_stored. write passes the note,
 * with its original kind, together with the invoice to SalesCorrection::correct. Prev/Next hand a
 * plain note over to TFormKoreksiPenjualan.
 */
#include "formkoreksipenjualandenganpajak.h"

#include "buttons.h"
#include "creditterms.h"
#include "formkoreksipenjualan.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "notetotals.h"
#include "salescorrectionkeys.h"
#include "session.h"
#include "sharedwindow.h"
#include "salescorrection.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

TFormKoreksiPenjualanDenganPajak::TFormKoreksiPenjualanDenganPajak(QWidget *parent)
    : TFormPenjualanDenganPajak(QStringLiteral("TFormKoreksiPenjualanDenganPajak"),
                                QStringLiteral("  Modul Koreksi Penjualan Dengan Pajak"), parent)
{
    auto *remove = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus [F8]"));
    auto *prev = makeButton(this, QStringLiteral("TombolPrev"), QStringLiteral("Prev"));
    auto *next = makeButton(this, QStringLiteral("TombolNext"), QStringLiteral("Next"));
    // A confirmed delete sets m_deleted and clears the lines, so the close check asks nothing
    // before rejecting.
    connect(remove, &QPushButton::clicked, this, [this] {
        if (!SalesCorrectionKeys::deleteNote(m_id))
            return;
        m_deleted = true;
        m_lines->clear();
        QDialog::reject();
    });
    connect(prev, &QPushButton::clicked, this, [this] { stepNote(-1); });
    connect(next, &QPushButton::clicked, this, [this] { stepNote(1); });
    auto *row = new QHBoxLayout;
    row->addWidget(prev);
    row->addWidget(next);
    row->addStretch(1);
    row->addWidget(remove);
    static_cast<QBoxLayout *>(layout())->addLayout(row);
    // The base close question is emptied; this window's aboutToClose asks its own question.
    setCloseQuestion(QString());
}

void TFormKoreksiPenjualanDenganPajak::openNote(const QString &idPenjualan)
{
    m_id = idPenjualan;
    exec();
}

void TFormKoreksiPenjualanDenganPajak::showNote(const QString &idPenjualan)
{
    m_id = idPenjualan;
    // A visible window gets no new showEvent, so it loads directly; a hidden one loads m_id
    // through the showEvent that show() causes.
    if (isVisible())
        loadNote(idPenjualan);
    else
        show();
}

void TFormKoreksiPenjualanDenganPajak::showEvent(QShowEvent *event)
{
    TFormPenjualanDenganPajak::showEvent(event);
    // As in the plain correction, the reject is deferred with a zero timer so it ends the running
    // dialog instead of coming during the show.
    if (!event->spontaneous() && !m_id.isEmpty() && !loadNote(m_id))
        QTimer::singleShot(0, this, [this] { QDialog::reject(); });
}

bool TFormKoreksiPenjualanDenganPajak::loadNote(const QString &idPenjualan)
{
    QString error;
    // Lines here are always in entry order; the sort setting is not read.
    const auto stored = SalesCorrection::load(Session::db(), idPenjualan, SalesCorrection::SoldOrder::ByEntry, &error);
    if (!stored) {
        messages().error(error.isEmpty() ? SalesCorrection::noteGone(idPenjualan) : error);
        return false;
    }
    // An invoice read error is shown but does not stop the load; m_stored keeps whatever
    // loadInvoice returned.
    m_stored = SalesStore::loadInvoice(Session::db(), idPenjualan, &error);
    if (!error.isEmpty())
        messages().error(error);
    m_id = idPenjualan;
    m_jenisNota = stored->jenisNota;
    m_deleted = false;
    readTaxGlobal();
    m_lines->clear();
    m_bonus->clear();
    m_date->setDate(stored->tanggal.date());
    m_noBukti->setText(stored->noBuktiToko);
    m_customerCode->setText(stored->idCustomer);
    lookUpCustomer();
    m_credit->setCredit(stored->kredit);
    if (stored->kredit) {
        m_credit->downPayment()->setText(NoteMath::moneyText(stored->uangMuka));
        m_credit->dueDate()->setDate(stored->batasTanggal);
    }
    m_credit->remark()->setText(stored->keterangan);
    // Sold lines show their saved tax, and the stored returned lines go into the bonus list.
    for (const SalesLine &l : stored->lines)
        m_lines->append(entryLine(l, SavedTax::Shown));
    for (const SalesLine &l : stored->returned)
        m_bonus->append(entryLine(l));
    m_totals->showStoredDiscount(stored->diskonPersen, stored->diskonRp);
    // The stored tax percent is put in the totals' tax edit after the discount.
    m_totals->taxPercentEdit()->setText(NoteMath::moneyText(stored->pajakPersen));
    m_entry->clear();
    m_bonusEntry->clear();
    return true;
}

SalesStore::Result TFormKoreksiPenjualanDenganPajak::write(const SalesNote &note,
                                                           const std::optional<SalesStore::Invoice> &invoice)
{
    // A copy is made so that the caller's note is untouched; only jenisNota is replaced.
    SalesNote corrected = note;
    corrected.jenisNota = m_jenisNota;
    return SalesCorrection::correct(Session::db(), m_id, corrected, invoice);
}

// The id is not used; the lists are emptied before accepting.
void TFormKoreksiPenjualanDenganPajak::noteSaved(const QString &)
{
    m_lines->clear();
    m_bonus->clear();
    QDialog::accept();
}

bool TFormKoreksiPenjualanDenganPajak::aboutToClose()
{
    // Skips the question after a delete or with no unsaved lines. Otherwise the window closes only
    // on Yes and saves nothing, unlike the plain correction.
    return m_deleted || !hasUnsavedLines() || messages().askYesNo(QStringLiteral("Apakah yakin akan keluar?"));
}

void TFormKoreksiPenjualanDenganPajak::stepNote(int step)
{
    // A plain note clears the lines and rejects this window. openNote on the plain correction then
    // runs modally, so this call returns only when that dialog closes.
    SalesCorrectionKeys::step(step, true, [this](const QString &id) { loadNote(id); },
                              [this](const QString &id) {
                                  m_lines->clear();
                                  QDialog::reject();
                                  sharedWindow<TFormKoreksiPenjualan>().openNote(id);
                              });
}
