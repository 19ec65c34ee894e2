/*
 * A dialog that shows one request's queue number, name, request text and customer code, and takes
 * the answerer and the answer text. answer() fills every field from the given record, runs the
 * dialog modally and returns the two strings only when the dialog is accepted.
 */
#include "formupdatebalasrequest.h"

#include "entryfields.h"
#include "windowkeys.h"

#include <QFormLayout>
#include <QLineEdit>

TFormUpdateBalasRequest::TFormUpdateBalasRequest(QWidget *parent)
    : EditDialog(QStringLiteral("TFormUpdateBalasRequest"), QStringLiteral("Balas Request"),
                 QStringLiteral("Simpan [F2/F9]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_id(shownEdit(this, QStringLiteral("EditIDAntri"))), m_nama(shownEdit(this, QStringLiteral("EditNama"))),
      m_keterangan(shownEdit(this, QStringLiteral("EditKeterangan"))),
      m_kodeCustomer(shownEdit(this, QStringLiteral("EditKodeCustomer"))),
      m_pemberi(entryEdit(this, QStringLiteral("EditPemberiBalasan"), 12)),
      m_balasan(entryEdit(this, QStringLiteral("EditKeteranganBalasan"), 255))
{
    form()->addRow(QStringLiteral("No. Antrian"), m_id);
    form()->addRow(QStringLiteral("Nama"), m_nama);
    form()->addRow(QStringLiteral("Request"), m_keterangan);
    form()->addRow(QStringLiteral("Kode Customer"), m_kodeCustomer);
    form()->addRow(QStringLiteral("Pemberi Balasan"), m_pemberi);
    form()->addRow(QStringLiteral("Balasan"), m_balasan);
    // F2 and F9 act as the save button. validate() always returns true, so empty answerer or
    // answer text is returned as typed.
    bindKey(this, Qt::Key_F2, [this] { TombolSimpanClick(); });
    bindKey(this, Qt::Key_F9, [this] { TombolSimpanClick(); });
}

std::optional<std::pair<QString, QString>> TFormUpdateBalasRequest::answer(const QSqlRecord &request)
{
    m_id->setText(request.value(QStringLiteral("IDANTRIAN")).toString());
    m_nama->setText(request.value(QStringLiteral("NAMA")).toString());
    m_keterangan->setText(request.value(QStringLiteral("REQUEST")).toString());
    m_kodeCustomer->setText(request.value(QStringLiteral("IDCUSTOMER")).toString());
    // A stored answerer and answer are loaded as well, so answering a request again starts from
    // its earlier reply.
    m_pemberi->setText(request.value(QStringLiteral("PEMBERIBALASAN")).toString());
    m_balasan->setText(request.value(QStringLiteral("KETERANGANBALASAN")).toString());
    m_pemberi->setFocus();
    // Every field was set above, so no text from an earlier call reaches this one.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Returned untrimmed, unlike the values of the detail dialog.
    return std::make_pair(m_pemberi->text(), m_balasan->text());
}
