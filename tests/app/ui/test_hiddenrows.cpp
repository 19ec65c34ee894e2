// A window's list while the window is hidden: the grid gives its rows back
// and, shown again, reads them with the same statement (the key words as
// typed) and returns to the record it showed, or, in a master list, to what
// the list shows at every showing; the list moves to an added record and
// scrolls to the last row of a long list.

#include "datagrid.h"
#include "formexpedisi.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window of one grid over the generated rows from :dari on, ordered by
// `urut`.
class ListWindow : public QDialog
{
public:
    ListWindow()
    {
        grid = new DataGrid(this);
        grid->setColumns({GridColumn::number(QStringLiteral("id"), QStringLiteral("No")),
                          GridColumn::text(QStringLiteral("nama"), QStringLiteral("Nama"))});
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(grid);
        resize(500, 400);
    }
    bool open(int from)
    {
        SqlStatement st(Session::db(), QStringLiteral("SELECT id, nama FROM Deret WHERE id >= :dari ORDER BY urut"));
        st.bind(QStringLiteral("dari"), from);
        return grid->open(st);
    }
    DataGrid *grid;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool rowShown(DataGrid *grid, int row)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    return cell.isValid() && grid->viewport()->rect().intersects(cell);
}

} // namespace

class TestHiddenRows : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("hiddenrows")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(QStringLiteral(
            "SET SESSION max_recursive_iterations = 100000;"
            "CREATE TABLE Deret (id INT PRIMARY KEY, urut INT NOT NULL, nama VARCHAR(30) NOT NULL, KEY (urut));"
            "INSERT INTO Deret WITH RECURSIVE n AS (SELECT 1 AS i UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "SELECT i, i * 10, CONCAT('Baris ', i) FROM n;"
            "INSERT INTO MasterExpedisi (expedisi) WITH RECURSIVE n AS (SELECT 1 AS i UNION ALL SELECT i + 1 FROM n "
            "WHERE i < 3000) SELECT CONCAT(IF(i % 2 = 0, 'GENAP ', 'GANJIL '), LPAD(i, 4, '0')) FROM n"),
                          &error),
                 qPrintable(error));
    }

    void cleanup() { Driver::hideWindows(); }

    void hiddenListGivesRowsBackAndReturnsToItsRecord()
    {
        ListWindow w;
        Driver::open(&w);
        QVERIFY(w.open(5001)); // 15,000 rows
        w.grid->setCurrentRow(9000);
        QCOMPARE(w.grid->currentValue("id").toInt(), 14001);

        w.close();
        // Read at once after closing, as a pick dialog's caller does: the rows are there.
        QCOMPARE(w.grid->record(9000).value("id").toInt(), 14001);
        settle();
        QVERIFY(w.grid->isReleased());
        QCOMPARE(w.grid->model()->rowCount(), 0);
        QCOMPARE(w.grid->sourceModel()->query().isActive(), true); // asked for its rows: read again
        settle();
        QVERIFY(w.grid->isReleased()); // and given back again, the window being hidden
        QCOMPARE(w.grid->currentRow(), 9000);
        QCOMPARE(w.grid->currentValue("nama").toString(), QStringLiteral("Baris 14001"));
        QVERIFY(!w.grid->isEmpty());

        // Meanwhile a row comes before the shown record, another workstation's.
        QVERIFY(m_db.runSql(QStringLiteral("INSERT INTO Deret VALUES (20001, 55, 'Baru')")));
        Driver::open(&w);
        QVERIFY(!w.grid->isReleased());
        QCOMPARE(w.grid->rowCountAll(), 15001); // the same filter: ids from 5001 on
        QCOMPARE(w.grid->currentRow(), 9001);
        QCOMPARE(w.grid->currentValue("id").toInt(), 14001);
        QVERIFY(rowShown(w.grid, 9001));

        // A grid that keeps its rows, and one opened anew while hidden.
        w.grid->setKeepsRowsWhileHidden(true);
        w.close();
        settle();
        QVERIFY(!w.grid->isReleased());
        QCOMPARE(w.grid->model()->rowCount() > 0, true);
        QVERIFY(m_db.runSql(QStringLiteral("DELETE FROM Deret WHERE id = 20001")));
    }

    void aStatementThatFailsOnReadingAgainClosesTheGrid()
    {
        QVERIFY(m_db.runSql(QStringLiteral("CREATE TABLE Deret2 AS SELECT * FROM Deret WHERE id <= 50")));
        ListWindow w;
        Driver::open(&w);
        SqlStatement st(Session::db(), QStringLiteral("SELECT id, nama FROM Deret2 ORDER BY id"));
        QVERIFY(w.grid->open(st));
        w.close();
        settle();
        QVERIFY(w.grid->isReleased());
        QVERIFY(m_db.runSql(QStringLiteral("DROP TABLE Deret2")));
        Driver::open(&w);
        QVERIFY(!w.grid->isOpen());
        QVERIFY(w.grid->isEmpty());
        QVERIFY(!w.grid->errorText().isEmpty());
    }

    void scrollsToTheLastRowOfALongList()
    {
        ListWindow w;
        Driver::open(&w);
        QVERIFY(w.open(1));
        w.grid->setCurrentRow(1000000); // past the end: the last row
        QCOMPARE(w.grid->currentRow(), 19999);
        QCOMPARE(w.grid->currentValue("id").toInt(), 20000);
        QVERIFY(rowShown(w.grid, 19999));
        w.grid->moveBy(10);
        QCOMPARE(w.grid->currentRow(), 19999);
        QCOMPARE(w.grid->findRow("nama", "baris 19990"), 19989);

        w.close();
        settle();
        QVERIFY(w.grid->isReleased());
        Driver::open(&w);
        QCOMPARE(w.grid->currentRow(), 19999);
        QVERIFY(rowShown(w.grid, 19999));
        QCOMPARE(w.grid->verticalScrollBar()->value(), w.grid->verticalScrollBar()->maximum());
    }

    void masterListKeepsItsKeywordAndMovesToTheAddedRecord()
    {
        ScriptedMessages messages;
        TFormExpedisi w;
        Driver::open(&w);
        QCOMPARE(w.list()->rowCountAll(), 3000);
        Driver::type(w.keyword(0), "GENAP");
        QCOMPARE(w.list()->rowCountAll(), 1500);
        w.list()->setCurrentRow(700);

        w.close();
        settle();
        QVERIFY(w.list()->isReleased());
        // Shown again: the list is opened again at every showing, with the
        // key word the user typed, on its first record.
        Driver::open(&w);
        QVERIFY(!w.list()->isReleased());
        QCOMPARE(w.keyword(0)->text(), QStringLiteral("GENAP"));
        QCOMPARE(w.list()->rowCountAll(), 1500);
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(w.list()->currentValue("expedisi").toString(), QStringLiteral("GENAP 0002"));

        w.keyword(0)->setFocus();
        w.keyword(0)->selectAll();
        QTest::keyClick(w.keyword(0), Qt::Key_Backspace);
        QVERIFY(w.keyword(0)->text().isEmpty());
        QCOMPARE(w.list()->rowCountAll(), 3000);
        Driver::type(Driver::find<QLineEdit>(&w, "EditExpedisi"), "GENAP 2001X");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(" | ")));
        QCOMPARE(w.list()->rowCountAll(), 3001);
        QCOMPARE(w.list()->currentValue("expedisi").toString(), QStringLiteral("GENAP 2001X"));
        QVERIFY(rowShown(w.list(), w.list()->currentRow()));
    }
};

QTEST_MAIN(TestHiddenRows)
#include "test_hiddenrows.moc"
