/*
 * Shows one saved purchase note read-only so that a line can be opened for returns. loadNote reads
 * the header and lines through PurchaseCorrection and fills the window, and openNote shows it
 * modally only after a successful load. The supplier code field drives the name and address: each
 * text change calls showSupplier, so loading or clearing the code updates them too. openLine
 * passes the note id and the chosen line to the shared return-line dialog.
 */
#include "formreturpembelian.h"

#include "activeuser.h"
#include "buttons.h"
#include "entryfields.h"
#include "formedititemreturbarangbeli.h"
#include "linetable.h"
#include "messages.h"
#include "purchasecorrection.h"
#include "purchasequeries.h"
#include "session.h"
#include "sharedwindow.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormReturPembelian::TFormReturPembelian(QWidget *parent)
    : NoteReturnsWindow(QStringLiteral("TFormReturPembelian"), QStringLiteral("  Modul Retur Pembelian"), parent),
      m_date(dateEdit(this, QStringLiteral("EditTanggal"))), m_noBukti(shownEdit(this, QStringLiteral("EditNoBukti"))),
      m_noBuktiSupp(shownEdit(this, QStringLiteral("EditNoBuktiSupp"))),
      m_supplierCode(shownEdit(this, QStringLiteral("EditKodeSupplier"))),
      m_supplierName(shownEdit(this, QStringLiteral("EditNamaSupplier"))),
      m_address(shownEdit(this, QStringLiteral("EditAlamat"))), m_user(shownEdit(this, QStringLiteral("EditUserAktif")))
{
    setUpLines(LineTable::Subtotal);
    resize(1000, 600);
    // The date only shows the note's date: no typing, no arrows and no calendar popup.
    m_date->setReadOnly(true);
    m_date->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_date->setCalendarPopup(false);
    // Connected before any text is set, so loadNote and clearNote refresh the name and address
    // through this signal.
    connect(m_supplierCode, &QLineEdit::textChanged, this, &TFormReturPembelian::showSupplier);

    auto *header = new QGridLayout;
    // Puts a caption in column c and its field in column c + 1: the left block uses columns 0 and
    // 1, the right block 2 and 3, and the stretch on column 3 gives the right fields the spare
    // width.
    auto row = [&](int r, int c, const QString &text, QWidget *field) {
        header->addWidget(new QLabel(text, this), r, c);
        header->addWidget(field, r, c + 1);
    };
    row(0, 0, QStringLiteral("Tanggal"), m_date);
    row(1, 0, QStringLiteral("No. Bukti Toko"), m_noBukti);
    row(2, 0, QStringLiteral("No. Bukti Supp"), m_noBuktiSupp);
    row(3, 0, QStringLiteral("User Aktif"), m_user);
    row(0, 2, QStringLiteral("Kode Supplier"), m_supplierCode);
    row(1, 2, QStringLiteral("Nama Supplier"), m_supplierName);
    row(2, 2, QStringLiteral("Alamat"), m_address);
    header->setColumnStretch(3, 1);

    QPushButton *close = makeCloseButton();
    auto *status = new QLabel(QStringLiteral("Tekan F10 untuk membersihkan semua inputan    |    "
                                             "Doble Klik / Ctrl+Enter untuk retur barang"), this);
    status->setObjectName(QStringLiteral("StatusBar"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(grid(), 1);
    layout->addLayout(buttonRow({}, {close}));
    layout->addWidget(status);
}

bool TFormReturPembelian::loadNote(const QString &id)
{
    QString error;
    // The lines are read only when the header was; either failure leaves noteLines empty, with
    // error from the step that failed, so one check covers both.
    const auto note = PurchaseCorrection::load(Session::db(), id, &error);
    const auto noteLines = note ? PurchaseCorrection::loadLines(Session::db(), id, &error) : std::nullopt;
    if (!noteLines) {
        messages().error(error);
        return false;
    }
    // Fields change only after both reads succeeded, so a failed load leaves the window as it was.
    setIdNota(id);
    m_user->setText(activeUser().NamaUserAktif);
    m_date->setDate(note->tanggal);
    m_noBukti->setText(note->noBuktiToko);
    m_noBuktiSupp->setText(note->noBuktiSupplier);
    m_supplierCode->setText(note->idSupplier);
    // Called directly as well: setText emits no change signal when the code equals the one already
    // shown, and the name and address would not be refreshed.
    showSupplier();
    // Cleared first, so loading a note does not add its lines to those of the previous one.
    lines()->clear();
    for (const PurchaseCorrection::StoredNoteLine &stored : *noteLines)
        lines()->append(entryLine(stored.line)); // the subtotal from the decimal quantity
    grid()->setCurrentLine(0);
    return true;
}

void TFormReturPembelian::openNote(const QString &id)
{
    // A note that cannot be read is reported by loadNote and the window is not shown.
    if (loadNote(id))
        exec();
}

// Name and address of a five-character supplier code; cleared otherwise.
void TFormReturPembelian::showSupplier()
{
    std::optional<PurchaseQueries::Supplier> supplier;
    QString error;
    // Only an exact five-character code is looked up; for an empty or partial code supplier stays
    // empty, so both fields are cleared, and a failed query is reported and clears them too.
    if (m_supplierCode->text().size() == 5
        && !PurchaseQueries::supplier(Session::db(), m_supplierCode->text(), &supplier, &error))
        messages().error(error);
    m_supplierName->setText(supplier ? supplier->nama : QString());
    m_address->setText(supplier ? supplier->alamat : QString());
}

void TFormReturPembelian::openLine(int row)
{
    // One shared dialog instance, refilled before each modal exec with this note's id and the
    // row's line.
    auto &dialog = sharedWindow<TFormEditItemReturBarangBeli>();
    dialog.setLine(idNota(), lines()->line(row));
    dialog.exec();
}

void TFormReturPembelian::clearNote()
{
    // Clearing the code fires textChanged, which clears the supplier name and address; the active
    // user field is left as it is.
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    m_noBuktiSupp->clear();
    m_supplierCode->clear();
    lines()->clear();
}
