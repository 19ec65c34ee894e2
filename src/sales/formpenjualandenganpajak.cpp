/*
 * A sales note window for taxed sales: a header with date, note number, customer and credit terms
 * sits above two entry rows, one feeding a sold-items table and one feeding a bonus table. Typed
 * item codes are accepted only for taxable items, and each added line gets a tax column built from
 * the global rate read from MasterTax when the window is shown. Totals follow the sold lines only,
 * and bonus lines go into the note's returned list with price, discounts and tax zeroed. checkNote
 * validates the header and lines and asks for the invoice data kept in m_invoice, storeNote writes
 * note() with that invoice, and noteSaved previews the saved note and empties the window.
 */
#include "formpenjualandenganpajak.h"

#include "activeuser.h"
#include "buttons.h"
#include "creditterms.h"
#include "enterkeys.h"
#include "entryfields.h"
#include "fakturpajakdialogs.h"
#include "formedititembarang.h"
#include "formedititembonus.h"
#include "formpreviewnotajual.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "notetotals.h"
#include "numbertext.h"
#include "picklists.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QShowEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

const QString kNotFound = QStringLiteral("Kode barang tidak ditemukan");

} // namespace

// Delegates to the main constructor with this window's object name and caption.
TFormPenjualanDenganPajak::TFormPenjualanDenganPajak(QWidget *parent)
    : TFormPenjualanDenganPajak(QStringLiteral("TFormPenjualanDenganPajak"), QStringLiteral("  Modul Penjualan Dengan Pajak"),
                                parent)
{
}

