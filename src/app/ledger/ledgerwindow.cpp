/*
 * Builds the window every ledger book shares around a LedgerSheet and its LedgerSheetView: month
 * and year fields on top, the grid, one total label per total column, and the search, record,
 * save, export and close buttons. Nearly every operation first calls commitEdit on the view, so
 * the text being typed is in the sheet before anything reads or replaces it. Reading and storing a
 * month go through the derived book's readMonth and storeMonth. The Loading choice decides whether
 * showing the window and changing the period load the month, or only the "Tampilkan" button does.
 * The m_settingPeriod and m_showing flags keep a period set by code from loading twice.
 */
#include "ledgerwindow.h"

#include "buttons.h"
#include "ledgersheetview.h"
#include "messages.h"
#include "monthnames.h"
#include "monthyearfields.h"
#include "tdm.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Ledger {

LedgerWindow::LedgerWindow(const Book &book, Loading loading, QWidget *parent)
    : QDialog(parent), m_book(book), m_loading(loading), m_sheet(book)
{
    setObjectName(QStringLiteral("TForm") + book.id);
    setWindowTitle(book.caption);

    m_month = monthField(this, QStringLiteral("Bulan"));
    m_year = yearField(this, QStringLiteral("Tahun"));
    // The sheet is put on the fields' starting period before the view is built over it.
    m_sheet.setMonth(year(), month());

    m_topBar = new QHBoxLayout;
    m_topBar->addStretch(1);
    m_topBar->addWidget(new QLabel(QStringLiteral("Bulan"), this));
    m_topBar->addWidget(m_month);
    m_topBar->addWidget(new QLabel(QStringLiteral("Tahun"), this));
    m_topBar->addWidget(m_year);
    // Only books loaded by hand get the "Tampilkan" button; the others load when shown and on a
    // period change.
    if (loading == Loading::OnTampilkanOnly) {
        QPushButton *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan"));
        connect(show, &QPushButton::clicked, this, [this] { loadMonth(); });
        m_topBar->addWidget(show);
    }

    m_view = new LedgerSheetView(m_sheet, this);

    auto *totals = new QHBoxLayout;
    totals->addStretch(1);
    // Labels are appended in the order of book.totalColumns, so m_totals[i] is the label that
    // refreshTotals fills with totalText(i).
    for (int column : book.totalColumns) {
        const QString title = book.columns.at(column).title;
        totals->addWidget(new QLabel(QStringLiteral("Total ") + title, this));
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Total") + title);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(book.columns.at(column).width);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        totals->addWidget(label);
        m_totals.append(label);
    }

    m_searchText = new QLineEdit(this);
    m_searchText->setObjectName(QStringLiteral("Pencarian"));
    QPushButton *find = makeButton(this, QStringLiteral("TombolCari"), QStringLiteral("Cari"));
    QPushButton *next = makeButton(this, QStringLiteral("TombolBerikutnya"), QStringLiteral("Berikutnya [F3]"));
    QPushButton *insert = makeButton(this, QStringLiteral("TombolInsert"), QStringLiteral("Insert Record  [Ctrl+Ins]"));
    QPushButton *remove = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus Record  [Ctrl+Del]"));
    QPushButton *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan [Ctrl + Enter]"));
    QPushButton *excel = makeButton(this, QStringLiteral("TombolExcel"), QStringLiteral("Excel"));
    QPushButton *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_topBar);
    layout->addWidget(m_view, 1);
    layout->addLayout(totals);
    layout->addLayout(buttonRow({new QLabel(QStringLiteral("Pencarian"), this), m_searchText, find, next},
                                {insert, remove, save, excel, close}));
    resize(900, 600);

    // Month and year both go through periodChanged; setPeriod changes both and suppresses the
    // first call.
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] { periodChanged(); });
    connect(m_year, &QSpinBox::valueChanged, this, [this] { periodChanged(); });
    connect(m_view, &LedgerSheetView::totalsChanged, this, [this] { refreshTotals(); });
    connect(m_view, &LedgerSheetView::saveRequested, this, [this] { saveMonth(); });
    connect(m_view, &LedgerSheetView::insertRequested, this, [this] { insertRecord(); });
    connect(m_view, &LedgerSheetView::deleteRequested, this, [this] { deleteRecord(); });
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(find, &QPushButton::clicked, this, [this] { search(); });
    connect(next, &QPushButton::clicked, this, [this] { searchNext(); });
    connect(insert, &QPushButton::clicked, this, [this] { insertRecord(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteRecord(); });
    connect(save, &QPushButton::clicked, this, [this] { saveMonth(); });
    connect(excel, &QPushButton::clicked, this, [this] { exportToExcel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // Window-wide keys; in the grid's editor the view takes them itself
    // (after committing the cell being typed).
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { saveMonth(); });
    // Return and the keypad's Enter are distinct keys, so both are bound.
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { saveMonth(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { insertRecord(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { deleteRecord(); });
    // F3 is first offered to the book (a code field's pick list); only when the book declines does
    // it search on.
    bindKey(this, QKeySequence(Qt::Key_F3), [this] {
        if (!f3Taken())
            searchNext();
    });
    // Fills the labels for the empty starting sheet.
    refreshTotals();
}

int LedgerWindow::year() const { return m_year->value(); }
// The combo box index starts at 0, so index 0 is month 1.
int LedgerWindow::month() const { return m_month->currentIndex() + 1; }

void LedgerWindow::setPeriod(int year, int month)
{
    // Without the flag, setting the year would load the month under the new year and old month,
    // and the month change would load again.
    m_settingPeriod = true;
    m_year->setValue(year);
    m_month->setCurrentIndex(month - 1);
    m_settingPeriod = false;
    periodChanged();
}

void LedgerWindow::periodChanged()
{
    if (m_settingPeriod)
        return;
    m_view->commitEdit();
    m_sheet.setMonth(year(), month());
    // A load here needs a visible window, so fields set before the first show don't read; during
    // aboutToShow it is skipped because showEvent loads right after.
    if (m_loading == Loading::OnShowAndMonthChange && isVisible() && !m_showing)
        loadMonth();
}

void LedgerWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown again by the window system (restored from the task bar): the
    // month and what was typed stay; only opening loads.
    if (event->spontaneous())
        return;
    // A period that aboutToShow sets is then loaded once, by the call below, and only for books
    // that load on show.
    m_showing = true; // a period set here is loaded once, below
    aboutToShow();
    m_showing = false;
    if (m_loading == Loading::OnShowAndMonthChange)
        loadMonth();
    refreshTotals();
    m_view->setFocus();
}

void LedgerWindow::refreshTotals()
{
    for (int i = 0; i < m_totals.size(); ++i)
        m_totals.at(i)->setText(m_sheet.totalText(i));
}

QString LedgerWindow::savedMessage() const { return QStringLiteral("Tersimpan"); }

bool LedgerWindow::reloadsAfterSave() const { return m_loading == Loading::OnShowAndMonthChange; }

QStringList LedgerWindow::exportTitles() const
{
    // The second title line joins the month's name and the year with a space.
    return {m_book.exportTitle, MonthNames::name(month()) + QLatin1Char(' ') + QString::number(year())};
}

bool LedgerWindow::saveMonth()
{
    m_view->commitEdit();
    // Reset first, so exportToExcel sees the outcome of this save only.
    m_saved = false;
    // The sheet is put on the fields' period again before its rows are taken.
    m_sheet.setMonth(year(), month());
    const StoreRows rows = m_sheet.rowsToStore();
    // A row that fails the sheet's checks stores nothing; the cursor goes to the offending cell
    // and the reason is shown.
    if (!rows.ok()) {
        m_view->setCurrentCell(rows.problem->cell);
        messages().error(rows.problem->message);
        return false;
    }
    const SaveOutcome outcome = storeMonth(rows.rows);
    // The store's cell and message are both optional; either can be missing on a failure.
    if (!outcome.saved) {
        if (outcome.cell)
            m_view->setCurrentCell(*outcome.cell);
        if (!outcome.message.isEmpty())
            messages().error(outcome.message);
        m_view->setFocus();
        return false;
    }
    m_saved = true;
    if (const QString text = savedMessage(); !text.isEmpty())
        messages().information(text);
    // For books that load on a month change, the month is read back so the grid shows the stored
    // rows in the book's order.
    if (reloadsAfterSave())
        loadMonth();
    return true;
}

bool LedgerWindow::loadMonth()
{
    // The editor is committed onto the old rows; the load that follows replaces them all.
    m_view->commitEdit();
    m_sheet.setMonth(year(), month());
    QString error;
    const std::optional<QList<StoredRow>> rows = readMonth(&error);
    if (!rows) {
        messages().error(error);
        return false;
    }
    // load returns the rows it took; with 120 rows read and 100 shown, the warning names both
    // numbers.
    const int shown = m_sheet.load(*rows);
    m_view->sheetLoaded();
    refreshTotals();
    if (shown < rows->size())
        messages().warning(QStringLiteral("Bulan ini menyimpan %1 baris; hanya %2 baris pertama yang ditampilkan.")
                               .arg(rows->size())
                               .arg(shown));
    return true;
}

void LedgerWindow::insertRecord()
{
    // Insert doesn't ask; the view inserts at the cursor row.
    m_view->insertRowAtCursor();
    refreshTotals();
    m_view->setFocus();
}

void LedgerWindow::deleteRecord()
{
    m_view->commitEdit();
    // On "No" the sheet is left as it was.
    if (!messages().askYesNo(QStringLiteral("Apakah yakin record akan dihapus?")))
        return;
    m_view->deleteRowAtCursor();
    refreshTotals();
    m_view->setFocus();
}

void LedgerWindow::search()
{
    m_view->commitEdit();
    // "Cari" always starts at row 1; searchNext starts at the row after the cursor, so repeated F3
    // walks down the sheet.
    const std::optional<CellPos> hit = m_sheet.find(m_searchText->text(), 1);
    if (!hit) {
        messages().information(QStringLiteral("Data tidak ditemukan!!!"));
        return;
    }
    m_view->setCurrentCell(*hit);
    m_view->setFocus();
}

void LedgerWindow::searchNext()
{
    m_view->commitEdit();
    const std::optional<CellPos> hit = m_sheet.find(m_searchText->text(), m_view->currentCell().row + 1);
    if (!hit) {
        messages().information(QStringLiteral("Data sudah tidak ditemukan lagi!!!"));
        return;
    }
    m_view->setCurrentCell(*hit);
    m_view->setFocus();
}

void LedgerWindow::exportToExcel()
{
    m_view->commitEdit();
    if (!messages().askYesCancel(QStringLiteral("Sebelum di convert ke excel, data harus disimpan dahulu!!!\n"
                                               "Apakah data akan disimpan dahulu?")))
        return;
    // An export runs only after a successful save; a failed save has already shown its reason.
    if (!saveMonth() || !m_saved)
        return;
    QString file = messages().saveFile(QStringLiteral("Simpan"), QString(),
                                       QStringLiteral("Excel File (*.xls);;Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    // A name typed without a suffix gets ".xls", the first filter's type.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".xls");
    // prepareExport may write into the sheet (a totals row), so the model is told rows from 1
    // changed before toTextGrid reads the sheet.
    prepareExport();
    m_view->sheetModel()->rowsChangedFrom(1);
    const Spreadsheet::ExportResult result =
        m_book.exportSheet(m_sheet.toTextGrid(), file, exportTitles(), exportFonts());
    if (result.saved)
        messages().information(QStringLiteral("Data telah disimpan!!!"));
    else
        messages().error(result.error);
}

Spreadsheet::SheetFonts LedgerWindow::exportFonts() const
{
    return sessionExportFonts();
}

Spreadsheet::SheetFonts sessionExportFonts()
{
    // With no session object the fonts are fixed: Verdana 8, bold for titles, normal for the body.
    if (DM)
        return {DM->FontJudul, DM->FontIsi};
    return {QFont(QStringLiteral("Verdana"), 8, QFont::Bold), QFont(QStringLiteral("Verdana"), 8, QFont::Normal)};
}

} // namespace Ledger
