/*
 * Builds and combines per-period totals for one item from up to five document sources. sources()
 * gives each source's title and column names, and sql() assembles a grouped query for one source
 * index and one grouping. merge() joins the results of several sources into one table keyed by
 * period. kFragments and sources() share index order, so entry i of each must describe the same
 * document pair.
 */
#include "periodicsales.h"

#include <algorithm>

namespace PeriodicSales {

namespace {

// Pieces spliced into sql(): the extra FROM tables, join conditions ending in "and", and selected
// sums starting with a comma.
struct Fragments {
    QString tables;
    QString join;
    QString sums;
};

// The source's tables, join and sums, in the order of sources().
const Fragments kFragments[] = {
    {QStringLiteral(" ,dpenjualan dp, hpenjualan hp "),
     QStringLiteral("  dp.idpenjualan = hp.idpenjualan and mtb.idtypebarang=:idtypebarang and "),
     QStringLiteral(" ,format(sum(dp.hargabeli*dp.qty),0,'id_ID') hpp, format(sum(dp.subtotal),0,'id_ID') NilaiJual, "
                    "format(sum(dp.qty),0,'id_ID') JBarangJual ")},
    {QStringLiteral(" ,dpembelian dp, hpembelian hp "),
     QStringLiteral("  dp.idpembelian = hp.idpembelian and mtb.idtypebarang=:idtypebarang and "),
     QStringLiteral(" ,format(sum(dp.subtotal),0,'id_ID') NilaiBeli, format(sum(dp.qty),0,'id_ID') JBarangBeli ")},
    {QStringLiteral(" ,dtitipan dp, htitipan hp "),
     QStringLiteral("  dp.idTitipan = hp.idTitipan and mtb.idtypebarang=:idtypebarang and "),
     QStringLiteral(" ,format(sum(dp.subtotal),0,'id_ID') NilaiTitip, format(sum(dp.qty),0,'id_ID') JBarangTitip ")},
    {QStringLiteral(" ,dtitipanTerjual dp, htitipanTerjual hp "),
     QStringLiteral("  dp.idTitipanTerjual = hp.idTitipanTerjual and mtb.idtypebarang=:idtypebarang and "),
     QStringLiteral(" ,format(sum(dp.subtotal),0,'id_ID') NilaiTitipJual, format(sum(dp.qty),0,'id_ID') JBarangTitipJual ")},
    {QStringLiteral(" ,dkembalititipan dp, hkembalititipan hp "),
     QStringLiteral("  dp.idKembaliTitipan = hp.idKembaliTitipan and mtb.idtypebarang=:idtypebarang and "),
     QStringLiteral(" ,format(sum(dp.subtotal),0,'id_ID') NilaiTitipKembali, "
                    "format(sum(dp.qty),0,'id_ID') JBarangTitipKembali ")},
};

// Label and key of a period; the label is taken from the group's first
// moment, which has the group's key.
QString period(Grouping grouping)
{
    switch (grouping) {
    case Grouping::Monthly:
        // The key year*100+month (2024 and 3 give 202403) sorts numerically in date order.
        return QStringLiteral(" date_format(min(hp.tanggal),'%m/%Y') Periode, "
                              "year(hp.tanggal)*100+month(hp.tanggal) kunci ");
    case Grouping::Weekly:
        // Week labels read week/year: yearweek 202403 gives "03/2024" with key 202403.
        return QStringLiteral(" concat(lpad(yearweek(min(hp.tanggal)) mod 100,2,'0'),'/',yearweek(min(hp.tanggal)) div 100) "
                              "Periode, yearweek(hp.tanggal) kunci ");
    case Grouping::Daily:
        // to_days gives a day number, so daily keys also sort numerically.
        return QStringLiteral(" date_format(min(hp.tanggal),'%d/%m/%Y') Periode, to_days(date(hp.tanggal)) kunci ");
    }
    return {};
}

} // namespace

const QList<Source> &sources()
{
    static const QList<Source> list = {
        {QStringLiteral("Jumlah Value Jual dan Stok Jual"),
         {QStringLiteral("Hpp"), QStringLiteral("NilaiJual"), QStringLiteral("JBarangJual")}},
        {QStringLiteral("Jumlah Value Beli dan Stok"), {QStringLiteral("NilaiBeli"), QStringLiteral("JBarangBeli")}},
        {QStringLiteral("Jumlah Value dan Stok Titipan"), {QStringLiteral("NilaiTitip"), QStringLiteral("JBarangTitip")}},
        {QStringLiteral("Jumlah Value dan Stok Titipan Terjual"),
         {QStringLiteral("NilaiTitipJual"), QStringLiteral("JBarangTitipJual")}},
        {QStringLiteral("Jumlah Value dan Stok Titipan Kembali"),
         {QStringLiteral("NilaiTitipKembali"), QStringLiteral("JBarangTitipKembali")}},
    };
    return list;
}

QString sql(int index, Grouping grouping)
{
    const Fragments &f = kFragments[index];
    // Example: source 1, monthly, selects Periode, kunci, NilaiBeli and JBarangBeli from the item,
    // unit and purchase tables. It is limited to :idtypebarang, to lines in the item's units and
    // to the half-open period, then grouped and ordered by kunci.
    return QStringLiteral(" select ") + period(grouping) + f.sums
           + QStringLiteral(" from mastertypebarang mtb, mastersatuan ms, dsatuan d ") + f.tables
           + QStringLiteral(" where mtb.idtypebarang=d.idtypebarang and ms.idsatuan=d.idsatuan and ") + f.join
           + QStringLiteral(" dp.idsatuan = d.idsatuan and dp.idtypebarang=mtb.idtypebarang "
                            " and hp.tanggal>=:t1 and hp.tanggal<:sesudah group by kunci order by kunci");
}

Table merge(const QList<SourceRows> &sources)
{
    Table table;
    if (sources.isEmpty())
        return table;
    // No is a running row number, values holds the period key as text, and Periode holds the label
    // from whichever source first reported that key.
    table.columns = {QStringLiteral("No"), QStringLiteral("values"), QStringLiteral("Periode")};
    for (const SourceRows &source : sources) {
        const int first = int(table.columns.size());
        table.columns += source.columns;
        // Existing rows are widened with empty cells for the new source's columns, so every row
        // keeps the table's width.
        for (QStringList &row : table.rows)
            row.resize(table.columns.size());
        for (const Row &r : source.rows) {
            const QString key = QString::number(r.key);
            auto found = std::find_if(table.rows.begin(), table.rows.end(),
                                      [&](const QStringList &row) { return row.at(1) == key; });
            // A key not seen before gets a new row whose earlier sources' cells stay empty, e.g. a
            // week with purchases but no sales has blank sales columns.
            if (found == table.rows.end()) {
                QStringList row(table.columns.size());
                row[0] = QString::number(table.rows.size() + 1);
                row[1] = key;
                row[2] = r.label;
                table.rows.append(row);
                found = table.rows.end() - 1;
            }
            // Sums are copied up to the shorter of the column list and the row's values.
            for (int i = 0; i < source.columns.size() && i < r.sums.size(); ++i)
                (*found)[first + i] = r.sums.at(i);
        }
    }
    // Rows are ordered by the numeric key; the stable sort keeps ties in insertion order, and No
    // keeps the order in which the keys first appeared.
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [](const QStringList &a, const QStringList &b) { return a.at(1).toLongLong() < b.at(1).toLongLong(); });
    return table;
}

} // namespace PeriodicSales
