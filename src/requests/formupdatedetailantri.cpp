/*
 * A dialog that edits the name, request text and customer code of one queued request, with its
 * queue number shown. edit() loads the current values, runs the dialog modally and, when it is
 * accepted, returns the trimmed name and request together with the customer code. validate()
 * applies the same RequestStore::entryProblem check as the entry window. The "..." button and F3
 * refill code and name from the registered-customer list.
 */
#include "formupdatedetailantri.h"

#include "buttons.h"
#include "customerpick.h"
#include "entryfields.h"
#include "messages.h"
#include "requeststore.h"
#include "windowkeys.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TFormUpdateDetailAntri::TFormUpdateDetailAntri(QWidget *parent)
    : EditDialog(QStringLiteral("TFormUpdateDetailAntri"), QStringLiteral("Update Detail Antrian"),
                 QStringLiteral("Simpan [F2/F9]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_id(shownEdit(this, QStringLiteral("EditIDAntri"))), m_nama(entryEdit(this, QStringLiteral("EditNama"), 12)),
      m_keterangan(entryEdit(this, QStringLiteral("EditKeterangan"), 255)),
      m_kodeCustomer(shownEdit(this, QStringLiteral("EditKodeCustomer")))
{
    auto *pick = makeButton(this, QStringLiteral("TombolCustomer"), QStringLiteral("..."));
    pick->setToolTip(QStringLiteral("Pelanggan Tetap"));
    form()->addRow(QStringLiteral("No. Antrian"), m_id);
    form()->addRow(QStringLiteral("Nama"), m_nama);
    form()->addRow(QStringLiteral("Request"), m_keterangan);
    form()->addRow(QStringLiteral("Kode Customer"), m_kodeCustomer);
    form()->addRow(QString(), pick);
    // One lambda serves both the button and F3, so the two paths pick the same way.
    const auto choose = [this] { pickCustomer(m_kodeCustomer, m_nama); };
    connect(pick, &QPushButton::clicked, this, choose);
    bindKey(this, Qt::Key_F3, choose);
    bindKey(this, Qt::Key_F2, [this] { TombolSimpanClick(); });
    bindKey(this, Qt::Key_F9, [this] { TombolSimpanClick(); });
}

bool TFormUpdateDetailAntri::validate()
{
    // Returns false while entryProblem reports something. The message is then shown, and focus
    // goes to the name for "Nama Kosong" and to the request for any other problem.
    const QString problem = RequestStore::entryProblem(m_nama->text(), m_keterangan->text());
    if (problem.isEmpty())
        return true;
    messages().error(problem);
    (problem == QLatin1String("Nama Kosong") ? m_nama : m_keterangan)->setFocus();
    return false;
}

std::optional<TFormUpdateDetailAntri::Values> TFormUpdateDetailAntri::edit(const QString &id, const Values &current)
{
    m_id->setText(id);
    m_nama->setText(current.nama);
    m_keterangan->setText(current.request);
    m_kodeCustomer->setText(current.idCustomer);
    // Every field is set before exec(), so nothing from an earlier request remains.
    m_nama->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Name and request are trimmed, matching how the entry window stores them; the customer code
    // is passed as shown.
    return Values{m_nama->text().trimmed(), m_keterangan->text().trimmed(), m_kodeCustomer->text()};
}
