// The item pick dialogs on a real server: the item finder's category and
// name filters and what choosing writes back; the lookup by code with its
// twin chooser, and a failing lookup told apart from "not found".

#include "datagrid.h"
#include "formcaribarang.h"
#include "itemlookup.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Collects the item names of every row in the grid's order.
QStringList names(DataGrid *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCountAll(); ++r)
        rows << grid->record(r).value("TypeBarang").toString();
    return rows;
}

void chooseCategory(QWidget *w, const QString &category)
{
    auto *chooser = Driver::find<QComboBox>(w, "ComboKategori");
    // Chooses by visible text.
    chooser->setCurrentIndex(chooser->findText(category));
}

} // namespace

class TestItemFinder : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("itemfinder")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // Runs once for all tests. Three items share code K99 across the three categories, for the
        // twin chooser. '\\\\' in the C++ literal gives the server two backslashes, which its
        // string syntax reads as one; the next check confirms it. Teh Botol is the only item with
        // a supplier code.
        QVERIFY2(m_db.runSql("INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Sabun'),(3,'Rumah');"
                             "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KenaPajak, Merk, "
                             "  KodeSupplier) VALUES"
                             "  (1,1,'Aqua Gelas','A001','1','Aqua',''), (2,1,'Teh Botol','T001','0','Sosro','00001'),"
                             "  (3,2,'Lifebuoy','L001','1','Unilever',''), (4,3,'Rak a\\\\b','R001','1','',''),"
                             "  (5,3,'Rak ab','R002','1','',''),"
                             "  (10,1,'Kopi Hitam','K99','1','',''), (11,2,'Kapur Barus','K99','1','',''),"
                             "  (12,3,'Keset','K99','0','','')",
                             &error),
                 qPrintable(error));
        QCOMPARE(TestDatabase::scalar("SELECT TypeBarang FROM MasterTypeBarang WHERE IDTypeBarang=4"),
                 QStringLiteral("Rak a\\b"));
    }

    // The name is searched trimmed within "category name"; a category
    // chosen after the name is typed filters at once. Rows come in the
    // server's order of names ("Rak ab" before "Rak a\b").
    void filters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("everything") << "" << "Semua Kategori"
                                    << QStringList{"Aqua Gelas", "Kapur Barus", "Keset", "Kopi Hitam", "Lifebuoy",
                                                   "Rak ab", "Rak a\\b", "Teh Botol"};
        QTest::newRow("one category") << "" << "Sabun" << QStringList{"Kapur Barus", "Lifebuoy"};
        // "e" alone finds both Minuman items whose names contain it; Kopi Hitam has no "e" in
        // "Minuman Kopi Hitam".
        QTest::newRow("category and name") << "e" << "Minuman" << QStringList{"Aqua Gelas", "Teh Botol"};
        QTest::newRow("name trimmed") << "  aqua  " << "Semua Kategori" << QStringList{"Aqua Gelas"};
        // "sabun " matches the category name, not the item names.
        QTest::newRow("category name matches") << "sabun " << "Semua Kategori" << QStringList{"Kapur Barus", "Lifebuoy"};
        QTest::newRow("backslash matches itself") << "a\\b" << "Semua Kategori" << QStringList{"Rak a\\b"};
        // "_" matches any one character, so "rak a_" finds both Rak items.
        QTest::newRow("underscore stays a wildcard") << "rak a_" << "Rumah" << QStringList{"Rak ab", "Rak a\\b"};
        QTest::newRow("nothing") << "zzz" << "Semua Kategori" << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QStringList, found);
        ScriptedMessages messages;
        TFormCariBarang w;
        Driver::open(&w);
        auto *chooser = Driver::find<QComboBox>(&w, "ComboKategori");
        // Three categories plus "Semua Kategori", which starts selected at index 3.
        QCOMPARE(chooser->count(), 4);
        QCOMPARE(chooser->currentIndex(), 3);
        QCOMPARE(chooser->currentText(), QStringLiteral("Semua Kategori"));
        // The name is typed before the category, so the category change alone must refilter.
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaBarang"), name);
        chooseCategory(&w, category);
        QCOMPARE(names(Driver::find<DataGrid>(&w, "DBGrid1")), found);
        QVERIFY(messages.shown.isEmpty());
    }

    // Enter (after Down in the name field) and a double click write the
    // code into the caller's field; an empty list ignores Enter, and Esc
    // leaves the field as it was.
    void choosing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariant>("id");
        QTest::newRow("down and enter") << "rak" << "enter" << "R001" << QVariant(4);
        QTest::newRow("double click") << "lifebuoy" << "double click" << "L001" << QVariant(3);
        // "zzz" finds nothing: Return is ignored, Escape closes the dialog, and the field keeps
        // "lama".
        QTest::newRow("escape") << "zzz" << "escape" << "lama" << QVariant();
    }
    void choosing()
    {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QFETCH(QString, target);
        QFETCH(QVariant, id);
        ScriptedMessages messages;
        TFormCariBarang w;
        // Plays the caller's field. It is prefilled, so Escape can be shown to leave it alone.
        QLineEdit edit;
        edit.setText("lama");
        bool openAfterEmptyEnter = false;
        Driver::onNextModal([&](QDialog *d) {
            auto *grid = d->findChild<DataGrid *>("DBGrid1");
            Driver::type(d->findChild<QLineEdit *>("EditNamaBarang"), name);
            if (how == "enter") {
                // Down moves from the name field into the list before Return chooses.
                Driver::press(d, Qt::Key_Down);
                Driver::press(d, Qt::Key_Return);
            } else if (how == "double click") {
                // A plain click on the first row's cell precedes the double click on the same
                // point.
                const QRect cell = grid->visualRect(grid->model()->index(0, 0));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            } else {
                Driver::press(d, Qt::Key_Return);
                // Records whether Return on an empty list left the dialog open.
                openAfterEmptyEnter = d->isVisible();
            }
            // Closes a dialog still open, so choose() returns.
            if (d->isVisible())
                Driver::press(d, Qt::Key_Escape);
        });
        // choose() shows the dialog modally and returns whether a row was taken.
        const bool chosen = w.choose(&edit);
        QCOMPARE(chosen, id.isValid());
        QCOMPARE(edit.text(), target);
        QCOMPARE(w.chosenItemId().isValid(), id.isValid());
        if (id.isValid())
            QCOMPARE(w.chosenItemId().toInt(), id.toInt());
        QCOMPARE(openAfterEmptyEnter, how == "escape");
        QVERIFY(messages.shown.isEmpty());
    }

    void lookupOneOrNone()
    {
        ScriptedMessages messages;
        // "T0011" does not match "T001": the code is not matched as a prefix.
        const ItemLookup::Result none = ItemLookup::findByCode("T0011");
        QVERIFY(!none.found());
        // failed stays false: no match is a normal result, not an error.
        QVERIFY(!none.failed);
        const ItemLookup::Result one = ItemLookup::findByCode("T001");
        QVERIFY(one.found());
        QVERIFY(!one.failed);
        const ItemLookup::Item &item = *one.item;
        QCOMPARE(item.idTypeBarang, 2);
        QCOMPARE(item.kodeBarang, QStringLiteral("T001"));
        QCOMPARE(item.typeBarang, QStringLiteral("Teh Botol"));
        QCOMPARE(item.kenaPajak, QStringLiteral("0"));
        QCOMPARE(item.idKategori, 1);
        QCOMPARE(item.merk, QStringLiteral("Sosro"));
        QCOMPARE(item.kodeSupplier, QStringLiteral("00001"));
        QVERIFY(messages.shown.isEmpty());
    }

    // A code shared by three items shows the chooser with all three; Enter
    // takes the current row, Esc is "not found".
    void lookupTwins_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("id"); // 0: not found
        // Chooser rows come in key order (10, 11, 12). Enter takes the current row, and each Down
        // moves one further.
        QTest::newRow("enter") << 0 << int(Qt::Key_Return) << 10;
        QTest::newRow("down and enter") << 1 << int(Qt::Key_Return) << 11;
        // Escape gives "not found" even with a row current.
        QTest::newRow("escape") << 2 << int(Qt::Key_Escape) << 0;
    }
    void lookupTwins()
    {
        QFETCH(int, downs);
        QFETCH(int, key);
        QFETCH(int, id);
        ScriptedMessages messages;
        QString caption;
        QStringList rows;
        Driver::onNextModal([&](QDialog *d) {
            caption = d->windowTitle();
            auto *grid = d->findChild<DataGrid *>("Daftar");
            rows = names(grid);
            for (int i = 0; i < downs; ++i)
                Driver::press(d, Qt::Key_Down);
            Driver::press(d, Qt::Key(key));
            if (d->isVisible())
                d->reject();
        });
        // The lower-case code still finds the K99 items.
        const ItemLookup::Result result = ItemLookup::findByCode("k99");
        QCOMPARE(caption, QStringLiteral("  Pilih Barang Kembar"));
        QCOMPARE(rows, (QStringList{"Kopi Hitam", "Kapur Barus", "Keset"}));
        QVERIFY(!result.failed);
        QCOMPARE(result.found(), id != 0);
        if (id != 0) {
            QCOMPARE(result.item->idTypeBarang, id);
            QCOMPARE(result.item->kodeBarang, QStringLiteral("K99"));
        }
        QVERIFY(messages.shown.isEmpty());
    }

    // A lookup whose statement fails says so with the server's text; it is
    // not "not found".
    void lookupFailureIsNotNotFound()
    {
        ScriptedMessages messages;
        // Renaming the table makes the lookup's statement fail. The name is restored before any
        // check, because a failing QVERIFY returns at once and would leave later tests without the
        // table.
        QVERIFY(execSql(Session::db(), "RENAME TABLE MasterTypeBarang TO MasterTypeBarangLain"));
        const ItemLookup::Result result = ItemLookup::findByCode("T001");
        QVERIFY(execSql(Session::db(), "RENAME TABLE MasterTypeBarangLain TO MasterTypeBarang"));
        QVERIFY(result.failed);
        QVERIFY(!result.found());
        // The error carries the server's text, which names the missing table.
        QVERIFY2(result.error.contains("mastertypebarang", Qt::CaseInsensitive), qPrintable(result.error));
        // The failure comes back in the result; no message box is shown.
        QVERIFY(messages.shown.isEmpty());
    }

    // A list longer than its first reading is read on as the user reaches
    // its end, the current row kept: in the end it holds every match once,
    // in name order, equal names (this collation ignores case) by key.
    void longListReadOnAtItsEnd()
    {
        QString error;
        // seq_1_to_500 is MariaDB's sequence table. Names alternate "Zat"/"ZAT" and repeat every
        // 97, so many names are equal under this case-ignoring collation and only the key orders
        // them.
        QVERIFY2(m_db.runSql("INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
                             "SELECT 1000 + seq, 1 + seq % 3, CONCAT(IF(seq % 2, 'Zat ', 'ZAT '), LPAD(seq % 97, 3, '0')), "
                             "CONCAT('Z', seq) FROM seq_1_to_500",
                             &error),
                 qPrintable(error));
        // The server computes the expected order: name, then key.
        const QStringList expected = TestDatabase::rows(
            "SELECT IDTypeBarang FROM MasterTypeBarang WHERE TypeBarang LIKE 'zat%' ORDER BY TypeBarang, IDTypeBarang");
        // None of the seeded items start with "zat", so exactly the 500 new rows match.
        QCOMPARE(expected.size(), 500);
        ScriptedMessages messages;
        TFormCariBarang w;
        Driver::open(&w);
        auto *grid = Driver::find<DataGrid>(&w, "DBGrid1");
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaBarang"), "zat");
        // The first reading holds only kFirstRows rows.
        QCOMPARE(grid->model()->rowCount(), TFormCariBarang::kFirstRows);
        // Moving to the last row read reaches the list's end, which reads on.
        grid->setCurrentRow(TFormCariBarang::kFirstRows - 1);
        QCOMPARE(grid->currentRow(), TFormCariBarang::kFirstRows - 1);
        QStringList ids;
        for (int r = 0; r < grid->rowCountAll(); ++r)
            ids << grid->record(r).value("IDTypeBarang").toString();
        // Every match appears once, in the server's order.
        QCOMPARE(ids, expected);
        // Another key starts again from the first reading.
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaBarang"), "za");
        QCOMPARE(grid->model()->rowCount(), TFormCariBarang::kFirstRows);
        QVERIFY(messages.shown.isEmpty());
        // Removes the 500 added rows by their keys above 1000.
        QVERIFY(execSql(Session::db(), "DELETE FROM MasterTypeBarang WHERE IDTypeBarang > 1000"));
    }
};

QTEST_MAIN(TestItemFinder)
#include "test_itemfinder.moc"
