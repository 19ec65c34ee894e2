// The category window and the category-group window on a real server:
// add, duplicates, edit, delete and search of categories; groups saved,
// replaced and deleted whole.

#include "datagrid.h"
#include "formeditmasterkategori.h"
#include "formhkategori.h"
#include "formkategori.h"
#include "itemeditors.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs one single-value query through TestDatabase and returns its text, so every check here sees
// amounts in the server's decimal form, e.g. "2.50" rather than the window's "2,5".
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// A null QString, which is the default, leaves that field as the window set it, while an empty
// string passed on purpose is still typed; the discount and limit are typed before the name.
void typeCategory(QWidget *w, const QString &name, const QString &discount = QString(), const QString &limit = QString())
{
    if (!discount.isNull())
        Driver::type(Driver::find<QLineEdit>(w, "EditDiscAkhir"), discount);
    if (!limit.isNull())
        Driver::type(Driver::find<QLineEdit>(w, "EditLimit"), limit);
    Driver::type(Driver::find<QLineEdit>(w, "EditKategori"), name);
}

} // namespace

// Every slot builds its own window against the one "formkategori" database, so rows written by one
// slot stay for the later ones: the search test expects the name ROKOK and the limit 300000 that
// the edit test stored.
class TestFormKategori : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formkategori")};

