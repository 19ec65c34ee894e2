// The unit list of an item edit: what each change does to the lines and to
// the units to delete, and what saving writes to the item's unit rows (a
// real server): stored rows keep their stock and prices.

#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "unitlines.h"

#include <QTest>

namespace {

// Reads one value back from the test server as text; the saving tests use it to read the unit rows
// they check.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Units A, B, C with keys 1, 2, 3; a stored line carries the note "disimpan".
UnitLine unit(const QString &name, const QString &note = "baru")
{
    // The key is the first letter's distance from 'A' plus one, so "C" gives 67 - 65 + 1 = 3,
    // which matches the MasterSatuan keys inserted in initTestCase; the last field is always zero.
    return UnitLine{name.at(0).unicode() - 'A' + 1, name, note, Decimal(0)};
}

// Finds a line by the unit name it shows, searching from the top, so a step can name a unit
// instead of a row.
int rowOf(const UnitLines &lines, const QString &name)
{
    for (int row = 0; row < lines.size(); ++row)
        if (lines.at(row).unit.satuan == name)
            return row;
    // No line shows that name; apply passes this -1 straight to change or remove.
    return -1;
}

// "add A", "change A B" (the line showing A takes B), "remove A".
void apply(UnitLines &lines, const QString &step)
{
    // Steps are split on single spaces, so a step reads as a verb followed by unit names.
    const QStringList words = step.split(' ');
    // Any verb other than "add" or "change" is taken as a remove.
    if (words.at(0) == "add")
        lines.add(unit(words.at(1)));
    else if (words.at(0) == "change")
        lines.change(rowOf(lines, words.at(1)), unit(words.at(2)));
    else
        lines.remove(rowOf(lines, words.at(1)));
}

// "A0" a stored line, "B1" a new one, "C2(A)" a changed one with its old unit.
QString describe(const UnitLines &lines)
{
    QStringList shown;
    for (int row = 0; row < lines.size(); ++row) {
        const UnitLines::Line &line = lines.at(row);
        // The flag is cast to int, so the expected strings depend on its values 0, 1 and 2 in that
        // order.
        QString text = line.unit.satuan + QString::number(int(line.flag));
        // Only a changed line also names the unit its stored row had, so a line changed twice
        // still shows the first unit, e.g. "C2(A)".
        if (line.flag == UnitLines::Flag::Changed)
            text += "(" + line.stored.satuan + ")";
        shown << text;
    }
    QStringList removed;
    // Units waiting to be deleted come after " / " in the order removed() gives them; with none,
    // the text ends in "/ ".
    for (const UnitLine &u : lines.removed())
        removed << u.satuan;
    return shown.join(' ') + " / " + removed.join(',');
}

// Builds the list as if it had been read from the server: every unit carries the note "disimpan"
// and comes back from load with flag 0.
UnitLines stored(const QString &names)
{
    UnitLines lines;
    QList<UnitLine> units;
    // Empty parts are skipped, so "" loads an empty list, as the "new line removed" row needs.
    for (const QString &name : names.split(',', Qt::SkipEmptyParts))
        units << unit(name, "disimpan");
    lines.load(units);
    return lines;
}

} // namespace

