/*
 * The purchase-note window, used for new purchases and, through Kind::Correction, for correcting
 * saved ones. A supplier and credit header, an entry row over the regular lines, another over the
 * returned (bonus) lines, and the totals panel work over two LineTables. A change to either list
 * recomputes the totals through linesChanged. Enter moves through fixed field chains and adds a
 * line at their end, and function keys open lists, master windows or the save. note() gathers the
 * current fields into a PurchaseNote for checking, saving and export. Settings and user rights are
 * applied again each time the window is shown.
 */
#include "formpembelian.h"

#include "activeuser.h"
#include "buttons.h"
#include "enterkeys.h"
#include "formsupplier.h"
#include "itemlineentry.h"
#include "itemwindow.h"
#include "linetable.h"
#include "masteraccess.h"
#include "messages.h"
#include "notabelidataset.h"
#include "notetotals.h"
#include "numberedits.h"
#include "picklists.h"
#include "purchaseheaderfields.h"
#include "purchasestore.h"
#include "purchasetransfer.h"
#include "session.h"
#include "settingawal.h"
#include "sharedwindow.h"
#include "textnote.h"
#include "textnoteprint.h"
#include "tradenoteentries.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Grid columns hidden together when the user may not see prices.
const QList<LineTable::Field> kPriceColumns = {LineTable::HargaSat, LineTable::DiscPersen, LineTable::DiscRp,
                                               LineTable::Subtotal, LineTable::SubtotalSblmPajak};

} // namespace

// The plain purchase window delegates to the full constructor with its own name, caption and
// Kind::Purchase.
TFormPembelian::TFormPembelian(QWidget *parent)
    : TFormPembelian(QStringLiteral("TFormPembelian"), QStringLiteral("  Modul Pembelian"), Kind::Purchase, parent)
{
}

