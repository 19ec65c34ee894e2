// The descriptions of the sales and purchase tables against the server's
// schema: every piece that writes or reads a side's notes takes table
// names, keys and column lists from them, so each described column list
// must be the table's own (in order, leaving out INVISIBLE columns and a
// server-issued key no insert passes), and every key must name a column.

#include "purchasetables.h"
#include "salestables.h"
#include "testdatabase.h"

#include <QTest>

namespace {

const TradeTables &sideNamed(const QString &name)
{
    return name == QLatin1String("penjualan") ? salesTables() : purchaseTables();
}

QStringList columnsOf(const QString &table, const QString &leftOut)
{
    const QString list = TestDatabase::scalar(
        "SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = LOWER('" + table + "') "
        "AND EXTRA NOT LIKE '%INVISIBLE%' AND COLUMN_NAME <> '" + leftOut + "'");
    return list.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class TestTradeTables : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("tradetables")};

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    void columnListsAreTheTables_data()
    {
        QTest::addColumn<QString>("side");
        for (const char *side : {"penjualan", "pembelian"})
            QTest::newRow(side) << QString::fromLatin1(side);
    }
    void columnListsAreTheTables()
    {
        QFETCH(QString, side);
        const TradeTables &t = sideNamed(side);
        for (const TradeTable *table : {&t.header, &t.lines, &t.dailyReport, &t.returns, &t.taxInvoices}) {
            if (table->name.isEmpty())
                continue;
            QCOMPARE(table->columns, columnsOf(table->name, table == &t.lines ? t.lineKey : QString()));
        }
        for (const TradeTable *table : {&t.header, &t.lines, &t.returns})
            QVERIFY2(table->columns.contains(t.key), qPrintable(table->name));
        QVERIFY(t.header.columns.contains(t.partnerKey));
        QVERIFY(t.dailyReport.columns.contains(t.dailyReportNote));
        QVERIFY(columnsOf(t.partnerTable, {}).contains(t.partnerKey));
        if (!t.lineKey.isEmpty())
            QVERIFY(columnsOf(t.lines.name, {}).contains(t.lineKey));
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = "
                                      "DATABASE() AND ROUTINE_TYPE = 'FUNCTION' AND ROUTINE_NAME = '"
                                      + t.numberFunction + "'"),
                 QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestTradeTables)
#include "test_tradetables.moc"
