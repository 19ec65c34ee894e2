/*
 * Runs the price-list window. readList reads the keys of the list, and the grid model then reads
 * rows on demand through the loader set in the constructor. An edit sets m_changed, and every
 * action that would lose edits (reading again, closing, setting all prices) first asks and may
 * save through simpan. m_readKategori and m_readUrut keep the choices behind the current grid, so
 * a cancelled reading can put the combos back. Search and export hold rows in memory only while
 * they work, and a hide that is not a minimise releases every row.
 */
#include "formhargabarang.h"

#include "buttons.h"
#include "formsetsemuaharga.h"
#include "gridexport.h"
#include "messages.h"
#include "numberedits.h"
#include "numbertext.h"
#include "pricegrid.h"
#include "pricelistreport.h"
#include "reportpreview.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The order is the column index: findFrom searches columns 1 to 3 (Kode, Nama, Merk), and the
// widths in the constructor follow this list.
const QStringList kHeaders = {QStringLiteral("Kategori"), QStringLiteral("Kode "),     QStringLiteral("Nama "),
                              QStringLiteral("Merk"),     QStringLiteral("Satuan"),    QStringLiteral("Harga Beli"),
                              QStringLiteral("Harga Jual"), QStringLiteral("Stok"),    QStringLiteral("Disc"),
                              QStringLiteral("Harga 2"),  QStringLiteral("Harga 3"),   QStringLiteral("Gantung"),
                              QStringLiteral("Min Stok")};
constexpr int kFirstFigure = 5;
// The parts are separated by \r.
const QString kQuestion = QStringLiteral("Apakah perubahan harga akan disimpan?\rJika tidak, perubahan harga akan hilang!");
const QString kFailed = QStringLiteral("Terdapat kesalahan, GAGAL disimpan! ");

// "Cari" reads this many rows page by page before it reads the rest of
// the list at once: a row near the start is found quickly.
constexpr int kNearRows = PriceGridModel::kPageRows * 8;

} // namespace

