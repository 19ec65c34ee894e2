/*
 * Builds the bought and sold report per item and unit in three steps. sql() assembles one query
 * from two grouped per-side subqueries, layout() describes an A4 list with a totals band, and
 * prepare() binds the period and its printed text. The dataset name "Data" ties the query in
 * prepare to the data block in layout, and the placeholders :t1 and :sesudah must match the
 * binding keys.
 */
#include "itemtotalreport.h"

#include "listframe.h"
#include "sqlhint.h"
#include "templatereport.h"

namespace ItemTotalReport {

namespace {

const QString kTitle = QStringLiteral("Laporan Global Pembelian Penjualan Stok Per Barang");
const QString kQuantity = QStringLiteral("#,0;-#,0");

// The quantities of one side per item and unit in the period, a flagged
// (returned) line counting against it.
QString sideSql(const QString &lines, const QString &header, const QString &key)
{
    // Header and lines join on the same key column name. Example: lines of qty 5 unflagged and qty
    // 2 with flagbonus other than '0' give q = 3 for that item and unit.
    return QStringLiteral("(select d.idtypebarang, d.idsatuan, sum(if(d.flagbonus='0',d.qty,-d.qty)) q "
                          "from %1 d, %2 h where h.%3 = d.%3 and h.tanggal>=:t1 and h.tanggal<:sesudah "
                          "group by d.idtypebarang, d.idsatuan)")
        .arg(lines, header, key);
}

} // namespace

QString sql()
{
    // One grouped pass per side joined to the units, instead of two
    // correlated sums per unit; both days whole through the half-open range.
    return SqlHint::groupDerivedOnce(QStringLiteral(
               "select mt.idtypebarang, mt.typebarang, '' idcustomer, mt.kodebarang, "
               "ifnull(j.q,0) jjual, ifnull(b.q,0) jbeli, ifnull(b.q,0)-ifnull(j.q,0) sisa, "
               "k.kategori ktn, mt.idkategori, s.satuan namasatuan "
               "from mastertypebarang mt join dsatuan dt on mt.idtypebarang = dt.idtypebarang "
               "left join masterkategori k on k.idkategori = mt.idkategori "
               "left join mastersatuan s on s.idsatuan = dt.idsatuan "
               "left join %1 j on j.idtypebarang = dt.idtypebarang and j.idsatuan = dt.idsatuan "
               "left join %2 b on b.idtypebarang = dt.idtypebarang and b.idsatuan = dt.idsatuan "
               "order by mt.kodebarang, mt.idtypebarang, namasatuan")
        .arg(sideSql(QStringLiteral("dpenjualan"), QStringLiteral("hpenjualan"), QStringLiteral("idpenjualan")),
             sideSql(QStringLiteral("dpembelian"), QStringLiteral("hpembelian"), QStringLiteral("idpembelian"))));
}

ReportTemplate layout()
{
    ReportTemplate t;
    // The period caption prints the $periode variable that prepare() sets.
    ListFrame::setUp(t, kTitle, ListFrame::PageNumber::PageOfPages,
                     {{9, QStringLiteral("Periode"), QStringLiteral("$periode")}})
        .minHeight = 15;

    // A4 portrait within 10 mm margins leaves 190 mm.
    const std::vector<TableColumn> columns = {
        {0, 22, QStringLiteral("Kode"), QStringLiteral("[kodebarang]"), {}, false, false},
        {23, 60, QStringLiteral("Nama Barang"), QStringLiteral("[typebarang]"), {}, false, true},
        {84, 28, QStringLiteral("Kategori"), QStringLiteral("[ktn]"), {}, false, false},
        {113, 15, QStringLiteral("Satuan"), QStringLiteral("[namasatuan]"), {}, false, false},
        {129, 20, QStringLiteral("Pembelian"), QStringLiteral("[jbeli]"), kQuantity, true, false},
        {150, 20, QStringLiteral("Penjualan"), QStringLiteral("[jjual]"), kQuantity, true, false},
        {171, 19, QStringLiteral("Selisih"), QStringLiteral("[sisa]"), kQuantity, true, false},
    };
    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    // Header and detail bands are created together so addTableColumns can place each column's
    // caption and field at the same x and width.
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detail, columns);
    t.datasets.push_back(data);

    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 1, -1));
    // The caption spans x 84 to 128, ending just before the Pembelian column at 129.
    ReportItem &caption = summary.addText(84, 44, quotedText(QStringLiteral("Total:")));
    caption.y = 2;
    caption.bold = true;
    // Starting at index 4 sums only the three quantity columns, each under its own column with the
    // same number format.
    for (std::size_t i = 4; i < columns.size(); ++i) {
        const TableColumn &c = columns.at(i);
        ReportItem &sum = summary.addText(c.x, c.width, QStringLiteral("Sum(%1)").arg(c.expression));
        sum.y = 2;
        sum.bold = true;
        sum.alignment = Qt::AlignRight;
        sum.format = *ValueFormat::parse(kQuantity);
    }
    summary.minHeight = 7;
    return t;
}

ReportResult<Report> prepare(const QDate &from, const QDate &to)
{
    // A period ending on day D binds sesudah to the midnight that starts D+1, so lines timed late
    // on D are still counted.
    const QString date = QStringLiteral("dd/MM/yyyy");
    return prepareReport(layout(),
                         {.queries = {{QStringLiteral("Data"), sql(),
                                       {{QStringLiteral("t1"), from.startOfDay()},
                                        {QStringLiteral("sesudah"), to.addDays(1).startOfDay()}}}},
                          .variables = {{QStringLiteral("periode"),
                                         from.toString(date) + QStringLiteral("  -  ") + to.toString(date)}}});
}

} // namespace ItemTotalReport
