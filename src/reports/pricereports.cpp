/*
 * Builds the price-extremes statements and their parameters for either trade side. Table,
 * line-table and key names come from the side's TradeTables, so one text serves sales and
 * purchases. list() gives every item and unit with its period minimum and maximum, optionally cut
 * at an item name that nameBoundary() finds. notesAt() gives the notes behind one price. Both
 * return dataset "Data" with the period's parameters, which periodCondition and periodColumns in
 * the text expect.
 */
#include "pricereports.h"

#include "purchasetables.h"
#include "salestables.h"
#include "sqlhint.h"
#include "sqlstatement.h"

#include <QSqlQuery>

#include <algorithm>

namespace PriceReports {

namespace {

const TradeTables &tablesOf(TradeSide side)
{
    // Any side other than Sales reads the purchase tables.
    return side == TradeSide::Sales ? salesTables() : purchaseTables();
}

QString header(TradeSide side) { return tablesOf(side).header.name; }
QString lines(TradeSide side) { return tablesOf(side).lines.name; }
QString key(TradeSide side) { return tablesOf(side).key; }

} // namespace

// The grouped prices are LEFT JOINed, so a unit with no regular line in the period still appears,
// with TerMurah and TerMahal 0 through IFNULL. The $periodColumns placeholder is filled only after
// arg() has been applied.
QString listSql(TradeSide side, bool bounded)
{
    // The period's lines are grouped once and joined to the units by key:
    // one pass over the period, not two function calls per unit.
    QString sql = QStringLiteral(
               "SELECT s.IDTypeBarang, s.IDSatuan, IFNULL(k.Kategori, '') AS Kategori, b.TypeBarang, "
               "IFNULL(u.Satuan, '') AS Satuan, IFNULL(p.TerMurah, 0) AS TerMurah, IFNULL(p.TerMahal, 0) AS TerMahal, "
               "$periodColumns "
               "FROM DSatuan s JOIN MasterTypeBarang b ON b.IDTypeBarang = s.IDTypeBarang "
               "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
               "LEFT JOIN MasterSatuan u ON u.IDSatuan = s.IDSatuan "
               "LEFT JOIN (SELECT d.IDTypeBarang, d.IDSatuan, MIN(d.HargaStlhDiskon) AS TerMurah, "
               "MAX(d.HargaStlhDiskon) AS TerMahal FROM %1 h JOIN %2 d ON d.%3 = h.%3 WHERE d.FlagBonus = '0' AND ")
        .arg(header(side), lines(side), key(side))
        + periodCondition(QStringLiteral("h.Tanggal"))
        + QStringLiteral(" GROUP BY d.IDTypeBarang, d.IDSatuan) p "
                         "ON p.IDTypeBarang = s.IDTypeBarang AND p.IDSatuan = s.IDSatuan ")
        // Bounded, the server reads the items from the name index up to the
        // bound and sorts only their units: the first rows without sorting
        // every unit.
        + (bounded ? QStringLiteral("WHERE b.TypeBarang <= :NamaBatas ") : QString())
        + QStringLiteral("ORDER BY b.TypeBarang, k.Kategori, u.Satuan, s.IDTypeBarang, s.IDSatuan");
    return SqlHint::groupDerivedOnce(sql.replace(QStringLiteral("$periodColumns"), periodColumns()));
}

ReportQuery list(TradeSide side, const ReportPeriod &period, const std::optional<QString> &lastName)
{
    // NamaBatas is bound only when lastName is set, and the same has_value() chooses the bounded
    // text, so the placeholder and its value always come together.
    QVariantHash params = period.params();
    if (lastName)
        params.insert(QStringLiteral("NamaBatas"), *lastName);
    return {QStringLiteral("Data"), listSql(side, lastName.has_value()), params};
}

std::optional<QString> nameBoundary(const QSqlDatabase &db, int names, QString *error)
{
    error->clear();
    // OFFSET names-1 picks the names-th name: names 200 gives OFFSET 199. std::max turns 0 or a
    // negative count into 1, so the offset is never negative. Because the list uses <=, every unit
    // of every item with that name is read, including items that share it.
    SqlStatement st(db, QStringLiteral("SELECT TypeBarang FROM MasterTypeBarang ORDER BY TypeBarang LIMIT 1 OFFSET %1")
                            .arg(std::max(names, 1) - 1));
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // Fewer names than asked gives no row: nullopt with the error cleared, which the caller takes
    // as reading the list whole.
    if (!st.query().next())
        return std::nullopt;
    return st.query().value(0).toString();
}

QString templateName(TradeSide side)
{
    return side == TradeSide::Sales ? QStringLiteral("LaporanHargaTerPenjualan.frf")
                                    : QStringLiteral("LaporanHargaTerPembelian.frf");
}

QString notesAtSql(TradeSide side)
{
    // The note type number becomes text on the server. Values 0 to 3 are named, and any other
    // value, including NULL, falls to the ELSE branch, "Nota Lepas".
    const QString extra = side == TradeSide::Sales
        ? QStringLiteral("h.JenisNota, CASE h.JenisNota WHEN 0 THEN 'Nota Umum Besar' WHEN 1 THEN 'Nota Umum Kecil' "
                         "WHEN 2 THEN 'Nota Staples Besar' WHEN 3 THEN 'Nota Staples Kecil' ELSE 'Nota Lepas' END "
                         "AS JenisNotaTeks")
        : QStringLiteral("h.NoBuktiSupplier");
    // A LEFT JOIN, so a note whose partner row is missing is still listed, with NamaLengkap ''.
    const QString partner = QStringLiteral("LEFT JOIN %1 c ON c.%2 = h.%2")
                                .arg(tablesOf(side).partnerTable, tablesOf(side).partnerKey);
    // Each note once however many of its lines went at the price. The price
    // is compared as a decimal of the column's own scale, never as a
    // floating-point number.
    QString sql = QStringLiteral("SELECT h.Tanggal, h.$key AS IDNota, h.NoBuktiToko, $extra, "
                                 "IFNULL(c.NamaLengkap, '') AS NamaLengkap FROM $header h $partner "
                                 "WHERE EXISTS (SELECT 1 FROM $lines d WHERE d.$key = h.$key "
                                 "AND d.IDTypeBarang = :IDTypeBarang AND d.IDSatuan = :IDSatuan AND d.FlagBonus = '0' "
                                 "AND d.HargaStlhDiskon = CAST(:Harga AS DECIMAL(18,2))) AND ")
        + periodCondition(QStringLiteral("h.Tanggal")) + QStringLiteral(" ORDER BY h.Tanggal, h.$key");
    // $key occurs four times in the text, and replace() substitutes every occurrence.
    sql.replace(QStringLiteral("$extra"), extra)
        .replace(QStringLiteral("$partner"), partner)
        .replace(QStringLiteral("$header"), header(side))
        .replace(QStringLiteral("$lines"), lines(side))
        .replace(QStringLiteral("$key"), key(side));
    return sql;
}

ReportQuery notesAt(TradeSide side, int idTypeBarang, int idSatuan, const ReportPeriod &period, const Decimal &price)
{
    QVariantHash params = period.params();
    params.insert(QStringLiteral("IDTypeBarang"), idTypeBarang);
    params.insert(QStringLiteral("IDSatuan"), idSatuan);
    // The price is bound as the Decimal's database text rather than a double, and the statement
    // casts it to DECIMAL(18,2) for the comparison.
    params.insert(QStringLiteral("Harga"), price.toDbText());
    return {QStringLiteral("Data"), notesAtSql(side), params};
}

} // namespace PriceReports
