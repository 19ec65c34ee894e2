// The master stores on a real server: each write commits whole or leaves
// the tables as they were, with the text the window shows.

#include "categorystore.h"
#include "masterstore.h"
#include "regionstore.h"
#include "session.h"
#include "testdatabase.h"

#include <QTest>

namespace {

// Returns each row of the query as one string with its columns joined by '|', as the expected
// values below show: province 1 reads "1|JAWA TIMUR".
QStringList rows(const QString &sql) { return TestDatabase::rows(sql); }

// Both readings order by key, so the row lists compare in a fixed order whatever order the server
// returns.
const QString kProvinces = "SELECT idprovinsi, provinsi FROM MasterProvinsi ORDER BY idprovinsi";
const QString kCities = "SELECT idkota, kota, idprovinsi FROM MasterKota ORDER BY idkota";

} // namespace

class TestMasterStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
    }

    void init()
    {
        // QtTest runs init before each test function and before each data row, so every write
        // starts from two provinces and city 10 in province 1. The city and member tables are
        // emptied before the tables their rows point at.
        QVERIFY(m_db.runSql("DELETE FROM MasterKota; DELETE FROM MasterProvinsi; DELETE FROM DKategori;"
                            "DELETE FROM HKategori;"
                            "INSERT INTO MasterProvinsi VALUES (1,'JAWA TIMUR'),(2,'BALI');"
                            "INSERT INTO MasterKota VALUES (10,'SURABAYA',1);"));
    }

    // One write of the generic store: what it answers and what the tables
    // hold afterwards.
    void writes_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("error");    // part of the text shown; empty: written
        QTest::addColumn<QString>("readSql");
        QTest::addColumn<QStringList>("after");

        // The new province takes key 3, the next after the two in the fixture.
        QTest::newRow("insert") << "insert" << "" << kProvinces
                                << QStringList{"1|JAWA TIMUR", "2|BALI", "3|PAPUA"};
        // "bali" is refused against the stored "BALI", so the unique name ignores letter case.
        QTest::newRow("insert refused by the unique name")
            << "insert duplicate" << "Duplicate" << kProvinces << QStringList{"1|JAWA TIMUR", "2|BALI"};
        QTest::newRow("update by key") << "update" << "" << kCities << QStringList{"10|MALANG|2"};
        // No city has key 99, so the update finds nothing and city 10 stays unchanged.
        QTest::newRow("update of a record deleted meanwhile")
            << "update gone"
            << "Data tidak ditemukan (sudah dihapus di komputer lain), perubahan tidak disimpan!!!" << kCities
            << QStringList{"10|SURABAYA|1"};
        QTest::newRow("remove") << "remove" << "" << kCities << QStringList{};
        // Province 1 still has city 10, so it can't be removed and both provinces remain.
        QTest::newRow("remove refused while cities point at the province")
            << "remove used" << "Provinsi masih mempunyai kota, tidak dapat dihapus!!!" << kProvinces << QStringList{"1|JAWA TIMUR", "2|BALI"};
    }

    void writes()
    {
        QFETCH(QString, write);
        QFETCH(QString, error);
        QFETCH(QString, readSql);
        QFETCH(QStringList, after);

        const QSqlDatabase db = Session::db();
        MasterStore::Result result;
        // The last else covers "remove used", the only other name in the data.
        if (write == "insert")
            result = MasterStore::insert(db, RegionStore::provinces(), {{"provinsi", "PAPUA"}});
        else if (write == "insert duplicate")
            result = MasterStore::insert(db, RegionStore::provinces(), {{"provinsi", "bali"}});
        else if (write == "update")
            result = MasterStore::update(db, RegionStore::cities(), 10, {{"kota", "MALANG"}, {"idprovinsi", 2}});
        else if (write == "update gone")
            result = MasterStore::update(db, RegionStore::cities(), 99, {{"kota", "MALANG"}, {"idprovinsi", 2}});
        else if (write == "remove")
            result = MasterStore::remove(db, RegionStore::cities(), 10);
        else
            result = MasterStore::remove(db, RegionStore::provinces(), 1);

        // ok must be true exactly when the row expects no error text.
        QCOMPARE(result.ok, error.isEmpty());
        // Only a part of the message needs to match, in any letter case; on failure the full text
        // is printed.
        if (!error.isEmpty())
            QVERIFY2(result.error.contains(error, Qt::CaseInsensitive), qPrintable(result.error));
        QCOMPARE(rows(readSql), after);
    }

    // A group saved over another replaces it, members and all; when a
    // member cannot be written the replaced group stays as it was.
    void categoryGroupReplacesWholeOrNotAtAll()
    {
        const QSqlDatabase db = Session::db();
        // Members "1" and "2" are saved together with the group; the two decimals come back from
        // the table with two places, as "5.00|1000.00".
        CategoryStore::Group first{"MAKANAN", Decimal(5), Decimal(1000), {"1", "2"}};
        const CategoryStore::GroupSaved saved = CategoryStore::saveGroup(db, first);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const QString groups = "SELECT hkategori, diskonakhir, limitdiskon FROM HKategori";
        const QString members = "SELECT idhkategori, idkategori FROM DKategori ORDER BY idkategori";
        const QString key = saved.key.toString();
        QCOMPARE(rows(groups), QStringList{"MAKANAN|5.00|1000.00"});

        // The member list names "3" twice, so writing the members fails; passing saved.key asks to
        // replace the first group.
        CategoryStore::Group twice{"MINUMAN", Decimal(0), Decimal(0), {"3", "3"}};
        const CategoryStore::GroupSaved refused = CategoryStore::saveGroup(db, twice, saved.key);
        QVERIFY(!refused.ok);
        QVERIFY(!refused.error.isEmpty());
        // The failed replacement leaves the old group and both its members as they were.
        QCOMPARE(rows(groups), QStringList{"MAKANAN|5.00|1000.00"});
        QCOMPARE(rows(members), (QStringList{key + "|1", key + "|2"}));

        CategoryStore::Group second{"MINUMAN", Decimal(2), Decimal(0), {"3"}};
        const CategoryStore::GroupSaved replaced = CategoryStore::saveGroup(db, second, saved.key);
        QVERIFY2(replaced.ok, qPrintable(replaced.error));
        // A replaced group is written under a new key, not the old one.
        QVERIFY(replaced.key != saved.key);
        QCOMPARE(rows(groups), QStringList{"MINUMAN|2.00|0.00"});
        QCOMPARE(rows(members), QStringList{replaced.key.toString() + "|3"});

        // Removing the group also removes its members.
        const MasterStore::Result removed = CategoryStore::removeGroup(db, replaced.key);
        QVERIFY2(removed.ok, qPrintable(removed.error));
        QCOMPARE(rows(groups), QStringList{});
        QCOMPARE(rows(members), QStringList{});
    }

private:
    TestDatabase m_db{"masterstore"};
};

QTEST_GUILESS_MAIN(TestMasterStore)
#include "test_masterstore.moc"
