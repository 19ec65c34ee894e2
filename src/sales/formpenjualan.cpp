/*
 * Builds and runs the counter sales window, which is shared by the plain sale and the correction
 * kind. The constructor creates the widgets, and buildLayout, bindKeys and chainEnter then wire
 * its buttons, function keys and Enter-key focus steps. Each showEvent resets the note and rereads
 * the settings and the user's rights. note() gathers the entries into a SalesNote, storeNote hands
 * it to SalesStore::save, and noteSaved previews it when m_printAfterSave is set and then clears
 * the window. The "-> Titipan" handler is one function-local static, shared by every instance.
 */
#include "formpenjualan.h"

#include "activeuser.h"
#include "buttons.h"
#include "enterkeys.h"
#include "entryfields.h"
#include "formpreviewnotajual.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "masteraccess.h"
#include "messages.h"
#include "notemath.h"
#include "notetotals.h"
#include "numberedits.h"
#include "salesstore.h"
#include "session.h"
#include "settingawal.h"
#include "tradenoteentries.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The discount and subtotal columns that applySettings hides in both grids when the active user
// may not see prices.
const QList<LineTable::Field> kHiddenWithoutPrices = {LineTable::DiscPersen, LineTable::DiscRp, LineTable::Subtotal,
                                                      LineTable::SubtotalSblmPajak};

// The "-> Titipan" handler the consignment windows register.
std::function<void(const TFormPenjualan::HandOver &)> &handOverHandler()
{
    // A single handler serves all windows. It stays empty until setHandOver stores one, and
    // showEvent enables the "-> Titipan" button by testing it.
    static std::function<void(const TFormPenjualan::HandOver &)> handler;
    return handler;
}

} // namespace

// The public constructor always makes the Sale kind. Correction windows come through the protected
// constructor with their own object name and caption.
TFormPenjualan::TFormPenjualan(QWidget *parent)
    : TFormPenjualan(Kind::Sale, QStringLiteral("TFormPenjualan"), QStringLiteral("  Modul Penjualan"), parent)
{
}

