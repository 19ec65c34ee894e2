/*
 * Enters customer requests: a name, the request text and, optionally, a registered customer code
 * picked with the button or F3, above the shared request list. Saving checks the entry with
 * RequestStore::entryProblem, adds it and shows the queue number RequestStore::add returns, then
 * clears the form. Deleting works on the grid's current row after a confirmation, and a
 * double-click opens the detail dialog and writes its values back with RequestStore::update. After
 * each store call the list is read again, and showing the window clears the form and resets the
 * list's filter.
 */
#include "formrequestpelanggan.h"

#include "buttons.h"
#include "customerpick.h"
#include "datagrid.h"
#include "entryfields.h"
#include "formupdatedetailantri.h"
#include "messages.h"
#include "requestlist.h"
#include "session.h"
#include "sharedwindow.h"
#include "windowkeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormRequestPelanggan::TFormRequestPelanggan(QWidget *parent)
    : QDialog(parent), m_nama(entryEdit(this, QStringLiteral("EditNama"), 12)),
      m_keterangan(entryEdit(this, QStringLiteral("EditKeterangan"), 255)),
      m_kodeCustomer(shownEdit(this, QStringLiteral("EditKodeCustomer"))), m_idAntri(new QLabel(this)),
      m_list(new RequestList(this))
{
    setObjectName(QStringLiteral("TFormRequestPelanggan"));
    setWindowTitle(QStringLiteral("FormRequestPelanggan"));
    setWindowState(Qt::WindowMaximized);
    // TombolBersihkanClick does not clear this label, so the queue number of the last saved
    // request stays visible after the form is emptied.
    m_idAntri->setObjectName(QStringLiteral("LabelIDAntri"));

    auto *pick = makeButton(this, QStringLiteral("TombolCustomer"), QStringLiteral("..."));
    pick->setToolTip(QStringLiteral("Pelanggan Tetap"));
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan [F2/F9]"), ButtonRole::Default);
    auto *remove = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus [F4]"));
    auto *clear = makeButton(this, QStringLiteral("TombolBersihkan"), QStringLiteral("Bersihkan [F7]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));

    auto *customer = new QHBoxLayout;
    customer->addWidget(m_kodeCustomer);
    customer->addWidget(pick);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nama"), m_nama);
    form->addRow(QStringLiteral("Request"), m_keterangan);
    form->addRow(QStringLiteral("Kode Customer"), customer);
    form->addRow(QStringLiteral("No. Antrian"), m_idAntri);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({save, remove, clear}, {close}));
    layout->addWidget(m_list, 1);

    connect(save, &QPushButton::clicked, this, &TFormRequestPelanggan::TombolSimpanClick);
    connect(remove, &QPushButton::clicked, this, &TFormRequestPelanggan::TombolHapusClick);
    connect(clear, &QPushButton::clicked, this, &TFormRequestPelanggan::TombolBersihkanClick);
    connect(pick, &QPushButton::clicked, this, &TFormRequestPelanggan::TombolCustomerClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &RequestList::rowChosen, this, &TFormRequestPelanggan::DaftarDblClick);
    // F2 and F9 both save, as the button caption says; F3 has no caption but does what the "..."
    // button does.
    bindKey(this, Qt::Key_F2, [this] { TombolSimpanClick(); });
    bindKey(this, Qt::Key_F9, [this] { TombolSimpanClick(); });
    bindKey(this, Qt::Key_F3, [this] { TombolCustomerClick(); });
    bindKey(this, Qt::Key_F4, [this] { TombolHapusClick(); });
    bindKey(this, Qt::Key_F7, [this] { TombolBersihkanClick(); });
}

void TFormRequestPelanggan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts from empty entries and today's filter, because clearing also resets the
    // list.
    TombolBersihkanClick();
}

// Clears the three edits but not the queue-number label, resets the list filter, which reads the
// list once, and puts focus back on the name.
void TFormRequestPelanggan::TombolBersihkanClick()
{
    m_nama->clear();
    m_kodeCustomer->clear();
    m_keterangan->clear();
    m_list->reset();
    m_nama->setFocus();
}

void TFormRequestPelanggan::TombolCustomerClick()
{
    // A chosen customer overwrites the typed name with the customer's whole name; with nothing
    // chosen, both fields keep their text.
    pickCustomer(m_kodeCustomer, m_nama);
}

void TFormRequestPelanggan::TombolSimpanClick()
{
    // An empty result means the name and request pass. Otherwise the message is shown, and its
    // text also picks the focus: "Nama Kosong" sends it to the name, any other problem to the
    // request.
    const QString problem = RequestStore::entryProblem(m_nama->text(), m_keterangan->text());
    if (!problem.isEmpty()) {
        messages().error(problem);
        (problem == QLatin1String("Nama Kosong") ? m_nama : m_keterangan)->setFocus();
        return;
    }
    QString error;
    // Name and request are stored trimmed; the customer code goes as shown and may be empty, since
    // no check requires it.
    const std::optional<QString> id = RequestStore::add(Session::db(), m_nama->text().trimmed(), m_kodeCustomer->text(),
                                                        m_keterangan->text().trimmed(), &error);
    // On failure the entries stay in place, so the same request can be saved again.
    if (!id) {
        messages().error(QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ") + error);
        return;
    }
    // The returned id is the new queue number. Clearing the form afterwards also resets and reads
    // the list, so the new request can appear in it.
    m_idAntri->setText(*id);
    TombolBersihkanClick();
}

void TFormRequestPelanggan::TombolHapusClick()
{
    DataGrid *grid = m_list->grid();
    // With no rows there is no current IDANTRIAN to delete.
    if (grid->isEmpty())
        return;
    const QString id = grid->currentValue(QStringLiteral("IDANTRIAN")).toString();
    // Cancelling the confirmation leaves both the request and the list untouched.
    if (!messages().askOkCancel(QStringLiteral("Menghapus Antrian dengan nomor ") + id + QStringLiteral(" ?")))
        return;
    QString error;
    if (!RequestStore::remove(Session::db(), id, &error))
        messages().error(error);
    // The list is read again even when removal failed.
    m_list->refresh();
}

void TFormRequestPelanggan::DaftarDblClick()
{
    // rowChosen only fires for a non-empty grid, so the current row supplies id, name, request and
    // customer.
    DataGrid *grid = m_list->grid();
    const QString id = grid->currentValue(QStringLiteral("IDANTRIAN")).toString();
    const std::optional<TFormUpdateDetailAntri::Values> values = sharedWindow<TFormUpdateDetailAntri>().edit(
        id, {grid->currentValue(QStringLiteral("NAMA")).toString(), grid->currentValue(QStringLiteral("REQUEST")).toString(),
             grid->currentValue(QStringLiteral("IDCUSTOMER")).toString()});
    // A closed dialog returns nullopt and nothing is written; otherwise the dialog has already
    // trimmed name and request.
    if (!values)
        return;
    QString error;
    if (!RequestStore::update(Session::db(), id, values->nama, values->request, values->idCustomer, &error))
        messages().error(error);
    m_list->refresh();
}
