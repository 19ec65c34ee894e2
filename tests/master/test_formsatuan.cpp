// The unit window on a real server: units added, refused, renamed and
// deleted; the keys between the name edit and the unit list; relations
// held to the same rules when added and when edited.

#include "datagrid.h"
#include "formeditmastersatuan.h"
#include "formeditrelasisatuan.h"
#include "formsatuan.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Returns every relation as "big=countxsmall", joined by commas in relation-key order, or an empty
// string when there are none. Round() drops the stored decimals, so relation 7 with big unit 3,
// small unit 1 and 24 reads "DUS=24xPCS".
QString relations()
{
    return scalar("select ifnull(group_concat(concat(b.Satuan,'=',round(r.Konversi),'x',k.Satuan) order by r.IDRelasiSatuan),'') "
                  "from RelasiSatuan r join MasterSatuan b on b.IDSatuan=r.IDSatuanBesar "
                  "join MasterSatuan k on k.IDSatuan=r.IDSatuanKecil");
}

// Fails the test with the missing text as its message, rather than letting setCurrentIndex(-1)
// leave the chooser empty.
void choose(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
}

// Reads one field of the grid's current row as text, so a check can name the row it expects by its
// value.
QString current(DataGrid *grid, const char *field)
{
    return grid->currentValue(QLatin1String(field)).toString();
}

} // namespace