TFormPenjualanDenganPajak::TFormPenjualanDenganPajak(const QString &objectName, const QString &caption, QWidget *parent)
    : NoteWindow(objectName, caption, parent), m_date(dateEdit(this, QStringLiteral("EditTanggal"))),
      m_noBukti(entryEdit(this, QStringLiteral("EditNoBukti"), 20)),
      m_customerCode(entryEdit(this, QStringLiteral("EditKodeCustomer"), 5)),
      m_customerName(shownEdit(this, QStringLiteral("EditNamaCustomer"))),
      m_customerAddress(shownEdit(this, QStringLiteral("EditAlamat"))),
      m_user(shownEdit(this, QStringLiteral("EditUserAktif"))),
      m_credit(new CreditTerms(this,
                               {QStringLiteral("&Pembayaran secara kredit?   [Alt+P / F5]"),
                                QStringLiteral("Masukkan kode/nama customer untuk melakukan pembayaran secara kredit!!!"),
                                SalesStore::kNamelessCredit},
                               [this]() -> std::optional<CreditTerms::Partner> {
                                   // The credit terms get the current customer through this
                                   // callback: it reruns the lookup, which also refreshes the name
                                   // and address, and gives no partner when none is found.
                                   lookUpCustomer();
                                   if (!m_customer)
                                       return std::nullopt;
                                   return CreditTerms::Partner{m_customer->named, m_customer->batasPelunasan};
                               },
                               100)),
      m_entry(new ItemLineEntry(QString(), this)), m_bonusEntry(new ItemLineEntry(QStringLiteral("Bonus"), this)),
      m_lines(new LineTable(this)), m_bonus(new LineTable(this, LineTable::Posting::NotComputed)),
      m_grid(new LineTableView(m_lines, this)), m_bonusGrid(new LineTableView(m_bonus, this)),
      m_totals(new NoteTotals({true, NumberEdits::Keys::AllowMinus}, this))
{
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_bonus->setObjectName(QStringLiteral("VBonus"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_bonusGrid->setObjectName(QStringLiteral("DBGrid2"));
    // The sold grid shows the before-tax subtotal column, while the bonus grid shows the plain
    // subtotal.
    m_grid->setColumns(LineTableView::noteColumns(LineTable::SubtotalSblmPajak));
    m_bonusGrid->setColumns(LineTableView::noteColumns(LineTable::Subtotal));
    m_grid->addCompanion(m_entry->code());
    m_bonusGrid->addCompanion(m_bonusEntry->code());
    m_grid->setDeleteQuestion(QStringLiteral("Apakah yakin item barang akan dihapus?"));
    m_bonusGrid->setDeleteQuestion(QStringLiteral("Apakah yakin item bonus akan dihapus?"));
    upperCaseTyping(m_customerCode);
    // Sold units take the base price; bonus units always get zero.
    m_entry->setUnitPrice([](const ItemUnit &u) { return u.harga; });
    m_bonusEntry->setUnitPrice([](const ItemUnit &) { return Decimal(); });
    m_bonusEntry->setPricesVisible(false);
    watchLines(m_lines);
    watchLines(m_bonus);
    // Only the sold table is registered as holding unsaved lines; aboutToClose relies on this
    // registration.
    setUnsavedLines(m_lines);
    setCloseQuestion(QStringLiteral("Transaksi yang aktif akan disimpan?"));

    auto *taxNumber = makeButton(this, QStringLiteral("RzBitBtn4"), QStringLiteral("PJA"));
    taxNumber->setToolTip(QStringLiteral("Auto Nomor Bukti Pajak"));
    auto *plainNumber = makeButton(this, QStringLiteral("RzBitBtn1"), QStringLiteral("PJB"));
    plainNumber->setToolTip(QStringLiteral("Auto Nomor Bukti Non Pajak"));
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan [F9]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    // Both buttons draw a monthly number, passing PJA or PJB as the prefix for taxed and untaxed
    // notes.
    connect(taxNumber, &QPushButton::clicked, this, [this] { this->taxNumber(QStringLiteral("PJA")); });
    connect(plainNumber, &QPushButton::clicked, this, [this] { this->taxNumber(QStringLiteral("PJB")); });
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    connect(close, &QPushButton::clicked, this, &TFormPenjualanDenganPajak::reject);

    auto *header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 0);
    header->addWidget(m_date, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("No. Bukti"), this), 1, 0);
    header->addWidget(m_noBukti, 1, 1);
    header->addWidget(taxNumber, 1, 2);
    header->addWidget(plainNumber, 1, 3);
    header->addWidget(new QLabel(QStringLiteral("User"), this), 2, 0);
    header->addWidget(m_user, 2, 1);
    header->addWidget(new QLabel(QStringLiteral("Customer"), this), 0, 4);
    header->addWidget(m_customerCode, 0, 5);
    header->addWidget(m_customerName, 1, 4, 1, 2);
    header->addWidget(m_customerAddress, 2, 4, 1, 2);
    header->addWidget(m_credit->box(), 0, 6, 1, 2);
    header->addWidget(m_credit->downPayment(), 1, 7);
    header->addWidget(m_credit->dueDate(), 2, 7);
    header->addWidget(m_credit->remark(), 3, 4, 1, 4);
    header->setColumnStretch(5, 1);
    auto *sold = new QGroupBox(QStringLiteral(" Item Barang [Ctrl+B] "), this);
    auto *soldLayout = new QVBoxLayout(sold);
    soldLayout->addWidget(m_entry);
    soldLayout->addWidget(m_grid, 1);
    auto *bonus = new QGroupBox(QStringLiteral(" Item Bonus [Ctrl+O] "), this);
    auto *bonusLayout = new QVBoxLayout(bonus);
    bonusLayout->addWidget(m_bonusEntry);
    bonusLayout->addWidget(m_bonusGrid, 1);
    auto *lists = new QVBoxLayout;
    lists->addWidget(sold, 3);
    lists->addWidget(bonus, 2);
    auto *lower = new QHBoxLayout;
    lower->addLayout(lists, 1);
    lower->addWidget(m_totals);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(lower, 1);
    layout->addLayout(buttonRow({}, {save, close}));
    resize(1100, 700);

    addKey(Qt::Key_F9, [this] { this->save(); });
    addKey(Qt::Key_F10, [this] { askAndClear(); });
    addKey(Qt::Key_F3, [this] { pickForFocus(); });
    // F5 focuses the credit box and switches credit on when it is off; it never switches credit
    // off.
    addKey(Qt::Key_F5, [this] {
        m_credit->box()->setFocus();
        if (!m_credit->credit())
            m_credit->setCredit(true);
    });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { EnterKeys::focus(m_entry->code()); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { EnterKeys::focus(m_bonusEntry->code()); });

    EnterKeys *keys = enterKeys();
    // Enter walks through date, number, customer code and item code; the second chain walks the
    // entry row from unit through price, quantity and percent to amount.
    keys->chain({m_date, m_noBukti, m_customerCode, m_entry->code()});
    keys->chain({m_entry->units(), m_entry->price(), m_entry->qty(), m_entry->percent(), m_entry->amount()});
    // Enter on the code looks the item up, Enter on the amount adds the line, and Shift+Enter on
    // the amount goes back to the percent.
    keys->onEnter(m_entry->code(), [this] { lookUpCode(); });
    keys->onEnter(m_entry->amount(), [this] { addLine(); });
    keys->shiftEnterTo(m_entry->amount(), m_entry->percent());
    // Bonus rows ask only for unit and quantity, because their price is forced to zero.
    keys->chain({m_bonusEntry->units(), m_bonusEntry->qty()});
    keys->onEnter(m_bonusEntry->code(), [this] { lookUpBonusCode(); });
    keys->onEnter(m_bonusEntry->qty(), [this] { addBonusLine(); });

    // textChanged also fires on setText, so a code filled in from the pick list is looked up here
    // as well.
    connect(m_customerCode, &QLineEdit::textChanged, this, [this](const QString &code) {
        if (code.size() == 5)
            lookUpCustomer();
    });
    // Editing the code drops the item chosen before, so the entry holds no item until the new code
    // is looked up.
    connect(m_entry->code(), &QLineEdit::textEdited, this, [this] { m_entry->clearSelection(); });
    connect(m_bonusEntry->code(), &QLineEdit::textEdited, this, [this] { m_bonusEntry->clearSelection(); });
    // Sold lines open in the shared item editor with purchase-price checking and prices shown;
    // bonus lines open in the bonus editor.
    connect(m_grid, &LineTableView::editRequested, this, [this](int row) {
        TFormEditItemBarang::Options options;
        options.checkPurchasePrice = true;
        options.showPrices = true;
        sharedWindow<TFormEditItemBarang>().editLine(m_lines, row, options);
    });
    connect(m_bonusGrid, &LineTableView::editRequested, this,
            [this](int row) { sharedWindow<TFormEditItemBonus>().editLine(m_bonus, row); });
    clearNote();
}