// The members are initialised in their declaration order in the header, which puts m_lines and
// m_returned before the views built on them. The credit box asks for its partner through a lambda,
// so it gets whatever customer creditPartner finds at that moment.
TFormPenjualan::TFormPenjualan(Kind kind, const QString &objectName, const QString &caption, QWidget *parent)
    : NoteWindow(objectName, caption, parent),
      m_date(dateEdit(this, QStringLiteral("EditTanggal"))), m_noBukti(entryEdit(this, QStringLiteral("EditNoBukti"), 20)),
      m_customerCode(entryEdit(this, QStringLiteral("EditKodeCustomer"), 5)),
      m_customerName(shownEdit(this, QStringLiteral("EditNamaCustomer"))),
      m_customerAddress(shownEdit(this, QStringLiteral("EditAlamat"))),
      m_user(shownEdit(this, QStringLiteral("EditUserAktif"))), m_noteType(new QComboBox(this)),
      m_finish(makeButton(this, QStringLiteral("RzBitBtn7"), QStringLiteral("Finish"))),
      m_credit(new CreditTerms(this,
                               {QStringLiteral("&Pembayaran secara kredit?   [Alt+P / F5]"),
                                QStringLiteral("Masukkan kode/nama customer untuk melakukan pembayaran secara kredit!!!"),
                                SalesStore::kNamelessCredit},
                               [this] { return creditPartner(); }, 100)),
      m_entry(new ItemLineEntry(QString(), this)), m_hjg(new QLabel(this)), m_stock(new QLabel(this)),
      m_entryBox(new QGroupBox(this)),
      m_returnEntry(new ItemLineEntry(QStringLiteral("Bonus"), this)), m_lines(new LineTable(this)),
      m_returned(new LineTable(this)), m_grid(new LineTableView(m_lines, this)),
      m_returnGrid(new LineTableView(m_returned, this)),
      m_totals(new NoteTotals({false, NumberEdits::Keys::AllowMinus}, this)),
      m_totalsBox(new QGroupBox(QStringLiteral("Total"), this)),
      m_shippingText(entryEdit(this, QStringLiteral("EditKeteranganExpedisi"), 124)),
      m_shippingTimes(NumberEdits::makeNumberEdit(this, QStringLiteral("EditKaliExpedisi"), NumberEdits::Figure::Money, 5)),
      m_shippingPrice(NumberEdits::makeNumberEdit(this, QStringLiteral("EditHargaExpedisi"), NumberEdits::Figure::Money, 5)),
      m_shippingTotal(shownEdit(this, QStringLiteral("EditTotalExpedisi"))),
      m_qtyLabel(new QLabel(QStringLiteral("0"), this)),
      m_correction(makeButton(this, QStringLiteral("TombolKoreksi"), QStringLiteral("Koreksi Penjualan[F2]"))),
      m_costBook(makeButton(this, QStringLiteral("TombolKas"), QStringLiteral("KAS[F4]"))),
      m_consignment(makeButton(this, QStringLiteral("RzBitBtn8"), QStringLiteral("-> Titipan"))), m_kind(kind)
{
    m_noteType->setObjectName(QStringLiteral("edittipenota"));
    // "Add" must stay at index 0 and "Unique" at index 1, because applySettings picks the note
    // type by index.
    m_noteType->addItems({QStringLiteral("Add"), QStringLiteral("Unique")});
    m_entryBox->setObjectName(QStringLiteral("GroupItemBarang"));
    m_hjg->setObjectName(QStringLiteral("EditHJG"));
    m_stock->setObjectName(QStringLiteral("EditStok"));
    m_qtyLabel->setObjectName(QStringLiteral("Labelqty"));
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_returned->setObjectName(QStringLiteral("VBonus"));
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_returnGrid->setObjectName(QStringLiteral("DBGrid2"));
    // The sold-lines grid shows the subtotal before tax, while the returned-lines grid shows the
    // plain subtotal.
    m_grid->setColumns(LineTableView::noteColumns(LineTable::SubtotalSblmPajak));
    m_returnGrid->setColumns(LineTableView::noteColumns(LineTable::Subtotal));
    m_grid->addCompanion(m_entry->code());
    m_returnGrid->addCompanion(m_returnEntry->code());
    m_grid->setDeleteQuestion(QStringLiteral("Apakah yakin item barang akan dihapus?"));
    m_returnGrid->setDeleteQuestion(QStringLiteral("Apakah yakin item bonus akan dihapus?"));
    m_shippingTotal->setAlignment(Qt::AlignRight);
    upperCaseTyping(m_customerCode);
    upperCaseTyping(m_shippingText);
    // Sold units are priced by level: 2 gives the wholesale price, 3 gives harga3, and any other
    // level (1 after clearNote) gives the plain price. For example, with m_priceLevel 2 a unit is
    // priced at hargaGrosir. The level is read on each call, so a change to m_priceLevel applies
    // to the next unit chosen.
    m_entry->setUnitPrice([this](const ItemUnit &u) {
        return m_priceLevel == 2 ? u.hargaGrosir : m_priceLevel == 3 ? u.harga3 : u.harga;
    });
    // Returned lines always take the plain price, whatever the customer's price level.
    m_returnEntry->setUnitPrice([](const ItemUnit &u) { return u.harga; });
    m_entry->addField(QStringLiteral("Harga Grosir"), m_hjg);
    m_entry->addField(QStringLiteral("Stok"), m_stock);
    watchLines(m_lines);
    watchLines(m_returned);
    // Only the sold lines are registered as the unsaved list that aboutToClose consults.
    setUnsavedLines(m_lines);
    setCloseQuestion(QStringLiteral("Transaksi yang aktif akan disimpan?"));

    // The widgets exist before this point, so the layout, the keys and the Enter chains only
    // arrange and wire them.
    buildLayout();
    bindKeys();
    chainEnter();

    // In the correction kind, every change to the code looks the customer up. In the sale kind,
    // the walk-in code "00000" is skipped; any other code is looked up and then gets a new month
    // number.
    connect(m_customerCode, &QLineEdit::textChanged, this, [this](const QString &code) {
        if (m_kind == Kind::Correction) {
            lookUpCustomer();
            return;
        }
        if (code == QLatin1String("00000"))
            return;
        lookUpCustomer();
        monthNumber();
    });
    // When credit is asked for without a partner, focus goes back to the customer code.
    connect(m_credit, &CreditTerms::partnerMissing, this, [this] { EnterKeys::focus(m_customerCode); });
    connect(m_entry, &ItemLineEntry::unitChosen, this, &TFormPenjualan::priceUnit);
    // Typing a code forgets the item found before, until Enter looks it up.
    connect(m_entry->code(), &QLineEdit::textEdited, this, [this] {
        m_entry->clearSelection();
        clearEntryInfo();
        setWindowTitle(QStringLiteral("Modul Penjualan "));
    });
    // The return entry also forgets its selection while typing, but it has no wholesale or stock
    // info to clear.
    connect(m_returnEntry->code(), &QLineEdit::textEdited, this, [this] { m_returnEntry->clearSelection(); });
    // Both shipping fields recompute the total on any text change, including changes made by
    // setText.
    connect(m_shippingTimes, &QLineEdit::textChanged, this, &TFormPenjualan::shippingChanged);
    connect(m_shippingPrice, &QLineEdit::textChanged, this, &TFormPenjualan::shippingChanged);
    // Each grid edits the requested row in its own table.
    connect(m_grid, &LineTableView::editRequested, this, [this](int row) { editLine(m_lines, row); });
    connect(m_returnGrid, &LineTableView::editRequested, this, [this](int row) { editLine(m_returned, row); });
    // A "Unique" note holds an item in a unit once: no second line is added
    // from the entry.
    m_entry->openListedLines(
        m_lines,
        [this](int row) {
            // The listed row becomes the grid's current line before it is opened for editing.
            m_grid->setCurrentLine(row);
            editLine(m_lines, row);
        },
        [this] { m_entry->clear(); }, [this] { return m_noteType->currentText() == QLatin1String("Unique"); });
    // This window's eventFilter receives the events of these three entry widgets.
    m_entry->units()->installEventFilter(this);
    m_entry->code()->installEventFilter(this);
    m_returnEntry->code()->installEventFilter(this);
    // clearNote runs last, after every connection is made, so its setText calls reach the shipping
    // handlers.
    clearNote();
}