TFormHargaBarang::TFormHargaBarang(QWidget *parent)
    : QDialog(parent), m_grid(new PriceGrid(this)), m_kategori(new QComboBox(this)), m_urut(new QComboBox(this)),
      m_pencarian(new QLineEdit(this)), m_filter(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormHargaBarang"));
    setWindowTitle(QStringLiteral("  Harga Barang"));
    m_kategori->setObjectName(QStringLiteral("ComboKategori"));
    m_urut->setObjectName(QStringLiteral("ComboUrut"));
    m_urut->addItems({QStringLiteral("Kategori"), QStringLiteral("Nama Barang"), QStringLiteral("Kode Barang")});
    m_pencarian->setObjectName(QStringLiteral("EditPencarian"));
    m_filter->setObjectName(QStringLiteral("EditFilter"));
    limitTyping(m_pencarian, 120);
    limitTyping(m_filter, 120);

    m_grid->cells()->setHeaders(kHeaders);
    // Called by the grid model with a run of keys whenever rows it needs are not read yet.
    m_grid->cells()->setLoader([](const PriceTable::Key *keys, int count, QList<PriceTable::Unit> *units, QString *error) {
        return PriceTable::readUnits(Session::db(), keys, count, units, error);
    });
    // Queued, so the error box opens from the event loop and not inside the model's read.
    connect(m_grid->cells(), &PriceGridModel::readFailed, this, &TFormHargaBarang::pageFailed, Qt::QueuedConnection);
    // Must hold as many widths as kHeaders has headers, since the loop indexes it by the header
    // count.
    const int widths[] = {110, 80, 220, 90, 60, 95, 95, 70, 50, 95, 95, 65, 65};
    for (int c = 0; c < kHeaders.size(); ++c)
        m_grid->setColumnWidth(c, widths[c]);
    // An edit counts only while the list has rows.
    connect(m_grid, &PriceGrid::edited, this, [this] {
        if (m_grid->cells()->keyCount() > 0)
            m_changed = true;
    });

    auto *simpanButton = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan[Ctrl+Enter]"));
    auto *tutup = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    auto *refreshButton = makeButton(this, QStringLiteral("TombolRefresh"), QStringLiteral("Refresh Data [F5]"));
    auto *cariButton = makeButton(this, QStringLiteral("TombolCari"), QStringLiteral("Cari"));
    auto *berikut = makeButton(this, QStringLiteral("TombolBerikutnya"), QStringLiteral("Berikutnya [F3]"));
    auto *printButton = makeButton(this, QStringLiteral("TombolPrint"), QStringLiteral("Print [F4]"));
    auto *excelButton = makeButton(this, QStringLiteral("TombolExcel"), QStringLiteral("Excel [F6]"));
    auto *fil = makeButton(this, QStringLiteral("TombolFil"), QStringLiteral("Fil"));
    auto *setAll = makeButton(this, QStringLiteral("TombolSetSemuaHarga"), QStringLiteral("Set Semua Harga"));
    connect(simpanButton, &QPushButton::clicked, this, [this] { this->simpan(); });
    connect(tutup, &QPushButton::clicked, this, &TFormHargaBarang::reject);
    connect(refreshButton, &QPushButton::clicked, this, &TFormHargaBarang::refresh);
    connect(cariButton, &QPushButton::clicked, this, &TFormHargaBarang::cari);
    connect(berikut, &QPushButton::clicked, this, &TFormHargaBarang::berikutnya);
    connect(printButton, &QPushButton::clicked, this, &TFormHargaBarang::print);
    connect(excelButton, &QPushButton::clicked, this, &TFormHargaBarang::excel);
    connect(fil, &QPushButton::clicked, this, &TFormHargaBarang::bacaDaftar);
    connect(setAll, &QPushButton::clicked, this, &TFormHargaBarang::setSemuaHarga);
    connect(m_pencarian, &QLineEdit::returnPressed, this, &TFormHargaBarang::cari);
    connect(m_kategori, &QComboBox::activated, this, &TFormHargaBarang::bacaDaftar);
    connect(m_urut, &QComboBox::activated, this, &TFormHargaBarang::bacaDaftar);

    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { this->simpan(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { this->simpan(); });
    bindKey(this, QKeySequence(Qt::Key_F5), [this] { refresh(); });
    bindKey(this, QKeySequence(Qt::Key_F3), [this] { berikutnya(); });
    bindKey(this, QKeySequence(Qt::Key_F4), [this] { print(); });
    bindKey(this, QKeySequence(Qt::Key_F6), [this] { excel(); });

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kategori"), this));
    top->addWidget(m_kategori, 1);
    top->addWidget(new QLabel(QStringLiteral("Urut"), this));
    top->addWidget(m_urut);
    top->addWidget(new QLabel(QStringLiteral("Filter"), this));
    top->addWidget(m_filter, 1);
    top->addWidget(fil);
    top->addWidget(new QLabel(QStringLiteral("Pencarian"), this));
    top->addWidget(m_pencarian, 1);
    top->addWidget(cariButton);
    top->addWidget(berikut);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({simpanButton, refreshButton, printButton, excelButton, setAll}, {tutup}));
    resize(1250, 650);
}

void TFormHargaBarang::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising.
    if (event->spontaneous())
        return; // the window coming back from the task bar keeps its grid
    // Edits of an earlier showing are dropped without asking.
    m_changed = false;
    fillCategories();
    // Index 1 is "Nama Barang", the order every showing starts with.
    m_urut->setCurrentIndex(1);
    readList();
    m_grid->setFocus();
}

void TFormHargaBarang::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return; // minimised: the grid stays as it is
    // Showing reads the list again and drops the edits, so hidden the
    // window keeps nothing of the list.
    m_grid->cells()->release();
    m_changed = false;
#ifdef __GLIBC__
    // On glibc, returns the memory freed by release to the system.
    malloc_trim(0);
#endif
}

void TFormHargaBarang::pageFailed(const QString &error)
{
    // A page that fails after the window was hidden is not reported.
    if (isVisible())
        messages().error(error);
}

