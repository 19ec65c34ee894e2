/*
 * Builds the three reports the main window runs. Each prepare function binds its query, as dataset
 * "Data", to a layout and returns a ReportResult, which the matching plain function hands to
 * showReport. The item and stock reports load .frf templates and name a message for an empty
 * result. The stock value report takes its layout from stockValueLayout and its rows from
 * stockValueQuery. The queries join items, categories, units and the per-unit table in their WHERE
 * clauses.
 */
#include "mainreports.h"

#include "reportpreview.h"
#include "templatereport.h"

namespace MainReports {

// Gives one row per unit of an item, since DSatuan holds a row per item and unit; the inner joins
// drop any item lacking a category or unit row. Pajak is "Tidak" when KenaPajak is 0 and "Ya"
// otherwise.
ReportQuery itemQuery()
{
    return {QStringLiteral("Data"),
            QStringLiteral("Select b.*, k.Kategori, s.Satuan, d.Ket, d.Berat, IF(KenaPajak=0,'Tidak','Ya') as Pajak "
                           "from MasterTypeBarang b, MasterKategori k, MasterSatuan s, DSatuan d "
                           "Where b.IDKategori = k.IDKategori and s.IDSatuan=d.IDSatuan and d.IDTypeBarang=b.IDTypeBarang "
                           "Order by k.Kategori, b.TypeBarang, s.Satuan Asc")};
}

ReportResult<Report> prepareItemReport()
{
    return prepareTemplateReport(QStringLiteral("MasterBarang.frf"),
                                 {.queries = {itemQuery()},
                                  .emptyMessage = QStringLiteral("Tidak ada data barang yang dapat ditampilkan!!!")});
}

// Works like itemQuery, but keeps only units with nonzero stock, adds price, stock and minimum
// stock, and sorts by item code.
ReportQuery stockQuery()
{
    return {QStringLiteral("Data"),
            QStringLiteral("Select b.*, k.Kategori, s.Satuan, d.Ket, d.Berat, d.Harga, d.Stok, "
                           "IF(KenaPajak=0,'Tidak','Ya') as Pajak , d.stokminimal "
                           "from MasterTypeBarang b, MasterKategori k, MasterSatuan s, DSatuan d "
                           "Where d.Stok<>0 and b.IDKategori = k.IDKategori and s.IDSatuan=d.IDSatuan "
                           "and d.IDTypeBarang=b.IDTypeBarang Order by b.kodebarang, b.TypeBarang, s.Satuan Asc")};
}

ReportResult<Report> prepareStockReport()
{
    return prepareTemplateReport(QStringLiteral("Stok.frf"),
                                 {.queries = {stockQuery()},
                                  .emptyMessage = QStringLiteral("Tidak ada data stok barang yang dapat ditampilkan!!!")});
}

ReportTemplate stockValueLayout()
{
    // Two decimals with digit grouping; after the semicolon comes the pattern for negative values.
    const QString amount = QStringLiteral("#,0.00;-#,0.00");
    ReportTemplate t;
    t.fileName = QStringLiteral("Laporan Stok Barang Dalam Rupiah");
    t.title = QStringLiteral("Laporan Stok Barang Dalam Rupiah");
    t.page = *PageSetup::named(QStringLiteral("A4"), QPageLayout::Portrait);
    // 6.35 mm on each side leaves 197.3 mm of A4's 210 mm width, and the columns below end at 160
    // + 37 = 197.
    t.page.marginsMm = QMarginsF(6.35, 6.35, 6.35, 6.35);

    ReportBand title(BandKind::Title);
    ReportItem &heading = title.addText(0, -1, QStringLiteral("\"Laporan Stok Barang Dalam Rupiah\""));
    heading.alignment = Qt::AlignHCenter;
    heading.bold = true;
    heading.fontSize = 14;
    title.minHeight = 10;
    t.titleBand = title;

    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportGroup byCategory;
    // Grouped by category id; the query's sort by category name keeps each category's rows
    // together.
    byCategory.key = Expression::field(QStringLiteral("IDKATEGORI"));
    byCategory.keepTogether = true;
    ReportBand header(BandKind::GroupHeader);
    // Quoted text prints as written, while bracketed names print the row's field.
    for (const auto &[x, w, text] : {std::tuple{0.0, 20.0, "\"Kategori\""}, std::tuple{20.0, 120.0, "[Kategori]"}}) {
        ReportItem &item = header.addText(x, w, QString::fromLatin1(text));
        item.y = 2;
        item.bold = true;
    }
    // Captions on the header's second line sit above the detail columns: code 0–30, name 30–105,
    // stock 105–125, buying price 125–160 and subtotal 160–197; the numeric ones align right.
    const struct { qreal x, w; const char *caption; bool right; } heads[] = {
        {0, 30, "Kode Barang", false}, {30, 75, "Nama Barang", false}, {105, 20, "Stok", true},
        {125, 35, "Harga Beli", true}, {160, 37, "SubTotal", true}};
    for (const auto &h : heads) {
        ReportItem &item = header.addText(h.x, h.w, QStringLiteral("\"%1\"").arg(QLatin1String(h.caption)));
        item.y = 8;
        item.bold = true;
        if (h.right)
            item.alignment = Qt::AlignRight;
    }
    header.addItem(ReportItem::rule(0, 13, -1));
    header.minHeight = 14;
    byCategory.header = header;
    data.groups.push_back(byCategory);

    ReportBand detail(BandKind::Detail);
    detail.addText(0, 30, QStringLiteral("[kodebarang]"));
    detail.addText(30, 75, QStringLiteral("[typebarang]"));
    ReportItem &stock = detail.addText(105, 20, QStringLiteral("[stok]"));
    stock.alignment = Qt::AlignRight;
    stock.format = *ValueFormat::parse(QStringLiteral("number")); // quantities as number text
    for (const auto &[x, w, field] : {std::tuple{125.0, 35.0, "[hargabeli]"}, std::tuple{160.0, 37.0, "[subtotal1]"}}) {
        ReportItem &item = detail.addText(x, w, QString::fromLatin1(field));
        item.alignment = Qt::AlignRight;
        item.format = *ValueFormat::parse(amount);
    }
    data.detail = detail;
    t.datasets.push_back(data);

    ReportBand summary(BandKind::Summary);
    // GrandTotal ends at 160, right beside the total in the SubTotal column.
    summary.addItem(ReportItem::rule(0, 1, -1));
    ReportItem &label = summary.addText(110, 50, QStringLiteral("\"GrandTotal :\""));
    label.y = 2;
    label.bold = true;
    label.alignment = Qt::AlignRight;
    // Adds subtotal1 over every detail row, each already floored at 0 by the query.
    ReportItem &total = summary.addText(160, 37, QStringLiteral("Sum([subtotal1])"));
    total.y = 2;
    total.bold = true;
    total.alignment = Qt::AlignRight;
    total.format = *ValueFormat::parse(amount);
    summary.minHeight = 8;
    t.summary = summary;
    return t;
}

ReportResult<Report> prepareStockValueReport()
{
    // No empty check: without rows it prints its title and a zero total.
    return prepareReport(stockValueLayout(), {.queries = {stockValueQuery()}});
}

// For example, stock 3 at buying price 1000 adds 3000, while stock -5 at 1000 would give -5000 and
// adds 0. Units with zero stock are left out entirely.
ReportQuery stockValueQuery()
{
    // A unit whose stock or buying price is negative counts 0 in the total.
    return {QStringLiteral("Data"),
            QStringLiteral("Select b.*, k.Kategori, s.Satuan, d.Ket, d.Berat, d.Harga, d.hargabeli, d.Stok , "
                           "if(d.stok * d.hargabeli<0,0,d.stok * d.hargabeli) as subtotal1 "
                           "from MasterTypeBarang b, MasterKategori k, MasterSatuan s, DSatuan d "
                           "Where d.Stok<>0 and b.IDKategori = k.IDKategori and s.IDSatuan=d.IDSatuan and d.IDTypeBarang=b.IDTypeBarang "
                           "Order by k.Kategori, b.TypeBarang, s.Satuan Asc")};
}

void itemReport()
{
    showReport(prepareItemReport());
}

void stockReport()
{
    showReport(prepareStockReport());
}

void stockValueReport()
{
    showReport(prepareStockValueReport());
}

} // namespace MainReports
