/*
 * Builds the day-by-day profit table for a date range from three grouped statements: the notes'
 * discounts per day, the lines' sales, returns and purchase cost per day, and the expense book per
 * day. The first statement alone decides which days exist. The later ones only fill fields of days
 * already in the map, so a day with expenses but no notes is dropped. The QMap keeps the days in
 * date order, and the last loop copies them out while summing the totals row. Any statement that
 * fails ends the computation with the server's text in `error`.
 */
#include "turnover.h"

#include "sqlstatement.h"

#include <QMap>

namespace Turnover {

namespace {

// The range as bounds on Tanggal (from 00:00 up to the day after `to`), so
// the date index serves it; grouping uses the date part.
void bindRange(SqlStatement &st, const QDate &from, const QDate &to)
{
    // The upper bound is exclusive and one day past `to`, so the whole last day counts: from 1 Mar
    // to 31 Mar binds sampai = 1 Apr, and Tanggal < 1 Apr keeps a note at 23:59 on 31 Mar.
    st.bind({{QStringLiteral("dari"), from}, {QStringLiteral("sampai"), to.addDays(1)}});
}

// Binds the range and runs the statement; on failure it copies the server's text when `error` is
// given, and every caller then returns nullopt.
bool run(SqlStatement &st, const QDate &from, const QDate &to, QString *error)
{
    bindRange(st, from, to);
    if (st.exec())
        return true;
    if (error)
        *error = st.errorText();
    return false;
}

} // namespace

std::optional<Table> compute(const QSqlDatabase &db, const QDate &from, const QDate &to, QString *error)
{
    QMap<QDate, Day> days;

    SqlStatement notes(db, QStringLiteral("SELECT DATE(Tanggal) AS Hari, SUM(DiskonRp) FROM HPenjualan "
                                          "WHERE Tanggal >= :dari AND Tanggal < :sampai GROUP BY Hari"));
    if (!run(notes, from, to, error))
        return std::nullopt;
    while (notes.query().next()) {
        // Only this loop creates days in the map; the date is set as well because a default Day
        // has an invalid date.
        Day &day = days[notes.query().value(0).toDate()];
        day.date = notes.query().value(0).toDate();
        day.potongan = Decimal::fromDb(notes.query().value(1));
    }

    // FlagBonus "0" sold, "1" taken back; the purchase price is the unit's
    // current one (0 for a unit without a DSatuan row).
    SqlStatement lines(
        db, QStringLiteral(
                "SELECT DATE(h.Tanggal) AS Hari, "
                "SUM(CASE WHEN d.FlagBonus = '0' THEN d.HargaStlhDiskon * d.Qty ELSE 0 END), "
                "SUM(CASE WHEN d.FlagBonus = '1' THEN d.HargaStlhDiskon * d.Qty ELSE 0 END), "
                "SUM(CASE d.FlagBonus WHEN '0' THEN IFNULL(s.HargaBeli, 0) * d.Qty "
                "WHEN '1' THEN -IFNULL(s.HargaBeli, 0) * d.Qty ELSE 0 END) "
                "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
                "LEFT JOIN DSatuan s ON s.IDTypeBarang = d.IDTypeBarang AND s.IDSatuan = d.IDSatuan "
                "WHERE h.Tanggal >= :dari AND h.Tanggal < :sampai GROUP BY Hari"));
    if (!run(lines, from, to, error))
        return std::nullopt;
    while (lines.query().next()) {
        // A day of lines that has no entry in the map is skipped, not inserted, so only the notes'
        // days make rows.
        const auto it = days.find(lines.query().value(0).toDate());
        if (it == days.end())
            continue;
        it->penjualan = Decimal::fromDb(lines.query().value(1));
        it->returJual = Decimal::fromDb(lines.query().value(2));
        it->hpp = Decimal::fromDb(lines.query().value(3));
    }

    // Expense rows are summed as Kredit less Debet with NULL taken as 0; a day not in the map is
    // ignored below.
    SqlStatement expenses(db, QStringLiteral("SELECT Tanggal, SUM(IFNULL(Kredit, 0) - IFNULL(Debet, 0)) FROM Biaya "
                                             "WHERE Tanggal >= :dari AND Tanggal < :sampai GROUP BY Tanggal"));
    if (!run(expenses, from, to, error))
        return std::nullopt;
    while (expenses.query().next()) {
        const auto it = days.find(expenses.query().value(0).toDate());
        if (it != days.end())
            it->biaya = Decimal::fromDb(expenses.query().value(1));
    }

    Table table;
    table.days.reserve(days.size());
    // std::as_const avoids detaching the map; QMap iterates in key order, so the rows come out by
    // date while totals.date stays invalid.
    for (const Day &day : std::as_const(days)) {
        table.days.append(day);
        table.totals.penjualan += day.penjualan;
        table.totals.potongan += day.potongan;
        table.totals.returJual += day.returJual;
        table.totals.hpp += day.hpp;
        table.totals.biaya += day.biaya;
    }
    return table;
}

} // namespace Turnover
