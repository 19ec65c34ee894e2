/*
 * Builds the price list report's layout in code and prepares it with PriceTable's list statement,
 * so the printed rows follow that statement's filter and order. layout() sets up the page frame, a
 * block over the "Data" query with one detail line per row, and a summary whose totals depend on
 * whether purchase prices are printed. prepare() binds the filter and the optional category and
 * supplies the print time.
 */
#include "pricelistreport.h"

#include "listframe.h"
#include "templatereport.h"

#include <QDateTime>

namespace PriceListReport {

namespace {

const QString kTitle = QStringLiteral("Harga dan Penyesuaian Stok Barang");
// The two-decimal pattern is shared by the price columns and their totals.
const QString kPrice = QStringLiteral("#,0.00;-#,0.00");

} // namespace

ReportTemplate layout(bool withPurchasePrices)
{
    ReportTemplate t;
    ReportBand &title = ListFrame::setUp(t, kTitle, ListFrame::PageNumber::Page);
    // The print time line shows the "dicetak" variable that prepare() supplies.
    title.addText(0, -1, QStringLiteral("$dicetak")).y = 8;
    title.minHeight = 14;

    // The purchase price is left out of its column when it is not printed.
    const QString prices = withPurchasePrices
                               ? QStringLiteral("Format([HargaBeli], \"%1\") + \" / \" + Format([Harga], \"%1\")").arg(kPrice)
                               : QStringLiteral("Format([Harga], \"%1\")").arg(kPrice);
    // Each column starts one unit after the previous one ends: Kategori spans 10 + 27 = 37, so
    // Nama Barang starts at 38, and 38 + 52 = 90, so the price column starts at 91.
    const std::vector<TableColumn> columns = {
        {0, 9, QStringLiteral("No"), QStringLiteral("Line"), {}, true, false},
        {10, 27, QStringLiteral("Kategori"), QStringLiteral("[Kategori]"), {}, false, false},
        {38, 52, QStringLiteral("Nama Barang"), QStringLiteral("[mybrg]"), {}, false, true},
        {91, 42, QStringLiteral("Hrg Beli / Harga Jual"), prices, {}, true, false},
        {134, 14, QStringLiteral("Stok"), QStringLiteral("[Stok]"), QStringLiteral("number"), true, false},
        {149, 9, QStringLiteral("Disc"), QStringLiteral("[Diskon]"), QStringLiteral("number"), true, false},
        {159, 19, QStringLiteral("Hrg Grosir"), QStringLiteral("[HargaGrosir]"), kPrice, true, false},
        {179, 11, QStringLiteral("Gtg"), QStringLiteral("[gantung]"), QStringLiteral("number"), true, false},
    };
    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detail, columns);
    t.datasets.push_back(data);

    // Each total reuses its column's x and width, so it lines up under that column. Stock value is
    // the sum of subtotal, which listSql() computes as stock times purchase price. It goes on a
    // second line, which is why the band is taller in that case.
    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 1, -1));
    summary.addText(10, 60, quotedText(QStringLiteral("Total Keseluruahan :"))).y = 2;
    summary.addText(134, 14, QStringLiteral("Format(Sum([Stok]), \"number\")")).y = 2;
    summary.items.back().alignment = Qt::AlignRight;
    if (withPurchasePrices) {
        ReportItem &beli = summary.addText(91, 42, QStringLiteral("Format(Sum([HargaBeli]), \"%1\")").arg(kPrice));
        beli.y = 2;
        beli.alignment = Qt::AlignRight;
        ReportItem &nilai = summary.addText(38, 95, QStringLiteral("\"Nilai Stok : \" + Format(Sum([subtotal]), \"%1\")").arg(kPrice));
        nilai.y = 7;
        nilai.alignment = Qt::AlignRight;
        summary.minHeight = 12;
    } else {
        summary.minHeight = 7;
    }
    return t;
}

ReportResult<Report> prepare(const QString &filter, std::optional<int> category, PriceTable::Order order,
                             bool withPurchasePrices)
{
    // The trailing "%" makes the filter a prefix match on name or code. idkategori is bound only
    // when listSql() adds its condition. The print time is taken when prepare() runs.
    QVariantHash params{{QStringLiteral("katakunci"), filter + QLatin1Char('%')}};
    if (category)
        params.insert(QStringLiteral("idkategori"), *category);
    return prepareReport(layout(withPurchasePrices),
                         {.queries = {{QStringLiteral("Data"), PriceTable::listSql(category.has_value(), order), params}},
                          .variables = {{QStringLiteral("dicetak"),
                                         QStringLiteral("Dicetak: ")
                                             + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))}}});
}

} // namespace PriceListReport
