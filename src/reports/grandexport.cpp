/*
 * Writes the grand totals of one trade side as an HTML page. write runs the
 * TransactionReports::grand query for the period and partner and copies each result row into a
 * Row. It then hands the rows to page, which builds the heading, one table row per item and a
 * Grand Total row. The page is saved under export/ in the program folder, using the name from
 * fileName. Query and save errors come back in Result.error, and the path is filled in first, so
 * the caller can show it either way.
 */
#include "grandexport.h"

#include "numbertext.h"
#include "sqlstatement.h"

#include <QDir>

namespace GrandExport {

namespace {

// Every text cell is escaped, so names containing < or & do not break the markup.
QString cell(const QString &text)
{
    return QStringLiteral(" <td> ") + WebPage::escape(text) + QStringLiteral(" </td>");
}

// Same as cell but right-aligned for figures. The text is still escaped.
QString numberCell(const QString &text)
{
    return QStringLiteral(" <td align=right> ") + WebPage::escape(text) + QStringLiteral(" </td>");
}

} // namespace

// The name is the business name, then -pj- for sales or -pb- for purchases, then the from and to
// dates as yyyyMMdd joined by a hyphen, then .html.
QString fileName(TradeSide side, const QString &businessName, const ReportPeriod &period)
{
    const QString day = QStringLiteral("yyyyMMdd");
    return businessName + (side == TradeSide::Sales ? QStringLiteral("-pj-") : QStringLiteral("-pb-"))
         + period.from.toString(day) + QLatin1Char('-') + period.to.toString(day) + QStringLiteral(".html");
}

WebPage page(TradeSide side, const QString &businessName, const std::optional<QString> &partnerName,
             const ReportPeriod &period, const std::vector<Row> &rows)
{
    const bool sales = side == TradeSide::Sales;
    const QString subject = sales ? QStringLiteral("Penjualan") : QStringLiteral("Pembelian");
    const QString partnerKind = sales ? QStringLiteral("Customer") : QStringLiteral("Supplier");
    WebPage page(QStringLiteral("Laporan ") + subject + QLatin1Char(' ') + businessName);

    // With a partner, the heading names its kind (Customer or Supplier) and its escaped name.
    // Without one, it reads "Semua" followed by the kind.
    const QString partnerPart = partnerName
        ? QStringLiteral("</BIG> %1 %2: ").arg(partnerKind, WebPage::escape(*partnerName))
        : QStringLiteral("</BIG> Semua %1: ").arg(partnerKind);
    page.addLine(QStringLiteral("<center><B> Laporan %1 <BIG>").arg(subject) + WebPage::escape(businessName) + partnerPart
                 + WebPage::escape(period.fromText()) + QStringLiteral(" - ") + WebPage::escape(period.toText())
                 + QStringLiteral(" </b></center> "));
    page.addLine(QStringLiteral("<table width=100% border=1 cellspacing=0 >"));
    // Only sales add the Stok Aktif heading, matching the extra stock cell in each sales row.
    page.addLine(sales ? QStringLiteral(" <tr> <td> Kode </td> <td> Nama </td> <td> Kategori </td> <td> Satuan </td>       "
                                        "<td> Terjual </td> <td> Retur </td> <td> S.Jual </td> <td> S.Retur </td>  "
                                        "<td> Stok Aktif </td> ")
                       : QStringLiteral(" <tr> <td> Kode </td> <td> Nama </td> <td> Kategori </td> <td> Satuan </td>       "
                                        "<td> Pembelian </td> <td> Retur </td> <td> S.Beli </td> <td> S.Retur </td> "));
    // The totals start from a default-constructed Decimal and add up the raw server values through
    // Decimal::fromDb, not the formatted cell text. So the grouping in the cells never affects the
    // sums.
    Decimal qty, qtyRetur, subTotal, subTotalRetur;
    for (const Row &r : rows) {
        QString line = QStringLiteral(" <tr>") + cell(r.kode) + cell(r.nama) + cell(r.kategori) + cell(r.satuan)
                     + numberCell(NumberText::plainFromDb(r.qty)) + numberCell(NumberText::plainFromDb(r.qtyRetur))
                     + numberCell(NumberText::numberTextFromDb(r.subTotal))
                     + numberCell(NumberText::numberTextFromDb(r.subTotalRetur));
        if (sales)
            line += numberCell(NumberText::numberTextFromDb(r.stok));
        page.addLine(line + QStringLiteral(" </tr>"));
        qty += Decimal::fromDb(r.qty);
        qtyRetur += Decimal::fromDb(r.qtyRetur);
        subTotal += Decimal::fromDb(r.subTotal);
        subTotalRetur += Decimal::fromDb(r.subTotalRetur);
    }
    // The Grand Total row spans the first four columns and totals only quantity, return quantity,
    // amount and return amount. On sales the stock column gets no total cell. With no rows, the
    // totals stay at their starting values.
    page.addLine(QStringLiteral(" <tr> <td colspan=4>Grand Total : </td>") + numberCell(NumberText::numberText(qty))
                 + numberCell(NumberText::numberText(qtyRetur)) + numberCell(NumberText::numberText(subTotal))
                 + numberCell(NumberText::numberText(subTotalRetur))
                 + QStringLiteral(" </tr>"));
    page.addLine(QStringLiteral("</table>"));
    return page;
}

Result write(const QSqlDatabase &db, TradeSide side, const QString &programFolder, const QString &businessName,
             const ReportPeriod &period, const std::optional<QString> &partner,
             const std::optional<QString> &partnerName)
{
    Result result;
    // The path is set before the query runs, so a failed query still reports where the file would
    // have gone.
    result.path = QDir(programFolder).filePath(QStringLiteral("export/") + fileName(side, businessName, period));
    // Uses the same query builder as Print Grand, so the page lists the same rows for the same
    // period and partner.
    const ReportQuery query = TransactionReports::grand(side, period, partner);
    SqlStatement st(db, query.sql);
    // Every named parameter of the query is bound before exec.
    for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (!st.exec()) {
        result.error = st.errorText();
        return result;
    }
    std::vector<Row> rows;
    QSqlQuery &q = st.query();
    // Columns are read by name. Qty through Stok stay QVariants, so page decides how to format and
    // sum them.
    while (q.next())
        rows.push_back({q.value(QStringLiteral("KodeBarang")).toString(), q.value(QStringLiteral("TypeBarang")).toString(),
                        q.value(QStringLiteral("Kategori")).toString(), q.value(QStringLiteral("Satuan")).toString(),
                        q.value(QStringLiteral("Qty")), q.value(QStringLiteral("QtyRetur")),
                        q.value(QStringLiteral("SubTotal")), q.value(QStringLiteral("SubTotalRetur")),
                        q.value(QStringLiteral("Stok"))});
    // A save error fills the empty error field, which makes ok() false.
    if (const auto error = page(side, businessName, partnerName, period, rows).save(result.path))
        result.error = *error;
    return result;
}

QString successText(TradeSide side, const QString &path)
{
    // The side picks the sentence, followed by the path in native separators.
    return (side == TradeSide::Sales ? QStringLiteral("Laporan Penjualan sebagai html file di:  ")
                                     : QStringLiteral("Laporan Pembelian sebagai html file di:  "))
         + QDir::toNativeSeparators(path) + QStringLiteral("  ");
}

} // namespace GrandExport
