/*
 * Implements the per-item summary dialog for one trade side. tampilkan runs two server reads in
 * order, first the grouped list from SummaryReports::query and then the period total from
 * SummaryReports::total. Only after both succeed does it record the period in m_shown. cetak
 * prints from m_shown rather than from the fields, so the printout matches the rows on screen even
 * if the period was edited afterwards. Each show that does not come from the window system clears
 * the list, the total and m_shown.
 */
#include "summaryreportwindow.h"

#include "buttons.h"
#include "datagrid.h"
#include "messages.h"
#include "numbertext.h"
#include "reportperiod.h"
#include "reportpreview.h"
#include "session.h"
#include "summaryreports.h"
#include "windowregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

SummaryReportWindow::SummaryReportWindow(TradeSide side, const QString &objectName, const QString &caption,
                                         QWidget *parent)
    : QDialog(parent), m_side(side),
      m_detailWindowId(side == TradeSide::Sales ? QStringLiteral("LaporanDetailPenjualan")
                                                : QStringLiteral("LaporanDetailPembelian")),
      m_period(new ReportPeriodFields(this)), m_list(new DataGrid(this)), m_total(new QLabel(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(900, 600);
    const bool sales = side == TradeSide::Sales;

    m_list->setObjectName(QStringLiteral("Daftar"));
    // The column keys match the SELECT aliases of SummaryReports::sql. IDTypeBarang and IDSatuan
    // are fetched but not shown.
    m_list->setColumns({GridColumn::text(QStringLiteral("Kategori"), QStringLiteral("Kategori"), 150),
                        GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 320),
                        GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan"), 80),
                        GridColumn::number(QStringLiteral("TerJual"),
                                           sales ? QStringLiteral("Terjual") : QStringLiteral("Jumlah Beli"), 90),
                        GridColumn::money(QStringLiteral("SubTotal"), QStringLiteral("SubTotal"), 130)});
    m_total->setObjectName(QStringLiteral("LabelTotal"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = m_total->font();
    bold.setBold(true);
    m_total->setFont(bold);

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan [F5]"));
    auto *print = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak Pada Printer [F9]"));
    auto *detail = makeButton(this, QStringLiteral("TombolDetail"),
                              sales ? QStringLiteral("Laporan Detail Penjualan [F1]")
                                    : QStringLiteral("Laporan Detail Pembelian [F1]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(show, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(print, &QPushButton::clicked, this, &SummaryReportWindow::cetak);
    connect(detail, &QPushButton::clicked, this, &SummaryReportWindow::openDetail);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    installReportKeys(this, {.show = [this] { tampilkan(); }, .print = [this] { cetak(); },
                             .detailWindowId = m_detailWindowId});

    auto *top = buttonRow({new QLabel(QStringLiteral("Periode"), this), m_period, show}, {});
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(new QLabel(QStringLiteral("Total :"), this));
    totalRow->addWidget(m_total);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(totalRow);
    layout->addLayout(buttonRow({print, detail}, {close}));
}

void SummaryReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_list->close();
    m_total->clear();
    // m_shown is reset together with the list, so cetak cannot print a period whose rows are no
    // longer on screen.
    m_shown.reset();
    m_period->reset();
}

bool SummaryReportWindow::tampilkan()
{
    const ReportPeriod period = m_period->period();
    // Both are cleared before the reads, so a failure in either leaves nothing printable and no
    // stale total.
    m_shown.reset();
    m_total->clear();
    if (!openReportQuery(m_list, SummaryReports::query(m_side, period)))
        return false;
    QString error;
    const auto total = SummaryReports::total(Session::db(), m_side, period, &error);
    // Here the list has loaded but the total failed. The list is closed too, so the window never
    // shows rows without their matching total.
    if (!total) {
        m_list->close();
        messages().error(error);
        return false;
    }
    m_total->setText(NumberText::moneyText(*total));
    // The period is recorded only once both reads have succeeded, and this is the period cetak
    // prints.
    m_shown = period;
    m_list->setFocus();
    return true;
}

void SummaryReportWindow::cetak()
{
    // An unset m_shown means nothing was loaded or the last load failed. An empty grid means the
    // period had no row with TerJual above 0.
    if (!m_shown || m_list->isEmpty()) {
        messages().error(TransactionReports::emptyMessage());
        return;
    }
    // The report runs the query again for *m_shown instead of reusing the grid's rows. The empty
    // message covers the case where that run returns nothing.
    showReport(prepareReport(SummaryReports::layout(m_side),
                             {.queries = {SummaryReports::query(m_side, *m_shown)},
                              .variables = SummaryReports::variables(*m_shown),
                              .emptyMessage = TransactionReports::emptyMessage()}));
}

// Opens the detail report through the registry by its id, so this window does not depend on the
// detail form's type.
void SummaryReportWindow::openDetail()
{
    WindowRegistry::open(m_detailWindowId);
}
