/*
 * Shows the price list, read in growing slices by item name. tampilkan() freezes the period in
 * m_shown and restarts at m_firstNames names. load() asks nameBoundary for the cut-off name, opens
 * the bounded list, and multiplies the name count by four until enough rows are read. readMore()
 * and readWhole() widen the list when the grid reaches its end or before a search. m_reading keeps
 * those calls from starting another read while one runs. The detail dialog and printing use
 * m_shown, not the fields, so they match the list on screen even after the dates are edited.
 */
#include "pricereportwindow.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "messages.h"
#include "pricedetaildialog.h"
#include "pricereports.h"
#include "readon.h"
#include "reportperiod.h"
#include "reportpreview.h"
#include "session.h"
#include "windowkeys.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

PriceReportWindow::PriceReportWindow(TradeSide side, const QString &objectName, const QString &caption,
                                     PriceDetailDialog *detail, QWidget *parent)
    : QDialog(parent), m_side(side), m_period(new ReportPeriodFields(this)),
      m_search(entryEdit(this, QStringLiteral("EditPencarian"), 120)), m_list(new DataGrid(this)), m_detail(detail)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(900, 640);
    // Passing the dialog's own window flags keeps it a separate window while this window becomes
    // its owner and deletes it.
    m_detail->setParent(this, m_detail->windowFlags());

    m_list->setObjectName(QStringLiteral("Daftar"));
    m_list->setColumns({GridColumn::text(QStringLiteral("Kategori"), QStringLiteral("Kategori"), 150),
                        GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 320),
                        GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan"), 80),
                        GridColumn::money(QStringLiteral("TerMurah"), QStringLiteral("Ter-Murah"), 120),
                        GridColumn::money(QStringLiteral("TerMahal"), QStringLiteral("Ter-Mahal"), 120)});

    auto *searchLabel = new QLabel(QStringLiteral("&Pencarian"), this);
    searchLabel->setBuddy(m_search);
    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan [F5]"));
    auto *find = makeButton(this, QStringLiteral("TombolCari"), QStringLiteral("Cari"));
    auto *next = makeButton(this, QStringLiteral("TombolBerikutnya"), QStringLiteral("Berikutnya [F3]"));
    auto *print = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak [F9]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(show, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(find, &QPushButton::clicked, this, &PriceReportWindow::search);
    connect(next, &QPushButton::clicked, this, &PriceReportWindow::searchNext);
    connect(print, &QPushButton::clicked, this, &PriceReportWindow::cetak);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &PriceReportWindow::openDetail);
    // When the grid reaches its end, readMore() widens the slice.
    readOnAtEnd(m_list, [this] { readMore(); });
    // Enter in the search field searches; anywhere else it shows the list.
    installReportKeys(this, {.show = [this] { tampilkan(); }, .print = [this] { cetak(); },
                             .enter = [this] {
                                 if (m_search->hasFocus())
                                     search();
                                 else
                                     tampilkan();
                             }});
    // F3 is bound separately because ReportKeys has no search key.
    bindKey(this, QKeySequence(Qt::Key_F3), [this] { searchNext(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({new QLabel(QStringLiteral("Periode"), this), m_period, show}, {}));
    layout->addLayout(buttonRow({searchLabel, m_search, find, next}, {}));
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow({print}, {close}));
}

void PriceReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, one the window system sends, keeps the list and dates. Only a show from
    // the application resets the period and reads again.
    if (event->spontaneous())
        return;
    m_period->reset();
    tampilkan();
    m_period->fromEdit()->setFocus();
}

bool PriceReportWindow::tampilkan()
{
    m_shown = m_period->period();
    // Each Tampilkan starts again from the first slice, even if the previous list had been read
    // whole.
    m_names = m_firstNames;
    return load(0);
}

