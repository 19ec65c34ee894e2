// The keyword pick list: search as you type with the keyword untrimmed,
// every :KataKunci bound, choosing only from a non-empty list, and the
// design put back for the next caller.

#include "formbrowse.h"
#include "formpencarian.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Tests the keyword pick dialogs against a test database by driving their windows. TFormBrowse,
// set up through configure, must refresh its list on each change to the untrimmed keyword and bind
// both spellings of :KataKunci. It must choose on Return only when the list has rows, and its
// begin() must restore the design. TFormPencarian must edit through the editor registered for its
// mode and read the list again afterwards. It must also treat the search word as data, keeping
// only "%" and "_" as wildcards.
class TestPickDialogs : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("pickdialogs")};

    // Calls begin() first so that nothing left by an earlier setup carries over. It then binds one
    // query whose keyword appears as :KataKunci and :katakunci; both must be filled, or the second
    // match below fails.
    void configure(TFormBrowse &b)
    {
        b.begin();
        b.setSql("select IDJabatan as Kode, Jabatan, Wewenang from MasterJabatan "
                 "where Jabatan like :KataKunci or Wewenang like :katakunci order by Jabatan");
        b.setColumn(1, "Jabatan", "Nama Jabatan", true, 200);
        b.setColumn(2, "Wewenang", "Wewenang", true, 100);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // The two rows the cases rely on: "gud" reaches Gudang through Jabatan, while "0001"
        // reaches only Kasir, and only through Wewenang.
        QVERIFY(m_db.runSql("INSERT INTO MasterJabatan (Jabatan, Wewenang) VALUES ('Kasir','0001'), ('Gudang','01')"));
    }

    void searchesAsYouTypeAndChooses()
    {
        ScriptedMessages messages;
        TFormBrowse b;
        configure(b);
        Driver::open(&b);
        auto *grid = Driver::find<DataGrid>(&b, "Daftar");
        auto *keyword = Driver::find<QLineEdit>(&b, "EditKataKunci");
        QCOMPARE(grid->rowCountAll(), 3); // empty keyword: everything
        // No Return is pressed: the count drops from 3 to 1 only because each typed key refreshes
        // the list.
        QTest::keyClicks(keyword, "gud");
        QCOMPARE(grid->rowCountAll(), 1);
        keyword->setText(" Kasir"); // untrimmed: the blank must match too
        QCOMPARE(grid->rowCountAll(), 0);
        Driver::press(&b, Qt::Key_Return); // nothing to choose: stays open
        QVERIFY(b.isVisible());
        // The dialog was never accepted, so its result is still Rejected.
        QCOMPARE(b.result(), int(QDialog::Rejected));
        keyword->setText("0001"); // matched through the second, lower-case placeholder
        QCOMPARE(grid->rowCountAll(), 1);
        Driver::press(&b, Qt::Key_Return);
        QCOMPARE(b.result(), int(QDialog::Accepted));
        QCOMPARE(b.value("Jabatan").toString(), QStringLiteral("Kasir"));
        // ScriptedMessages records every message box, so an empty record means neither choosing
        // nor refusing put up a message.
        QVERIFY(messages.shown.isEmpty());
    }

    // The search dialog edits through the editor registered for its mode
    // word (letter case ignored) and reads the list again; a mode with no
    // editor does nothing.
    void searchEditsThroughTheRegisteredEditor()
    {
        ScriptedMessages messages;
        QString edited;
        // The editor records the row it was given, then changes that row, so the test can check
        // both which row reached it and whether the list was read again afterwards.
        TFormPencarian::registerEditor("Uji", [&](const QSqlRecord &row) {
            edited = row.value("Jabatan").toString();
            return execSql(Session::db(), "UPDATE MasterJabatan SET Jabatan='Gudang Besar' WHERE IDJabatan=:id",
                           {{"id", row.value("IDJabatan")}});
        });
        TFormPencarian dialog;
        TFormPencarian::Request request;
        request.refreshSql = "Select IDJabatan,Jabatan From MasterJabatan Where Jabatan like :KataKunci Order By Jabatan";
        request.column = GridColumn::text("Jabatan", "Nama Jabatan");
        request.mode = "UJI";
        request.keyField = "IDJabatan";
        dialog.configure(request);
        Driver::open(&dialog);
        // The blanks around the word still find Gudang here, whereas TFormBrowse found nothing for
        // " Kasir".
        Driver::type(Driver::find<QLineEdit>(&dialog, "EditKataKunci"), " gud ");
        Driver::press(&dialog, Qt::Key_Return);
        auto *grid = Driver::find<DataGrid>(&dialog, "Daftar");
        QCOMPARE(grid->rowCountAll(), 1);
        // Ctrl+Return on the grid calls the editor. The grid then shows "Gudang Besar", which
        // proves the list was read again after the edit.
        QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edited, QStringLiteral("Gudang"));
        QCOMPARE(grid->currentValue("Jabatan").toString(), QStringLiteral("Gudang Besar"));

        request.mode = "Jabatan";
        dialog.configure(request);
        edited.clear();
        // No editor is registered for "Jabatan", so after refreshing, editCurrent must leave
        // edited empty.
        dialog.TombolCariClick();
        dialog.editCurrent();
        QVERIFY(edited.isEmpty());
        QVERIFY(messages.shown.isEmpty());
    }

    // The search word is data: a backslash matches itself, "%" and "_"
    // stay wildcards, a quote is just a character.
    void searchWordsMatchAsTyped_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("backslash") << "a\\b" << QStringList{"Rak a\\b"};
        QTest::newRow("backslash alone") << "\\" << QStringList{"Rak a\\b"};
        QTest::newRow("percent wildcard") << "Rak%b" << QStringList{"Rak a\\b", "Rak a_b", "Rak ab"};
        QTest::newRow("underscore wildcard") << "a_b" << QStringList{"Rak a\\b", "Rak a_b"};
        QTest::newRow("quote") << "o'k" << QStringList{"Rak o'k"};
    }
    void searchWordsMatchAsTyped()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, found);
        // Each data row runs this function again, and the NOT EXISTS guard keeps the four names
        // from being inserted twice. As an example, "a_b" finds "Rak a\b" and "Rak a_b" but not
        // "Rak ab", because "_" stands for exactly one character.
        for (const char *name : {"Rak a\\b", "Rak a_b", "Rak ab", "Rak o'k"})
            QVERIFY(execSql(Session::db(), "INSERT INTO MasterJabatan (Jabatan, Wewenang, Flag) SELECT :n, '0', '0' "
                                           "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM MasterJabatan WHERE Jabatan=:n)",
                            {{"n", QString::fromUtf8(name)}}));
        TFormPencarian dialog;
        TFormPencarian::Request request;
        request.refreshSql = "Select IDJabatan,Jabatan From MasterJabatan Where Jabatan like :KataKunci Order By Jabatan";
        request.column = GridColumn::text("Jabatan", "Nama Jabatan");
        request.keyField = "IDJabatan";
        dialog.configure(request);
        Driver::open(&dialog);
        Driver::type(Driver::find<QLineEdit>(&dialog, "EditKataKunci"), word);
        Driver::press(&dialog, Qt::Key_Return);
        auto *grid = Driver::find<DataGrid>(&dialog, "Daftar");
        QStringList got;
        // Values are read through the current row, so each row is selected before it is read.
        for (int r = 0; r < grid->rowCountAll(); ++r) {
            grid->setCurrentRow(r);
            got << grid->currentValue("Jabatan").toString();
        }
        // Only the set of names is compared, so both lists are sorted before the comparison.
        got.sort();
        found.sort();
        QCOMPARE(got, found);
    }

    void beginPutsTheDesignBack()
    {
        TFormBrowse b;
        configure(b);
        b.showAddButton([] {});
        // Calling begin() a second time must undo both configure and showAddButton. The add button
        // is hidden again, column 1 goes back to no field and the title "Nama Pelanggan", and
        // column 2 is hidden.
        b.begin();
        QVERIFY(Driver::find<QPushButton>(&b, "Button1")->isHidden());
        auto *grid = Driver::find<DataGrid>(&b, "Daftar");
        QCOMPARE(grid->columns().at(1).field, QString());
        QCOMPARE(grid->columns().at(1).title, QStringLiteral("Nama Pelanggan"));
        QVERIFY(!grid->columns().at(2).visible);
    }
};

// QTEST_MAIN creates the application object that the dialogs' widgets need.
QTEST_MAIN(TestPickDialogs)
#include "test_pickdialogs.moc"
