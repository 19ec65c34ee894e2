/*
 * Shows a saved sales note for returns: its header, its sold lines, and the note's returned lines
 * (stored->returned) in the grid labelled as bonus items. openNote() sets the note and runs the
 * dialog modally. Each non-spontaneous showing loads the note through SalesCorrection and rejects
 * the dialog on failure. Opening a sold line hands it, with the note number, to the shared return
 * item editor, while the code field's arrow and page keys move the sold-lines grid.
 */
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

#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TFormReturPenjualan::TFormReturPenjualan(QWidget *parent)
    : NoteReturnsWindow(QStringLiteral("TFormReturPenjualan"), QStringLiteral("  Modul Retur Penjualan"), parent),
      m_date(dateEdit(this, QStringLiteral("EditTanggal"))), m_noBukti(shownEdit(this, QStringLiteral("EditNoBukti"))),
      m_jenisNota(shownEdit(this, QStringLiteral("EditJenisNota"))),
      m_customerCode(shownEdit(this, QStringLiteral("EditKodeCustomer"))),
      m_customerName(shownEdit(this, QStringLiteral("EditNamaCustomer"))),
      m_customerAddress(shownEdit(this, QStringLiteral("EditAlamat"))),
      m_user(shownEdit(this, QStringLiteral("EditUserAktif"))), m_code(entryEdit(this, QStringLiteral("EditKode"), 20))
{
    // Sold lines show their subtotal before tax; the second grid shows plain subtotals.
    setUpLines(LineTable::SubtotalSblmPajak);
    m_bonus = new LineTable(this);
    m_bonus->setObjectName(QStringLiteral("VBonus"));
    m_bonusGrid = new LineTableView(m_bonus, this);
    m_bonusGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_bonusGrid->setColumns(LineTableView::noteColumns(LineTable::Subtotal));
    m_bonusGrid->setDeleteQuestion(QString());
    grid()->addCompanion(m_code);
    // The date is for display only; loadNote() fills it with today's date, not a stored one.
    m_date->setEnabled(false);
    // The filter routes the code field's navigation keys to eventFilter().
    m_code->installEventFilter(this);

    QPushButton *close = makeCloseButton();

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
    layout->addWidget(grid(), 3);
    layout->addWidget(new QLabel(QStringLiteral("Item Bonus Penjualan Barang :"), this));
    layout->addWidget(m_bonusGrid, 2);
    layout->addLayout(buttonRow({}, {close}));
    resize(1000, 640);
}

void TFormReturPenjualan::openNote(const QString &idPenjualan)
{
    setIdNota(idPenjualan);
    exec();
}

void TFormReturPenjualan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A showing restored by the window system keeps the note already loaded.
    if (event->spontaneous())
        return;
    m_user->setText(activeUser().NamaUserAktif);
    // The reject is queued to the event loop, so it runs after the show has finished.
    if (!loadNote(idNota()))
        QTimer::singleShot(0, this, [this] { QDialog::reject(); });
    m_code->setFocus();
}

// The lines are computed with their quantity as stored (1,5 stays 1,5).
bool TFormReturPenjualan::loadNote(const QString &idPenjualan)
{
    QString error;
    // Sold lines come ordered by name. A failure without an error text is reported as the note no
    // longer existing.
    const auto stored = SalesCorrection::load(Session::db(), idPenjualan, SalesCorrection::SoldOrder::ByName, &error);
    if (!stored) {
        messages().error(error.isEmpty() ? SalesCorrection::noteGone(idPenjualan) : error);
        return false;
    }
    setIdNota(idPenjualan);
    m_noBukti->setText(stored->noBuktiToko);
    static const QStringList kinds = {QStringLiteral("Nota Umum Besar"), QStringLiteral("Nota Umum Kecil"),
                                      QStringLiteral("Nota Staples Besar"), QStringLiteral("Nota Staples Kecil")};
    // JenisNota 0 to 3 index the four names; any other value, negatives included, falls back to
    // 'Nota Lepas'.
    m_jenisNota->setText(kinds.value(stored->jenisNota, QStringLiteral("Nota Lepas")));
    m_customerCode->setText(stored->idCustomer);
    std::optional<SalesQueries::Customer> customer;
    // Only a five-character customer id is looked up; any other length leaves name and address
    // blank with no message. A failed lookup shows its error, and loading continues.
    if (stored->idCustomer.size() == 5 && !SalesQueries::customer(Session::db(), stored->idCustomer, &customer, &error))
        messages().error(error);
    m_customerName->setText(customer ? customer->nama : QString());
    m_customerAddress->setText(customer ? customer->alamat : QString());
    lines()->clear();
    m_bonus->clear();
    // Sold lines keep their saved tax on display (SavedTax::Shown); returned lines use entryLine's
    // default.
    for (const SalesLine &l : stored->lines)
        lines()->append(entryLine(l, SavedTax::Shown));
    for (const SalesLine &l : stored->returned)
        m_bonus->append(entryLine(l));
    // Selects the first sold line, so arrow keys in the code field start from the top.
    grid()->setCurrentLine(0);
    m_date->setDate(QDate::currentDate());
    return true;
}

void TFormReturPenjualan::openLine(int row)
{
    // The shared editor receives the note number and the chosen sold line.
    sharedWindow<TFormEditItemReturBarangJual>().editReturns(idNota(), lines()->line(row));
}

void TFormReturPenjualan::clearNote()
{
    // Empties both tables; the header fields keep their text.
    lines()->clear();
    m_bonus->clear();
}

bool TFormReturPenjualan::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Up and Down move one row, PageUp and PageDown ten. For example, PageDown from row 3 asks
        // the grid to move to row 13.
        const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1
                       : key->key() == Qt::Key_PageUp ? -10 : key->key() == Qt::Key_PageDown ? 10 : 0;
        // Keys pressed with any modifier, and all other keys, reach the field as usual.
        if (step && key->modifiers() == Qt::NoModifier) {
            grid()->moveBy(step);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