// The slots share one database and run in declaration order. The units from initTestCase and the
// "Karton" added by the first test are found and renamed by the second, so reordering or removing
// a test changes what the later ones see.
class TestFormSatuan : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formsatuan")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Inserted once for the whole run, not per test. The fixed keys PCS=1, LUSIN=2, DUS=3 are
        // what the RelasiSatuan rows below refer to.
        QVERIFY(m_db.runSql("INSERT INTO MasterSatuan VALUES (1,'PCS'),(2,'LUSIN'),(3,'DUS')"));
    }

    void unitsAreAddedOnceByTrimmedName()
    {
        ScriptedMessages messages;
        TFormSatuan w;
        Driver::open(&w);
        auto *name = Driver::find<QLineEdit>(&w, "EditSatuan");
        // The name edit has the focus as soon as the window opens.
        QVERIFY(name->hasFocus());
        // The leading and trailing blanks are trimmed, so the row is stored as "Karton".
        Driver::type(name, "  Karton ");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("select count(*) from MasterSatuan where Satuan='Karton'"), QStringLiteral("1"));
        QCOMPARE(current(w.unitList(), "Satuan"), QStringLiteral("Karton"));
        QVERIFY(name->text().isEmpty());
        // Both choosers were refilled, each on its first unit.
        auto *besar = Driver::find<QComboBox>(&w, "ComboSatuanBesar");
        // Four units now. DUS is current rather than PCS, which has the lowest key, so the
        // choosers are not in key order.
        QCOMPARE(besar->count(), 4);
        QCOMPARE(besar->currentText(), QStringLiteral("DUS"));
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboSatuanKecil")->currentText(), QStringLiteral("DUS"));

        // The server's comparison ignores letter case: refused, the list on the unit.
        w.unitList()->setCurrentRow(0);
        Driver::type(name, "KARTON");
        Driver::find<QPushButton>(&w, "TombolTambahSatuan")->click();
        QCOMPARE(messages.texts(), QStringList{"Nama satuan sudah ada!!!"});
        QCOMPARE(current(w.unitList(), "Satuan"), QStringLiteral("Karton"));
        QCOMPARE(scalar("select count(*) from MasterSatuan"), QStringLiteral("4"));

        // Blanks only: nothing happens.
        messages.clear();
        // Blanks trim to an empty name, which is ignored without a message or an insert.
        Driver::type(name, "   ");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(scalar("select count(*) from MasterSatuan"), QStringLiteral("4"));
    }

    void renamingRefusesAnotherUnitsNameAndShortNames()
    {
        ScriptedMessages messages;
        TFormSatuan w;
        Driver::open(&w);
        // "Karton" exists only because the previous test added it.
        w.unitList()->setCurrentRow(w.unitList()->findRow("Satuan", "Karton"));
        const QString key = current(w.unitList(), "IDSatuan");
        QStringList refusals;
        Driver::onNextModal([&](QDialog *d) {
            auto *name = Driver::find<QLineEdit>(d, "EditSatuan");
            QCOMPARE(name->text(), QStringLiteral("Karton"));
            // "pcs" matches PCS under the server's case-insensitive comparison and is refused as a
            // duplicate. " K " trims to one letter and is refused as not filled in. The dialog
            // stays open after each refusal.
            for (const char *refused : {"pcs", " K "}) {
                name->setText(refused);
                Driver::find<QPushButton>(d, "TombolSimpan")->click();
                QVERIFY(d->isVisible());
            }
            // Only other units' names count as duplicates, so the unit's own name in other letter
            // case is saved.
            name->setText("KARTON"); // its own name in other letter case
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editUnit();
        QCOMPARE(messages.texts(), (QStringList{"Satuan sudah ada !!!", "Satuan belum diisi !!!"}));
        QCOMPARE(scalar("select Satuan from MasterSatuan where IDSatuan=" + key), QStringLiteral("KARTON"));
        QCOMPARE(current(w.unitList(), "IDSatuan"), key);

        // Esc cancels without writing.
        Driver::onNextModal([](QDialog *d) {
            Driver::find<QLineEdit>(d, "EditSatuan")->setText("Peti");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w.editUnit();
        QCOMPARE(scalar("select Satuan from MasterSatuan where IDSatuan=" + key), QStringLiteral("KARTON"));
    }

    void typingOnTheListGoesOnInTheNameEdit()
    {
        ScriptedMessages messages;
        // Adds Z01 to Z25, so the list has enough rows for a page step to move a full page.
        QVERIFY(m_db.runSql("INSERT INTO MasterSatuan (Satuan) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                            "FROM n WHERE i < 25) SELECT CONCAT('Z', LPAD(i, 2, '0')) FROM n"));
        TFormSatuan w;
        Driver::open(&w);
        auto *name = Driver::find<QLineEdit>(&w, "EditSatuan");
        name->setFocus();
        // Down in the name edit moves the list from row 0 to row 1 and hands the focus to the
        // list.
        Driver::press(&w, Qt::Key_Down);
        QCOMPARE(w.unitList()->currentRow(), 1);
        QVERIFY(w.unitList()->hasFocus());
        name->setFocus();
        Driver::press(&w, Qt::Key_PageDown);
        // PageDown from row 1 lands on row 21, twenty rows further on.
        QCOMPARE(w.unitList()->currentRow(), 21);
        name->setFocus();
        Driver::press(&w, Qt::Key_PageUp);
        Driver::press(&w, Qt::Key_Up); // the list has the focus now: it moves by itself
        QCOMPARE(w.unitList()->currentRow(), 0);

        // Printable keys typed on the list go on in the name edit, which takes the focus; the
        // cursor ends after the fourth character.
        QTest::keyClicks(w.unitList(), "Bo x");
        QVERIFY(name->hasFocus());
        QCOMPARE(name->text(), QStringLiteral("Bo x"));
        QCOMPARE(name->cursorPosition(), 4);
        QVERIFY(messages.shown.isEmpty());
        // Removes the extra units so later tests count only their own rows.
        QVERIFY(m_db.runSql("DELETE FROM MasterSatuan WHERE Satuan LIKE 'Z%'"));
    }

    void relationAddChecks_data()
    {
        QTest::addColumn<QString>("besar");
        QTest::addColumn<QString>("kecil");
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The focus column names the widget that should have the focus after the message: the
        // big-unit chooser for pair errors, the count edit for count errors.
        QTest::newRow("the same unit") << "DUS" << "DUS" << "12" << "Tidak boleh berrelasi pada satuan yang sama !!!"
                                       << "ComboSatuanBesar";
        // The existing relation is DUS over PCS. The reversed pair is refused too, so a pair is
        // matched in either direction.
        QTest::newRow("the pair reversed") << "PCS" << "DUS" << "12" << "Relasi Satuan sudah ada!!!" << "ComboSatuanBesar";
        QTest::newRow("the same pair") << "DUS" << "PCS" << "10" << "Relasi Satuan sudah ada!!!" << "ComboSatuanBesar";
        QTest::newRow("nol") << "LUSIN" << "PCS" << "0" << "Isi Satuan Besar tidak boleh nol !!!" << "EditIsi";
        QTest::newRow("empty counts as nol") << "LUSIN" << "PCS" << "" << "Isi Satuan Besar tidak boleh nol !!!"
                                             << "EditIsi";
    }
    void relationAddChecks()
    {
        QFETCH(QString, besar);
        QFETCH(QString, kecil);
        QFETCH(QString, isi);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Each row starts from the single relation 7, DUS=24xPCS, which must still be the only one
        // afterwards.
        QVERIFY(m_db.runSql("DELETE FROM RelasiSatuan; INSERT INTO RelasiSatuan VALUES (7,3,1,24)"));
        ScriptedMessages messages;
        TFormSatuan w;
        Driver::open(&w);
        choose(Driver::find<QComboBox>(&w, "ComboSatuanBesar"), besar);
        choose(Driver::find<QComboBox>(&w, "ComboSatuanKecil"), kecil);
        auto *number = Driver::find<QLineEdit>(&w, "EditIsi");
        Driver::type(number, isi);
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(relations(), QStringLiteral("DUS=24xPCS"));
        // For a duplicate pair, the relation list is moved to the relation that already exists.
        if (message.startsWith("Relasi"))
            QCOMPARE(current(w.relationList(), "IDRelasiSatuan"), QStringLiteral("7"));
    }

    void relationIsAddedAndTheListMovesToIt()
    {
        QVERIFY(m_db.runSql("DELETE FROM RelasiSatuan; INSERT INTO RelasiSatuan VALUES (7,3,1,24)"));
        ScriptedMessages messages;
        TFormSatuan w;
        Driver::open(&w);
        choose(Driver::find<QComboBox>(&w, "ComboSatuanBesar"), "LUSIN");
        choose(Driver::find<QComboBox>(&w, "ComboSatuanKecil"), "PCS");
        auto *number = Driver::find<QLineEdit>(&w, "EditIsi");
        // The edit drops the "x", keeping "12".
        Driver::type(number, "1x2");       // only digits reach the edit
        QCOMPARE(number->text(), QStringLiteral("12"));
        // Six digits at most: "12" followed by "34567" keeps "123456", and the 7 is dropped.
        QTest::keyClicks(number, "34567"); // six digits at most
        QCOMPARE(number->text(), QStringLiteral("123456"));
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // The new relation comes after relation 7 in key order.
        QCOMPARE(relations(), QStringLiteral("DUS=24xPCS,LUSIN=123456xPCS"));
        QCOMPARE(current(w.relationList(), "SatuanBesar"), QStringLiteral("LUSIN"));
        // The count resets to "0" and the focus goes back to the big-unit chooser, ready for the
        // next relation.
        QCOMPARE(number->text(), QStringLiteral("0"));
        QVERIFY(Driver::find<QComboBox>(&w, "ComboSatuanBesar")->hasFocus());
        // The list shows the number grouped.
        const int isiColumn = 1;
        // 123456 is shown with dot grouping as "123.456".
        QCOMPARE(w.relationList()->model()->index(w.relationList()->currentRow(), isiColumn).data().toString(),
                 QStringLiteral("123.456"));
    }

    // The edit dialog applies the add rules, with the same messages, and
    // keeps itself open; its own relation is not "another" one.
    void relationEditChecks_data()
    {
        QTest::addColumn<QString>("besar");
        QTest::addColumn<QString>("kecil");
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("stored");
        // The stored relations when a save is refused: relation 7, and relation 8 as inserted
        // below.
        const QString before = "DUS=24xPCS,LUSIN=12xPCS";
        QTest::newRow("the same unit") << "LUSIN" << "LUSIN" << "12" << "Tidak boleh berrelasi pada satuan yang sama !!!"
                                       << before;
        QTest::newRow("onto the other pair") << "PCS" << "DUS" << "12" << "Relasi Satuan sudah ada!!!" << before;
        QTest::newRow("nol") << "LUSIN" << "PCS" << "0" << "Isi Satuan Besar tidak boleh nol !!!" << before;
        // Relation 8 is LUSIN over PCS. PCS over LUSIN is its own pair turned round and is saved,
        // whereas PCS over DUS collides with relation 7.
        QTest::newRow("its own pair turned round") << "PCS" << "LUSIN" << "12" << "" << "DUS=24xPCS,PCS=12xLUSIN";
        QTest::newRow("a new number") << "LUSIN" << "PCS" << "10" << "" << "DUS=24xPCS,LUSIN=10xPCS";
    }
    void relationEditChecks()
    {
        QFETCH(QString, besar);
        QFETCH(QString, kecil);
        QFETCH(QString, isi);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // Each row edits relation 8 against the same two relations.
        QVERIFY(m_db.runSql("DELETE FROM RelasiSatuan; INSERT INTO RelasiSatuan VALUES (7,3,1,24),(8,2,1,12)"));
        ScriptedMessages messages;
        TFormSatuan w;
        Driver::open(&w);
        w.relationList()->setCurrentRow(w.relationList()->findRow("IDRelasiSatuan", 8));
        bool stayedOpen = false;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormEditRelasiSatuan"));
            QCOMPARE(Driver::find<QComboBox>(d, "ComboSatuanBesar")->currentText(), QStringLiteral("LUSIN"));
            QCOMPARE(Driver::find<QLineEdit>(d, "EditIsi")->text(), QStringLiteral("12"));
            choose(Driver::find<QComboBox>(d, "ComboSatuanBesar"), besar);
            choose(Driver::find<QComboBox>(d, "ComboSatuanKecil"), kecil);
            Driver::find<QLineEdit>(d, "EditIsi")->setText(isi);
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            // A dialog still visible after Save means the save was refused; it is rejected so that
            // editRelation returns.
            stayedOpen = d->isVisible();
            if (stayedOpen)
                d->reject();
        });
        w.editRelation();
        QCOMPARE(stayedOpen, !message.isEmpty());
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(relations(), stored);
        // Whether saved or refused, the list stays on relation 8.
        QCOMPARE(current(w.relationList(), "IDRelasiSatuan"), QStringLiteral("8"));
    }

    void deletesAskAndKeepTheRowNumber()
    {
        // ZAK has no relation, so the server lets it be deleted later in this test.
        QVERIFY(m_db.runSql("DELETE FROM RelasiSatuan; INSERT INTO RelasiSatuan VALUES (7,3,1,24),(8,2,1,12);"
                            "INSERT INTO MasterSatuan (Satuan) VALUES ('ZAK')"));
        ScriptedMessages messages;
        TFormSatuan w;
        Driver::open(&w);

        // A unit that a relation uses: the server refuses and says why.
        w.unitList()->setCurrentRow(w.unitList()->findRow("Satuan", "PCS"));
        // The scripted answers are used in order, one per yes/no question.
        messages.answers << true;
        w.unitList()->setFocus();
        QTest::keyClick(w.unitList(), Qt::Key_Delete);
        QCOMPARE(messages.texts("yesno"), QStringList{"Apakah yakin akan dihapus?"});
        // The question is asked first; the server's refusal follows because relation 7 still uses
        // PCS.
        QCOMPARE(messages.texts("error"), QStringList{"Satuan masih dipakai pada relasi satuan, tidak dapat dihapus!!!"});
        QCOMPARE(scalar("select count(*) from MasterSatuan where Satuan='PCS'"), QStringLiteral("1"));

        // The first relation: No keeps it, Yes deletes it.
        messages.clear();
        w.relationList()->setCurrentRow(0);
        // The first Delete is answered No and deletes nothing; the second is answered Yes.
        messages.answers << false << true;
        w.relationList()->setFocus();
        QTest::keyClick(w.relationList(), Qt::Key_Delete);
        QCOMPARE(relations(), QStringLiteral("DUS=24xPCS,LUSIN=12xPCS"));
        QTest::keyClick(w.relationList(), Qt::Key_Delete);
        QCOMPARE(messages.texts("yesno"),
                 (QStringList{"Apakah yakin relasi akan dihapus?", "Apakah yakin relasi akan dihapus?"}));
        QCOMPARE(relations(), QStringLiteral("LUSIN=12xPCS"));
        // After relation 7 is gone, relation 8 moves up and the list stays on row 0.
        QCOMPARE(w.relationList()->currentRow(), 0);

        // The last unit: the list stays on its new last row.
        messages.clear();
        // With PCS, LUSIN, DUS, KARTON and ZAK there are five rows, so last is 4.
        const int last = w.unitList()->rowCountAll() - 1;
        w.unitList()->setCurrentRow(last);
        QCOMPARE(current(w.unitList(), "Satuan"), QStringLiteral("ZAK"));
        messages.answers << true;
        w.deleteUnit();
        QVERIFY2(messages.texts("error").isEmpty(), qPrintable(messages.last()));
        QCOMPARE(w.unitList()->rowCountAll(), last);
        // Deleting the last row leaves four rows, and the list moves to the new last row, 3,
        // rather than past the end.
        QCOMPARE(w.unitList()->currentRow(), last - 1);
        QCOMPARE(scalar("select count(*) from MasterSatuan where Satuan='ZAK'"), QStringLiteral("0"));
        QVERIFY(messages.unexpected.isEmpty());

        // Esc closes the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        // Esc on the window closes it.
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestFormSatuan)
#include "test_formsatuan.moc"