void TFormPenjualanDenganPajak::showEvent(QShowEvent *event)
{
    NoteWindow::showEvent(event);
    // A spontaneous show comes from the window system, for example restoring a minimized window;
    // only a show caused by the program resets the note and draws a new PJA number.
    if (event->spontaneous())
        return;
    m_user->setText(activeUser().NamaUserAktif);
    // The tax rate is read before the note is reset and lines are added, because lineTax depends
    // on it.
    readTaxGlobal();
    clearNote();
    taxNumber(QStringLiteral("PJA"));
    EnterKeys::focus(m_entry->code());
}

void TFormPenjualanDenganPajak::readTaxGlobal()
{
    SqlStatement tax(Session::db(), QStringLiteral("SELECT TaxGlobal FROM MasterTax LIMIT 1"));
    // When no row comes back or the query fails, the rate is zero; any error is then shown.
    m_taxGlobal = tax.execFirst() ? Decimal::fromDb(tax.query().value(0)) : Decimal();
    if (!tax.errorText().isEmpty())
        messages().error(tax.errorText());
}

QString TFormPenjualanDenganPajak::lineTax(const QString &kenaPajak) const
{
    // Any kenaPajak value other than "0" gets the global rate as number text followed by a percent
    // sign.
    return kenaPajak != QLatin1String("0") ? NumberText::numberText(m_taxGlobal) + QLatin1Char('%')
                                           : QStringLiteral("0%");
}

// Looked up only with five characters; the name is NamaKasir when the full
// name is empty. No route, no surcharge, no new number.
void TFormPenjualanDenganPajak::lookUpCustomer()
{
    QString error;
    // Unlike the sales window, m_customer is not reset here after a failed query.
    if (!SalesQueries::customer(Session::db(), m_customerCode->text(), &m_customer, &error))
        messages().error(error);
    m_customerName->setText(!m_customer ? QString()
                                        : m_customer->nama.isEmpty() ? m_customer->namaKasir : m_customer->nama);
    m_customerAddress->setText(m_customer ? m_customer->alamat : QString());
    if (m_customer)
        m_credit->partnerChanged(CreditTerms::Partner{m_customer->named, m_customer->batasPelunasan}, isSaving());
}

void TFormPenjualanDenganPajak::taxNumber(const QString &prefix)
{
    QString error;
    // The prefix chooses which numbering series monthNoBukti continues.
    if (const auto number = SalesQueries::monthNoBukti(Session::db(), &error, prefix))
        m_noBukti->setText(*number);
    else
        messages().error(error);
}

