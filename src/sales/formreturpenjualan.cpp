#include "formreturpenjualan.h"

#include "activeuser.h"
#include "buttons.h"
#include "entryfields.h"
#include "formedititemreturbarangjual.h"
#include "linetable.h"
#include "messages.h"
#include "salesqueries.h"
#include "salesstore.h"
#include "session.h"
#include "sharedwindow.h"
#include "salescorrection.h"
#include "windowkeys.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TFormReturPenjualan::TFormReturPenjualan(QWidget *parent)
    : QDialog(parent), m_date(dateEdit(this, QStringLiteral("EditTanggal"))),
      m_noBukti(shownEdit(this, QStringLiteral("EditNoBukti"))), m_jenisNota(shownEdit(this, QStringLiteral("EditJenisNota"))),
      m_customerCode(shownEdit(this, QStringLiteral("EditKodeCustomer"))),
      m_customerName(shownEdit(this, QStringLiteral("EditNamaCustomer"))),
      m_customerAddress(shownEdit(this, QStringLiteral("EditAlamat"))),
      m_user(shownEdit(this, QStringLiteral("EditUserAktif"))), m_code(entryEdit(this, QStringLiteral("EditKode"), 20)),
      m_lines(new LineTable(this)), m_bonus(new LineTable(this)), m_grid(new LineTableView(m_lines, this)),
      m_bonusGrid(new LineTableView(m_bonus, this))
{
    setObjectName(QStringLiteral("TFormReturPenjualan"));
    setWindowTitle(QStringLiteral("  Modul Retur Penjualan"));
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_bonus->setObjectName(QStringLiteral("VBonus"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_bonusGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_grid->setColumns(LineTableView::noteColumns(LineTable::SubtotalSblmPajak));
    m_bonusGrid->setColumns(LineTableView::noteColumns(LineTable::Subtotal));
    m_grid->addCompanion(m_code);
    // Ctrl+Del does nothing here: the note's lines are changed only by its
    // correction, never from its returns.
    m_grid->setDeleteQuestion(QString());
    m_bonusGrid->setDeleteQuestion(QString());
    m_date->setEnabled(false);
    connect(m_grid, &LineTableView::editRequested, this, &TFormReturPenjualan::editReturns);
    m_code->installEventFilter(this);

    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(close, &QPushButton::clicked, this, &TFormReturPenjualan::reject);
    bindKey(this, Qt::Key_F10, [this] {
        if (messages().askYesNo(QStringLiteral("Apakah akan dibersihkan?"))) {
            m_lines->clear();
            m_bonus->clear();
        }
    });

    auto *header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 0);
    header->addWidget(m_date, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("No. Bukti"), this), 1, 0);
    header->addWidget(m_noBukti, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Jenis Nota"), this), 2, 0);
    header->addWidget(m_jenisNota, 2, 1);
    header->addWidget(new QLabel(QStringLiteral("Customer"), this), 0, 2);
    header->addWidget(m_customerCode, 0, 3);
    header->addWidget(m_customerName, 1, 2, 1, 2);
    header->addWidget(m_customerAddress, 2, 2, 1, 2);
    header->addWidget(new QLabel(QStringLiteral("User"), this), 3, 0);
    header->addWidget(m_user, 3, 1);
    header->addWidget(new QLabel(QStringLiteral("Kode"), this), 3, 2);
    header->addWidget(m_code, 3, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(new QLabel(QStringLiteral("Item Penjualan Barang :"), this));
    layout->addWidget(m_grid, 3);
    layout->addWidget(new QLabel(QStringLiteral("Item Bonus Penjualan Barang :"), this));
    layout->addWidget(m_bonusGrid, 2);
    layout->addLayout(buttonRow({}, {close}));
    resize(1000, 640);
}

void TFormReturPenjualan::openNote(const QString &idPenjualan)
{
    m_id = idPenjualan;
    exec();
}

void TFormReturPenjualan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_user->setText(activeUser().NamaUserAktif);
    if (!loadNote(m_id))
        QTimer::singleShot(0, this, [this] { QDialog::reject(); });
    m_code->setFocus();
}

// The lines are computed with their quantity as stored (1,5 stays 1,5).
bool TFormReturPenjualan::loadNote(const QString &idPenjualan)
{
    QString error;
    const auto stored = SalesCorrection::load(Session::db(), idPenjualan, SalesCorrection::SoldOrder::ByName, &error);
    if (!stored) {
        messages().error(error.isEmpty() ? SalesCorrection::noteGone(idPenjualan) : error);
        return false;
    }
    m_id = idPenjualan;
    m_noBukti->setText(stored->noBuktiToko);
    static const QStringList kinds = {QStringLiteral("Nota Umum Besar"), QStringLiteral("Nota Umum Kecil"),
                                      QStringLiteral("Nota Staples Besar"), QStringLiteral("Nota Staples Kecil")};
    m_jenisNota->setText(kinds.value(stored->jenisNota, QStringLiteral("Nota Lepas")));
    m_customerCode->setText(stored->idCustomer);
    std::optional<SalesQueries::Customer> customer;
    if (stored->idCustomer.size() == 5 && !SalesQueries::customer(Session::db(), stored->idCustomer, &customer, &error))
        messages().error(error);
    m_customerName->setText(customer ? customer->nama : QString());
    m_customerAddress->setText(customer ? customer->alamat : QString());
    m_lines->clear();
    m_bonus->clear();
    for (const SalesLine &l : stored->lines)
        m_lines->append(entryLine(l, SavedTax::Shown));
    for (const SalesLine &l : stored->returned)
        m_bonus->append(entryLine(l));
    m_grid->setCurrentLine(0);
    m_date->setDate(QDate::currentDate());
    return true;
}

void TFormReturPenjualan::editReturns(int row)
{
    sharedWindow<TFormEditItemReturBarangJual>().editReturns(m_id, m_lines->line(row));
}

bool TFormReturPenjualan::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1
                       : key->key() == Qt::Key_PageUp ? -10 : key->key() == Qt::Key_PageDown ? 10 : 0;
        if (step && key->modifiers() == Qt::NoModifier) {
            m_grid->moveBy(step);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormReturPenjualan::reject()
{
    if (messages().askYesNo(QStringLiteral("Apakah yakin akan keluar?")))
        QDialog::reject();
}
