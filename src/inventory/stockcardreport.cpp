/*
 * Builds the printed stock card. layout() sets up a framed list that prints the item, unit and
 * period above a six-column table. The table reads the dataset "Data", and a summary band closes
 * it. prepare() fills that layout: it runs the card statement with the filter's placeholder values
 * and supplies the three variables the frame prints.
 */
#include "stockcardreport.h"

#include "listframe.h"
#include "templatereport.h"

namespace StockCardReport {

namespace {

const QString kTitle = QStringLiteral("Laporan Kartu Stok");

// A4 portrait within 10 mm margins leaves 190 mm. The date carries the
// time where the note has one; the kind is printed by its name, wrapped
// within its column rather than cut.
const std::vector<TableColumn> kColumns = {
    {0, 28, QStringLiteral("Tanggal"), QStringLiteral("[_TanggalCetak]"), {}, false, false},
    {29, 32, QStringLiteral("Jenis Mutasi"), QStringLiteral("[_Jenis]"), {}, false, true},
    {62, 56, QStringLiteral("Keterangan"), QStringLiteral("[Keterangan]"), {}, false, true},
    {119, 23, QStringLiteral("Masuk"), QStringLiteral("[Masuk]"), QStringLiteral("number"), true, false},
    {143, 23, QStringLiteral("Keluar"), QStringLiteral("[Keluar]"), QStringLiteral("number"), true, false},
    {167, 23, QStringLiteral("Sisa"), QStringLiteral("[SisaStok]"), QStringLiteral("number"), true, false},
};

} // namespace

ReportTemplate layout()
{
    ReportTemplate t;
    // The band setUp returns gets minHeight 24; its three label rows show the variables $barang,
    // $satuan and $periode, which prepare() supplies.
    ListFrame::setUp(t, kTitle, ListFrame::PageNumber::PageOfPages,
                     {{9, QStringLiteral("Nama Barang"), QStringLiteral("$barang")},
                      {13.5, QStringLiteral("Satuan"), QStringLiteral("$satuan")},
                      {18, QStringLiteral("Periode"), QStringLiteral("$periode")}})
        .minHeight = 24;

    ReportDataBlock data;
    // The dataset name must equal the query key prepare() registers, "Data".
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    // Each column starts 1 mm after the previous one ends (0+28, 29+32, 62+56, 119+23, 143+23), so
    // the last ends at 167+23 = 190 mm, the printable width.
    addTableColumns(header, detail, kColumns);
    t.datasets.push_back(data);

    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 1, -1));
    summary.minHeight = 2;
    return t;
}

ReportResult<Report> prepare(const StockCardFilter &filter, const QString &item, const QString &unit)
{
    // Both dates use this format and are joined by " s/d " into the period text.
    const QString date = QStringLiteral("dd/MM/yyyy");
    // The query is cardSql(), the same statement the window shows, run at print time with
    // params(filter); the period variable comes from the filter's two dates.
    return prepareReport(layout(),
                         {.queries = {{QStringLiteral("Data"), StockCardQuery::cardSql(), StockCardQuery::params(filter)}},
                          .variables = {{QStringLiteral("barang"), item},
                                        {QStringLiteral("satuan"), unit},
                                        {QStringLiteral("periode"), filter.from.toString(date) + QStringLiteral(" s/d ")
                                                                        + filter.to.toString(date)}}});
}

} // namespace StockCardReport
