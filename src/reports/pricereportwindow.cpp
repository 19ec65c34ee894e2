#include "pricereportwindow.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "messages.h"
#include "pricedetaildialog.h"
#include "pricereports.h"
#include "reportperiod.h"
#include "reportpreview.h"
#include "windowkeys.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

PriceReportWindow::PriceReportWindow(TradeSide side, const QString &objectName, const QString &caption,
                                     PriceDetailDialog *detail, QWidget *parent)
    : QDialog(parent), m_side(side), m_period(new ReportPeriodFields(this)),
      m_search(entryEdit(this, QStringLiteral("EditPencarian"), 120)), m_list(new DataGrid(this)), m_detail(detail)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(900, 640);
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
    // Enter in the search field searches; anywhere else it shows the list.
    installReportKeys(this, {.show = [this] { tampilkan(); }, .print = [this] { cetak(); },
                             .enter = [this] {
                                 if (m_search->hasFocus())
                                     search();
                                 else
                                     tampilkan();
                             }});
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
    if (event->spontaneous())
        return;
    m_period->reset();
    tampilkan();
    m_period->fromEdit()->setFocus();
}

bool PriceReportWindow::tampilkan()
{
    m_shown = m_period->period();
    return openReportQuery(m_list, PriceReports::list(m_side, m_shown));
}

int PriceReportWindow::findFrom(int from)
{
    const QString text = m_search->text().trimmed();
    const int rows = m_list->rowCountAll();
    QSqlQueryModel *model = m_list->sourceModel();
    const int column = model->record().indexOf(QStringLiteral("TypeBarang"));
    if (column < 0)
        return -1;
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
    showReport(prepareTemplateReport(PriceReports::templateName(m_side),
                                     {.queries = {PriceReports::list(m_side, m_shown)},
                                      .emptyMessage = TransactionReports::emptyMessage()}));
    m_list->setCurrentRow(row);
}
