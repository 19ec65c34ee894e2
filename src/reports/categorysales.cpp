/*
 * Builds the sales-by-category table and turns it into an HTML page. build() reads the categories,
 * then the groups with their member ids, then one summed amount per customer and category for the
 * period, and fills each Row's sales and discount lists in the categories' column order. Group
 * figures are not stored; groupSales and groupDiscount work them out from a row when asked. page()
 * writes escaped text cells and number cells, adding per-column and grand totals as it goes.
 */
#include "categorysales.h"

#include "numbertext.h"
#include "sqlstatement.h"

#include <QDir>
#include <QHash>

namespace CategorySales {

namespace {

// The text is escaped, so a name holding "<" or "&" cannot break the table's markup.
QString textCell(const QString &text)
{
    return QStringLiteral(" <td> ") + WebPage::escape(text) + QStringLiteral(" </td>");
}

QString numberCell(const Decimal &value)
{
    return QStringLiteral(" <td align=right> ") + NumberText::numberText(value) + QStringLiteral(" </td>");
}

// The order by name, then id, gives names that repeat a fixed order, and that order becomes the
// column order of every row. On failure the statement's text goes to *error and false stops
// build().
bool readCategories(const QSqlDatabase &db, Table &table, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT IDKategori, Kategori, diskonakhir, limitdiskon FROM MasterKategori "
                                       "ORDER BY Kategori, IDKategori"));
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    while (st.query().next())
        table.categories.append({st.value(QStringLiteral("IDKategori")).toInt(),
                                 st.value(QStringLiteral("Kategori")).toString(),
                                 Decimal::fromDb(st.value(QStringLiteral("diskonakhir"))),
                                 Decimal::fromDb(st.value(QStringLiteral("limitdiskon")))});
    return true;
}

// The LEFT JOIN gives one row per group and member category, and a group with no DKategori rows
// gives one row with a null idkategori. Ordering by name, then id, keeps a group's rows together,
// so a change of id marks a new group. Example: group 3 holding categories 5 and 7 gives two rows;
// the first adds the group with 5, the second only adds 7.
bool readGroups(const QSqlDatabase &db, Table &table, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT h.idhkategori, h.hkategori, h.diskonakhir, h.limitdiskon, d.idkategori FROM HKategori h "
                                       "LEFT JOIN DKategori d ON d.idhkategori = h.idhkategori "
                                       "ORDER BY h.hkategori, h.idhkategori"));
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    int lastId = -1;
    while (st.query().next()) {
        const int id = st.value(QStringLiteral("idhkategori")).toInt();
        // The isEmpty test makes the first row always start a group, even if its id matched the -1
        // start value.
        if (id != lastId || table.groups.isEmpty())
            table.groups.append({st.value(QStringLiteral("hkategori")).toString(), {},
                                 Decimal::fromDb(st.value(QStringLiteral("diskonakhir"))),
                                 Decimal::fromDb(st.value(QStringLiteral("limitdiskon")))});
        lastId = id;
        // A group with no member categories keeps an empty categoryIds and so sums to 0 in
        // groupSales.
        if (!st.value(QStringLiteral("idkategori")).isNull())
            table.groups.last().categoryIds.append(st.value(QStringLiteral("idkategori")).toInt());
    }
    return true;
}

} // namespace

QString Category::discountCaption() const
{
    return QStringLiteral(" Disc ") + NumberText::plain(percent) + QStringLiteral(" / ") + NumberText::plain(limit);
}

// Sums every category's sale, returns included; a row with no categories gives a default Decimal.
Decimal Row::totalSales() const
{
    Decimal sum;
    for (const Decimal &v : sales)
        sum += v;
    return sum;
}

Decimal Row::totalDiscount() const
{
    Decimal sum;
    for (const Decimal &v : discount)
        sum += v;
    return sum;
}

// Walks the table's categories and adds the row's sale at each place whose id the group lists, so
// an id listed twice counts once and an id not among the categories adds nothing. value(i) yields
// a default Decimal when the row's list is shorter.
Decimal Table::groupSales(const Row &row, int g) const
{
    Decimal sum;
    for (int i = 0; i < categories.size(); ++i)
        if (groups.at(g).categoryIds.contains(categories.at(i).id))
            sum += row.sales.value(i);
    return sum;
}

Decimal Table::groupDiscount(const Row &row, int g) const
{
    return discountOf(groups.at(g).percent, groups.at(g).limit, groupSales(row, g));
}

// Example: percent 2, limit 1,000,000 and amount 1,500,000 give 1,500,000 × 2 / 100 = 30,000; an
// amount of exactly 1,000,000 gives 0. An amount pulled negative by returns earns nothing unless
// it still exceeds the limit.
Decimal discountOf(const Decimal &percent, const Decimal &limit, const Decimal &amount)
{
    if (!(amount > limit))
        return Decimal();
    return (amount * percent / Decimal(100)).rounded(2);
}

