/*
 * Builds the SQL and print layouts behind the daily, detail, grand and grand-with-consignment
 * transaction reports, for sales or purchases. sideOf maps the side to table and column names
 * taken from salesTables or purchaseTables. Each query builder splices those names into one
 * statement with QString::arg and returns it as the "Data" dataset. The dataset carries the
 * period's parameters, plus Partner when a partner is given. grandFrame draws the shared page
 * header and addGrandTable turns a column list into header, detail and total bands, so each
 * layout's column expressions must name the aliases its matching query selects.
 */
#include "transactionreports.h"

#include "listframe.h"
#include "purchasetables.h"
#include "salestables.h"
#include "unitconversion.h"

namespace TransactionReports {

namespace {

// The side's tables, and what the reports read differently on each side.
struct Side {
    // The trailing comments show the sales values; the purchase values come from purchaseTables.
    QString header;      // HPenjualan
    QString lines;       // DPenjualan
    QString key;         // IDPenjualan
    QString daily;       // LaporanPenjualanHarian
    QString dailyNote;   // NotaJual
    QString partnerKey;  // IDCustomer
    QString partners;    // MasterCustomer
    QString amount;      // the line amount the summaries add up
    QString lineOrder;   // ties within a note
};

Side sideOf(TradeSide side)
{
    const bool sales = side == TradeSide::Sales;
    const TradeTables &t = sales ? salesTables() : purchaseTables();
    // The initializer is positional, so its order must match the field order of Side.
    return {t.header.name, t.lines.name, t.key, t.dailyReport.name, t.dailyReportNote, t.partnerKey, t.partnerTable,
            sales ? QStringLiteral("SubTotalSblmPajak") : QStringLiteral("Subtotal"),
            // The sales lines keep the order entered; purchase lines have no key.
            sales ? QStringLiteral("d.") + t.lineKey : QStringLiteral("d.FlagBonus, b.TypeBarang")};
}

// The item name as every report shows it: "**" in front of a flagged line.
const QString kItemName = QStringLiteral("CONCAT(IF(d.FlagBonus = '1', '**', ''), b.TypeBarang)");

// Returns an empty string when no partner is given, so the report covers every partner. Otherwise
// it appends a :Partner placeholder that only paramsOf binds, so a query must use both of these
// functions or neither.
QString partnerCondition(const Side &s, const std::optional<QString> &partner)
{
    return partner ? QStringLiteral(" AND h.%1 = :Partner").arg(s.partnerKey) : QString();
}

// Example: a partner "C01" adds Partner = "C01" to the period's params. With no partner the hash
// holds the period's params alone.
QVariantHash paramsOf(const ReportPeriod &period, const std::optional<QString> &partner)
{
    QVariantHash params = period.params();
    if (partner)
        params.insert(QStringLiteral("Partner"), *partner);
    return params;
}

} // namespace

// The summary window shows this text when there is nothing to print, and it passes the same text
// to prepareReport for a run that returns no rows.
QString emptyMessage()
{
    return QStringLiteral("Tidak data yang dapat ditampilkan!!!");
}

// Names the template file that pairs with daily() for the given side.
QString dailyTemplate(TradeSide side)
{
    return side == TradeSide::Sales ? QStringLiteral("LaporanPenjualanHarian.frf")
                                    : QStringLiteral("LaporanPembelianHarian.frf");
}

ReportQuery daily(TradeSide side, const QDate &day)
{
    const Side s = sideOf(side);
    // A note may hold an item and unit on several lines (sold and taken
    // back, or twice), and a corrected note's rows come again: each line is
    // joined to its note's last daily row of that item and unit only, so it
    // is listed once with the stock after the note's last movement of it.
    QString sql = QStringLiteral(
        "SELECT DATE_FORMAT(h.Tanggal, '%d %M %Y', 'id_ID') AS Tanggal, h.%1, h.NoBuktiToko, "
        "IFNULL(p.NamaLengkap, '') AS NamaLengkap, IFNULL(k.Kategori, '') AS Kategori, %2 AS TypeBarang, "
        "IFNULL(s.Satuan, '') AS Satuan, d.Qty, d.HargaSat * d.Qty AS HargaSat, l.SisaStok");
    // The expedition columns exist on the sales header only, so they are selected for sales alone.
    if (side == TradeSide::Sales)
        sql += QStringLiteral(", h.totalexpedisi, h.kaliexpedisi, h.keteranganexpedisi, h.hargaexpedisiper");
    // The l.Urut subquery keeps only the highest Urut among the note's daily rows for the same
    // item and unit. Example: if a note has daily rows with Urut 3 and 7 for one item and unit,
    // every matching line of the note joins only to Urut 7.
    sql += QStringLiteral(
        " FROM %3 h JOIN %4 d ON d.%1 = h.%1 "
        "JOIN %5 l ON l.%6 = d.%1 AND l.KodeTypeBarang = d.IDTypeBarang AND l.KodeSatuan = d.IDSatuan "
        "AND l.Urut = (SELECT MAX(x.Urut) FROM %5 x WHERE x.%6 = l.%6 "
        "AND x.KodeTypeBarang = l.KodeTypeBarang AND x.KodeSatuan = l.KodeSatuan) "
        "JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
        "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
        "LEFT JOIN %7 p ON p.%8 = h.%8 "
        "WHERE ");
    sql += periodCondition(QStringLiteral("h.Tanggal"));
    // Sales leave flagged lines out of the daily list. Purchases keep them, and through lineOrder
    // "d.FlagBonus, b.TypeBarang" the flag '0' sorts before '1', so regular lines come first
    // within each note.
    if (side == TradeSide::Sales)
        sql += QStringLiteral(" AND d.FlagBonus = '0' ORDER BY h.%1, k.Kategori, b.TypeBarang, %9");
    else
        sql += QStringLiteral(" ORDER BY h.%1, %9");
    // A single arg call fills %1 to %9 in order. The DATE_FORMAT markers %d, %M and %Y are left
    // alone because arg replaces only numbered markers.
    sql = sql.arg(s.key, kItemName, s.header, s.lines, s.daily, s.dailyNote, s.partners, s.partnerKey, s.lineOrder);
    // The report takes a single date rather than a period. ReportPeriod::day turns it into a
    // one-day period, so the same periodCondition applies.
    return {QStringLiteral("Data"), sql, ReportPeriod::day(day).params()};
}

// Example: sales for one partner in the Small layout gives "LaporanDetailPenjualanSmall.frf", and
// all partners in the Cost layout gives "LaporanDetailPenjualan2hpp.frf". Purchases ignore the
// layout.
QString detailTemplate(TradeSide side, bool allPartners, DetailLayout layout)
{
    if (side == TradeSide::Purchases)
        return allPartners ? QStringLiteral("LaporanDetailpembelian2.frf") : QStringLiteral("LaporanDetailpembelian.frf");
    // The cost layouts exist in full size only; "Small Size" prints them too.
    if (layout == DetailLayout::Cost)
        return allPartners ? QStringLiteral("LaporanDetailPenjualan2hpp.frf") : QStringLiteral("LaporanDetailPenjualanhpp.frf");
    const QString base = allPartners ? QStringLiteral("LaporanDetailPenjualan2") : QStringLiteral("LaporanDetailPenjualan");
    return base + (layout == DetailLayout::Small ? QStringLiteral("Small.frf") : QStringLiteral(".frf"));
}

// The jreal/jretur and jualreal/returreal pairs split each line into its regular and flagged
// parts, so a template can sum either part without its own test. Example: a flagged line of Qty 2
// gives jreal 0 and jretur 2.
ReportQuery detail(TradeSide side, const ReportPeriod &period, const std::optional<QString> &partner)
{
    const Side s = sideOf(side);
    QString sql = QStringLiteral(
        "SELECT h.%1, h.Tanggal, h.NoBuktiToko, h.Keterangan, h.%2, IFNULL(s.Satuan, '') AS Satuan, "
        "IF(h.BayarKredit = '1', CONCAT('Kredit s/d ', IFNULL(DATE_FORMAT(h.BatasTanggal, '%d/%m/%Y'), '')), 'Tunai') "
        "AS Pembayaran, h.Total, h.DiskonPersen, h.DiskonRp, h.GrandTotal, "
        "IFNULL(k.Kategori, '') AS Kategori, %3 AS TypeBarang, b.KodeBarang, d.FlagBonus, "
        "d.HargaSat, d.HargaStlhDiskon, d.Qty, d.DiskonPersen AS DiskonItemPersen, d.DiskonRp AS DiskonItemRp, "
        "d.Subtotal, "
        "IF(d.FlagBonus = '0', d.Qty, 0) AS jreal, IF(d.FlagBonus = '1', d.Qty, 0) AS jretur, "
        "IF(d.FlagBonus = '0', d.%4, 0) AS jualreal, IF(d.FlagBonus = '1', d.%4, 0) AS returreal, "
        "IFNULL(p.NamaLengkap, '') AS NamaLengkap, IFNULL(p.Alamat, '') AS Alamat, IFNULL(p.Telp, '') AS Telp, "
        "IFNULL(u.NamaUser, '') AS NamaUser, "
        // A bare placeholder column has no length the client can fetch into.
        "CAST(:TglAwal AS CHAR(10)) AS TglAwal, CAST(:TglAkhir AS CHAR(10)) AS TglAkhir, "
        "DATE(h.Tanggal) AS Tgl, DATE_FORMAT(h.Tanggal, '%H:%i:%s') AS Jam");
    // hpp is HargaBeli times Qty, rounded to 2 places and signed like the amount, and laba is the
    // signed amount less hpp. Example: a flagged line with SubTotalSblmPajak 50000, HargaBeli
    // 20000 and Qty 2 gives an amount of -50000, hpp -40000 and laba -10000.
    if (side == TradeSide::Sales)
        // A line taken back counts against the note: its amount, cost and
        // margin are negative.
        sql += QStringLiteral(
            ", h.TotalPajak, h.totalexpedisi AS TotalExpedisi, "
            "IF(d.FlagBonus = '1', -d.SubTotalSblmPajak, d.SubTotalSblmPajak) AS SubtotalSblmPajak, d.HargaBeli, "
            "ROUND(IF(d.FlagBonus = '1', -1, 1) * d.HargaBeli * d.Qty, 2) AS hpp, "
            "IF(d.FlagBonus = '1', -d.SubTotalSblmPajak, d.SubTotalSblmPajak) "
            "- ROUND(IF(d.FlagBonus = '1', -1, 1) * d.HargaBeli * d.Qty, 2) AS laba");
    else
        sql += QStringLiteral(", h.NoBuktiSupplier, h.TOTALPAJAK");
    sql += QStringLiteral(
        " FROM %5 h JOIN %6 d ON d.%1 = h.%1 "
        "JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
        "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
        "LEFT JOIN %7 p ON p.%2 = h.%2 "
        "LEFT JOIN MasterUser u ON u.IDUser = h.IDUser "
        "WHERE ");
    // The partner filter is appended after the period condition, so its leading AND always has a
    // condition before it.
    sql += periodCondition(QStringLiteral("h.Tanggal")) + partnerCondition(s, partner);
    sql += QStringLiteral(" ORDER BY h.Tanggal, h.%1, %8");
    // Eight values fill %1 to %8. %2, the partner key, serves both in the select list and in the
    // partner join.
    sql = sql.arg(s.key, s.partnerKey, kItemName, s.amount, s.header, s.lines, s.partners, s.lineOrder);
    return {QStringLiteral("Data"), sql, paramsOf(period, partner)};
}

// A group is kept when either its regular or its flagged quantity is non-zero; amounts alone do
// not keep a row. With smallestUnit, both quantities are multiplied by the
// UnitConversion::firstFromSql expression for g.IDSatuan, while the amounts are left as they are.
// Example: if that expression yields 12 for a unit, a Qty of 3 shows as 36.
ReportQuery grand(TradeSide side, const ReportPeriod &period, const std::optional<QString> &partner, bool smallestUnit)
{
    const Side s = sideOf(side);
    // Grouped by item and unit alone, then joined with the masters, so the
    // statement stands under ONLY_FULL_GROUP_BY and reads each name once.
    const QString factor = smallestUnit
        ? QStringLiteral(" * ") + UnitConversion::firstFromSql(QStringLiteral("g.IDSatuan"), UnitConversion::Zero::AsOne)
        : QString();
    // Stok is read from DSatuan per item and unit and is 0 when no such row exists.
    QString sql = QStringLiteral(
        "SELECT b.KodeBarang, b.TypeBarang, IFNULL(k.Kategori, '') AS Kategori, IFNULL(s.Satuan, '') AS Satuan, "
        "g.Qty%1 AS Qty, g.QtyRetur%1 AS QtyRetur, g.SubTotal, g.SubTotalRetur, IFNULL(ds.Stok, 0) AS Stok "
        "FROM (SELECT d.IDTypeBarang, d.IDSatuan, "
        "SUM(IF(d.FlagBonus = '0', d.Qty, 0)) AS Qty, SUM(IF(d.FlagBonus = '1', d.Qty, 0)) AS QtyRetur, "
        "SUM(IF(d.FlagBonus = '0', d.%2, 0)) AS SubTotal, SUM(IF(d.FlagBonus = '1', d.%2, 0)) AS SubTotalRetur "
        "FROM %3 h JOIN %4 d ON d.%5 = h.%5 WHERE ");
    sql += periodCondition(QStringLiteral("h.Tanggal")) + partnerCondition(s, partner);
    sql += QStringLiteral(
        " GROUP BY d.IDTypeBarang, d.IDSatuan "
        "HAVING SUM(IF(d.FlagBonus = '0', d.Qty, 0)) <> 0 OR SUM(IF(d.FlagBonus = '1', d.Qty, 0)) <> 0) g "
        "JOIN MasterTypeBarang b ON b.IDTypeBarang = g.IDTypeBarang "
        "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = g.IDSatuan "
        "LEFT JOIN DSatuan ds ON ds.IDTypeBarang = g.IDTypeBarang AND ds.IDSatuan = g.IDSatuan "
        "ORDER BY b.KodeBarang, b.TypeBarang, s.Satuan");
    // %1 appears twice, so both Qty and QtyRetur scale. With smallestUnit false it is empty and
    // the columns read g.Qty and g.QtyRetur unchanged.
    sql = sql.arg(factor, s.amount, s.header, s.lines, s.key);
    return {QStringLiteral("Data"), sql, paramsOf(period, partner)};
}

// Without a partner the header shows "Semua". The period text uses the same "from  -  to" form as
// the summary report.
QVariantHash grandVariables(const ReportPeriod &period, const std::optional<QString> &partner)
{
    return {{QStringLiteral("partner"), partner ? *partner : QStringLiteral("Semua")},
            {QStringLiteral("periode"), period.fromText() + QStringLiteral("  -  ") + period.toText()}};
}

namespace {

// The frame every grand summary shares: the business name and page number
// on each page, the centred title, the partner and the period. Returns the
// title band for what a summary adds below the facts.
ReportBand &grandFrame(ReportTemplate &t, const QString &title, const QString &partnerLabel)
{
    // The partner and period facts sit at y 9 and 13.5 under the title, and minHeight 19 leaves
    // room for both.
    ReportBand &heading = ListFrame::setUp(t, title, ListFrame::PageNumber::PageOfPages,
                                           {{9, partnerLabel, QStringLiteral("$partner")},
                                            {13.5, QStringLiteral("Periode"), QStringLiteral("$periode")}});
    heading.minHeight = 19;
    return heading;
}

// The table of the "Data" rows and the "Total:" line summing the columns
// from `firstSum` on.
void addGrandTable(ReportTemplate &t, const std::vector<TableColumn> &columns, size_t firstSum)
{
    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detailBand = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detailBand, columns);
    t.datasets.push_back(data);

    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 0.5, -1));
    // firstSum must be at least 1, because the caption sits in the column before the first summed
    // one, widened by 25 to the left. Example: with firstSum 4 in grandLayout, columns[3] is at x
    // 101 with width 14, so the caption spans 76 to 115.
    const TableColumn &before = columns.at(firstSum - 1);
    ReportItem &total = summary.addText(before.x - 25, before.width + 25, QStringLiteral("\"Total:\""));
    total.y = 1.5;
    total.bold = true;
    total.alignment = Qt::AlignRight;
    for (size_t i = firstSum; i < columns.size(); ++i) {
        const TableColumn &c = columns[i];
        // Each total uses its column's own expression and format. The result of ValueFormat::parse
        // is dereferenced, so every summed column needs a format that parse accepts.
        ReportItem &sum = summary.addText(c.x, c.width, QStringLiteral("Sum(%1)").arg(c.expression));
        sum.y = 1.5;
        sum.bold = true;
        sum.alignment = Qt::AlignRight;
        sum.format = *ValueFormat::parse(c.format);
    }
    summary.minHeight = 7;
}

} // namespace