void TFormPenjualan::buildLayout()
{
    // These buttons are local and owned by the window as their parent. Only the ones that other
    // methods touch are kept as members.
    auto *monthButton = makeButton(this, QStringLiteral("RzBitBtn4"), QStringLiteral("..."));
    monthButton->setToolTip(QStringLiteral("Auto Nomor Bukti"));
    m_finish->setToolTip(QStringLiteral("Auto Refer CLose"));
    auto *pickCustomerButton = makeButton(this, QStringLiteral("TombolCariCustomer"), QStringLiteral("F3"));
    // showEvent finds this button by the object name "RzBitBtn9", so the name must stay.
    auto *newCustomerButton = makeButton(this, QStringLiteral("RzBitBtn9"), QStringLiteral("+"));
    auto *customerButton = makeButton(this, QStringLiteral("TombolPelanggan"), QStringLiteral("Pelanggan[F1]"));
    auto *itemButton = makeButton(this, QStringLiteral("TombolItemBaru"), QStringLiteral("Item Baru"));
    auto *pictureButton = makeButton(this, QStringLiteral("RzBitBtn6"), QStringLiteral("Gambar [F6]"));
    auto *onePrice = makeButton(this, QStringLiteral("RzBitBtn5"), QStringLiteral("Set 1 Harga"));
    auto *qtyToShipping = makeButton(this, QStringLiteral("RzBitBtn10"), QStringLiteral("= Qty"));
    auto *routeButton = makeButton(this, QStringLiteral("TombolRute"), QStringLiteral("F3"));
    auto *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan Nota[F9]"));
    auto *printButton = makeButton(this, QStringLiteral("TombolSimpanPrint"), QStringLiteral("Simpan Nota Print [F10]"));
    auto *closeButton = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(monthButton, &QPushButton::clicked, this, &TFormPenjualan::monthNumber);
    connect(m_finish, &QPushButton::clicked, this, &TFormPenjualan::branchNumber);
    connect(pickCustomerButton, &QPushButton::clicked, this, &TFormPenjualan::pickCustomer);
    connect(newCustomerButton, &QPushButton::clicked, this, &TFormPenjualan::newCustomer);
    connect(customerButton, &QPushButton::clicked, this, [] { MasterAccess::open(QStringLiteral("MasterPelanggan")); });
    connect(itemButton, &QPushButton::clicked, this, [] { WindowRegistry::open(QStringLiteral("MasterBarang")); });
    connect(pictureButton, &QPushButton::clicked, this, &TFormPenjualan::showPicture);
    connect(onePrice, &QPushButton::clicked, this, &TFormPenjualan::setOnePrice);
    // Copying the quantity label into the multiplier fires shippingChanged through textChanged.
    connect(qtyToShipping, &QPushButton::clicked, this, [this] { m_shippingTimes->setText(m_qtyLabel->text()); });
    connect(routeButton, &QPushButton::clicked, this, &TFormPenjualan::pickRoute);
    // Both save buttons go through saveAndMaybePrint, which sets the flag that saveFailure and
    // noteSaved read.
    connect(saveButton, &QPushButton::clicked, this, [this] { saveAndMaybePrint(false); });
    connect(printButton, &QPushButton::clicked, this, [this] { saveAndMaybePrint(true); });
    connect(closeButton, &QPushButton::clicked, this, &TFormPenjualan::reject);
    connect(m_correction, &QPushButton::clicked, this, [] { WindowRegistry::open(QStringLiteral("KoreksiPenjualan")); });
    connect(m_costBook, &QPushButton::clicked, this, [] { WindowRegistry::open(QStringLiteral("BukuBiaya")); });
    connect(m_consignment, &QPushButton::clicked, this, &TFormPenjualan::handOver);

    auto *header = new QGridLayout;
    // The header is filled through designated initialisers; any field not named keeps its default.
    layOutTradeNoteHeader(header, this,
                          {.date = m_date,
                           .numberLabel = QStringLiteral("No. Bukti"),
                           .number = m_noBukti,
                           .numberButtons = {monthButton, m_finish},
                           .thirdLabel = QStringLiteral("Tipe Nota"),
                           .third = m_noteType,
                           .partnerLabel = QStringLiteral("Customer"),
                           .partnerCode = m_customerCode,
                           .pickPartner = pickCustomerButton,
                           .newPartner = newCustomerButton,
                           .partnerName = m_customerName,
                           .partnerAddress = m_customerAddress,
                           .user = m_user,
                           .credit = m_credit});

    auto *entryLayout = new QVBoxLayout(m_entryBox);
    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(m_entry, 1);
    entryRow->addWidget(itemButton);
    entryRow->addWidget(pictureButton);
    entryLayout->addLayout(entryRow);
    entryLayout->addWidget(m_grid, 1);
    auto *returnBox = new QGroupBox(QStringLiteral(" Item Retur [Ctrl+O] "), this);
    auto *returnLayout = new QVBoxLayout(returnBox);
    returnLayout->addWidget(m_returnEntry);
    returnLayout->addWidget(m_returnGrid, 1);

    auto *totalsLayout = new QVBoxLayout(m_totalsBox);
    totalsLayout->addWidget(m_totals);
    auto *shipping = new QFormLayout;
    auto *shippingText = new QHBoxLayout;
    shippingText->addWidget(m_shippingText, 1);
    shippingText->addWidget(routeButton);
    shipping->addRow(QStringLiteral("Expedisi"), shippingText);
    auto *times = new QHBoxLayout;
    times->addWidget(m_shippingTimes, 1);
    times->addWidget(qtyToShipping);
    shipping->addRow(QStringLiteral("Kali"), times);
    shipping->addRow(QStringLiteral("Harga"), m_shippingPrice);
    shipping->addRow(QStringLiteral("Total Expedisi"), m_shippingTotal);
    totalsLayout->addLayout(shipping);
    auto *qtyRow = new QHBoxLayout;
    qtyRow->addWidget(new QLabel(QStringLiteral("Jumlah Qty:"), this));
    qtyRow->addWidget(m_qtyLabel, 1);
    totalsLayout->addLayout(qtyRow);
    totalsLayout->addWidget(onePrice);
    totalsLayout->addStretch(1);

    auto *lists = new QVBoxLayout;
    // The item group and the return group share the height in a 3 to 2 ratio.
    lists->addWidget(m_entryBox, 3);
    lists->addWidget(returnBox, 2);
    auto *lower = new QHBoxLayout;
    lower->addLayout(lists, 1);
    lower->addWidget(m_totalsBox);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(lower, 1);
    layout->addLayout(buttonRow({customerButton, m_correction, m_costBook, m_consignment},
                                {saveButton, printButton, closeButton}));
    resize(1200, 760);
}