std::optional<Table> build(const QSqlDatabase &db, const ReportPeriod &period, QString *error)
{
    Table table;
    table.period = period;
    if (!readCategories(db, table, error) || !readGroups(db, table, error))
        return std::nullopt;

    // The lines are grouped first and the names joined to the groups: a
    // name per group rather than per line.
    SqlStatement st(db, QStringLiteral(
        "SELECT x.IDCustomer, IFNULL(c.NamaLengkap, '') AS NamaLengkap, IFNULL(c.nomorrekening, '') AS Rekening, "
        "x.IDKategori, k.Kategori, k.diskonakhir, k.limitdiskon, x.f1 FROM ("
        "SELECT h.IDCustomer, b.IDKategori, SUM(IF(d.FlagBonus = '1', -d.SubTotalSblmPajak, d.SubTotalSblmPajak)) AS f1 "
        "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
        "JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
        "WHERE ") + periodCondition(QStringLiteral("h.Tanggal")) + QStringLiteral(
        " GROUP BY h.IDCustomer, b.IDKategori) x "
        "JOIN MasterKategori k ON k.IDKategori = x.IDKategori "
        "LEFT JOIN MasterCustomer c ON c.IDCustomer = x.IDCustomer "
        "ORDER BY x.IDCustomer, x.IDKategori"));
    // The rows are read once, front to back, so the driver need not keep the rows already passed.
    st.setForwardOnly(true);
    // Binds the placeholders periodCondition wrote into the statement; it must come before exec().
    period.bind(st);
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // Maps each category id to its index in categories, which is also its index in every row's
    // lists.
    QHash<int, int> column; // category id -> its place
    for (int i = 0; i < table.categories.size(); ++i)
        column.insert(table.categories.at(i).id, i);
    // Maps a customer code to its index in rows; rows are added in the query's IDCustomer order.
    QHash<QString, int> rowOf;
    // By place, in the select list's order: tens of thousands of rows.
    enum { IDCustomer, NamaLengkap, Rekening, IDKategori, Kategori, Diskon, Limit, F1 };
    QSqlQuery &q = st.query();
    while (q.next()) {
        const int id = q.value(IDKategori).toInt();
        if (!column.contains(id)) {
            // Added between the two readings: it gets a column of its own
            // rather than its sales being booked under another category.
            column.insert(id, table.categories.size());
            table.categories.append({id, q.value(Kategori).toString(), Decimal::fromDb(q.value(Diskon)),
                                     Decimal::fromDb(q.value(Limit))});
            // Every row already made gets a zero cell for the new column, so all rows' lists stay
            // as long as categories; rows made later are filled to the new size.
            for (Row &r : table.rows) {
                r.sales.append(Decimal());
                r.discount.append(Decimal());
            }
        }
        const QString customer = q.value(IDCustomer).toString();
        auto found = rowOf.constFind(customer);
        if (found == rowOf.constEnd()) {
            Row r{customer, q.value(NamaLengkap).toString(), q.value(Rekening).toString(), {}, {}};
            r.sales.fill(Decimal(), table.categories.size());
            r.discount.fill(Decimal(), table.categories.size());
            found = rowOf.insert(customer, table.rows.size());
            table.rows.append(r);
        }
        // The GROUP BY gives each customer and category pair once, so the cell is set, not added
        // to. Example: a customer buying 800,000 in a category and returning a 100,000 line
        // flagged '1' arrives with f1 = 700,000.
        const int i = column.value(id);
        const Decimal amount = Decimal::fromDb(q.value(F1));
        Row &r = table.rows[*found];
        r.sales[i] = amount;
        r.discount[i] = discountOf(table.categories.at(i).percent, table.categories.at(i).limit, amount);
    }
    return table;
}

QString fileName()
{
    return QStringLiteral("perkategori.html");
}

WebPage page(const Table &table)
{
    WebPage page(QStringLiteral("Laporan Penjualan Customer Per Kategori"));
    page.addLine(QStringLiteral("<center><B> Laporan Penjualan Customer Per Kategori Per: ")
                 + WebPage::escape(table.period.fromText()) + QStringLiteral(" - ")
                 + WebPage::escape(table.period.toText()) + QStringLiteral(" </b></center> "));
    page.addLine(QStringLiteral("<table width=100% border=1 cellspacing=0 >"));

    QString header = QStringLiteral(" <tr> <td> No </td> <td> Kode </td> <td> Nama </td> <td> Rekening </td> ");
    for (const Category &c : table.categories)
        header += QStringLiteral(" <td> ") + WebPage::escape(c.name) + QStringLiteral(" </td>")
                  + QStringLiteral(" <td>") + WebPage::escape(c.discountCaption()) + QStringLiteral("</td>");
    header += QStringLiteral(" <td> Total </td> <td> Total Disc </td> </tr>");
    page.addLine(header);

    // One running sum per category column; with no rows the loops add nothing and the Grand Total
    // row shows zeros.
    QList<Decimal> salesSum(table.categories.size()), discountSum(table.categories.size());
    for (int n = 0; n < table.rows.size(); ++n) {
        const Row &r = table.rows.at(n);
        QString line = QStringLiteral(" <tr>") + textCell(QString::number(n + 1)) + textCell(r.idCustomer)
                       + textCell(r.name) + textCell(r.account);
        for (int i = 0; i < table.categories.size(); ++i) {
            line += numberCell(r.sales.at(i)) + numberCell(r.discount.at(i));
            salesSum[i] += r.sales.at(i);
            discountSum[i] += r.discount.at(i);
        }
        line += numberCell(r.totalSales()) + numberCell(r.totalDiscount()) + QStringLiteral(" </tr>");
        page.addLine(line);
    }

    // colspan=4 spans the No, Kode, Nama and Rekening columns, so the totals line up under the
    // category columns.
    QString total = QStringLiteral(" <tr> <td colspan=4>Grand Total : </td>");
    Decimal allSales, allDiscount;
    for (int i = 0; i < table.categories.size(); ++i) {
        total += numberCell(salesSum.at(i)) + numberCell(discountSum.at(i));
        allSales += salesSum.at(i);
        allDiscount += discountSum.at(i);
    }
    total += numberCell(allSales) + numberCell(allDiscount) + QStringLiteral(" </tr>");
    page.addLine(total);
    page.addLine(QStringLiteral("</table>"));
    return page;
}

QString successText(const QString &path)
{
    // Native separators show the path as the platform writes it, with backslashes on Windows.
    return QStringLiteral("Laporan sebagai html file di:  ") + QDir::toNativeSeparators(path) + QStringLiteral("  ");
}

} // namespace CategorySales