void TFormHargaBarang::fillCategories()
{
    // The combo sends no signals while it is emptied and refilled.
    const QSignalBlocker blocker(m_kategori);
    m_kategori->clear();
    m_kategori->addItem(QStringLiteral("Semua Kategori"));
    SqlStatement st(Session::db(), QStringLiteral("Select IDKategori,Kategori From MasterKategori Order By Kategori asc"));
    // On a failed query the list keeps only "Semua Kategori".
    if (!st.exec()) {
        messages().error(st.errorText());
        return;
    }
    while (st.query().next())
        m_kategori->addItem(st.query().value(1).toString(), st.query().value(0).toInt());
    m_kategori->setCurrentIndex(0);
}

std::optional<int> TFormHargaBarang::category() const
{
    // Index 0 ("Semua Kategori") or no selection means no category filter.
    if (m_kategori->currentIndex() <= 0)
        return std::nullopt;
    return m_kategori->currentData().toInt();
}

PriceTable::Order TFormHargaBarang::order() const
{
    // Index 1 and any other value, such as -1, give the order by name.
    switch (m_urut->currentIndex()) {
    case 0: return PriceTable::Order::Kategori;
    case 2: return PriceTable::Order::KodeBarang;
    default: return PriceTable::Order::NamaBarang;
    }
}

void TFormHargaBarang::bacaDaftar()
{
    // Commits a cell still being edited, so its value counts in m_changed and in a save.
    m_grid->finishEditing();
    if (m_changed) {
        switch (messages().askYesNoCancel(kQuestion)) {
        case Messages::Answer::Yes:
            if (simpan())
                break;
            // Yes with a successful save reads the list; a failed save goes on to the Cancel
            // branch.
            [[fallthrough]]; // a failed save keeps the edits and the choices
        case Messages::Answer::Cancel:
            // The user's choice has already changed the combos, so they go back to the choices of
            // the grid that is shown.
            m_kategori->setCurrentIndex(m_readKategori);
            m_urut->setCurrentIndex(m_readUrut);
            return;
        case Messages::Answer::No:
            break;
        }
    }
    readList();
}

void TFormHargaBarang::readList()
{
    PriceTable::KeyListing listing = PriceTable::readKeys(Session::db(), m_filter->text(), category(), order());
    // On error the grid and the remembered choices stay as they were.
    if (!listing.error.isEmpty()) {
        messages().error(listing.error);
        return;
    }
    m_grid->cells()->setKeys(std::move(listing.keys));
    m_grid->forgetLastEdited();
    m_grid->setCurrentCell(0, 0);
    m_changed = false;
    // Kept for bacaDaftar to restore when a new reading is cancelled.
    m_readKategori = m_kategori->currentIndex();
    m_readUrut = m_urut->currentIndex();
}

bool TFormHargaBarang::simpan()
{
    m_grid->finishEditing();
    // Only the rows typed in: every other row shows what was listed.
    const PriceGridModel::Pending pending = m_grid->cells()->pending();
    const PriceTable::Result result = PriceTable::save(Session::db(), pending.rows, pending.cells, pending.numbers);
    if (!result.ok) {
        // On failure the edits and m_changed stay, so the user can try again.
        messages().warning(kFailed + result.error);
        return false;
    }
    // What was written is now what is listed: a second save writes only
    // what changes after this one.
    m_grid->cells()->markSaved(pending);
    m_changed = false;
    return true;
}

void TFormHargaBarang::reject()
{
    m_grid->finishEditing();
    if (m_changed) {
        switch (messages().askYesNoCancel(kQuestion)) {
        case Messages::Answer::Yes:
            if (!simpan())
                return; // the edits stay for another try
            break;
        case Messages::Answer::No:
            m_changed = false;
            break;
        case Messages::Answer::Cancel:
            return;
        }
    }
    QDialog::reject();
}

void TFormHargaBarang::refresh()
{
    // Resets the category, but bacaDaftar still asks about edits; on Cancel the category goes back
    // to m_readKategori.
    fillCategories(); // back to "Semua Kategori"
    bacaDaftar();
}

