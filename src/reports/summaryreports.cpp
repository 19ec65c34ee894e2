#include "summaryreports.h"

#include "listframe.h"
#include "pagesetup.h"
#include "sqlstatement.h"

namespace SummaryReports {

namespace {

// The names that differ between the two sides.
struct Side {
    QString header, lines, key, amount;
    QString flaggedQuantity; // what a flagged line adds to the net quantity
    QString title, quantityCaption;
};

Side sideOf(TradeSide side)
{
    if (side == TradeSide::Sales)
        return {QStringLiteral("HPenjualan"), QStringLiteral("DPenjualan"), QStringLiteral("IDPenjualan"),
                QStringLiteral("SubTotalSblmPajak"),
                // Goods taken back on the note; the return records come
                // in through returnRecords().
                QStringLiteral("-d.Qty"), QStringLiteral("Laporan Rekap Penjualan Per Tanggal"), QStringLiteral("Terjual")};
    // A flagged purchase line is goods sent back, unless its note also holds
    // regular lines: then it is owed goods the supplier delivered back,
    // returned and given back at once (- q + q). The probe runs only for
    // flagged lines, which are few.
    return {QStringLiteral("HPembelian"), QStringLiteral("DPembelian"), QStringLiteral("IDPembelian"),
            QStringLiteral("Subtotal"),
            QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM DPembelian r WHERE r.IDPembelian = d.IDPembelian"
                           " AND r.FlagBonus = '0') THEN 0 ELSE -d.Qty END"),
            QStringLiteral("Laporan Rekap Pembelian Per Tanggal"), QStringLiteral("Jumlah Beli")};
}

} // namespace

// The sales return records of the period (`ReturJual`, by their own
// date): what a customer brought back goes off its item and unit, and the
// goods given out for it (the same item and unit, or a replacement) count
// once, on the unit that left the shop. Money moves no goods.
QString returnRecords(TradeSide side)
{
    if (side != TradeSide::Sales)
        return {};
    return QStringLiteral(" UNION ALL SELECT r.IDTypeBarang, r.IDSatuan, -r.Jumlah, 0 FROM ReturJual r WHERE ")
        + periodCondition(QStringLiteral("r.Tanggal"))
        + QStringLiteral(" UNION ALL SELECT IF(r.JenisGanti = 1, r.IDTypeBarang, r.IDTypeBarangGanti), "
                         "IF(r.JenisGanti = 1, r.IDSatuan, r.IDSatuanGanti), "
                         "IF(r.JenisGanti = 1, r.Jumlah, r.JumlahGanti), 0 "
                         "FROM ReturJual r WHERE r.JenisGanti IN (1, 2, 4) AND ")
        + periodCondition(QStringLiteral("r.Tanggal"));
}

QString sql(TradeSide side)
{
    const Side s = sideOf(side);
    // The period's lines are grouped first, the names joined to the groups
    // left after.
    return QStringLiteral(
               "SELECT t.IDTypeBarang, t.IDSatuan, IFNULL(k.Kategori, '') AS Kategori, b.TypeBarang, "
               "IFNULL(u.Satuan, '') AS Satuan, t.TerJual, t.SubTotal "
               "FROM (SELECT x.IDTypeBarang, x.IDSatuan, SUM(x.TerJual) AS TerJual, SUM(x.SubTotal) AS SubTotal "
               "FROM (SELECT d.IDTypeBarang, d.IDSatuan, "
               "SUM(CASE d.FlagBonus WHEN '0' THEN d.Qty WHEN '1' THEN %4 ELSE 0 END) AS TerJual, "
               "SUM(CASE d.FlagBonus WHEN '0' THEN d.%5 WHEN '1' THEN -d.%5 ELSE 0 END) AS SubTotal "
               "FROM %1 h JOIN %2 d ON d.%3 = h.%3 WHERE ")
               .arg(s.header, s.lines, s.key, s.flaggedQuantity, s.amount)
        + periodCondition(QStringLiteral("h.Tanggal"))
        + QStringLiteral(" GROUP BY d.IDTypeBarang, d.IDSatuan") + returnRecords(side)
        + QStringLiteral(") x GROUP BY x.IDTypeBarang, x.IDSatuan HAVING TerJual > 0) t "
                         "JOIN MasterTypeBarang b ON b.IDTypeBarang = t.IDTypeBarang "
                         "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
                         "LEFT JOIN MasterSatuan u ON u.IDSatuan = t.IDSatuan "
                         "ORDER BY b.TypeBarang, k.Kategori, u.Satuan, t.IDTypeBarang, t.IDSatuan");
}

ReportQuery query(TradeSide side, const ReportPeriod &period)
{
    return {QStringLiteral("Data"), sql(side), period.params()};
}

std::optional<Decimal> total(const QSqlDatabase &db, TradeSide side, const ReportPeriod &period, QString *error)
{
    const QString sql = side == TradeSide::Sales
        ? QStringLiteral("SELECT LaporanRekapPenjualanPerTanggalSubTotal(:DariFungsi, :SampaiFungsi)"
                         " - LaporanRekapReturPenjualanPerTanggalSubTotal(:DariFungsi, :SampaiFungsi)")
        : QStringLiteral("SELECT LaporanRekapPembelianPerTanggalSubTotal(:DariFungsi, :SampaiFungsi)"
                         " - LaporanRekapReturPembelianPerTanggalSubTotal(:DariFungsi, :SampaiFungsi)");
    SqlStatement st(db, sql);
    period.bind(st);
    if (!st.execFirst()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    return Decimal::fromDb(st.query().value(0));
}

QVariantHash variables(const ReportPeriod &period)
{
    return {{QStringLiteral("periode"), period.fromText() + QStringLiteral("  -  ") + period.toText()}};
}

ReportTemplate layout(TradeSide side)
{
    const Side s = sideOf(side);
    ReportTemplate t;
    ListFrame::setUp(t, s.title, ListFrame::PageNumber::PageOfPages,
                     {{9, QStringLiteral("Periode"), QStringLiteral("$periode")}})
        .minHeight = 15;

    // A4 portrait within 10 mm margins leaves 190 mm.
    const std::vector<TableColumn> columns = {
        {0, 35, QStringLiteral("Kategori"), QStringLiteral("[Kategori]"), {}, false, false},
        {36, 78, QStringLiteral("Nama Barang"), QStringLiteral("[TypeBarang]"), {}, false, true},
        {115, 20, QStringLiteral("Satuan"), QStringLiteral("[Satuan]"), {}, false, false},
        {136, 22, s.quantityCaption, QStringLiteral("[TerJual]"), QStringLiteral("number"), true, false},
        {159, 31, QStringLiteral("Sub Total"), QStringLiteral("[SubTotal]"), QStringLiteral("money"), true, false},
    };
    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    addTableColumns(header, detail, columns);
    t.datasets.push_back(data);

    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 1, -1));
    ReportItem &caption = summary.addText(115, 43, quotedText(QStringLiteral("Total:")));
    caption.y = 2;
    caption.bold = true;
    ReportItem &sum = summary.addText(159, 31, QStringLiteral("Sum([SubTotal])"));
    sum.y = 2;
    sum.bold = true;
    sum.alignment = Qt::AlignRight;
    sum.format = *ValueFormat::parse(QStringLiteral("money"));
    summary.minHeight = 7;
    return t;
}

} // namespace SummaryReports
