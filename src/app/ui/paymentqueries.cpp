/*
 * Builds the SQL text and named parameters for each payment screen from a PaymentSide, which names
 * the tables, key columns and side-specific select lists. Each function returns a PaymentQuery
 * whose sql carries :name placeholders and whose params map those names to values; bindTo hands
 * them to a statement. The list, its total and its print all use listWhere, so they cover the same
 * period.
 */
#include "paymentqueries.h"

#include "sqlstatement.h"

void PaymentQuery::bindTo(SqlStatement &statement) const
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
}

namespace PaymentQueries {

namespace {

// What a pending line shows of its note (`p`, possibly missing).
QString noteDescription(const PaymentSide &side)
{
    // The note is left-joined, so a line whose note row is missing shows empty text in all three
    // columns.
    return QStringLiteral("IFNULL(DATE_FORMAT(p.Tanggal, '%d-%m-%y'), '') AS TanggalNota, "
                          "IFNULL(p.NoBuktiToko, '') AS NoBuktiNota, "
                          "IF(p.%1 IS NULL, '', %2) AS LineField")
        .arg(side.noteKey, side.lineFieldSql);
}

// The notes of the list's period; the half-open range keeps the date index
// usable and takes every moment of the month's last day.
QString listWhere(const PaymentListFilter &f, const QString &rule, QVariantHash *params)
{
    // The rule is wrapped in parentheses so the date condition applies to all of it, including any
    // OR it contains.
    QString where = QStringLiteral(" WHERE (%1)").arg(rule);
    if (!f.allMonths) {
        const QDate first(f.year, f.month, 1);
        where += QStringLiteral(" AND p.Tanggal >= :awal AND p.Tanggal < :akhir");
        params->insert(QStringLiteral("awal"), first);
        // addMonths carries over into the next year: month 12 gives :awal the first of December
        // and :akhir the first of January of the following year.
        params->insert(QStringLiteral("akhir"), first.addMonths(1));
    }
    return where;
}

QString listOrder(const PaymentSide &side, const PaymentListFilter &f)
{
    static const char *const orders[] = {"p.Tanggal asc", "p.BatasTanggal desc", "c.NamaLengkap asc"};
    // An order id outside 0 to 2 falls back to date order. The note key breaks ties, so notes with
    // equal values keep a fixed order.
    const int i = f.order >= 0 && f.order < 3 ? f.order : 0;
    return QStringLiteral(" ORDER BY %1, p.%2").arg(QLatin1String(orders[i]), side.noteKey);
}

QString listRule(const PaymentSide &side, const PaymentListFilter &f)
{
    QString rule = QStringLiteral("p.Sisa > 0 OR %1").arg(side.listRule);
    if (f.openOnly)
        rule = QStringLiteral("(%1) and p.sisa > 0").arg(rule);
    return rule;
}

// The date of a note's latest payment as text, "-" without one: what the
// side's server function (CekBayarPiutangTerkahir, CekBayarHutangTerkahir)
// returns, written out because a stored function called once per row costs
// about 20 microseconds, 100 ms over the 5,000 notes of a busy month.
QString lastPayment(const PaymentSide &side)
{
    // Lines and headers are joined on the payment key, and the latest header date is taken over
    // every payment that holds this note.
    return QStringLiteral("(SELECT IFNULL(DATE_FORMAT(MAX(h.Tanggal), '%d-%m-%y'), '-') FROM %1 d "
                          "JOIN %2 h ON h.%3 = d.%3 WHERE d.%4 = p.%4)")
        .arg(side.lineTable, side.headerTable, side.paymentKey, side.noteKey);
}

QString fromNotesAndPartners(const PaymentSide &side)
{
    return QStringLiteral(" FROM %1 p LEFT JOIN %2 c ON c.%3 = p.%3")
        .arg(side.noteTable, side.partnerTable, side.partnerKey);
}

} // namespace

PaymentQuery partners(const PaymentSide &side)
{
    return {QStringLiteral("SELECT %1 AS IDPartner, NamaLengkap FROM %2 WHERE Flag='0' ORDER BY NamaLengkap asc")
                .arg(side.partnerKey, side.partnerTable),
            {}};
}

PaymentQuery openNotes(const PaymentSide &side, const QString &partner, bool forCorrection)
{
    // For a new payment the notes are ordered by date and then by the side's order; for a
    // correction only the side's order applies. For example, forCorrection false gives "ORDER BY
    // p.Tanggal, " followed by side.openNotesOrder.
    return {QStringLiteral("SELECT %1, p.%2 AS NoteKey, p.Sisa AS SisaNota FROM %3 p "
                           "WHERE p.%4 = :partner AND p.Sisa > 0 ORDER BY %5%6")
                .arg(side.openNotesSelect, side.noteKey, side.noteTable, side.partnerKey,
                     forCorrection ? QString() : QStringLiteral("p.Tanggal, "), side.openNotesOrder),
            {{QStringLiteral("partner"), partner}}};
}

PaymentQuery note(const PaymentSide &side, const QString &idNota)
{
    return {QStringLiteral("SELECT %1, p.%2 AS NoteKey, p.Sisa AS SisaNota, %3 FROM %4 p WHERE p.%2 = :id")
                .arg(side.noteSelect, side.noteKey, noteDescription(side), side.noteTable),
            {{QStringLiteral("id"), idNota}}};
}

PaymentQuery paymentLines(const PaymentSide &side, const QString &id)
{
    // The note is left-joined, so a line is kept even without its note row. Lines are ordered by
    // note date, then by note key.
    return {QStringLiteral("SELECT d.%1 AS NoteKey, d.Uang, %2 FROM %3 d LEFT JOIN %4 p ON p.%1 = d.%1 "
                           "WHERE d.%5 = :id ORDER BY p.Tanggal, d.%1")
                .arg(side.noteKey, noteDescription(side), side.lineTable, side.noteTable, side.paymentKey),
            {{QStringLiteral("id"), id}}};
}

PaymentQuery payments(const PaymentSide &side, const PaymentPickerFilter &f)
{
    PaymentQuery q;
    // The inner join with the lines gives one row per paid note, so a payment without lines does
    // not appear.
    q.sql = QStringLiteral("SELECT b.%1, DATE_FORMAT(b.Tanggal, '%d-%m-%y') AS Tanggal, b.Tanggal AS TanggalBayar, "
                           "IFNULL(c.NamaLengkap, '') AS NamaLengkap, b.Keterangan, b.%2 AS IDPartner "
                           "FROM %3 b JOIN %4 d ON d.%1 = b.%1 LEFT JOIN %5 c ON c.%2 = b.%2 "
                           "LEFT JOIN %6 p ON p.%7 = d.%7 WHERE 1=1")
                .arg(side.paymentKey, side.partnerKey, side.headerTable, side.lineTable, side.partnerTable,
                     side.noteTable, side.noteKey);
    if (!f.allDates) {
        // The upper bound is the day after f.to, so every moment of the last day counts.
        q.sql += QStringLiteral(" AND b.Tanggal >= :dari AND b.Tanggal < :sampai");
        q.params.insert(QStringLiteral("dari"), f.from);
        q.params.insert(QStringLiteral("sampai"), f.to.addDays(1));
    }
    // The loop stops at the shorter of two lists: the side's searches and the values given.
    for (int i = 0; i < side.pickerSearches.size() && i < f.searches.size(); ++i) {
        const PaymentSearch &s = side.pickerSearches.at(i);
        const QString name = QStringLiteral("cari%1").arg(i);
        if (s.choices.isEmpty()) {
            q.sql += QStringLiteral(" AND IFNULL(%1, '') LIKE :%2").arg(s.column, name);
            q.params.insert(name, likeContaining(f.searches.at(i).toString().trimmed()));
        } else if (f.searches.at(i).toInt() > 0) {
            q.sql += QStringLiteral(" AND %1 = :%2").arg(s.column, name);
            q.params.insert(name, f.searches.at(i).toInt() - 1);
        }
    }
    if (f.partner) {
        q.sql += QStringLiteral(" AND b.%1 = :partner").arg(side.partnerKey);
        q.params.insert(QStringLiteral("partner"), *f.partner);
    }
    q.sql += QStringLiteral(" ORDER BY b.%1, %2").arg(side.paymentKey, side.pickerOrder);
    return q;
}

PaymentQuery list(const PaymentSide &side, const PaymentListFilter &f)
{
    PaymentQuery q;
    q.sql = QStringLiteral("SELECT %1, %2 AS TanggalPembayaran").arg(side.listSelect, lastPayment(side))
        + fromNotesAndPartners(side) + listWhere(f, listRule(side, f), &q.params) + listOrder(side, f);
    return q;
}

PaymentQuery listTotal(const PaymentSide &side, const PaymentListFilter &f)
{
    PaymentQuery q;
    // With totalOfListedRows, the total uses the list's own rule. Otherwise it sums every open
    // note of the period, whatever the status choice.
    const QString rule = side.totalOfListedRows ? listRule(side, f) : QStringLiteral("p.Sisa > 0");
    q.sql = QStringLiteral("SELECT IFNULL(SUM(p.Sisa), 0) AS Total FROM %1 p").arg(side.noteTable)
        + listWhere(f, rule, &q.params);
    return q;
}

PaymentQuery printRows(const PaymentSide &side, const PaymentListFilter &f)
{
    PaymentQuery q;
    // Printing takes only the open notes of the period, in the list's order.
    q.sql = QStringLiteral("SELECT %1").arg(side.printSelect) + fromNotesAndPartners(side)
        + listWhere(f, QStringLiteral("p.Sisa > 0"), &q.params) + listOrder(side, f);
    return q;
}

} // namespace PaymentQueries