// Typed codes find taxable items only; the item list offers every item.
void TFormPenjualanDenganPajak::lookUpCode()
{
    // kenaPajak must be exactly "1" here, while lineTax counts anything other than "0" as taxable.
    if (!m_entry->lookUpCode() || m_entry->item()->kenaPajak != QLatin1String("1")) {
        m_entry->clearSelection();
        EnterKeys::focus(m_entry->code());
        return;
    }
    // Quantity starts at 0, not 1 as in the sales window, and focus goes to the unit list so a
    // unit is chosen first.
    m_entry->qty()->setText(QStringLiteral("0"));
    m_entry->percent()->setText(QStringLiteral("0"));
    m_entry->amount()->setText(QStringLiteral("0"));
    EnterKeys::focus(m_entry->units());
}

void TFormPenjualanDenganPajak::addLine()
{
    if (!m_entry->hasItem() || !m_entry->unit()) {
        messages().error(kNotFound);
        EnterKeys::focus(m_entry->code());
        return;
    }
    // The line is a copy, so its quantity and tax can be rewritten before it is appended.
    NoteLine line = m_entry->line();
    QString error;
    const auto cost = SalesQueries::cost(Session::db(), line.idTypeBarang, line.idSatuan, &error);
    if (!cost) {
        messages().error(error);
        return;
    }
    // The net price from unit price and both discounts is compared with the stored cost; a price
    // below cost needs a yes to go on.
    const Decimal net = NoteMath::netPrice(NumberText::parseOrZero(line.hargaSat), NumberText::parseOrZero(line.discPersen),
                                           NumberText::parseOrZero(line.discRp));
    if (net < *cost && !messages().askYesNo(QStringLiteral("Harga dibawah harga beli, Apakah tetap akan dilanjutkan?")))
        return;
    // The quantity is reformatted and the tax column filled from the item's kenaPajak.
    line.qty = NumberText::FormatAngka(line.qty);
    line.tax = lineTax(m_entry->item()->kenaPajak);
    m_lines->append(line);
    m_entry->clear();
    EnterKeys::focus(m_entry->code());
}

void TFormPenjualanDenganPajak::lookUpBonusCode()
{
    if (!m_bonusEntry->lookUpCode()) {
        EnterKeys::focus(m_bonusEntry->code());
        return;
    }
    // As with sold items, the quantity starts at 0 and the unit list takes focus.
    m_bonusEntry->qty()->setText(QStringLiteral("0"));
    EnterKeys::focus(m_bonusEntry->units());
}

// A free item: no price, no discount, outside the totals. Without an item
// found nothing is added (never a line of item -1).
void TFormPenjualanDenganPajak::addBonusLine()
{
    if (!m_bonusEntry->hasItem() || !m_bonusEntry->unit()) {
        messages().error(kNotFound);
        EnterKeys::focus(m_bonusEntry->code());
        return;
    }
    NoteLine line = m_bonusEntry->line();
    // Price and discounts are written as the comma-decimal text the table uses, so the line shows
    // as free.
    line.hargaSat = QStringLiteral("0,00");
    line.qty = NumberText::FormatAngka(line.qty);
    line.discPersen = QStringLiteral("0");
    line.discRp = QStringLiteral("0,00");
    line.tax = lineTax(m_bonusEntry->item()->kenaPajak);
    m_bonus->append(line);
    m_bonusEntry->clear();
    EnterKeys::focus(m_bonusEntry->code());
}

void TFormPenjualanDenganPajak::pickForFocus()
{
    QWidget *focus = focusWidget();
    if (focus == m_customerCode) {
        // Setting the code fires textChanged, which looks the customer up when the code has five
        // characters.
        if (const auto row = PickLists::customer(false))
            m_customerCode->setText(row->value(QStringLiteral("Kode")).toString());
    } else if (focus == m_entry->code() || focus == m_bonusEntry->code()) {
        ItemLineEntry *entry = focus == m_entry->code() ? m_entry : m_bonusEntry;
        // Both entry rows use the same priced item list; focus moves on only when the entry
        // accepts the picked record.
        const auto row = PickLists::itemWithPrices(true);
        if (row && entry->selectRecord(*row)) {
            entry->qty()->setText(QStringLiteral("0"));
            entry->units()->setFocus();
        }
    }
}

void TFormPenjualanDenganPajak::linesChanged()
{
    // Only the before-tax subtotals of sold lines make up the total; bonus lines never count.
    m_totals->setTotal(m_lines->sum(LineTable::SubtotalSblmPajak));
}