TFormPembelian::TFormPembelian(const QString &objectName, const QString &caption, Kind kind, QWidget *parent)
    : NoteWindow(objectName, caption, parent), m_kind(kind),
      m_header(new PurchaseHeaderFields(this)), m_entry(new ItemLineEntry(QString(), this)),
      m_hje(NumberEdits::makeNumberEdit(this, QStringLiteral("edithje"), NumberEdits::Figure::Money, 12)),
      m_hjg(NumberEdits::makeNumberEdit(this, QStringLiteral("edithjg"), NumberEdits::Figure::Money, 12)),
      m_pd(NumberEdits::makeNumberEdit(this, QStringLiteral("editpd"), NumberEdits::Figure::Quantity, 12)),
      m_returnEntry(new ItemLineEntry(QStringLiteral("Bonus"), this)), m_lines(new LineTable(this)),
      m_returned(new LineTable(this)), m_grid(new LineTableView(m_lines, this)),
      m_returnGrid(new LineTableView(m_returned, this)), m_totals(new NoteTotals({true}, this)),
      m_qtyLabel(new QLabel(QStringLiteral("0"), this)),
      m_correction(makeButton(this, QStringLiteral("TombolKoreksi"), QStringLiteral("Koreksi Pembelian(F2)"))),
      m_printNote(makeButton(this, QStringLiteral("TombolCetakNota"), QStringLiteral("Cetak Nota [F4]")))
{
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_returned->setObjectName(QStringLiteral("VBonus"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_returnGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_qtyLabel->setObjectName(QStringLiteral("LabelQty"));
    m_grid->setColumns(LineTableView::noteColumns(LineTable::Subtotal));
    m_returnGrid->setColumns(LineTableView::noteColumns(LineTable::SubtotalSblmPajak));
    m_grid->addCompanion(m_entry->code());
    m_returnGrid->addCompanion(m_returnEntry->code());
    m_entry->addField(QStringLiteral("Harga Jual Eceran"), m_hje);
    m_entry->addField(QStringLiteral("Harga Jual Grosir"), m_hjg);
    m_entry->addField(QStringLiteral("Diskon Persen Default"), m_pd);
    // Both lists are watched so the totals follow either one. Only the regular list is handed to
    // setUnsavedLines.
    watchLines(m_lines);
    watchLines(m_returned);
    setUnsavedLines(m_lines);
    // A correction hides the number generator and the selling-price fields and marks the prices
    // not editable. Only a new purchase gets a saved message.
    if (isCorrection()) {
        setCloseQuestion(QStringLiteral("Transaksi yang aktif akan disimpan?"));
        m_sellingPricesEditable = false;
        m_header->generateButton()->hide();
        for (QLineEdit *field : {m_hje, m_hjg, m_pd})
            field->hide();
    } else {
        setSavedMessage(QStringLiteral("Data telah disimpan"));
        setCloseQuestion(QStringLiteral("Apakah Transaksi Yang ada akan disimpan?"));
    }

    buildLayout();
    bindKeys();
    chainEnter();

    // A found supplier moves focus on to the item code.
    connect(m_header, &PurchaseHeaderFields::supplierFound, this, [this] { EnterKeys::focus(m_entry->code()); });
    connect(m_header->pickSupplierButton(), &QPushButton::clicked, this, &TFormPembelian::pickSupplier);
    connect(m_header->newSupplierButton(), &QPushButton::clicked, this, &TFormPembelian::newSupplier);
    connect(m_entry, &ItemLineEntry::unitChosen, this, &TFormPembelian::showSellingPrices);
    // A second line for the same item and unit is not added from the entry.
    m_entry->openListedLines(m_lines, [this](int row) { editLine(m_lines, row); },
                             [this] {
                                 m_entry->clear();
                                 showSellingPrices();
                             });
    connect(m_grid, &LineTableView::editRequested, this, [this](int row) { editLine(m_lines, row); });
    connect(m_returnGrid, &LineTableView::editRequested, this, [this](int row) { editLine(m_returned, row); });
    m_grid->setDeleteQuestion(QStringLiteral("Apakah yakin akan dihapus?"));
    m_returnGrid->setDeleteQuestion(QStringLiteral("Apakah yakin akan dihapus?"));
    // Every window starts from an empty note.
    clearNote();
}

// A correction swaps Item B for Item Baru, hides the supplier, correction and print buttons, and
// adds a delete button. A new purchase keeps print disabled until a note is saved.
void TFormPembelian::buildLayout()
{
    auto *supplierButton = makeButton(this, QStringLiteral("TombolSupplier"), QStringLiteral("Supplier(F1)"));
    auto *itemButton = isCorrection()
        ? makeButton(this, QStringLiteral("TombolItemBaru"), QStringLiteral("Item Baru"))
        : makeButton(this, QStringLiteral("TombolItemB"), QStringLiteral("Item B [F6]"));
    auto *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan [F9]"));
    auto *closeButton = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    auto *exportButton = makeButton(this, QStringLiteral("TombolExport"), QStringLiteral("Export"));
    connect(supplierButton, &QPushButton::clicked, this, [] { MasterAccess::open(QStringLiteral("MasterSupplier")); });
    connect(m_correction, &QPushButton::clicked, this, [] { WindowRegistry::open(QStringLiteral("KoreksiPembelian")); });
    // In a correction the new item is only added. In a purchase, openItemWindow also puts its code
    // into the entry and looks it up.
    if (isCorrection())
        connect(itemButton, &QPushButton::clicked, this, [] {
            if (MasterAccess::allowed())
                ItemWindow::addForPurchase();
        });
    else
        connect(itemButton, &QPushButton::clicked, this, &TFormPembelian::openItemWindow);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(closeButton, &QPushButton::clicked, this, &TFormPembelian::reject);
    connect(exportButton, &QPushButton::clicked, this, &TFormPembelian::exportNote);

    // The Ctrl+B and Ctrl+O in the box titles match keys in bindKeys, but Ctrl+O is bound only in
    // a new purchase.
    auto *entryBox = new QGroupBox(QStringLiteral("Item Barang [Ctrl+B]"), this);
    auto *entryLayout = new QVBoxLayout(entryBox);
    entryLayout->addWidget(m_entry);
    entryLayout->addWidget(m_grid, 1);
    auto *returnBox = new QGroupBox(QStringLiteral("Item Retur Bonus [Ctrl+O]"), this);
    auto *returnLayout = new QVBoxLayout(returnBox);
    returnLayout->addWidget(m_returnEntry);
    returnLayout->addWidget(m_returnGrid, 1);

    auto *totalsBox = new QGroupBox(QStringLiteral("Total"), this);
    totalsBox->setObjectName(QStringLiteral("GroupTotal"));
    auto *totalsLayout = new QVBoxLayout(totalsBox);
    totalsLayout->addWidget(m_totals);
    auto *qtyRow = new QHBoxLayout;
    qtyRow->addWidget(new QLabel(QStringLiteral("Jumlah Qty:"), this));
    qtyRow->addWidget(m_qtyLabel, 1);
    totalsLayout->addLayout(qtyRow);

    auto *lower = new QHBoxLayout;
    auto *lists = new QVBoxLayout;
    lists->addWidget(entryBox, 3);
    lists->addWidget(returnBox, 2);
    lower->addLayout(lists, 1);
    lower->addWidget(totalsBox);

    auto *status = new QLabel(isCorrection()
        ? QStringLiteral("Tekan F10 untuk membersihkan semua inputan    |    "
                         "Tekan Ctrl+DEL untuk HAPUS barang    |    "
                         "Doble Klik / Ctrl+Enter untuk EDIT barang")
        : QStringLiteral("F7 Bersihkan Input F11 Diskon F12 Kode Supplier    |    "
                         "Tekan Ctrl+DEL untuk HAPUS barang    |    "
                         "Doble Klik / Ctrl+Enter untuk EDIT barang"), this);
    status->setObjectName(QStringLiteral("StatusBar"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addLayout(lower, 1);
    // Enabled by noteSaved, and only for a new purchase.
    m_printNote->setEnabled(false);
    connect(m_printNote, &QPushButton::clicked, this, [this] { printNote(); });
    if (isCorrection()) {
        supplierButton->hide();
        m_correction->hide();
        m_printNote->hide();
        auto *deleteButton = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus [F8]"));
        connect(deleteButton, &QPushButton::clicked, this, [this] { deleteNote(); });
        layout->addLayout(buttonRow({itemButton, exportButton}, {saveButton, deleteButton, closeButton}));
    } else {
        layout->addLayout(
            buttonRow({supplierButton, m_correction, itemButton, exportButton, m_printNote}, {saveButton, closeButton}));
    }
    layout->addWidget(status);
    resize(1200, 760);
}

// Keys for both kinds are bound first. A correction then adds F8 delete and F10 clear and returns,
// so F1, F2, F4, F6, F7 and Ctrl+O exist only in a new purchase.
void TFormPembelian::bindKeys()
{
    addKey(Qt::Key_F3, [this] { pickForFocus(); });
    // F5 focuses the credit box and switches credit on, never off.
    addKey(Qt::Key_F5, [this] {
        m_header->creditBox()->setFocus();
        if (!m_header->credit())
            m_header->setCredit(true);
    });
    addKey(Qt::Key_F9, [this] { save(); });
    addKey(Qt::Key_F11, [this] { EnterKeys::focus(m_totals->percentEdit()); });
    addKey(Qt::Key_F12, [this] { EnterKeys::focus(m_header->supplierCode()); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { EnterKeys::focus(m_entry->code()); });
    if (isCorrection()) {
        addKey(Qt::Key_F8, [this] { deleteNote(); });
        addKey(Qt::Key_F10, [this] { askAndClear(); });
        return;
    }
    addKey(Qt::Key_F1, [] { MasterAccess::open(QStringLiteral("MasterSupplier")); });
    // F2 follows the button's enabled state, which showEvent sets from the window registry.
    addKey(Qt::Key_F2, [this] {
        if (m_correction->isEnabled())
            WindowRegistry::open(QStringLiteral("KoreksiPembelian"));
    });
    addKey(Qt::Key_F6, [this] { openItemWindow(); });
    addKey(Qt::Key_F7, [this] { askAndClear(); });
    addKey(Qt::Key_F4, [this] { printNote(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { EnterKeys::focus(m_returnEntry->code()); });
}

void TFormPembelian::chainEnter()
{
    EnterKeys *keys = enterKeys();
    // Both header chains end at the item code. The credit chain covers the credit fields.
    keys->chain({m_header->date(), m_header->noBukti(), m_header->noBuktiSupplier(), m_header->supplierCode(),
                 m_entry->code()});
    keys->chain({m_header->creditBox(), m_header->downPayment(), m_header->dueDate(), m_header->remark(),
                 m_entry->code()});
    // Enter on the supplier code runs the lookup and moves on only when the supplier is found.
    keys->onEnter(m_header->supplierCode(), [this] {
        if (m_header->lookUpSupplier())
            EnterKeys::focus(m_entry->code());
    });

    // Regular entry: code, unit, price, quantity, discounts, then the
    // selling prices (when they may be set) and the line is added.
    keys->chain({m_entry->units(), m_entry->price(), m_entry->qty(), m_entry->percent(), m_entry->amount(), m_hje,
                 m_hjg, m_pd});
    keys->onEnter(m_entry->code(), [this] { lookUpCode(); });
    // With prices hidden, the line is added right after the quantity, skipping discounts and
    // selling prices.
    keys->onEnter(m_entry->qty(), [this] {
        if (m_showPrices)
            EnterKeys::focus(m_entry->percent());
        else
            addLine();
    });
    // Selling prices are visited only when editable. Otherwise Enter on the discount amount adds
    // the line.
    keys->onEnter(m_entry->amount(), [this] {
        if (m_sellingPricesEditable)
            EnterKeys::focus(m_hje);
        else
            addLine();
    });
    keys->onEnter(m_pd, [this] { addLine(); });

    // The returned entry has no selling-price fields, so its chain ends at the discount amount.
    keys->chain({m_returnEntry->units(), m_returnEntry->price(), m_returnEntry->qty(), m_returnEntry->percent(),
                 m_returnEntry->amount()});
    keys->onEnter(m_returnEntry->code(), [this] { lookUpReturnCode(); });
    keys->onEnter(m_returnEntry->qty(), [this] {
        if (m_showPrices)
            EnterKeys::focus(m_returnEntry->percent());
        else
            addReturnLine();
    });
    keys->onEnter(m_returnEntry->amount(), [this] { addReturnLine(); });
    keys->shiftEnterTo(m_returnEntry->amount(), m_returnEntry->price());
}

void TFormPembelian::showEvent(QShowEvent *event)
{
    // Runs on every show. Settings and price visibility are read again, the user's name and rights
    // are applied, and the date is set to today only for a new purchase.
    NoteWindow::showEvent(event);
    applySettings();
    m_header->setUserName(activeUser().NamaUserAktif);
    if (!isCorrection()) // the correction's note was loaded before showing
        m_header->date()->setDate(QDate::currentDate());
    m_header->newSupplierButton()->setEnabled(activeUser().rights.has(Rights::Master));
    // The correction button is enabled only when the registry has the KoreksiPembelian window.
    m_correction->setEnabled(WindowRegistry::has(QStringLiteral("KoreksiPembelian")));
    m_header->date()->setFocus();
}

void TFormPembelian::applySettings()
{
    QString error;
    const auto settings = SettingAwal::read(Session::db(), &error);
    // A failed settings read shows its error and falls back to AsDesigned.
    if (!settings)
        messages().error(error);
    const auto prices = settings ? settings->purchasePrices() : SettingAwal::PurchasePrices::AsDesigned;
    // Selling prices are editable only in a new purchase whose setting is not ReadOnly.
    m_sellingPricesEditable = !isCorrection() && prices != SettingAwal::PurchasePrices::ReadOnly;
    for (QLineEdit *field : {m_hje, m_hjg, m_pd})
        field->setReadOnly(!m_sellingPricesEditable);

    // Prices show only when the user's LihatHargaAktif is exactly "Enable". Then the entry price
    // fields, the price columns and the whole Total box show or hide together.
    m_showPrices = activeUser().LihatHargaAktif == QLatin1String("Enable");
    m_entry->setPricesVisible(m_showPrices);
    m_returnEntry->setPricesVisible(m_showPrices);
    // The selling-price fields stay hidden in a correction even when prices show.
    for (QLineEdit *field : {m_hje, m_hjg, m_pd})
        field->setVisible(m_showPrices && !isCorrection());
    m_grid->setFieldsVisible(kPriceColumns, m_showPrices);
    m_returnGrid->setFieldsVisible(kPriceColumns, m_showPrices);
    // Relies on the Total box made in buildLayout, which must run before any show.
    findChild<QGroupBox *>(QStringLiteral("GroupTotal"))->setVisible(m_showPrices);
}

void TFormPembelian::linesChanged()
{
    // The totals and quantity label come from the regular lines' Subtotal together with the
    // returned lines.
    showTradeLineTotals(m_totals, m_qtyLabel, m_lines, LineTable::Subtotal, m_returned);
}

PurchaseNote TFormPembelian::note() const
{
    // Built fresh from the current fields on every call. recompute runs after every field is set.
    PurchaseNote n;
    readTradeNoteEntries(n, m_header->noBukti(), *m_header->creditTerms(), *m_totals, m_lines, m_returned);
    n.idSupplier = m_header->supplierCode()->text();
    n.tanggal = m_header->date()->date();
    n.noBuktiSupplier = m_header->noBuktiSupplier()->text();
    n.pajakPersen = m_totals->taxPercent();
    n.recompute();
    return n;
}

// Checks in order: the bukti number, the correction's confirmation, the supplier by a forced
// lookup, that credit survived the lookup, and then the lines. Each failure focuses the field to
// fix and stops the save.
bool TFormPembelian::checkNote()
{
    if (m_header->noBukti()->text().isEmpty()) {
        messages().information(QStringLiteral("Nomor bukti tidak boleh kosong"));
        EnterKeys::focus(m_header->noBukti());
        return false;
    }
    // Only a correction asks, and only once the number check has passed.
    if (isCorrection() && !messages().askYesNo(QStringLiteral("Apakah yakin akan disimpan?")))
        return false;
    // The credit choice is read before the lookup, because the lookup can switch it off.
    const bool credit = m_header->credit();
    if (!m_header->lookUpSupplier(true)) {
        EnterKeys::focus(m_header->supplierCode());
        messages().error(QStringLiteral("Supplier belum dimasukkan!!!"));
        return false;
    }
    // Credit for the supplier without name was refused by the lookup (its
    // message shown): the note is not saved as cash behind the user's back.
    if (credit && !m_header->credit()) {
        EnterKeys::focus(m_header->supplierCode());
        return false;
    }
    // A correction keeps at least one regular line: a note of returned
    // goods only is a purchase of its own.
    if (m_lines->isEmpty() && (isCorrection() || m_returned->isEmpty())) {
        EnterKeys::focus(m_entry->code());
        messages().error(QStringLiteral("Daftar barang belum diisi!!!"));
        return false;
    }
    return true;
}

NoteWindow::SaveResult TFormPembelian::storeNote()
{
    // Saves a new note. The returned id is what noteSaved keeps for printing.
    const PurchaseStore::Result r = PurchaseStore::save(Session::db(), note());
    return r.ok ? SaveResult::saved(r.idPembelian) : SaveResult::failed(r.error);
}

QString TFormPembelian::saveFailure(const QString &error) const
{
    return QStringLiteral("Error: ") + error;
}

void TFormPembelian::noteSaved(const QString &id)
{
    // Only a new purchase remembers the saved id and enables printing. The base handling runs
    // after that, then focus returns to the date.
    if (!isCorrection()) {
        m_lastSaved = id;
        m_printNote->setEnabled(true);
    }
    NoteWindow::noteSaved(id);
    m_header->date()->setFocus();
}

// Empties the header, both entries, the selling-price fields, both lists and the totals.
// m_lastSaved is kept, so the last saved note can still be printed.
void TFormPembelian::clearNote()
{
    m_header->clear();
    m_entry->clear();
    m_returnEntry->clear();
    for (QLineEdit *field : {m_hje, m_hjg, m_pd})
        field->clear();
    m_lines->clear();
    m_returned->clear();
    m_totals->clear();
    m_header->date()->setFocus();
}

void TFormPembelian::openItemWindow()
{
    // Needs master access. A returned non-empty code is put into the entry and looked up as if
    // typed.
    if (!MasterAccess::allowed())
        return;
    const auto code = ItemWindow::addForPurchase();
    if (code && !code->isEmpty()) {
        m_entry->code()->setText(*code);
        lookUpCode();
    }
}

void TFormPembelian::pickSupplier()
{
    const auto code = PickLists::supplier();
    // Cancel returns focus to the supplier code and changes nothing.
    if (!code) {
        m_header->supplierCode()->setFocus();
        return;
    }
    // The returned lines are emptied before the new supplier code is set and proposeHangingGoods
    // runs.
    m_returned->clear();
    m_header->supplierCode()->setText(*code);
    proposeHangingGoods();
}

void TFormPembelian::newSupplier()
{
    // Needs the Master right. An empty key from the supplier window means nothing was added.
    if (!activeUser().rights.has(Rights::Master))
        return;
    const QString key = sharedWindow<TFormSupplier>().addForCaller(QStringLiteral("Pembelian"));
    if (key.isEmpty())
        return;
    m_header->supplierCode()->setText(key);
    m_header->lookUpSupplier();
}

void TFormPembelian::pickForFocus()
{
    // F3 opens the list for whichever of the three code fields has focus. Anywhere else it does
    // nothing.
    QWidget *focus = focusWidget();
    if (focus == m_header->supplierCode())
        pickSupplier();
    else if (focus == m_entry->code())
        pickItem();
    else if (focus == m_returnEntry->code())
        pickReturnItem();
}

void TFormPembelian::exportNote()
{
    // Exports the note as the fields stand now, not the saved copy. Questions from the export are
    // answered through a yes/no box.
    const PurchaseTransfer::Outcome outcome = PurchaseTransfer::exportNote(
        Session::db(), Session::programFolder(), note(), m_header->supplierName()->text(),
        [](const QString &question) { return messages().askYesNo(question); });
    // Refused and written outcomes are shown as information, a failure as an error, and a cancel
    // shows nothing.
    switch (outcome.kind) {
    case PurchaseTransfer::Outcome::Kind::Refused:
    case PurchaseTransfer::Outcome::Kind::Written:
        messages().information(outcome.message);
        break;
    case PurchaseTransfer::Outcome::Kind::Failed:
        messages().error(outcome.message);
        break;
    case PurchaseTransfer::Outcome::Kind::Cancelled:
        break;
    }
}

bool TFormPembelian::printNote()
{
    // Prints only the last note saved in this window, and only when this workstation has a printer
    // setting.
    if (m_lastSaved.isEmpty())
        return false;
    const std::optional<NotePrinterSetting> printer = thisWorkstationPrinter();
    if (!printer)
        return false;
    const ReportResult<TextForms> forms = prepareTextNote(
        QStringLiteral("NotaBeli.txt"), {.query = NotaBeliDataset::query(m_lastSaved),
                                          .emptyMessage = QStringLiteral("Nota %1 tidak ditemukan").arg(m_lastSaved),
                                          .formLength = printer->formLength});
    const QString title = QStringLiteral("Nota Beli %1").arg(m_lastSaved);
    // Outside text mode, the forms go to the preview even when preparing them failed. In text
    // mode, a preparation error is shown and nothing is printed.
    if (!printer->textMode())
        return previewTextNote(forms, title, *printer);
    if (!forms) {
        messages().error(forms.error());
        return false;
    }
    return printTextNote(*forms, title, *printer);
}