ReportTemplate grandLayout(TradeSide side, bool smallestUnit)
{
    const bool sales = side == TradeSide::Sales;
    // Example: purchases with smallestUnit give the title "Laporan Grand Pembelian Satuan
    // Terkecil".
    const QString title = QStringLiteral("%1%2").arg(sales ? QStringLiteral("Laporan Grand Penjualan")
                                                           : QStringLiteral("Laporan Grand Pembelian"),
                                                     smallestUnit ? QStringLiteral(" Satuan Terkecil") : QString());
    ReportTemplate t;
    grandFrame(t, title, sales ? QStringLiteral("ID Cust") : QStringLiteral("ID Supplier"));

    // A4 portrait within 10 mm margins leaves 190 mm.
    const QString number = QStringLiteral("number");
    // The amount columns use an explicit pattern with two decimals and a leading minus, while the
    // quantity columns use the named "number" format.
    const QString money = QStringLiteral("#,0.00;-#,0.00");
    const std::vector<TableColumn> columns = {
        {0, 22, QStringLiteral("Kode"), QStringLiteral("[KodeBarang]"), {}, false, false},
        {23, 52, QStringLiteral("Nama Barang"), QStringLiteral("[TypeBarang]"), {}, false, true},
        {76, 24, QStringLiteral("Kategori"), QStringLiteral("[Kategori]"), {}, false, true},
        {101, 14, QStringLiteral("Satuan"), QStringLiteral("[Satuan]"), {}, false, false},
        {116, 16, sales ? QStringLiteral("Terjual") : QStringLiteral("Beli"), QStringLiteral("[Qty]"), number, true, false},
        {133, 14, QStringLiteral("Retur"), QStringLiteral("[QtyRetur]"), number, true, false},
        {148, 22, sales ? QStringLiteral("S. Jual") : QStringLiteral("S Beli"), QStringLiteral("[SubTotal]"), money, true, false},
        {171, 19, QStringLiteral("S. Retur"), QStringLiteral("[SubTotalRetur]"), money, true, false},
    };
    // Sums start at index 4, the Terjual or Beli column, so the quantity and amount columns get
    // totals and the four text columns do not.
    addGrandTable(t, columns, 4);
    return t;
}

