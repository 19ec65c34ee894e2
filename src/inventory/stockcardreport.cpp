#include "stockcardreport.h"

#include "templatereport.h"

namespace StockCardReport {

namespace {

const QString kTitle = QStringLiteral("Laporan Kartu Stok");

// A4 portrait within 10 mm margins leaves 190 mm.
const std::vector<TableColumn> kColumns = {
    {0, 28, QStringLiteral("Tanggal"), QStringLiteral("[Tanggal]"), QStringLiteral("dd/MM/yyyy HH:mm"), false, false},
    {29, 20, QStringLiteral("Jenis Mutasi"), QStringLiteral("[Jenis]"), {}, false, false},
    {50, 68, QStringLiteral("Keterangan"), QStringLiteral("[Keterangan]"), {}, false, true},
    {119, 23, QStringLiteral("Masuk"), QStringLiteral("[Masuk]"), QStringLiteral("number"), true, false},
    {143, 23, QStringLiteral("Keluar"), QStringLiteral("[Keluar]"), QStringLiteral("number"), true, false},
    {167, 23, QStringLiteral("Sisa"), QStringLiteral("[SisaStok]"), QStringLiteral("number"), true, false},
};

} // namespace

ReportTemplate layout()
{
    ReportTemplate t;
    t.fileName = kTitle;
    t.title = kTitle;
    t.page = *PageSetup::named(QStringLiteral("A4"), QPageLayout::Portrait);
    t.page.marginsMm = QMarginsF(10, 10, 10, 10);

    ReportBand &pageHeader = t.pageHeader.emplace(BandKind::PageHeader);
    pageHeader.addText(0, 120, QStringLiteral("$nama")).bold = true;
    pageHeader.addText(120, 70, QStringLiteral("\"Hal \" + Page + \" dari \" + Pages")).alignment = Qt::AlignRight;
    pageHeader.minHeight = 6;

    ReportBand &title = t.titleBand.emplace(BandKind::Title);
    ReportItem &heading = title.addText(0, -1, quotedText(kTitle));
    heading.alignment = Qt::AlignHCenter;
    heading.bold = true;
    heading.fontSize = 14;
    const struct { qreal y; const char *label; const char *variable; } facts[] = {
        {9, "Nama Barang", "$barang"}, {13.5, "Satuan", "$satuan"}, {18, "Periode", "$periode"}};
    for (const auto &f : facts) {
        title.addText(0, 25, quotedText(QString::fromLatin1(f.label))).y = f.y;
        title.addText(25, -1, QStringLiteral("\": \" + ") + QString::fromLatin1(f.variable)).y = f.y;
    }
    title.minHeight = 24;

    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detail, kColumns);
    t.datasets.push_back(data);

    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 1, -1));
    summary.minHeight = 2;
    return t;
}

ReportResult<Report> prepare(const StockCardFilter &filter, const QString &item, const QString &unit)
{
    const QString date = QStringLiteral("dd/MM/yyyy");
    return prepareReport(layout(),
                         {.queries = {{QStringLiteral("Data"), StockCardQuery::cardSql(), StockCardQuery::params(filter)}},
                          .variables = {{QStringLiteral("barang"), item},
                                        {QStringLiteral("satuan"), unit},
                                        {QStringLiteral("periode"), filter.from.toString(date) + QStringLiteral(" s/d ")
                                                                        + filter.to.toString(date)}}});
}

} // namespace StockCardReport
