// The two conversion readings on a real server: the exact direction that
// unit splitting needs, and the first relation from a unit that the printed
// notes and reports use, with a unit that is the larger unit of two
// relations and a conversion of 0 left by an older database.

#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "unitconversion.h"

#include <QTest>

using UnitConversion::Lookup;
using UnitConversion::Zero;

Q_DECLARE_METATYPE(UnitConversion::Zero)

namespace {

// DUS is the larger unit of two relations: to PCS, written first, and to
// LUSIN, written later with the lower key;
// PAK holds a conversion of 0, which only a database from before the rules
// can hold; PCS is the larger unit of none.
const char *kFixture = R"SQL(
INSERT INTO MasterSatuan VALUES (1,'PCS'),(2,'LUSIN'),(3,'DUS'),(4,'KARTON'),(5,'PAK');
INSERT INTO RelasiSatuan VALUES (11,3,1,24),(10,3,2,2),(12,2,1,12),(13,4,3,10);
DROP TRIGGER RelasiSatuan_SatuPerPasangan_Tambah;
INSERT INTO RelasiSatuan VALUES (14,5,1,0);
)SQL";

} // namespace

class TestUnitConversion : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("unitconversion")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
        // The server code back in place, as every restore leaves it.
        QVERIFY2(m_db.runScript(TestDatabase::programDir() + "/function.sql", &error), qPrintable(error));
    }

    void exactDirectionOnly_data()
    {
        QTest::addColumn<int>("besar");
        QTest::addColumn<int>("kecil");
        QTest::addColumn<QString>("konversi"); // empty: no relation
        QTest::newRow("DUS to PCS") << 3 << 1 << "24";
        QTest::newRow("DUS to LUSIN, the second relation of DUS") << 3 << 2 << "2";
        QTest::newRow("PCS to DUS, the wrong direction") << 1 << 3 << "";
        QTest::newRow("KARTON to PCS, no direct relation") << 4 << 1 << "";
        QTest::newRow("a unit to itself") << 1 << 1 << "";
    }
    void exactDirectionOnly()
    {
        QFETCH(int, besar);
        QFETCH(int, kecil);
        QFETCH(QString, konversi);
        const Lookup found = UnitConversion::exact(Session::db(), besar, kecil);
        QCOMPARE(found.outcome, konversi.isEmpty() ? Lookup::Outcome::Missing : Lookup::Outcome::Found);
        if (!konversi.isEmpty())
            QCOMPARE(found.konversi.toDbText(), konversi);
    }

    void firstFromAUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<Zero>("zero");
        QTest::addColumn<QString>("konversi");
        QTest::newRow("two relations: the lowest key") << 3 << Zero::AsStored << "2";
        QTest::newRow("one relation") << 2 << Zero::AsStored << "12";
        QTest::newRow("none: 1") << 1 << Zero::AsStored << "1";
        QTest::newRow("unknown unit: 1") << 99 << Zero::AsStored << "1";
        QTest::newRow("0 kept for the note") << 5 << Zero::AsStored << "0";
        QTest::newRow("0 counted as 1 for the report") << 5 << Zero::AsOne << "1";
        QTest::newRow("other values untouched by AsOne") << 2 << Zero::AsOne << "12";
    }
    void firstFromAUnit()
    {
        QFETCH(int, unit);
        QFETCH(Zero, zero);
        QFETCH(QString, konversi);
        const Lookup found = UnitConversion::firstFrom(Session::db(), unit, zero);
        QVERIFY2(found.found(), qPrintable(found.error));
        QCOMPARE(found.konversi.toDbText(), konversi);
    }

    // The fragment inside a statement over many rows: one value per row, no
    // "Subquery returns more than 1 row", whatever the outer aliases are.
    void fragmentInAListStatement()
    {
        for (const QString alias : {"d", "r", "relasi"}) {
            SqlStatement st(Session::db(), QStringLiteral("select %1.Satuan, %2 tkonv from MasterSatuan %1 order by %1.IDSatuan")
                                               .arg(alias, UnitConversion::firstFromSql(alias + ".IDSatuan")));
            QVERIFY2(st.exec(), qPrintable(st.errorText()));
            QStringList rows;
            while (st.query().next())
                rows << st.query().value(0).toString() + "=" + Decimal::fromDb(st.query().value(1)).toDbText();
            QCOMPARE(rows, (QStringList{"PCS=1", "LUSIN=12", "DUS=2", "KARTON=10", "PAK=0"}));
        }
    }
};

QTEST_GUILESS_MAIN(TestUnitConversion)
#include "test_unitconversion.moc"
