/*
 * Builds the pieces of the audit report: the filtered statement with its bound values, the kinds
 * offered in the filter, a one-line description of the filter, and the landscape print layout.
 * prepare ties them together. It feeds query's statement in as dataset "Data" and filterText in as
 * the $filter variable that the layout's Periode header shows. The figure columns use a report
 * expression that prints blank for a row without the figure.
 */
#include "auditlog.h"

#include "listframe.h"
#include "loginthrottle.h"
#include "sqlstatement.h"

namespace AuditLog {

namespace {

// A figure the row has, formatted; none (a login row) prints blank, not 0.
QString figure(const QString &field, const QString &format)
{
    // Produces report expression text: a trimmed empty field prints empty, anything else goes
    // through Format; for example figure("Sisa", "#,0.00;-#,0.00") gives If(Trim([Sisa]) = "", "",
    // Format([Sisa], "#,0.00;-#,0.00")).
    return QStringLiteral("If(Trim([%1]) = \"\", \"\", Format([%1], \"%2\"))").arg(field, format);
}

} // namespace

ReportQuery query(const Filter &f)
{
    // The conditions are added only when used, so the time index serves the
    // range; the values are always bound.
    QString sql = QStringLiteral(
        "SELECT IDAudit, Waktu, NamaUser, Workstation, Jenis, NamaTabel, Kunci, GrandTotal, Sisa, Jumlah, "
        "Keterangan FROM LogAudit WHERE Waktu >= :dari AND Waktu < :sesudah");
    // The bounds cover whole days: from midnight of `from` up to, but excluding, midnight after
    // `to`, so rows late on the last day are included.
    QVariantHash params{{QStringLiteral("dari"), f.from.startOfDay()},
                        {QStringLiteral("sesudah"), f.to.addDays(1).startOfDay()}};
    if (!f.userName.isEmpty()) {
        sql += QStringLiteral(" AND NamaUser = :nama");
        params.insert(QStringLiteral("nama"), f.userName);
    }
    if (!f.kind.isEmpty()) {
        sql += QStringLiteral(" AND Jenis = :jenis");
        params.insert(QStringLiteral("jenis"), f.kind);
    }
    // IDAudit breaks ties between rows with the same Waktu, so rows logged in the same instant
    // keep a fixed order.
    sql += QStringLiteral(" ORDER BY Waktu, IDAudit");
    return {QStringLiteral("Data"), sql, params};
}

QStringList kinds(const QSqlDatabase &db, QString *error)
{
    // The program's own kinds are always offered, even when the table has none of them yet or
    // cannot be read.
    QStringList out{LoginRecord::kLogin,           LoginRecord::kFailed,              LoginRecord::kHeld,
                    LoginRecord::kLogout,
                    QStringLiteral("HAPUS"),       QStringLiteral("KOREKSI"),         QStringLiteral("UBAH STOK"),
                    QStringLiteral("HAPUS TRANSAKSI"), QStringLiteral("RESET DATA"), QStringLiteral("RESTORE")};
    SqlStatement st(db, QStringLiteral("SELECT DISTINCT Jenis FROM LogAudit"));
    if (st.exec()) {
        while (st.query().next()) {
            const QString kind = st.query().value(0).toString();
            // A kind from the table that differs only in case from one already listed is not added
            // a second time.
            if (!out.contains(kind, Qt::CaseInsensitive))
                out << kind;
        }
    } else if (error) {
        *error = st.errorText();
    }
    // Sorting after the merge places kinds found only in the table among the known ones,
    // alphabetically with case ignored.
    out.sort(Qt::CaseInsensitive);
    return out;
}

QString filterText(const Filter &f)
{
    const QString date = QStringLiteral("dd/MM/yyyy");
    QString text = f.from.toString(date) + QStringLiteral("  -  ") + f.to.toString(date);
    text += QStringLiteral(";  User: ") + (f.userName.isEmpty() ? QStringLiteral("Semua") : f.userName);
    text += QStringLiteral(";  Jenis: ") + (f.kind.isEmpty() ? QStringLiteral("Semua") : f.kind);
    return text;
}

ReportTemplate layout()
{
    const QString kAmount = QStringLiteral("#,0.00;-#,0.00");
    ReportTemplate t;
    ListFrame::setUp(t, QStringLiteral("Log Audit"), ListFrame::PageNumber::PageOfPages,
                     {{9, QStringLiteral("Periode"), QStringLiteral("$filter")}})
        .minHeight = 15;
    // Ten columns: landscape, the frame's margins kept.
    const QMarginsF margins = t.page.marginsMm;
    // Replacing the page with A4 landscape would also replace its margins, so the frame's margins
    // are saved first and put back after.
    t.page = *PageSetup::named(QStringLiteral("A4"), QPageLayout::Landscape);
    t.page.marginsMm = margins;
    t.pageHeader->items.at(1).x = 207; // the page number at the right margin of 277 mm

    // A4 landscape within 10 mm margins leaves 277 mm.
    const std::vector<TableColumn> columns = {
        {0, 31, QStringLiteral("Waktu"), QStringLiteral("[Waktu]"), QStringLiteral("dd/MM/yyyy HH:mm:ss"), false, false},
        {32, 22, QStringLiteral("User"), QStringLiteral("[NamaUser]"), {}, false, true},
        {55, 26, QStringLiteral("Workstation"), QStringLiteral("[Workstation]"), {}, false, true},
        {82, 30, QStringLiteral("Jenis"), QStringLiteral("[Jenis]"), {}, false, true},
        {113, 22, QStringLiteral("Tabel"), QStringLiteral("[NamaTabel]"), {}, false, true},
        {136, 22, QStringLiteral("Kunci"), QStringLiteral("[Kunci]"), {}, false, true},
        {159, 26, QStringLiteral("Grand Total"), figure(QStringLiteral("GrandTotal"), kAmount), {}, true, false},
        {186, 22, QStringLiteral("Sisa"), figure(QStringLiteral("Sisa"), kAmount), {}, true, false},
        {209, 14, QStringLiteral("Jumlah"), figure(QStringLiteral("Jumlah"), QStringLiteral("number")), {}, true, false},
        {226, 51, QStringLiteral("Keterangan"), QStringLiteral("[Keterangan]"), {}, false, true},
    };
    ReportDataBlock data;
    data.dataset = QStringLiteral("Data");
    ReportBand &header = data.columnHeader.emplace(BandKind::ColumnHeader);
    ReportBand &detail = data.detail.emplace(BandKind::Detail);
    // Header and detail bands are filled from one column list, so each title lines up over its
    // values.
    addTableColumns(header, detail, columns);
    t.datasets.push_back(data);

    ReportBand &summary = t.summary.emplace(BandKind::Summary);
    summary.addItem(ReportItem::rule(0, 1, -1));
    ReportItem &count = summary.addText(0, 80, QStringLiteral("\"Jumlah catatan: \" + Count()"));
    count.y = 2;
    count.bold = true;
    summary.minHeight = 7;
    return t;
}

ReportResult<Report> prepare(const Filter &filter)
{
    // The filter text fills the layout's $filter variable, which the Periode field of the page
    // header prints.
    return prepareReport(layout(), {.queries = {query(filter)},
                                    .variables = {{QStringLiteral("filter"), filterText(filter)}},
                                    .emptyMessage = QStringLiteral("Tidak ada catatan audit yang dapat ditampilkan!!!")});
}

} // namespace AuditLog
