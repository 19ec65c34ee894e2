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
#include "windowkeys.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormReturPembelian::TFormReturPembelian(QWidget *parent)
    : QDialog(parent), m_date(dateEdit(this, QStringLiteral("EditTanggal"))),
      m_noBukti(shownEdit(this, QStringLiteral("EditNoBukti"))),
      m_noBuktiSupp(shownEdit(this, QStringLiteral("EditNoBuktiSupp"))),
      m_supplierCode(shownEdit(this, QStringLiteral("EditKodeSupplier"))),
      m_supplierName(shownEdit(this, QStringLiteral("EditNamaSupplier"))),
      m_address(shownEdit(this, QStringLiteral("EditAlamat"))), m_user(shownEdit(this, QStringLiteral("EditUserAktif"))),
      m_lines(new LineTable(this)), m_grid(new LineTableView(m_lines, this))
{
    setObjectName(QStringLiteral("TFormReturPembelian"));
    setWindowTitle(QStringLiteral("  Modul Retur Pembelian"));
    resize(1000, 600);
    m_date->setReadOnly(true);
    m_date->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_date->setCalendarPopup(false);
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumns(LineTableView::noteColumns(LineTable::Subtotal));
    // The list is read-only: Ctrl+Del deletes nothing here.
    m_grid->installEventFilter(this);
    connect(m_grid, &LineTableView::editRequested, this, &TFormReturPembelian::openLine);
    connect(m_supplierCode, &QLineEdit::textChanged, this, &TFormReturPembelian::showSupplier);

    auto *header = new QGridLayout;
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

    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(close, &QPushButton::clicked, this, &TFormReturPembelian::reject);
    bindKey(this, Qt::Key_F10, [this] {
        if (messages().askYesNo(QStringLiteral("Apakah akan dibersihkan?")))
            clearNote();
    });
    auto *status = new QLabel(QStringLiteral("Tekan F10 untuk membersihkan semua inputan    |    "
                                             "Doble Klik / Ctrl+Enter untuk retur barang"), this);
    status->setObjectName(QStringLiteral("StatusBar"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({}, {close}));
    layout->addWidget(status);
}

bool TFormReturPembelian::loadNote(const QString &id)
{
    QString error;
    const auto note = PurchaseCorrection::load(Session::db(), id, &error);
    const auto lines = note ? PurchaseCorrection::loadLines(Session::db(), id, &error) : std::nullopt;
    if (!lines) {
        messages().error(error);
        return false;
    }
    m_id = id;
    m_user->setText(activeUser().NamaUserAktif);
    m_date->setDate(note->tanggal);
    m_noBukti->setText(note->noBuktiToko);
    m_noBuktiSupp->setText(note->noBuktiSupplier);
    m_supplierCode->setText(note->idSupplier);
    showSupplier();
    m_lines->clear();
    for (const PurchaseCorrection::StoredNoteLine &stored : *lines)
        m_lines->append(entryLine(stored.line)); // the subtotal from the decimal quantity
    m_grid->setCurrentLine(0);
    return true;
}

void TFormReturPembelian::openNote(const QString &id)
{
    if (loadNote(id))
        exec();
}

// Name and address of a five-character supplier code; cleared otherwise.
void TFormReturPembelian::showSupplier()
{
    std::optional<PurchaseQueries::Supplier> supplier;
    QString error;
    if (m_supplierCode->text().size() == 5
        && !PurchaseQueries::supplier(Session::db(), m_supplierCode->text(), &supplier, &error))
        messages().error(error);
    m_supplierName->setText(supplier ? supplier->nama : QString());
    m_address->setText(supplier ? supplier->alamat : QString());
}

void TFormReturPembelian::openLine(int row)
{
    if (row < 0 || row >= m_lines->count())
        return;
    auto &dialog = sharedWindow<TFormEditItemReturBarangBeli>();
    dialog.setLine(m_id, m_lines->line(row));
    dialog.exec();
}

void TFormReturPembelian::clearNote()
{
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    m_noBuktiSupp->clear();
    m_supplierCode->clear();
    m_lines->clear();
}

void TFormReturPembelian::reject()
{
    if (messages().askYesNo(QStringLiteral("Apakah yakin akan keluar?")))
        QDialog::reject();
}

bool TFormReturPembelian::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