// Three sources share one row shape. Sales lines fill Qty or QtyRetur by their flag,
// HTitipanTerjual lines fill QtyTitip, and HKembaliTitipan lines fill QtyReturTitip; every other
// column is the typed zero. No partner filter applies here.
ReportQuery grandConsignment(const ReportPeriod &period)
{
    // Each source gives its quantities in its own pair of columns; one
    // grouping per item and unit adds them up.
    const QString zero = QStringLiteral("CAST(0 AS DECIMAL(18,2))");
    // The zero is cast to DECIMAL(18,2), like the sales columns, so every UNION ALL branch yields
    // the same column type. Example: a titipan line of Qty 5 contributes 0, 5, 0, 0, which raises
    // QtyTitip and QtyTotal by 5.
    QString sql = QStringLiteral(
        "SELECT b.KodeBarang, b.TypeBarang, IFNULL(k.Kategori, '') AS Kategori, IFNULL(s.Satuan, '') AS Satuan, "
        "g.Qty, g.QtyTitip, g.Qty + g.QtyTitip AS QtyTotal, "
        "g.QtyRetur, g.QtyReturTitip, g.QtyRetur + g.QtyReturTitip AS QtyReturTotal "
        "FROM (SELECT u.IDTypeBarang, u.IDSatuan, SUM(u.Qty) AS Qty, SUM(u.QtyTitip) AS QtyTitip, "
        "SUM(u.QtyRetur) AS QtyRetur, SUM(u.QtyReturTitip) AS QtyReturTitip FROM ("
        "SELECT d.IDTypeBarang, d.IDSatuan, CAST(IF(d.FlagBonus = '0', d.Qty, 0) AS DECIMAL(18,2)) AS Qty, "
        "%1 AS QtyTitip, CAST(IF(d.FlagBonus = '1', d.Qty, 0) AS DECIMAL(18,2)) AS QtyRetur, %1 AS QtyReturTitip "
        "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan WHERE %2 "
        "UNION ALL SELECT d.IDTypeBarang, d.IDSatuan, %1, d.Qty, %1, %1 "
        "FROM HTitipanTerjual h JOIN DTitipanTerjual d ON d.IDTitipanTerjual = h.IDTitipanTerjual WHERE %2 "
        "UNION ALL SELECT d.IDTypeBarang, d.IDSatuan, %1, %1, %1, d.Qty "
        "FROM HKembaliTitipan h JOIN DKembaliTitipan d ON d.IDKembaliTitipan = h.IDKembaliTitipan WHERE %2"
        ") u GROUP BY u.IDTypeBarang, u.IDSatuan "
        "HAVING SUM(u.Qty) <> 0 OR SUM(u.QtyTitip) <> 0 OR SUM(u.QtyRetur) <> 0 OR SUM(u.QtyReturTitip) <> 0) g "
        "JOIN MasterTypeBarang b ON b.IDTypeBarang = g.IDTypeBarang "
        "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = g.IDSatuan "
        "ORDER BY b.KodeBarang, b.TypeBarang, s.Satuan");
    // %2 places the same period condition in all three branches. Each branch aliases its header as
    // h, so h.Tanggal resolves in every one of them.
    sql = sql.arg(zero, periodCondition(QStringLiteral("h.Tanggal")));
    return {QStringLiteral("Data"), sql, period.params()};
}

