/*
 * Corrects one saved payment. setPayment() keeps its id and partner and fills the date and remark.
 * Each show the program asks for loads the payment's lines and the partner's open notes. save() or
 * deletePayment() then write through PaymentStore and accept the dialog on success. m_saved keeps
 * each note's amount as loaded, and savedAmount() hands it to the entry base, which adds it to
 * that note's cap.
 */
#include "paymentcorrectionwindow.h"

#include "buttons.h"
#include "messages.h"
#include "paymentlines.h"
#include "paymentqueries.h"
#include "runstatement.h"
#include "session.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

PaymentCorrectionWindow::PaymentCorrectionWindow(const PaymentSide &side, PaymentNoteDialog *dialog, QWidget *parent)
    : PaymentEntryWindow(side, dialog, parent)
{
    setWindowTitle(side.correctionCaption);
    auto *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), side.saveButton);
    auto *remove = makeButton(this, QStringLiteral("TombolHapus"), side.deleteButton);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(saveButton, &QPushButton::clicked, this, &PaymentCorrectionWindow::save);
    connect(remove, &QPushButton::clicked, this, &PaymentCorrectionWindow::deletePayment);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    setButtons({saveButton, remove}, {close});
}

void PaymentCorrectionWindow::setPayment(const QString &id, const QString &partner, const QDate &date,
                                         const QString &remark)
{
    m_id = id;
    m_partner = partner;
    dateEdit()->setDate(date);
    remarkEdit()->setText(remark);
}

void PaymentCorrectionWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, from the window system (such as restoring a minimized window), keeps the
    // lines being edited. Only a show the program asks for reloads them from the database.
    if (event->spontaneous())
        return;
    loadLines();
    loadOpenNotes();
}

void PaymentCorrectionWindow::loadLines()
{
    lines()->clear();
    // m_saved is rebuilt together with the lines, so savedAmount() never returns an amount of a
    // payment shown earlier. If the query fails, both stay empty.
    m_saved.clear();
    const PaymentQuery q = PaymentQueries::paymentLines(side(), m_id);
    SqlStatement st(Session::db(), q.sql);
    q.bindTo(st);
    if (!runOrShow(st))
        return;
    while (st.query().next()) {
        const QString idNota = st.value(QStringLiteral("NoteKey")).toString();
        const Decimal uang = Decimal::fromDb(st.value(QStringLiteral("Uang")));
        m_saved.insert(idNota, uang);
        lines()->append({st.value(QStringLiteral("TanggalNota")).toString(), idNota,
                         st.value(QStringLiteral("NoBuktiNota")).toString(),
                         st.value(QStringLiteral("LineField")).toString(), uang});
    }
}

Decimal PaymentCorrectionWindow::savedAmount(const QString &idNota) const
{
    // A note the saved payment does not hold gives the default Decimal, as the base class gives
    // for every note.
    return m_saved.value(idNota);
}

void PaymentCorrectionWindow::save()
{
    // Without lines nothing is written. Otherwise the payment is written again from payment(m_id):
    // the date, remark and lines as they stand now.
    if (lines()->isEmpty())
        return;
    const PaymentStore::Result r = PaymentStore::correct(Session::db(), side(), payment(m_id));
    if (!r.ok) {
        messages().error(QStringLiteral("Gagal disimpan, terdapat kesalahan!!!\n") + r.error);
        return;
    }
    messages().information(QStringLiteral("Data telah disimpan"));
    accept();
}

void PaymentCorrectionWindow::deletePayment()
{
    if (lines()->isEmpty() || !messages().askYesNo(side().cancelQuestion))
        return;
    const PaymentStore::Result r = PaymentStore::remove(Session::db(), side(), m_id);
    if (!r.ok) {
        messages().error(QStringLiteral("Gagal dihapus, terdapat kesalahan!!!\n") + r.error);
        return;
    }
    messages().information(QStringLiteral("Data telah dihapus"));
    accept();
}
