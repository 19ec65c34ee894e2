/*
 * Builds the SQL for a period's return lists and returns it with the period's parameters as the
 * "Data" dataset. Sales combine two row sources with UNION ALL inside a derived table, so both can
 * be sorted together: the flagged lines of the period's notes and those notes' ReturJual records.
 * Purchases read ReturBeli rows alone. Both sides take their item, unit and partner joins from
 * mastersJoin and filter on the note's date through periodCondition.
 */
#include "returnreports.h"

namespace ReturnReports {

namespace {

// The masters every branch joins: item, unit and the note's partner.
QString mastersJoin(const QString &lines, const QString &partners, const QString &partnerKey)
{
    // %1 is the alias of the row whose item and unit are looked up, %2 the partner table, and %3
    // the key column shared by that table and the header h. Example: ("r", "MasterSupplier",
    // "IDSupplier") joins p.IDSupplier = h.IDSupplier. The item join is inner, so a row whose item
    // is missing from MasterTypeBarang drops out, while a missing unit or partner only blanks its
    // name.
    return QStringLiteral("JOIN MasterTypeBarang b ON b.IDTypeBarang = %1.IDTypeBarang "
                          "LEFT JOIN MasterSatuan s ON s.IDSatuan = %1.IDSatuan "
                          "LEFT JOIN %2 p ON p.%3 = h.%3 ")
        .arg(lines, partners, partnerKey);
}

// The outer SELECT sorts on x.Hari, a date, rather than on the formatted Tanggal text. Urut is 0
// for flagged lines and the ReturJual Nomor for records, so within one note the records follow in
// Nomor order.
QString salesSql()
{
    // Two join strings are needed because the flagged-line branch reads its item and unit from d
    // and the return branch reads them from r.
    const QString masters = mastersJoin(QStringLiteral("d"), QStringLiteral("MasterCustomer"), QStringLiteral("IDCustomer"));
    const QString returnMasters = mastersJoin(QStringLiteral("r"), QStringLiteral("MasterCustomer"), QStringLiteral("IDCustomer"));
    // Both branches filter on the note's date h.Tanggal, not on r.Tanggal. A return made after the
    // period is therefore still listed when its note falls inside it.
    const QString period = periodCondition(QStringLiteral("h.Tanggal"));
    // Returns taken on the note itself carry no carrier: "Langsung".
    return QStringLiteral(
               "SELECT DATE_FORMAT(x.Hari, '%d-%m-%y') AS Tanggal, x.NamaPartner, x.NamaBarang, x.Satuan, x.Qty, "
               "x.NamaPembawa, x.IDNota, x.NoBuktiToko FROM ("
               "SELECT DATE(h.Tanggal) AS Hari, IFNULL(p.NamaLengkap, '') AS NamaPartner, b.TypeBarang AS NamaBarang, "
               "IFNULL(s.Satuan, '') AS Satuan, d.Qty, CAST('Langsung' AS CHAR(8)) AS NamaPembawa, "
               "h.IDPenjualan AS IDNota, h.NoBuktiToko, 0 AS Urut "
               "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan ")
        + masters + QStringLiteral("WHERE d.FlagBonus = '1' AND ") + period
        + QStringLiteral(
               " UNION ALL "
               "SELECT r.Tanggal, IFNULL(p.NamaLengkap, ''), b.TypeBarang, IFNULL(s.Satuan, ''), r.Jumlah, r.Pembawa, "
               "h.IDPenjualan, h.NoBuktiToko, r.Nomor "
               "FROM HPenjualan h JOIN ReturJual r ON r.IDPenjualan = h.IDPenjualan ")
        + returnMasters + QStringLiteral("WHERE ") + period
        + QStringLiteral(") x ORDER BY x.Hari, x.NamaPartner, x.NamaBarang, x.IDNota, x.Urut");
}

// Purchases need no union and take no flagged lines: only ReturBeli rows are listed. They are
// sorted by the return's own date r.Tanggal, while the filter still uses the note's date.
QString purchasesSql()
{
    return QStringLiteral(
               "SELECT DATE_FORMAT(r.Tanggal, '%d-%m-%y') AS Tanggal, IFNULL(p.NamaLengkap, '') AS NamaPartner, "
               "b.TypeBarang AS NamaBarang, IFNULL(s.Satuan, '') AS Satuan, r.Jumlah AS Qty, "
               "h.IDPembelian AS IDNota, h.NoBuktiToko, h.NoBuktiSupplier "
               "FROM HPembelian h JOIN ReturBeli r ON r.IDPembelian = h.IDPembelian ")
        + mastersJoin(QStringLiteral("r"), QStringLiteral("MasterSupplier"), QStringLiteral("IDSupplier"))
        + QStringLiteral("WHERE ") + periodCondition(QStringLiteral("h.Tanggal"))
        + QStringLiteral(" ORDER BY r.Tanggal, NamaPartner, b.TypeBarang, h.IDPembelian, r.Nomor");
}

} // namespace

ReportQuery list(TradeSide side, const ReportPeriod &period)
{
    // The side picks the statement, and the period's params() supply the values that the period
    // condition refers to in every branch.
    return {QStringLiteral("Data"), side == TradeSide::Sales ? salesSql() : purchasesSql(), period.params()};
}

} // namespace ReturnReports