SalesNote TFormPenjualanDenganPajak::note() const
{
    SalesNote n;
    n.taxNote = true;
    n.remarkForCash = true;
    n.idUser = activeUser().IDUserAktif;
    n.idCustomer = m_customerCode->text();
    n.tanggal = m_date->date().startOfDay();
    n.noBuktiToko = m_noBukti->text();
    n.kredit = m_credit->credit();
    n.uangMuka = NumberText::parseOrZero(m_credit->downPayment()->text());
    n.batasTanggal = m_credit->dueDate()->date();
    n.keterangan = m_credit->remark()->text();
    n.diskonPersen = m_totals->discountPercent();
    n.diskonRp = m_totals->discountAmount();
    n.pajakPersen = m_totals->taxPercent();
    // Sold lines become the note's lines, and bonus lines are carried in returned with every money
    // field zeroed so they add nothing.
    for (int row = 0; row < m_lines->count(); ++row)
        n.lines << SalesLine(m_lines->value(row));
    for (int row = 0; row < m_bonus->count(); ++row) {
        SalesLine free(m_bonus->value(row));
        free.hargaSat = free.diskonPersen = free.diskonRp = free.tax = Decimal();
        n.returned << free;
    }
    n.recompute();
    return n;
}

bool TFormPenjualanDenganPajak::checkNote()
{
    if (m_noBukti->text().isEmpty()) {
        messages().information(QStringLiteral("Nomor bukti tidak boleh kosong"));
        return false;
    }
    if (m_customerCode->text().isEmpty()) {
        messages().information(QStringLiteral("Nomor Kode Tidak Boleh Kosong"));
        EnterKeys::focus(m_customerCode);
        return false;
    }
    // The credit choice is read before the lookup because the lookup passes the customer to the
    // credit terms; if credit was on before and is off after, the save stops.
    const bool credit = m_credit->credit();
    lookUpCustomer();
    if (!m_customer) {
        messages().error(QStringLiteral("Customer belum dimasukkan!!!"));
        EnterKeys::focus(m_customerCode);
        return false;
    }
    if (credit && !m_credit->credit())
        return false;
    // A note with only bonus lines still passes this check.
    if (m_lines->isEmpty() && m_bonus->isEmpty()) {
        messages().error(QStringLiteral("Daftar barang belum diisi!!!"));
        EnterKeys::focus(m_entry->code());
        return false;
    }
    // The invoice data is asked before the transaction starts.
    const FakturPajakDialogs::Answer answer = FakturPajakDialogs::ask(storedInvoice());
    // A cancelled invoice dialog stops the save; otherwise the answer's invoice is kept for
    // storeNote.
    if (!answer.proceed)
        return false;
    m_invoice = answer.invoice;
    return true;
}

SalesStore::Result TFormPenjualanDenganPajak::write(const SalesNote &note, const std::optional<SalesStore::Invoice> &invoice)
{
    return SalesStore::save(Session::db(), note, invoice);
}

NoteWindow::SaveResult TFormPenjualanDenganPajak::storeNote()
{
    const SalesStore::Result r = write(note(), m_invoice);
    // A successful store reports the new idPenjualan, and a failed one reports its error text.
    return r.ok ? SaveResult::saved(r.idPenjualan) : SaveResult::failed(r.error);
}

QString TFormPenjualanDenganPajak::saveFailure(const QString &error) const
{
    // The fixed message text is put in front of the store's error.
    return QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ") + error;
}

void TFormPenjualanDenganPajak::noteSaved(const QString &id)
{
    // The saved note is previewed by its id before the window is emptied for the next note.
    TFormPreviewNotaJual::showFor(id);
    clearNote();
    EnterKeys::focus(m_entry->code());
}

bool TFormPenjualanDenganPajak::aboutToClose()
{
    // With no unsaved lines, or when the user declines to save, the window closes without saving.
    if (!hasUnsavedLines() || !messages().askYesNo(QStringLiteral("Transaksi yang aktif akan disimpan?")))
        return true;
    // An empty number gets a PJA number first, so checkNote does not stop the save on it.
    if (m_noBukti->text().isEmpty())
        taxNumber(QStringLiteral("PJA"));
    // The window closes only when the save returns true.
    return save();
}

void TFormPenjualanDenganPajak::clearNote()
{
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    // Signals are blocked so no textChanged handler runs while the code is emptied.
    m_customerCode->blockSignals(true);
    m_customerCode->clear();
    m_customerCode->blockSignals(false);
    m_customer.reset();
    m_customerName->clear();
    m_customerAddress->clear();
    m_entry->clear();
    m_bonusEntry->clear();
    // A fresh note starts as cash, with the remark enabled again.
    m_credit->setCredit(false);
    m_credit->remark()->setEnabled(true);
    m_lines->clear();
    m_bonus->clear();
    m_totals->clear();
}