// Checks the list rules in memory first, then what write() does to DSatuan rows for type 9 on the
// test server.
class TestUnitLines : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("unitlines")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // The unit keys 1 to 3 must match the ones unit() derives, and type 9 is the item that
        // every saving test writes under.
        QVERIFY(m_db.runSql("INSERT INTO MasterSatuan VALUES (1,'A'),(2,'B'),(3,'C');"
                            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Umum');"
                            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES (9, 1, 'Barang')"));
    }

    void changesOfTheList_data()
    {
        QTest::addColumn<QString>("storedUnits");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // A stored unit that is removed and added again becomes a stored line again, so nothing is
        // left to delete.
        QTest::newRow("add a removed stored unit: its row comes back")
            << "A" << QStringList{"remove A", "add A"} << "A0 / ";
        QTest::newRow("add a new unit") << "A" << QStringList{"add B"} << "A0 B1 / ";
        QTest::newRow("new line changed to a removed stored unit")
            << "A" << QStringList{"remove A", "add B", "change B A"} << "A0 / ";
        // Trace: C2(A) B0, then removing B gives C2(A) / B, then changing C to B brings B's own
        // stored row back as B0 while A moves to the removed list.
        QTest::newRow("changed line changed to a removed stored unit")
            << "A,B" << QStringList{"change A C", "remove B", "change C B"} << "B0 / A";
        QTest::newRow("new line changed") << "A" << QStringList{"add B", "change B C"} << "A0 C1 / ";
        // The second change keeps A as the stored unit, so saving rewrites A's row rather than
        // B's.
        QTest::newRow("changed line changed again") << "A" << QStringList{"change A B", "change B C"} << "C2(A) / ";
        QTest::newRow("stored line changed to a removed stored unit")
            << "A,B" << QStringList{"remove B", "change A B"} << "B0 / A";
        QTest::newRow("stored line changed") << "A" << QStringList{"change A B"} << "B2(A) / ";
        QTest::newRow("stored line removed") << "A,B" << QStringList{"remove A"} << "B0 / A";
        // Removing a changed line deletes the unit its stored row had (A), not the unit it showed
        // (B).
        QTest::newRow("changed line removed: its stored unit goes")
            << "A" << QStringList{"change A B", "remove B"} << " / A";
        QTest::newRow("new line removed") << "" << QStringList{"add B", "remove B"} << " / ";
    }
    void changesOfTheList()
    {
        QFETCH(QString, storedUnits);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        UnitLines lines = stored(storedUnits);
        for (const QString &step : steps)
            apply(lines, step);
        QCOMPARE(describe(lines), expected);
    }

    // A stored line that comes back shows its stored note, not the
    // dialog's, since its row is kept as it is.
    void aStoredRowThatComesBackKeepsItsNote()
    {
        UnitLines lines = stored("A");
        lines.remove(0);
        lines.add(unit("A", "diketik"));
        QCOMPARE(lines.at(0).unit.keterangan, QStringLiteral("disimpan"));
        QVERIFY(lines.has("a"));
        QVERIFY(!lines.has("A", 0));
    }

    void savingKeepsTheStoredRows_data()
    {
        QTest::addColumn<QString>("storedUnits");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("rows");
        // Rows as unit:stock:price:note; A is stored with 7 at 100, B with 3 at 200.
        QTest::newRow("removed and added again")
            << "A,B" << QStringList{"remove A", "add A"} << "A:7.00:100.00:disimpan B:3.00:200.00:disimpan";
        // The row changed to C keeps A's stock 7 and price 100 but takes the new line's note
        // "baru".
        QTest::newRow("unit changed keeps its stock")
            << "A" << QStringList{"change A C"} << "C:7.00:100.00:baru";
        // B takes over A's stored row with 7 and 100; the A added back is a new row with zero
        // stock and price.
        QTest::newRow("changed to B and A added again")
            << "A" << QStringList{"change A B", "add A"} << "A:0.00:0.00:baru B:7.00:100.00:baru";
        // Trace: A becomes C2(A), B becomes A2(B), then C becomes B2(A), so the units swap and
        // each keeps the other's old stock and price.
        QTest::newRow("two units trade places")
            << "A,B" << QStringList{"change A C", "change B A", "change C B"} << "A:3.00:200.00:baru B:7.00:100.00:baru";
        QTest::newRow("removed") << "A,B" << QStringList{"remove B"} << "A:7.00:100.00:disimpan";
    }
    void savingKeepsTheStoredRows()
    {
        QFETCH(QString, storedUnits);
        QFETCH(QStringList, steps);
        QFETCH(QString, rows);
        // Every row starts from the same two stored rows, A with 7 at 100 and B with 3 at 200.
        QVERIFY(m_db.runSql("DELETE FROM DSatuan; INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Stok, Harga) VALUES "
                            "(9,1,'disimpan',7,100),(9,2,'disimpan',3,200)"));
        QStringList keep;
        // Keeps only the rows of the units the list is loaded with; for "A" that is key 1, so B's
        // row is deleted.
        for (const QString &name : storedUnits.split(','))
            keep << QString::number(unit(name).idSatuan);
        QVERIFY(execSql(Session::db(), "DELETE FROM DSatuan WHERE IDSatuan NOT IN (" + keep.join(',') + ")"));
        UnitLines lines = stored(storedUnits);
        for (const QString &step : steps)
            apply(lines, step);
        // The write is committed before it is read back; the last test shows that an uncommitted
        // transaction leaves no trace once it goes out of scope.
        SqlTransaction t(Session::db());
        QString error;
        QVERIFY2(lines.write(Session::db(), 9, &error), qPrintable(error));
        QVERIFY(t.commit());
        // Rows are joined in unit-name order as unit:stock:price:note, which is the form the data
        // rows expect.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':', s.Satuan, d.Stok, d.Harga, d.Ket) ORDER BY s.Satuan SEPARATOR ' ') "
                        "FROM DSatuan d JOIN MasterSatuan s ON s.IDSatuan=d.IDSatuan WHERE d.IDTypeBarang=9"),
                 rows);
    }

    // A stored row that another workstation removed meanwhile is not
    // silently lost: the save fails and the caller rolls back.
    void aChangedRowGoneElsewhereFailsTheSave()
    {
        QVERIFY(m_db.runSql("DELETE FROM DSatuan; INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (9,1,7),(9,2,3)"));
        UnitLines lines = stored("A,B");
        lines.change(0, unit("C"));
        lines.remove(1);
        // A's row is deleted after the list was loaded, so the line changed from A points at a row
        // that is no longer there.
        QVERIFY(m_db.runSql("DELETE FROM DSatuan WHERE IDSatuan=1"));
        {
            SqlTransaction t(Session::db());
            QString error;
            QVERIFY(!lines.write(Session::db(), 9, &error));
            QCOMPARE(error, QStringLiteral("Satuan barang sudah diubah di tempat lain, simpan dibatalkan"));
        }
        // Only B's row (key 2) is left: removing B in the failed write did not last.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDSatuan) FROM DSatuan"), QStringLiteral("2"));
    }
};

// A guiless main is enough here, because these tests open no widgets.
QTEST_GUILESS_MAIN(TestUnitLines)
#include "test_unitlines.moc"