bool PriceReportWindow::load(int row)
{
    // Saves and restores the previous guard, so a load nested in readMore() does not clear it
    // early.
    const bool reading = std::exchange(m_reading, true);
    bool opened = false;
    for (;;) {
        QString error;
        // INT_MAX means read whole: no boundary query is made, and the list is opened unbounded.
        const std::optional<QString> bound = m_names == std::numeric_limits<int>::max()
            ? std::nullopt
            : PriceReports::nameBoundary(Session::db(), m_names, &error);
        if (!error.isEmpty()) {
            messages().error(error);
            break;
        }
        opened = openReportQuery(m_list, PriceReports::list(m_side, m_shown, bound));
        m_whole = !bound;
        // Stops on failure, when the list is whole, or when there are at least a screenful of rows
        // and two rows beyond `row`. For example, row 45 with m_screenful 40 needs 47 rows. A row
        // of -1 counts as 0.
        if (!opened || m_whole || m_list->rowCountAll() >= std::max(m_screenful, std::max(row, 0) + 2))
            break;
        // The count grows 200, 800, 3200 and so on; once past INT_MAX/4 it becomes INT_MAX, so the
        // next pass reads whole instead of overflowing.
        m_names = m_names > std::numeric_limits<int>::max() / 4 ? std::numeric_limits<int>::max() : m_names * 4;
    }
    if (opened && row > 0)
        m_list->setCurrentRow(row);
    m_reading = reading;
    return opened;
}

void PriceReportWindow::readMore()
{
    if (m_reading || m_whole || !m_list->isOpen())
        return;
    // Reopening the query moves the grid, so the scroll position is put back. m_reading is set
    // during setValue so the scroll itself cannot start another read.
    const int scrolled = m_list->verticalScrollBar()->value();
    m_names = m_names > std::numeric_limits<int>::max() / 4 ? std::numeric_limits<int>::max() : m_names * 4;
    load(m_list->currentRow());
    m_reading = true;
    m_list->verticalScrollBar()->setValue(scrolled);
    m_reading = false;
}

void PriceReportWindow::readWhole()
{
    if (m_reading || m_whole || !m_list->isOpen())
        return;
    const int scrolled = m_list->verticalScrollBar()->value();
    // INT_MAX makes load() skip the name bound and read every row.
    m_names = std::numeric_limits<int>::max();
    load(m_list->currentRow());
    m_reading = true;
    m_list->verticalScrollBar()->setValue(scrolled);
    m_reading = false;
}

int PriceReportWindow::findFrom(int from)
{
    // The rest of the list is read first, so the search also covers names not yet loaded.
    readWhole();
    const QString text = m_search->text().trimmed();
    const int rows = m_list->rowCountAll();
    QSqlQueryModel *model = m_list->sourceModel();
    const int column = model->record().indexOf(QStringLiteral("TypeBarang"));
    // The column is found by name; before any list has opened it is missing, and the search finds
    // nothing.
    if (column < 0)
        return -1;
    // The match is a case-insensitive substring of TypeBarang. An empty search text matches the
    // first row from `from`.
    for (int row = std::max(from, 0); row < rows; ++row) {
        if (model->data(model->index(row, column)).toString().contains(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

void PriceReportWindow::searchFrom(int from)
{
    const int row = findFrom(from);
    if (row < 0) {
        messages().error(QStringLiteral("Data tidak ditemukan!!!"));
        return;
    }
    m_list->setCurrentRow(row);
}

void PriceReportWindow::search()
{
    searchFrom(0);
}

void PriceReportWindow::searchNext()
{
    // With no current row, currentRow() + 1 is 0, so the search starts at the top.
    searchFrom(m_list->currentRow() + 1);
}

bool PriceReportWindow::prepareDetail()
{
    if (m_list->isEmpty() || m_list->currentRow() < 0)
        return false;
    const QSqlRecord r = m_list->currentRecord();
    PriceDetailDialog::Item item;
    item.idTypeBarang = r.value(QStringLiteral("IDTypeBarang")).toInt();
    item.idSatuan = r.value(QStringLiteral("IDSatuan")).toInt();
    item.kategori = r.value(QStringLiteral("Kategori")).toString();
    item.typeBarang = r.value(QStringLiteral("TypeBarang")).toString();
    item.satuan = r.value(QStringLiteral("Satuan")).toString();
    item.terMurah = Decimal::fromDb(r.value(QStringLiteral("TerMurah")));
    item.terMahal = Decimal::fromDb(r.value(QStringLiteral("TerMahal")));
    // The notes are read for m_shown, the period the list was made with.
    return m_detail->load(item, m_shown);
}

void PriceReportWindow::openDetail()
{
    if (prepareDetail())
        m_detail->exec();
}

void PriceReportWindow::cetak()
{
    const int row = m_list->currentRow();
    // The printed list is queried unbounded, apart from the grid's slice, so it covers every item
    // even when the grid holds only the first names. The current row is put back afterwards.
    showReport(prepareTemplateReport(PriceReports::templateName(m_side),
                                     {.queries = {PriceReports::list(m_side, m_shown)},
                                      .emptyMessage = TransactionReports::emptyMessage()}));
    m_list->setCurrentRow(row);
}
