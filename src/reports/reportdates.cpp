/*
 * Derives from a period's two dates the values report statements use: the half-open Tanggal
 * bounds, the shown dd/MM/yyyy texts and the dd/MM/yy function texts. params() gathers them under
 * their placeholder names, bind() passes them to a statement, and periodCondition and
 * periodColumns give the SQL that refers to them.
 */
#include "reportdates.h"

#include "sqlstatement.h"

ReportPeriod ReportPeriod::lastThirtyDays(const QDate &today)
{
    // For a today of 31 March this gives 1 March through 31 March, 31 days counting both ends.
    return {today.addDays(-30), today};
}

ReportPeriod ReportPeriod::day(const QDate &date)
{
    return {date, date};
}

QString ReportPeriod::fromFunctionText() const
{
    return from.toString(QStringLiteral("dd/MM/yy"));
}

QString ReportPeriod::toFunctionText() const
{
    return to.toString(QStringLiteral("dd/MM/yy"));
}

QString ReportPeriod::fromText() const
{
    return from.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ReportPeriod::toText() const
{
    return to.toString(QStringLiteral("dd/MM/yyyy"));
}

QVariantHash ReportPeriod::params() const
{
    return {{QStringLiteral("Dari"), startBound()},         {QStringLiteral("SetelahSampai"), endBound()},
            {QStringLiteral("TglAwal"), fromText()},         {QStringLiteral("TglAkhir"), toText()},
            {QStringLiteral("DariFungsi"), fromFunctionText()}, {QStringLiteral("SampaiFungsi"), toFunctionText()}};
}

void ReportPeriod::bind(SqlStatement &statement) const
{
    const QVariantHash values = params();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
}

QString periodCondition(const QString &column)
{
    // The column appears on both sides, so rows from the first day at 00:00 up to, but not
    // including, the day after the last are kept.
    return QStringLiteral("%1 >= :Dari AND %1 < :SetelahSampai").arg(column);
}

QString periodColumns()
{
    return QStringLiteral("CAST(:TglAwal AS CHAR(10)) AS TglAwal, CAST(:TglAkhir AS CHAR(10)) AS TglAkhir");
}
