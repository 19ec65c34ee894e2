/*
 * Prepares the printed balance sheet from Neraca.frf using six queries: a header row, three line
 * lists, and one stored total per side. Each line list wraps BalanceSheet::linesSql in a LEFT JOIN
 * on the month's Neraca rows. Every figure comes from the table, so the print shows what was last
 * saved for the month, not cells still being edited.
 */
#include "balancesheetprint.h"

#include "balancesheet.h"
#include "ledgerwindow.h"
#include "monthnames.h"
#include "templatereport.h"

namespace BalanceSheetPrint {

namespace {

// A place's lines with the month's stored rows of the side, and on the
// asset side StrTampilNeraca: `accountLabel` on an account line,
// `groupLabel` on a group line.
ReportQuery linesOf(const QString &dataset, int category, const QString &jenis, const QVariantHash &month,
                    const QString &accountLabel = {}, const QString &groupLabel = {})
{
    // An empty accountLabel adds no StrTampilNeraca column, as on the liability list. Otherwise an
    // account line gets accountLabel and a group line gets groupLabel.
    const QString label = accountLabel.isEmpty()
                              ? QString()
                              : QStringLiteral("IF(L.Grup = '0', '%1', '%2') AS StrTampilNeraca, ")
                                    .arg(accountLabel, groupLabel);
    // The month's tahun and bulan are joined by kategori, for linesSql's placeholder, and jenis,
    // for the join.
    QVariantHash params = month;
    params.insert(QStringLiteral("kategori"), QString::number(category));
    params.insert(QStringLiteral("jenis"), jenis);
    // The month and Jenis conditions sit in ON rather than WHERE. That way a line with no stored
    // row stays in the list, with NULL Jumlah, Bulan and Tahun.
    return {dataset,
            QStringLiteral("SELECT L.NamaPerkiraan, L.NoMorPerkiraan, L.ID, L.Grup, L.TampilNeraca, %1"
                           "n.Jumlah, n.Bulan, n.Tahun FROM (%2) L "
                           "LEFT JOIN Neraca n ON n.Grup = L.Grup AND n.ID = L.ID AND n.Jenis = :jenis "
                           "AND n.Tahun = :tahun AND n.Bulan = :bulan "
                           "ORDER BY L.NoMorPerkiraan, L.Grup, L.ID")
                .arg(label, BalanceSheet::linesSql()),
            params};
}

ReportQuery totalOf(const QString &dataset, const QString &jenis, const QVariantHash &month)
{
    QVariantHash params = month;
    params.insert(QStringLiteral("jenis"), jenis);
    // SUM over no rows is NULL, and IFNULL turns it into 0.
    return {dataset,
            QStringLiteral("SELECT IFNULL(SUM(Jumlah), 0) AS Total FROM Neraca "
                           "WHERE Tahun = :tahun AND Bulan = :bulan AND Jenis = :jenis"),
            params};
}

} // namespace

ReportResult<Report> prepare(int year, int month)
{
    // Tahun is bound as text, the way BalanceSheet stores it.
    const QVariantHash period{{QStringLiteral("tahun"), QString::number(year)}, {QStringLiteral("bulan"), month}};
    return prepareTemplateReport(
        QStringLiteral("Neraca.frf"),
        // Values selected as themselves need a type, or they come back empty.
        {.queries = {{QStringLiteral("QHeader"),
                      QStringLiteral("SELECT CAST(:strbulan AS CHAR(20)) AS StrBulan, "
                                     "CAST(:tahun AS CHAR(4)) AS Tahun"),
                      {{QStringLiteral("strbulan"), MonthNames::name(month)},
                       {QStringLiteral("tahun"), QString::number(year)}}},
                     linesOf(QStringLiteral("DbDsLapNeracaAktivaLancar"), 1, QStringLiteral("1"), period,
                             QStringLiteral("Aktiva Lancar"), QStringLiteral("Aktiva lancar")),
                     linesOf(QStringLiteral("DbDsLapNeracaAktivaTidakLancar"), 2, QStringLiteral("1"), period,
                             QStringLiteral("Aktiva tidak lancar"), QStringLiteral("Aktiva tidak lancar")),
                     linesOf(QStringLiteral("DbDsLapNeracaPassiva"), 3, QStringLiteral("2"), period),
                     totalOf(QStringLiteral("QTotalAktiva"), QStringLiteral("1"), period),
                     totalOf(QStringLiteral("QTotalPassiva"), QStringLiteral("2"), period)}});
}

} // namespace BalanceSheetPrint
