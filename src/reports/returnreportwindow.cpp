/*
 * Implements a dialog that lists a period's returns for one trade side. The constructor lays out a
 * period row, a grid whose columns follow the side, and the buttons. tampilkan then loads
 * ReturnReports::list into that grid. Each show that does not come from the window system clears
 * the grid and resets the period, so a reopened dialog starts empty.
 */
#include "returnreportwindow.h"

#include "buttons.h"
#include "datagrid.h"
#include "reportperiod.h"
#include "returnreports.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

ReturnReportWindow::ReturnReportWindow(TradeSide side, const QString &objectName, const QString &caption,
                                       QWidget *parent)
    : QDialog(parent), m_side(side), m_period(new ReportPeriodFields(this)), m_list(new DataGrid(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(960, 600);
    const bool sales = side == TradeSide::Sales;

    // The first argument of each GridColumn must match a column alias of ReturnReports::list. For
    // the shared columns only the captions differ between the sides.
    QList<GridColumn> columns{GridColumn::text(QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 70),
                              GridColumn::text(QStringLiteral("NamaPartner"),
                                               sales ? QStringLiteral("Nama Pelanggan") : QStringLiteral("Nama Supplier"), 180),
                              GridColumn::text(QStringLiteral("NamaBarang"), QStringLiteral("Nama Barang"), 240),
                              GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan"), 70),
                              GridColumn::number(QStringLiteral("Qty"), QStringLiteral("Qty"), 70)};
    // NamaPembawa exists only in the sales query and NoBuktiSupplier only in the purchases one.
    // These branches must stay in step with the SQL.
    if (sales)
        columns << GridColumn::text(QStringLiteral("NamaPembawa"), QStringLiteral("Nama Pembawa"), 100);
    columns << GridColumn::text(QStringLiteral("IDNota"), QStringLiteral("No. Sistem"), 100);
    if (sales) {
        columns << GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Nota Jual"), 120);
    } else {
        columns << GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 120)
                << GridColumn::text(QStringLiteral("NoBuktiSupplier"), QStringLiteral("No. Bukti Supplier"), 120);
    }
    m_list->setObjectName(QStringLiteral("Daftar"));
    m_list->setColumns(columns);

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan [Enter]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(show, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The key handler calls the same tampilkan as the button, so both paths move focus to the list
    // on success.
    installReportKeys(this, {.show = [this] { tampilkan(); }});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({new QLabel(QStringLiteral("Periode"), this), m_period, show}, {}));
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow({}, {close}));
}

void ReturnReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized dialog is
    // restored. Skipping them keeps the list the user already loaded.
    if (event->spontaneous())
        return;
    m_list->close();
    m_period->reset();
}

bool ReturnReportWindow::tampilkan()
{
    // openReportQuery deals with the failure itself. Returning early only skips moving the focus.
    if (!openReportQuery(m_list, ReturnReports::list(m_side, m_period->period())))
        return false;
    m_list->setFocus();
    return true;
}