private Q_SLOTS:
    void initTestCase()
    {
        // Skips the whole run when no server is reachable, before anything writes to it.
        REQUIRE_DATABASE(m_db);
        registerItemEditors();
        // Sabun (ID 1) has zero figures and Rokok (ID 2) has 1.5 and 250000; the LIFEBOUY item
        // type points at category 1, which is what makes the server refuse to delete Sabun later.
        QVERIFY(m_db.runSql("INSERT INTO MasterKategori VALUES (1,'Sabun',0,0),(2,'Rokok',1.5,250000);"
                            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES (1, 1, 'LIFEBUOY')"));
    }

    void addStoresTheFiguresAndKeepsThemForTheNext()
    {
        ScriptedMessages messages;
        TFormKategori w;
        Driver::open(&w);
        // A fresh window starts the discount field at "0".
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditDiscAkhir")->text(), QStringLiteral("0"));
        // The name carries outer spaces and the figures use the decimal comma; the stored row must
        // show the name trimmed, 2,5 as 2.50 and 1500000 as 1500000.00.
        typeCategory(&w, "  Minuman ", "2,5", "1500000");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("select concat_ws('|', Kategori, diskonakhir, limitdiskon) from MasterKategori where Kategori='Minuman'"),
                 QStringLiteral("Minuman|2.50|1500000.00"));
        // After the add, the list's current row is the new category.
        QCOMPARE(w.list()->currentValue("Kategori").toString(), QStringLiteral("Minuman"));
        // The "myvi" column carries the limit with dots between thousands and no decimals: 1500000
        // becomes "1.500.000".
        QCOMPARE(w.list()->currentValue("myvi").toString(), QStringLiteral("1.500.000"));
        // Only the name is cleared after the add; the discount keeps its typed text and the limit
        // is shown regrouped with two decimals, ready for the next category.
        QVERIFY(Driver::find<QLineEdit>(&w, "EditKategori")->text().isEmpty());
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditDiscAkhir")->text(), QStringLiteral("2,5"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditLimit")->text(), QStringLiteral("1.500.000,00"));
    }

    // Each row gives a name, the discount text and the messages expected in order; an empty list
    // means the add is refused with no message at all.
    void addRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty name, silently") << "   " << "0" << QStringList{};
        // "sabun " equals the stored "Sabun" once it is trimmed and the letter case is ignored.
        QTest::newRow("taken in another case") << "sabun " << "0" << QStringList{"Nama kategori sudah ada!!!"};
        // A second decimal comma makes the figure unreadable, and the message quotes the text as
        // it was typed.
        QTest::newRow("a figure that is no number") << "Kopi" << "1,2,3" << QStringList{"'1,2,3' bukan angka yang sah"};
    }
    void addRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, discount);
        QFETCH(QStringList, shown);
        ScriptedMessages messages;
        TFormKategori w;
        Driver::open(&w);
        // Counting before the add makes the check hold whatever earlier slots have added.
        const QString before = scalar("select count(*) from MasterKategori");
        typeCategory(&w, name);
        // The discount is set straight as text after typeCategory left it untouched.
        Driver::find<QLineEdit>(&w, "EditDiscAkhir")->setText(discount);
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), shown);
        QCOMPARE(scalar("select count(*) from MasterKategori"), before);
    }

    void editRefusesAnothersNameAndTakesACaseChange()
    {
        ScriptedMessages messages;
        TFormKategori w;
        Driver::open(&w);
        // Rokok is found by name, because its row position depends on the categories added by
        // earlier slots.
        w.list()->setCurrentRow(w.list()->findRow("Kategori", "Rokok"));
        int refused = 0;
        // The handler runs when editCurrent below opens the edit dialog, and it saves twice in
        // that one dialog.
        Driver::onNextModal([&](QDialog *d) {
            auto *name = Driver::find<QLineEdit>(d, "EditKategori");
            QCOMPARE(name->text(), QStringLiteral("Rokok"));
            // The dialog shows the row's figures in the window's format: 1.5 as "1,5" and 250000
            // as "250.000,00".
            QCOMPARE(Driver::find<QLineEdit>(d, "EditDiscAkhir")->text(), QStringLiteral("1,5"));
            QCOMPARE(Driver::find<QLineEdit>(d, "EditLimit")->text(), QStringLiteral("250.000,00"));
            // Another category's name: the save is refused and the dialog stays open, which adds
            // one to refused.
            name->setText("Sabun");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            refused += d->isVisible();
            // The row's own name in another case is taken; this second save closes the dialog and
            // writes the new limit.
            name->setText("ROKOK");
            Driver::find<QLineEdit>(d, "EditLimit")->setText("300.000");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(refused, 1);
        QCOMPARE(messages.texts(), QStringList{"Kategori sudah ada !!!"});
        QCOMPARE(scalar("select concat_ws('|', Kategori, diskonakhir, limitdiskon) from MasterKategori where IDKategori=2"),
                 QStringLiteral("ROKOK|1.50|300000.00"));
        // The list stays on the edited row, ID 2.
        QCOMPARE(w.list()->currentValue("IDKategori").toInt(), 2);
    }

    // A category still used by items stays, with the server's reason.
    void deleteRefusedWhileItemsUseIt()
    {
        ScriptedMessages messages;
        TFormKategori w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("Kategori", "Sabun"));
        // One yes is queued for the confirmation; the server then refuses because the LIFEBOUY
        // item still uses category 1.
        messages.answers << true;
        w.deleteCurrent();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).contains("Kategori masih dipakai barang, tidak dapat dihapus!!!"),
                 qPrintable(messages.last()));
        QCOMPARE(scalar("select count(*) from MasterKategori where Kategori='Sabun'"), QStringLiteral("1"));
    }

    // Found by the search dialog (F3) and edited there: a blank name
    // changes nothing, a name is saved trimmed.
    void searchEditsThroughTheCategoryDialog()
    {
        ScriptedMessages messages;
        TFormKategori w;
        Driver::open(&w);
        QStringList edits;
        // This handler drives the F3 search dialog; inside it, a second handler is set up for each
        // edit dialog that the Detail button opens.
        Driver::onNextModal([&](QDialog *search) {
            QCOMPARE(search->objectName(), QStringLiteral("TFormPencarian"));
            Driver::type(Driver::find<QLineEdit>(search, "EditKataKunci"), "rok");
            QTest::keyClick(search, Qt::Key_Return);
            auto *grid = Driver::find<DataGrid>(search, "Daftar");
            // "rok" matches only ROKOK, so the grid holds exactly one row.
            QCOMPARE(grid->rowCountAll(), 1);
            // Two passes: a name of spaces only, then a name with outer spaces.
            for (const QString &typed : {QStringLiteral("   "), QStringLiteral(" Rokok Kretek ")}) {
                // Each pass sets its handler just before the Detail click that opens the dialog.
                Driver::onNextModal([&, typed](QDialog *edit) {
                    edits << edit->objectName();
                    Driver::find<QLineEdit>(edit, "EditKategori")->setText(typed);
                    Driver::find<QPushButton>(edit, "TombolSimpan")->click();
                    // A blank name leaves the dialog open, and Escape closes it without a save so
                    // the click can return.
                    if (edit->isVisible())
                        QTest::keyClick(edit, Qt::Key_Escape);
                });
                Driver::find<QPushButton>(search, "TombolDetail")->click();
                // After the blank pass the stored name is still ROKOK, as the edit test left it.
                if (typed.trimmed().isEmpty())
                    QCOMPARE(scalar("select Kategori from MasterKategori where IDKategori=2"), QStringLiteral("ROKOK"));
            }
            QTest::keyClick(search, Qt::Key_Escape);
        });
        QTest::keyClick(&w, Qt::Key_F3);
        // Both Detail clicks opened the category edit dialog, not some other editor.
        QCOMPARE(edits, (QStringList{"TFormEditMasterKategori", "TFormEditMasterKategori"}));
        // The name is saved trimmed, and the figures from the edit test are unchanged.
        QCOMPARE(scalar("select concat_ws('|', Kategori, diskonakhir, limitdiskon) from MasterKategori where IDKategori=2"),
                 QStringLiteral("Rokok Kretek|1.50|300000.00"));
        // The blank name was refused without any message.
        QVERIFY(messages.shown.isEmpty());
    }

    // Each row gives whether one member is added, the group name and the single message expected.
    void groupSaveChecks_data()
    {
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no member") << false << "Grup A" << "Jumlah Kategori detail nol";
        QTest::newRow("no name") << true << "   " << "HKategori Kosong";
    }
    void groupSaveChecks()
    {
        QFETCH(bool, member);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ScriptedMessages messages;
        TFormHKategori w;
        Driver::open(&w);
        // Adds one member, taken from the category combo as the window opened it.
        if (member)
            w.TombolAddClick();
        Driver::type(Driver::find<QLineEdit>(&w, "EditHKategori"), name);
        w.TombolSimpanClick();
        QCOMPARE(messages.texts(), QStringList{message});
        // Neither refusal writes a group.
        QCOMPARE(scalar("select count(*) from HKategori"), QStringLiteral("0"));
    }

    // A group is saved with its members; saved again over the shown group
    // it replaces it (OK) or stands beside it (Cancel); a failed save keeps
    // what was there and says why; a delete takes the members along.
    void groupsAreWrittenWhole()
    {
        ScriptedMessages messages;
        TFormHKategori w;
        Driver::open(&w);
        auto *category = Driver::find<QComboBox>(&w, "ComboKategori");
        // Index -1 leaves no category chosen, so Add refuses with a message.
        category->setCurrentIndex(-1);
        w.TombolAddClick();
        QCOMPARE(messages.texts(), QStringList{"Kategori Masih Kosong"});
        messages.clear();
        // The second Minuman is refused as already listed, which leaves two members.
        for (const char *name : {"Minuman", "Sabun", "Minuman"}) {
            category->setCurrentIndex(category->findText(name));
            w.TombolAddClick();
        }
        QCOMPARE(messages.texts(), QStringList{"Kategori sudah ada di daftar!!!"});
        QCOMPARE(w.members()->rowCount(), 2);
        // The outer spaces are trimmed on save; 3 is stored as 3.00 and 100000 as 100000.00.
        Driver::type(Driver::find<QLineEdit>(&w, "EditHKategori"), " Grup Harian ");
        Driver::type(Driver::find<QLineEdit>(&w, "EditDiskon"), "3");
        Driver::type(Driver::find<QLineEdit>(&w, "EditLimit"), "100000");
        messages.clear();
        w.TombolSimpanClick();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // The subquery joins each member to its category name, sorted, so the row reads
        // name|discount|limit|members.
        QCOMPARE(scalar("select concat_ws('|', hkategori, diskonakhir, limitdiskon, "
                        "(select group_concat(k.Kategori order by k.Kategori) from dkategori d, masterkategori k "
                        "where d.idkategori=k.idkategori and d.idhkategori=h.idhkategori)) from hkategori h"),
                 QStringLiteral("Grup Harian|3.00|100000.00|Minuman,Sabun"));
        // The saved group is shown.
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditLimit")->text(), QStringLiteral("100.000,00"));
        // The window keeps the saved group's two members on show.
        QCOMPARE(w.members()->rowCount(), 2);

        // Saved again with one member fewer: OK replaces the group.
        w.members()->setCurrentCell(1, 0);
        // The table must have focus for the Delete key to reach it; Delete removes row 1 and
        // leaves one member.
        w.members()->setFocus();
        QTest::keyClick(w.members(), Qt::Key_Delete);
        // OK to the question about the existing name replaces the group: still one group, now with
        // one member.
        messages.answers << true;
        w.TombolSimpanClick();
        QCOMPARE(messages.texts("okcancel"),
                 QStringList{"HKategori dengan nama Grup Harian sudah terdapat, mengupdate date? "});
        QCOMPARE(scalar("select count(*) from hkategori"), QStringLiteral("1"));
        QCOMPARE(scalar("select count(*) from dkategori"), QStringLiteral("1"));

        // A member the server cannot store: the group stays as it was.
        messages.clear();
        w.members()->item(0, 0)->setText("bukan angka");
        messages.answers << true;
        w.TombolSimpanClick();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("Gagal disimpan, terdapat kesalahan!!! "), qPrintable(messages.last()));
        // The count joined to the largest name proves the one group and its name survived the
        // failed save.
        QCOMPARE(scalar("select concat(count(*), max(hkategori)) from hkategori"), QStringLiteral("1Grup Harian"));
        QCOMPARE(scalar("select count(*) from dkategori"), QStringLiteral("1"));

        // Cancel saves a second group beside it.
        w.list()->setCurrentRow(0);
        messages.clear();
        // Cancel stores the shown group as a second group, so groups and members both become 2.
        messages.answers << false;
        w.TombolSimpanClick();
        QCOMPARE(scalar("select count(*) from hkategori"), QStringLiteral("2"));
        QCOMPARE(scalar("select count(*) from dkategori"), QStringLiteral("2"));

        messages.clear();
        // Two answers for two Delete presses: the first Cancel keeps both groups, the second OK
        // removes one group together with its member.
        messages.answers << false << true;
        w.list()->setCurrentRow(0);
        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Delete);
        QCOMPARE(scalar("select count(*) from hkategori"), QStringLiteral("2"));
        QTest::keyClick(w.list(), Qt::Key_Delete);
        QCOMPARE(messages.texts("okcancel"), (QStringList{"Menghapus data Hkategori dengan nama Grup Harian ?",
                                                          "Menghapus data Hkategori dengan nama Grup Harian ?"}));
        QCOMPARE(scalar("select count(*) from hkategori"), QStringLiteral("1"));
        QCOMPARE(scalar("select count(*) from dkategori"), QStringLiteral("1"));
        // The list shrinks along with the table.
        QCOMPARE(w.list()->rowCountAll(), 1);
    }
};

// Builds the application and runs the slots in declaration order, which the shared rows rely on;
// the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFormKategori)
#include "test_formkategori.moc"