// Searches from `row` to the end for the trimmed word in Kode, Nama and Merk, ignoring case. The
// rows from `row` to `row` + kNearRows - 1 are read first, and the rest of the list is read in one
// call when the scan reaches `row` + kNearRows. An empty word matches the first row scanned. A
// start past the last row gives the not-found message at once.
void TFormHargaBarang::findFrom(int row, const QString &notFound)
{
    const QString word = m_pencarian->text().trimmed();
    const int rows = m_grid->cells()->keyCount();
    PriceGridModel *cells = m_grid->cells();
    for (int r = row; r < rows; ++r) {
        if (r == row + kNearRows && !cells->hold(r, rows - r))
            return; // the failure is shown
        else if (r == row && !cells->load(r, kNearRows))
            return;
        for (int c : {1, 2, 3}) {
            if (m_grid->text(r, c).contains(word, Qt::CaseInsensitive)) {
                // The rows held for the scan are dropped before the grid moves to the match.
                cells->dropHeld();
                // The column stays where it was; with no current cell it is column 0.
                m_grid->setCurrentCell(r, m_grid->currentColumn() < 0 ? 0 : m_grid->currentColumn());
                m_grid->setFocus();
                return;
            }
        }
    }
    cells->dropHeld();
    messages().information(notFound);
}

void TFormHargaBarang::cari() { findFrom(0, QStringLiteral("Data tidak ditemukan!!!")); }

// With no current row, currentRow() is -1, so the search starts from row 0.
void TFormHargaBarang::berikutnya() { findFrom(m_grid->currentRow() + 1, QStringLiteral("Data sudah tidak ditemukan lagi!!!")); }

void TFormHargaBarang::print()
{
    // Cancel does not stop the print; it only leaves the purchase prices out.
    const bool withPurchasePrices = messages().askOkCancel(QStringLiteral("Harga Beli ikut dicetak?"));
    // The report reads the list with the same filter, category and order, not the grid's rows.
    showReport(PriceListReport::prepare(m_filter->text(), category(), order(), withPurchasePrices));
}

void TFormHargaBarang::excel()
{
    m_grid->finishEditing();
    QString file = messages().saveFile(QStringLiteral("Simpan"), QString(), QStringLiteral("Excel File (*.xls)"));
    if (file.isEmpty())
        return;
    file += QStringLiteral(".xls");
    // Every row is held so each cell text comes from a read row; the header row is written first.
    if (!m_grid->cells()->hold(0, m_grid->cells()->keyCount()))
        return; // the failure is shown
    QList<QStringList> rows{kHeaders};
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < kHeaders.size(); ++c)
            row << m_grid->text(r, c);
        rows << row;
    }
    m_grid->cells()->dropHeld();
    const Spreadsheet::ExportResult result = Spreadsheet::SimpanGridXls(Spreadsheet::TextGrid::fromRows(rows), file);
    if (!result)
        messages().error(result.error);
}

void TFormHargaBarang::setSemuaHarga()
{
    m_grid->finishEditing();
    if (m_changed) {
        switch (messages().askYesNoCancel(
            QStringLiteral("Apakah perubahan harga Sebelumnya disimpan?\rJika tidak, perubahan harga akan hilang!"))) {
        case Messages::Answer::Yes:
            if (!simpan())
                return;
            break;
        case Messages::Answer::No:
            // Reading again drops the edits before the prices are changed.
            readList(); // the edits go, as the question says
            break;
        case Messages::Answer::Cancel:
            return;
        }
    }
    const auto percents = sharedWindow<TFormSetSemuaHarga>().ask();
    if (!percents)
        return;
    // Both percentages must be numbers; the first one that is not is named in the message.
    const std::optional<Decimal> beli = NumberText::parse(percents->first.trimmed());
    const std::optional<Decimal> jual = NumberText::parse(percents->second.trimmed());
    if (!beli || !jual) {
        messages().error(QStringLiteral("Persentase '%1' bukan angka, harga tidak diubah!")
                             .arg(!beli ? percents->first : percents->second));
        return;
    }
    // Each percentage becomes a factor: 10 gives 10 / 100 + 1 = 1.1. It is applied to every key of
    // the list, shown or not.
    const Decimal hundred(100);
    const PriceTable::Result result =
        PriceTable::setAll(Session::db(), m_grid->cells()->keys(), *beli / hundred + Decimal(1), *jual / hundred + Decimal(1));
    if (!result.ok) {
        messages().warning(kFailed + result.error);
        return;
    }
    // Read again so the grid shows the prices that setAll wrote.
    readList(); // the new prices, never the old grid's
}
