#include "stockcardreport.h"

#include "templatereport.h"

namespace StockCardReport {

namespace {

const QString kTitle = QStringLiteral("Laporan Kartu Stok");

struct Column {
    qreal x;
    qreal width;
    const char *caption;
    const char *field;
    const char *format; // empty: as is
    bool right;
};

// A4 portrait within 10 mm margins leaves 190 mm.
const Column kColumns[] = {
    {0, 28, "Tanggal", "Tanggal", "dd/MM/yyyy HH:mm", false},
    {29, 20, "Jenis Mutasi", "Jenis", "", false},
    {50, 68, "Keterangan", "Keterangan", "", false},
    {119, 23, "Masuk", "Masuk", "number", true},
    {143, 23, "Keluar", "Keluar", "number", true},
    {167, 23, "Sisa", "SisaStok", "number", true},
};

QString quoted(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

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
    ReportItem &heading = title.addText(0, -1, quoted(kTitle));
    heading.alignment = Qt::AlignHCenter;
    heading.bold = true;
    heading.fontSize = 14;
    const struct { qreal y; const char *label; const char *variable; } facts[] = {
        {9, "Nama Barang", "$barang"}, {13.5, "Satuan", "$satuan"}, {18, "Periode", "$periode"}};
    for (const auto &f : facts) {
        title.addText(0, 25, quoted(QString::fromLatin1(f.label))).y = f.y;
        title.addText(25, -1, QStringLiteral("\": \" + ") + QString::fromLatin1(f.variable)).y = f.y;
    }
    title.minHeight = 24;

    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    header.addItem(ReportItem::rule(0, 0, -1));
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    for (const Column &c : kColumns) {
        ReportItem &head = header.addText(c.x, c.width, quoted(QString::fromLatin1(c.caption)));
        head.y = 1;
        head.bold = true;
        ReportItem &value = detail.addText(c.x, c.width, QStringLiteral("[%1]").arg(QLatin1String(c.field)));
        if (*c.format)
            value.format = *ValueFormat::parse(QString::fromLatin1(c.format));
        if (c.right) {
            head.alignment = Qt::AlignRight;
            value.alignment = Qt::AlignRight;
        }
        value.wrap = QLatin1String(c.field) == QLatin1String("Keterangan");
    }
    header.addItem(ReportItem::rule(0, 6, -1));
    header.minHeight = 7;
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