void TFormPenjualan::bindKeys()
{
    addKey(Qt::Key_F1, [] { MasterAccess::open(QStringLiteral("MasterPelanggan")); });
    // F2 and F4 check the button's enabled state, so the key obeys what showEvent decided; F1
    // opens the customer master without a check.
    addKey(Qt::Key_F2, [this] {
        if (m_correction->isEnabled())
            WindowRegistry::open(QStringLiteral("KoreksiPenjualan"));
    });
    addKey(Qt::Key_F3, [this] { pickForFocus(); });
    addKey(Qt::Key_F4, [this] {
        if (m_costBook->isEnabled())
            WindowRegistry::open(QStringLiteral("BukuBiaya"));
    });
    // F5 focuses the credit box and can only switch credit on. Pressing it again never switches
    // credit off.
    addKey(Qt::Key_F5, [this] {
        m_credit->box()->setFocus();
        if (!m_credit->credit())
            m_credit->setCredit(true);
    });
    addKey(Qt::Key_F6, [this] { showPicture(); });
    // F7 goes through askAndClear rather than clearing straight away.
    addKey(Qt::Key_F7, [this] { askAndClear(); });
    addKey(Qt::Key_F9, [this] { saveAndMaybePrint(false); });
    addKey(Qt::Key_F10, [this] { saveAndMaybePrint(true); });
    addKey(Qt::Key_F11, [this] { EnterKeys::focus(m_totals->amountEdit()); });
    addKey(Qt::Key_F12, [this] { EnterKeys::focus(m_customerCode); });
    // Ctrl+B jumps to the item code and Ctrl+O to the return item code, matching the return
    // group's caption.
    addKey(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { EnterKeys::focus(m_entry->code()); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { EnterKeys::focus(m_returnEntry->code()); });
}

void TFormPenjualan::chainEnter()
{
    // A chain moves focus along its widgets on Enter, and onEnter gives a single widget its own
    // Enter action.
    EnterKeys *keys = enterKeys();
    keys->chain({m_date, m_noBukti, m_customerCode, m_entry->code()});
    keys->chain({m_credit->box(), m_credit->downPayment(), m_credit->dueDate(), m_credit->remark(), m_entry->code()});
    // Focus moves to the item code only when the lookup succeeds. A failed lookup leaves focus on
    // the customer code.
    keys->onEnter(m_customerCode, [this] {
        if (lookUpCustomer())
            EnterKeys::focus(m_entry->code());
    });
    keys->chain({m_entry->units(), m_entry->price(), m_entry->qty(), m_entry->percent(), m_entry->amount()});
    keys->onEnter(m_entry->code(), [this] { lookUpCode(); });
    // Without prices the discount fields are hidden, so Enter in the quantity adds the line
    // straight away.
    keys->onEnter(m_entry->qty(), [this] {
        if (m_showPrices)
            EnterKeys::focus(m_entry->percent());
        else
            addLine();
    });
    keys->onEnter(m_entry->amount(), [this] { addLine(); });
    // Shift+Enter in the amount steps back to the percent for sold lines; for returned lines it
    // goes back to the price.
    keys->shiftEnterTo(m_entry->amount(), m_entry->percent());

    keys->chain({m_returnEntry->units(), m_returnEntry->price(), m_returnEntry->qty(), m_returnEntry->percent(),
                 m_returnEntry->amount()});
    keys->onEnter(m_returnEntry->code(), [this] { lookUpReturnCode(); });
    keys->onEnter(m_returnEntry->qty(), [this] {
        // The percent is reached only in the sale kind with prices shown. The correction kind
        // always adds the returned line on Enter here.
        if (m_showPrices && m_kind == Kind::Sale)
            EnterKeys::focus(m_returnEntry->percent());
        else
            addReturnLine();
    });
    keys->onEnter(m_returnEntry->amount(), [this] { addReturnLine(); });
    keys->shiftEnterTo(m_returnEntry->amount(), m_returnEntry->price());
    // The shipping chain ends back at the item code, ready for the next line.
    keys->chain({m_shippingText, m_shippingTimes, m_shippingPrice, m_entry->code()});
}

// Every show starts a fresh note and rereads the settings, so reopening the window never brings
// back an old note.
void TFormPenjualan::showEvent(QShowEvent *event)
{
    NoteWindow::showEvent(event);
    m_user->setText(activeUser().NamaUserAktif);
    clearNote();
    applySettings();
    // The correction button is shown only in the sale kind, and it is enabled only when the
    // registry has "KoreksiPenjualan".
    m_correction->setEnabled(m_kind == Kind::Sale && WindowRegistry::has(QStringLiteral("KoreksiPenjualan")));
    m_correction->setVisible(m_kind == Kind::Sale);
    m_costBook->setEnabled(WindowRegistry::has(QStringLiteral("BukuBiaya")));
    m_consignment->setEnabled(bool(handOverHandler()));
    // Adding customers needs the Master right. The object name here must match the one given in
    // buildLayout.
    findChild<QPushButton *>(QStringLiteral("RzBitBtn9"))->setEnabled(activeUser().rights.has(Rights::Master));
    EnterKeys::focus(m_entry->code());
}

// Replacing the handler affects every sales window, because the store is static.
void TFormPenjualan::setHandOver(std::function<void(const HandOver &)> handler)
{
    handOverHandler() = std::move(handler);
}

// Only the sold lines are handed over. The returned lines are dropped when the handler calls
// emptyLines, which clears both tables.
void TFormPenjualan::handOver()
{
    // With no handler registered the button does nothing, even if it is reached.
    if (!handOverHandler())
        return;
    HandOver sale;
    for (int row = 0; row < m_lines->count(); ++row)
        sale.lines << m_lines->line(row);
    sale.customerName = m_customerName->text();
    sale.customerAddress = m_customerAddress->text();
    sale.emptyLines = [this] {
        m_lines->clear();
        m_returned->clear();
    };
    handOverHandler()(sale);
}

// If reading the settings fails, the error is shown and the window goes on with a default
// SettingAwal instead of stopping.
void TFormPenjualan::applySettings()
{
    QString error;
    const auto settings = SettingAwal::read(Session::db(), &error);
    if (!settings)
        messages().error(error);
    const SettingAwal s = settings.value_or(SettingAwal());
    m_priceEditable = s.salesPriceEditable();
    m_entry->price()->setReadOnly(!m_priceEditable);
    m_returnEntry->price()->setReadOnly(!m_priceEditable);
    // The note type's default follows the unique-lines setting, with index 1 for "Unique".
    m_noteType->setCurrentIndex(s.uniqueLines() ? 1 : 0);
    m_finish->setVisible(s.showFinishButton());
    m_addAtOnce = s.barcodeAddsAtOnce();
    m_lastPrice = s.lastSalePrice();

    // Prices are shown only when the user's value is exactly "Enable"; any other text hides them.
    // This hides the discounts, the price columns and the whole totals box.
    m_showPrices = activeUser().LihatHargaAktif == QLatin1String("Enable");
    m_entry->setDiscountsVisible(m_showPrices);
    m_returnEntry->setDiscountsVisible(m_showPrices);
    m_grid->setFieldsVisible(kHiddenWithoutPrices, m_showPrices);
    m_returnGrid->setFieldsVisible(kHiddenWithoutPrices, m_showPrices);
    m_totalsBox->setVisible(m_showPrices);
}

// Each figure is parsed from text. For example, a multiplier of "2" and a price of "15000" give a
// total of 30000, rounded by NoteMath::money.
void TFormPenjualan::shippingChanged()
{
    auto times = NumberText::parse(m_shippingTimes->text());
    const auto price = NumberText::parse(m_shippingPrice->text());
    if (!times || !price) {
        // An unreadable figure makes the multiplier 1 again, selected, so
        // that the digit typed next replaces it instead of following it.
        if (!times && m_shippingTimes->text() != QLatin1String("1")) {
            m_shippingTimes->setText(QStringLiteral("1"));
            m_shippingTimes->selectAll();
            return; // the change runs this again
        }
        // When only the price is unreadable, the multiplier becomes 1 and the price counts as
        // zero, so the total is 0.
        times = Decimal(1);
    }
    const Decimal total = NoteMath::money(*times * price.value_or(Decimal()));
    m_shippingTotal->setText(NoteMath::moneyText(total));
    // The totals box receives the rounded shipping total as shown.
    m_totals->setShipping(total);
}

void TFormPenjualan::linesChanged()
{
    // Refreshes the totals and the quantity label from both tables, using the subtotal before tax
    // for the sold lines.
    showTradeLineTotals(m_totals, m_qtyLabel, m_lines, LineTable::SubtotalSblmPajak, m_returned);
}

SalesNote TFormPenjualan::note() const
{
    SalesNote n;
    readTradeNoteEntries(n, m_noBukti, *m_credit, *m_totals, m_lines, m_returned);
    n.idCustomer = m_customerCode->text();
    // The note takes the date from the date field and the current time of day.
    n.tanggal = QDateTime(m_date->date(), QTime::currentTime());
    // An unreadable multiplier counts as 1 and an unreadable price as zero, the same as
    // shippingChanged.
    n.kaliExpedisi = NumberText::parse(m_shippingTimes->text()).value_or(Decimal(1));
    n.hargaExpedisiPer = NumberText::parseOrZero(m_shippingPrice->text());
    n.idRutePengiriman = m_routeId;
    n.keteranganExpedisi = m_shippingText->text();
    // recompute runs last, after every field above is set, so the figures it derives see the full
    // note.
    n.recompute();
    return n;
}

void TFormPenjualan::saveAndMaybePrint(bool print)
{
    // The flag must be set before save so that saveFailure and noteSaved can see it.
    m_printAfterSave = print;
    save();
    // After a successful save clearNote has emptied the lines, so the label shows 0. After a
    // failed save it shows the quantity still listed.
    m_qtyLabel->setText(NumberText::numberText(m_lines->sum(LineTable::Qty)));
}

bool TFormPenjualan::checkNote()
{
    if (m_noBukti->text().isEmpty()) {
        messages().information(QStringLiteral("Nomor bukti tidak boleh kosong"));
        return false;
    }
    // Credit is read before the lookup because lookUpCustomer(true) may switch it off.
    const bool credit = m_credit->credit();
    if (!lookUpCustomer(true)) {
        messages().error(QStringLiteral("Customer belum dimasukkan!!!"));
        EnterKeys::focus(m_customerCode);
        return false;
    }
    // Credit refused for the customer without name (its message shown): the
    // note is not saved as cash behind the user's back.
    if (credit && !m_credit->credit()) {
        EnterKeys::focus(m_customerCode);
        return false;
    }
    // A note passes when either list has lines; one returned line alone is enough.
    if (m_lines->isEmpty() && m_returned->isEmpty()) {
        messages().error(QStringLiteral("Daftar barang belum diisi!!!"));
        EnterKeys::focus(m_entry->code());
        return false;
    }
    // The down payment is checked only on credit notes. An unreadable figure counts as zero, and
    // any amount above the grand total is refused.
    if (credit && NumberText::parseOrZero(m_credit->downPayment()->text()) > m_totals->grandTotal()) {
        messages().error(SalesStore::kDownPaymentTooHigh);
        EnterKeys::focus(m_credit->downPayment());
        return false;
    }
    return true;
}

NoteWindow::SaveResult TFormPenjualan::storeNote()
{
    const SalesStore::Result r = SalesStore::save(Session::db(), note());
    // The store's id or error is turned into the NoteWindow result that drives noteSaved or
    // saveFailure.
    return r.ok ? SaveResult::saved(r.idPenjualan) : SaveResult::failed(r.error);
}

QString TFormPenjualan::saveFailure(const QString &error) const
{
    // The print path keeps NoteWindow's own message, while F9 gets this text with the store's
    // error code appended.
    if (m_printAfterSave)
        return NoteWindow::saveFailure(error);
    return QStringLiteral("Gagal disimpan, terdapat kesalahan!!! dengan kode ") + error;
}

void TFormPenjualan::noteSaved(const QString &id)
{
    // The preview is opened with the saved id before the window is cleared.
    if (m_printAfterSave)
        TFormPreviewNotaJual::showFor(id);
    clearNote();
    EnterKeys::focus(m_entry->code());
}

bool TFormPenjualan::aboutToClose()
{
    // The window closes without saving when there are no unsaved lines or the user answers no.
    if (!hasUnsavedLines() || !messages().askYesNo(QStringLiteral("Transaksi yang aktif akan disimpan?")))
        return true;
    // A note with an empty number gets one first, because checkNote would refuse it.
    if (m_noBukti->text().isEmpty())
        monthNumber();
    // Saving on close never prints, and closing is allowed only when the save succeeds.
    m_printAfterSave = false;
    return save();
}

void TFormPenjualan::clearNote()
{
    // Each new note starts at price level 1, so units take the plain price until a customer sets
    // another level.
    m_priceLevel = 1;
    m_date->setDate(QDate::currentDate());
    m_noBukti->clear();
    // Clearing the number first lets monthNumber fill in a fresh one.
    monthNumber();
    // The walk-in customer: no lookup, and nothing of the customer before
    // stays (surcharges and route included).
    m_customerCode->blockSignals(true);
    m_customerCode->setText(QStringLiteral("00000"));
    m_customerCode->blockSignals(false);
    m_customer.reset();
    m_customerName->clear();
    m_customerAddress->clear();
    m_surchargePercent = Decimal();
    m_surchargeAmount = Decimal();
    m_routeId = 0;
    m_entry->clear();
    m_returnEntry->clear();
    clearEntryInfo();
    // Each new note starts as cash.
    m_credit->setCredit(false);
    m_lines->clear();
    m_returned->clear();
    m_totals->clear();
    m_shippingText->clear();
    m_shippingPrice->setText(QStringLiteral("0"));
    m_shippingTimes->setText(QStringLiteral("1"));
    // The explicit call recomputes the shipping total even when both fields already held "0" and
    // "1", in which case setText would fire no change.
    shippingChanged();
    // The caption follows the kind, which restores the title that typing an item code replaced.
    setWindowTitle(m_kind == Kind::Sale ? QStringLiteral("  Modul Penjualan") : QStringLiteral("  Modul Koreksi Penjualan"));
}
