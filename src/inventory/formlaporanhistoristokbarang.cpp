/*
 * Prints the month's stored stock from HistoriStok through the StokHistori.frf template. The
 * HistoryMonth field supplies the month, the year and the month's name. prepare binds the month
 * and year into a single query and passes the name and the year to the template as variables.
 * showHistory hands the result, either a report or a message, to showReport, and the dialog stays
 * open afterwards.
 */
#include "formlaporanhistoristokbarang.h"

#include "buttons.h"
#include "historymonth.h"
#include "reportpreview.h"
#include "templatereport.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormLaporanHistoriStokBarang::TFormLaporanHistoriStokBarang(QWidget *parent)
    : QDialog(parent), m_month(new HistoryMonth(this))
{
    setObjectName(QStringLiteral("TFormLaporanHistoriStokBarang"));
    setWindowTitle(QStringLiteral("Laporan Histori Stok Barang"));

    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan Histori Stok Barang"),
                            ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(show, &QPushButton::clicked, this, &TFormLaporanHistoriStokBarang::showHistory);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Bulan"), m_month);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow({show}, {close}));
}

ReportResult<Report> TFormLaporanHistoriStokBarang::prepare() const
{
    // The name is read once here because it is only used as a template variable, not as a query
    // parameter.
    const QString monthName = m_month->monthName();
    // The query joins each history row to its item, category and unit. Rows with zero stock are
    // left out. Rows are ordered by category, then item name, then unit. A KenaPajak of 0 prints
    // as "Tidak" and any other value as "Ya". The year is bound as a number for the query but
    // passed as decimal text for the template variable. The emptyMessage text covers a month
    // without rows.
    return prepareTemplateReport(
        QStringLiteral("\\Laporan\\StokHistori.frf"),
        {.queries = {{QStringLiteral("Data"),
                      QStringLiteral("Select b.*, k.Kategori, s.Satuan, d.Stok, IF(KenaPajak=0,'Tidak','Ya') as Pajak "
                                     "from MasterTypeBarang b, MasterKategori k, MasterSatuan s, HistoriStok d "
                                     "Where d.Stok<>0 and (d.Bulan=:Bulan and d.Tahun=:Tahun) "
                                     "and b.IDKategori = k.IDKategori and s.IDSatuan=d.IDSatuan "
                                     "and d.IDTypeBarang=b.IDTypeBarang Order by k.Kategori, b.TypeBarang, s.Satuan Asc"),
                      {{QStringLiteral("Bulan"), m_month->month()}, {QStringLiteral("Tahun"), m_month->year()}}}},
         .variables = {{QStringLiteral("bulan"), monthName}, {QStringLiteral("tahun"), QString::number(m_month->year())}},
         .emptyMessage = QStringLiteral("Tidak ada data stok barang yang dapat ditampilkan!!!")});
}

void TFormLaporanHistoriStokBarang::showHistory()
{
    // The result is passed on as it is, so the window stays open for another month.
    showReport(prepare());
}