ReportTemplate grandConsignmentLayout()
{
    ReportTemplate t;
    ReportBand &heading = grandFrame(t, QStringLiteral("Grand Penjualan + Titipan"), QStringLiteral("ID Cust"));
    // The legend line at y 18 sits below the partner and period facts that grandFrame places at 9
    // and 13.5.
    heading.addText(0, -1, QStringLiteral("\"Keterangan : (Penjualan ) (Titipan) (Penjualan + Titipan)\"")).y = 18;
    // The two groups of three quantities, each under its own heading.
    const qreal first = 98, width = 14, step = 15;
    // Each heading spans three quantity columns. The first starts at 98 and the second at 98 + 3 *
    // 15 = 143. The width 3 * 15 - 1 = 44 ends the first heading at 142, where its third column
    // (98 + 2 * 15 + 14) ends.
    const struct { qreal x; QString text; } groups[] = {{first, QStringLiteral("T E R J U A L")},
                                                        {first + 3 * step, QStringLiteral("R E T U R")}};
    for (const auto &g : groups) {
        ReportItem &item = heading.addText(g.x, 3 * step - 1, quotedText(g.text));
        item.y = 23;
        item.bold = true;
        item.alignment = Qt::AlignHCenter;
    }
    // A minHeight of 28 clears the group headings placed at y 23.
    heading.minHeight = 28;

    const QString number = QStringLiteral("number");
    // fields and captions are read in pairs by index, so both arrays must keep six entries in the
    // same order.
    const char *const fields[] = {"Qty", "QtyTitip", "QtyTotal", "QtyRetur", "QtyReturTitip", "QtyReturTotal"};
    const char *const captions[] = {"Jual", "Titip", "Total", "Jual", "Titip", "Total"};
    std::vector<TableColumn> columns = {
        {0, 18, QStringLiteral("Kode"), QStringLiteral("[KodeBarang]"), {}, false, false},
        {19, 44, QStringLiteral("Nama Barang"), QStringLiteral("[TypeBarang]"), {}, false, true},
        {64, 20, QStringLiteral("Kategori"), QStringLiteral("[Kategori]"), {}, false, true},
        {85, 12, QStringLiteral("Satuan"), QStringLiteral("[Satuan]"), {}, false, false},
    };
    // Quantity column i sits at 98 + 15 * i with width 14. The last one, at 173, ends at 187,
    // inside the 190 mm width.
    for (int i = 0; i < 6; ++i)
        columns.push_back({first + i * step, width, QString::fromLatin1(captions[i]),
                           QStringLiteral("[%1]").arg(QLatin1String(fields[i])), number, true, false});
    // Sums start at index 4, the first quantity column, so all six quantities get a total and the
    // four text columns do not.
    addGrandTable(t, columns, 4);
    return t;
}

} // namespace TransactionReports
