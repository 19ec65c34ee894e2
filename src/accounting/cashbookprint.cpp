#include "cashbookprint.h"

#include "ledgerwindow.h"
#include "monthnames.h"
#include "templatereport.h"

#include <QDate>
#include <QStringList>

namespace CashBookPrint {

ReportResult<Report> prepare(int year, int month)
{
    const QDate first(year, month, 1);
    // The month's name as the month list shows it, and the year, come with
    // every row (the template prints them in its title).
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << QLatin1Char('\'') + MonthNames::name(m) + QLatin1Char('\'');
    // An entry whose account has since been deleted is printed without a
    // number rather than left out of the month.
    const QString sql = QStringLiteral(
        "SELECT k.NomorUrut, k.IDPerkiraan, k.Tanggal, k.Keterangan, k.Debet, k.Kredit, DAYOFMONTH(k.Tanggal) AS Hari, "
        "IFNULL(m.NomorPerkiraan, '') AS NomorPerkiraan, ELT(MONTH(k.Tanggal), %1) AS Bulan, YEAR(k.Tanggal) AS Tahun "
        "FROM Kas k LEFT JOIN MasterPerkiraan m ON m.IDPerkiraan = k.IDPerkiraan "
        "WHERE k.Tanggal >= :dari AND k.Tanggal < :sampai ORDER BY k.Tanggal, k.NomorUrut")
                            .arg(names.join(QLatin1Char(',')));
    return prepareTemplateReport(
        QStringLiteral("Kas.frf"),
        {.queries = {{QStringLiteral("DsLapKas"), sql,
                      {{QStringLiteral("dari"), first},
                       {QStringLiteral("sampai"), first.addMonths(1)}}}},
         .emptyMessage = QStringLiteral("Tidak ada data kas yang dapat ditampilkan!!!")});
}

} // namespace CashBookPrint
