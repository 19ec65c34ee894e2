// The supplier and agent windows on a real server: adds written by
// position with the server's keys, the add checks in order, edits (a name
// changed in letter case only), deletes, the hand-back to the purchase
// window, the search dialog (the supplier's editor with its few fields, none
// for agents), and a look at both windows.

#include "datagrid.h"
#include "formagen.h"
#include "formsupplier.h"
#include "masterwindows.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Hands one SQL query to TestDatabase::scalar and returns its single result as a string, so each
// check can compare one value.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

QString supplier(const QString &name)
{
    return scalar("select concat_ws('|', IDSupplier, NamaLengkap, Alamat, Bank, Telp, NPWP, NamaKasir, BatasPelunasan, "
                  "Flag, concat('[',email,']'), concat('[',kodepos,']')) from MasterSupplier where NamaLengkap='" + name + "'");
}

QString agent(const QString &name)
{
    // Same layout for MasterAgen, ending with the two surcharge columns in place of e-mail and
    // postal code.
    return scalar("select concat_ws('|', IDAgen, NamaLengkap, Alamat, Bank, Telp, NPWP, NamaKasir, BatasPelunasan, Flag, "
                  "TambahanRupiah, TambahanPersen) from MasterAgen where NamaLengkap='" + name + "'");
}

// Looks up a line edit by its object name, so the tests can address fields by the names the
// windows give them.
QLineEdit *line(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, name); }

// Types only the name and presses Return, which is how every add here is started; the other fields
// keep whatever they already hold.
void addNamed(QWidget *w, const QString &name)
{
    Driver::type(line(w, "EditNamaLengkap"), name);
    Driver::press(w, Qt::Key_Return);
}

using WindowMaker = std::function<PartnerListWindow *()>;
// Lets a data row name the window it tests. Any name other than "TFormSupplier" yields a
// TFormAgen.
WindowMaker maker(const QString &window)
{
    if (window == "TFormSupplier")
        return [] { return new TFormSupplier; };
    return [] { return new TFormAgen; };
}

} // namespace

// Each test starts from the rows init() writes; only searchDialogs and
// editRefusesAndAcceptsACaseChange add their own rows first.
class TestFormSupplier : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formsupplier")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // WindowRegistry::open in theMainWindowsEntriesOpenThem finds the two windows through this
        // registration.
        registerMasterWindows();
    }

    void init()
    {
        QString error;
        // Keeps the '00000' row in each table and seeds one '00007' row per table, so each table
        // holds two rows and both hold four. Resetting NomorMitra to 0 makes the next add get key
        // 00001.
        QVERIFY2(m_db.runSql("delete from MasterSupplier where IDSupplier<>'00000'; delete from MasterAgen where IDAgen<>'00000';"
                             "update NomorMitra set Nomor=0;"
                             "insert into MasterSupplier (IDSupplier, NamaLengkap) values ('00007','Sumber Lama');"
                             "insert into MasterAgen (IDAgen, NamaLengkap) values ('00007','Agen Lama')",
                             &error),
                 qPrintable(error));
    }

    // Written by position: each value in its column, e-mail and postal code
    // as typed, the others trimmed; "Bersihkan Form" keeps the postal code.
    void supplierAddWritesEachColumn()
    {
        // Catches every message box; an empty shown list means the add passed every check
        // silently.
        ScriptedMessages messages;
        TFormSupplier w;
        Driver::open(&w);
        // Values padded with spaces show which columns are trimmed on save.
        Driver::type(line(&w, "EditNamaLengkap"), " PT Sumber Makmur ");
        Driver::find<QPlainTextEdit>(&w, "EditAlamat")->setPlainText(" Jl. Rungkut 7\nSurabaya ");
        Driver::type(line(&w, "EditBank"), " BCA ");
        Driver::find<QPlainTextEdit>(&w, "EditTelp")->setPlainText("031-777");
        Driver::type(line(&w, "EditNPWP"), " 02.111.222.3-444 ");
        Driver::type(line(&w, "EditNamaPerusahaan"), " Sumber Makmur ");
        Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->setValue(60);
        Driver::type(line(&w, "EditEmail"), " beli@sumber.id ");
        Driver::type(line(&w, "EditKodePos"), " 60293");
        // Return is pressed with focus back on the name field, as a user would after filling the
        // form.
        line(&w, "EditNamaLengkap")->setFocus();
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Key 00001 follows from init's counter reset. Text fields are trimmed, e-mail and postal
        // code keep their spaces, and Flag is 0.
        QCOMPARE(supplier("PT Sumber Makmur"),
                 QStringLiteral("00001|PT Sumber Makmur|Jl. Rungkut 7\nSurabaya|BCA|031-777|02.111.222.3-444|Sumber Makmur|"
                                "60|0|[ beli@sumber.id ]|[ 60293]"));
        // The list moves to the new row.
        QCOMPARE(w.list()->currentValue("NamaLengkap").toString(), QStringLiteral("PT Sumber Makmur"));
        // After the add the form is cleared, except the postal code, which keeps " 60293".
        QVERIFY(line(&w, "EditEmail")->text().isEmpty());
        QCOMPARE(Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->value(), 0);
        QCOMPARE(line(&w, "EditKodePos")->text(), QStringLiteral(" 60293"));

        // The next add, with the term "Bersihkan Form" left, still stores a number.
        addNamed(&w, "CV Kedua");
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Key 00002 shows the counter moved on by one from the first add.
        QCOMPARE(supplier("CV Kedua").section('|', 0, 0), QStringLiteral("00002"));
        // Field 7 is BatasPelunasan: the cleared spin box writes 0, not an empty value.
        QCOMPARE(supplier("CV Kedua").section('|', 7, 7), QStringLiteral("0"));
        // IDSupplierBaru holds the key of the latest add.
        QCOMPARE(w.IDSupplierBaru(), QStringLiteral("00002"));
    }

    void agentAddStoresExactSurcharges()
    {
        ScriptedMessages messages;
        TFormAgen w;
        Driver::open(&w);
        // The rupiah surcharge starts as "0" on a fresh window.
        QCOMPARE(line(&w, "EditTambahanRupiah")->text(), QStringLiteral("0"));
        Driver::type(line(&w, "EditNamaLengkap"), " Agen Sidoarjo ");
        Driver::type(line(&w, "EditNamaKasir"), " Bu Ani ");
        Driver::type(line(&w, "EditBank"), "BRI");
        Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->setValue(14);
        // Comma as the decimal separator. Sixteen integer digits plus two decimals come back
        // exactly as 1234567890123456.78, so nothing is rounded on the way to the server.
        Driver::type(line(&w, "EditTambahanRupiah"), "1234567890123456,78");
        Driver::type(line(&w, "EditTambahanPersen"), "7,5");
        line(&w, "EditNamaLengkap")->setFocus();
        // Leaving the field reformats "7,5" to two decimals before the add.
        QCOMPARE(line(&w, "EditTambahanPersen")->text(), QStringLiteral("7,50"));
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Alamat, Telp and NPWP were not typed, so they come back empty; NamaKasir holds the
        // trimmed " Bu Ani ".
        QCOMPARE(agent("Agen Sidoarjo"),
                 QStringLiteral("00001|Agen Sidoarjo||BRI|||Bu Ani|14|0|1234567890123456.78|7.50"));
        // "Bersihkan Form": the term and the surcharges back to 0.
        QCOMPARE(line(&w, "EditTambahanRupiah")->text(), QStringLiteral("0"));
        QCOMPARE(Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->value(), 0);
        // The bank field is cleared as well.
        QVERIFY(line(&w, "EditBank")->text().isEmpty());
    }

    // Rows follow the order of the checks. A blank supplier name meets the empty check first, but
    // the agent window has no empty check, so its blank name fails on length. Taken names match
    // regardless of spaces and letter case: " SUMBER lama" hits "Sumber Lama".
    void addRefusesInOrderAndWritesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("supplier empty") << "TFormSupplier" << "  " << "Nama Supplier Kosong";
        QTest::newRow("supplier one letter") << "TFormSupplier" << "X" << "Panjang nama Supplier minimal 2 karakter!!!";
        QTest::newRow("supplier taken") << "TFormSupplier" << " SUMBER lama" << "Nama Supplier sudah ada!!!";
        QTest::newRow("agent empty") << "TFormAgen" << "  " << "Panjang nama Agen minimal 2 karakter!!!";
        QTest::newRow("agent taken") << "TFormAgen" << "agen lama" << "Nama Agen sudah ada!!!";
    }
    void addRefusesInOrderAndWritesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ScriptedMessages messages;
        // The factory picks the window class from the row, so one body serves both windows.
        std::unique_ptr<PartnerListWindow> w(maker(window)());
        Driver::open(w.get());
        addNamed(w.get(), name);
        // Exactly one message shows that the checks stop at the first refusal.
        QCOMPARE(messages.texts(), QStringList{message});
        // Four is init's two rows per table, so a refused add writes nothing.
        QCOMPARE(scalar("select (select count(*) from MasterSupplier) + (select count(*) from MasterAgen)"),
                 QStringLiteral("4"));
    }

    // The dialog refuses another's name and a short one, and takes the
    // record's own name in another letter case.
    void editRefusesAndAcceptsACaseChange_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("refusals");
        QTest::addColumn<QString>("stored");
        // The stored query reads back key, name and bank of the seeded '00007' row.
        QTest::newRow("supplier") << "TFormSupplier" << "TFormEditMasterSupplier"
                                  << QStringList{"Supplier sudah ada !!!", "Nama Supplier minimal 2 karakter !!!"}
                                  << "select concat_ws('|', IDSupplier, NamaLengkap, Bank) from MasterSupplier "
                                     "where IDSupplier='00007'";
        QTest::newRow("agent") << "TFormAgen" << "TFormEditMasterAgen"
                               << QStringList{"Agen sudah ada !!!", "Nama Agen minimal 2 karakter !!!"}
                               << "select concat_ws('|', IDAgen, NamaLengkap, Bank) from MasterAgen where IDAgen='00007'";
    }
    // Edits the seeded '00007' row in its window's edit dialog.
    void editRefusesAndAcceptsACaseChange()
    {
        QFETCH(QString, window);
        QFETCH(QString, dialog);
        QFETCH(QStringList, refusals);
        QFETCH(QString, stored);
        ScriptedMessages messages;
        // Adds a second record in each table whose name the edit must refuse.
        QVERIFY(m_db.runSql("insert into MasterSupplier (NamaLengkap) values ('Zeta Lain');"
                            "insert into MasterAgen (NamaLengkap) values ('Zeta Lain')"));
        std::unique_ptr<PartnerListWindow> w(maker(window)());
        Driver::open(w.get());
        // Makes the seeded row current, so editCurrent opens its dialog.
        w->list()->setCurrentRow(w->list()->findRow("NamaLengkap", window == "TFormSupplier" ? "Sumber Lama" : "Agen Lama"));
        // Counts refused saves after which the dialog is still visible; both refusals must leave
        // it open.
        int stayedOpen = 0;
        // The handler runs when editCurrent opens the dialog modally, and ends by saving it.
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), dialog);
            QCOMPARE(line(d, "EditKode")->text(), QStringLiteral("00007"));
            // " zeta lain" clashes with another record despite its space and case, and "Z" is too
            // short. They are tried in the order of the expected refusals.
            for (const char *refused : {" zeta lain", "Z"}) {
                line(d, "EditNamaLengkap")->setText(refused);
                Driver::find<QPushButton>(d, "TombolSimpan")->click();
                stayedOpen += d->isVisible() ? 1 : 0;
            }
            // The record's own name in another case, padded with spaces, is accepted and stored
            // trimmed.
            line(d, "EditNamaLengkap")->setText(window == "TFormSupplier" ? " SUMBER LAMA " : " AGEN LAMA ");
            Driver::type(line(d, "EditBank"), " Mandiri ");
            // Saves a picture of the dialog in the working directory.
            d->grab().save(QDir::current().absoluteFilePath(dialog + ".png")); // to look at
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w->editCurrent();
        QCOMPARE(stayedOpen, 2);
        QCOMPARE(messages.texts(), refusals);
        // Key unchanged, name stored in its new case, bank trimmed.
        QCOMPARE(scalar(stored), window == "TFormSupplier" ? QStringLiteral("00007|SUMBER LAMA|Mandiri")
                                                           : QStringLiteral("00007|AGEN LAMA|Mandiri"));
        // Compared in lower case, so this checks only that the edited record stays current.
        QCOMPARE(w->list()->currentValue("NamaLengkap").toString().toLower(), window == "TFormSupplier"
                                                                                ? QStringLiteral("sumber lama")
                                                                                : QStringLiteral("agen lama"));
    }

    void deleteAsks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("count");
        QTest::newRow("supplier") << "TFormSupplier" << "select count(*) from MasterSupplier";
        QTest::newRow("agent") << "TFormAgen" << "select count(*) from MasterAgen";
    }
    void deleteAsks()
    {
        QFETCH(QString, window);
        QFETCH(QString, count);
        ScriptedMessages messages;
        std::unique_ptr<PartnerListWindow> w(maker(window)());
        Driver::open(w.get());
        // Only '00007' is listed.
        QCOMPARE(w->list()->rowCountAll(), 1); // the nameless "00000" is not listed
        w->list()->setFocus();
        // Answers are used in order: the first "no" keeps the row, the second "yes" deletes it.
        messages.answers << false << true;
        QTest::keyClick(w->list(), Qt::Key_Delete);
        // The count includes the unlisted '00000' row, so 2 means nothing was deleted.
        QCOMPARE(scalar(count), QStringLiteral("2"));
        QTest::keyClick(w->list(), Qt::Key_Delete);
        QCOMPARE(scalar(count), QStringLiteral("1"));
        // Each Delete asked once.
        QCOMPARE(messages.texts("yesno").size(), 2);
        QVERIFY(w->list()->isEmpty());
    }

    void handsTheNewKeyToThePurchaseWindow_data()
    {
        QTest::addColumn<bool>("autoPosition");
        QTest::newRow("Posisi Otomatis on") << true;
        QTest::newRow("Posisi Otomatis off") << false;
    }
    // addForCaller shows the window itself modally; the handler gets it as d.
    void handsTheNewKeyToThePurchaseWindow()
    {
        QFETCH(bool, autoPosition);
        ScriptedMessages messages;
        TFormSupplier w;
        // Triggering the menu action turns Posisi Otomatis off for the second row.
        if (!autoPosition)
            Driver::action(&w, "MenuPosisiOtomatis")->trigger();
        bool closedAtOnce = false;
        Driver::onNextModal([&](QDialog *d) {
            addNamed(d, "Zeta Supplier");
            // For "Pembelian" the window must close right after the add. If it does not, reject
            // ends the modal run so the test cannot hang.
            closedAtOnce = !d->isVisible();
            if (!closedAtOnce)
                d->reject();
        });
        // The key returned to the caller is the one just added.
        const QString key = w.addForCaller("Pembelian");
        QVERIFY(closedAtOnce);
        QCOMPARE(key, QStringLiteral("00001"));
        QCOMPARE(supplier("Zeta Supplier").section('|', 0, 0), key);
        // With Posisi Otomatis on, the list moves to the new row; off, it stays on the seeded one.
        QCOMPARE(w.list()->currentValue("NamaLengkap").toString(),
                 autoPosition ? QStringLiteral("Zeta Supplier") : QStringLiteral("Sumber Lama"));
        // A key handed back to a caller leaves IDSupplierBaru empty.
        QVERIFY(w.IDSupplierBaru().isEmpty());

        // The sales window's word does not close the supplier window.
        Driver::onNextModal([&](QDialog *d) {
            addNamed(d, "Tetap Terbuka");
            closedAtOnce = !d->isVisible();
            d->reject();
        });
        // For "Penjualan" the window stays open after the add and is closed by reject, yet the new
        // key is still returned.
        const QString kept = w.addForCaller("Penjualan");
        QCOMPARE(kept, supplier("Tetap Terbuka").section('|', 0, 0));
        QVERIFY(!closedAtOnce);
    }

    // F3 searches; the supplier editor shows and writes only its fields;
    // agents have no editor, so editing there does nothing.
    void searchDialogs()
    {
        ScriptedMessages messages;
        // Gives '00007' an e-mail and a postal code, so the test can show the editor leaves them
        // untouched.
        QVERIFY(m_db.runSql("update MasterSupplier set email='a@b.id', kodepos='60111' where IDSupplier='00007'"));
        TFormSupplier w;
        Driver::open(&w);
        // Stays -1 if the search dialog never opened.
        int listed = -1;
        Driver::onNextModal([&](QDialog *d) {
            // One row: '00000' is not listed in the search either.
            listed = Driver::find<DataGrid>(d, "Daftar")->rowCountAll();
            // Registered before Ctrl+Return, so it catches the editor opened from inside the
            // search dialog.
            Driver::onNextModal([&](QDialog *e) {
                QCOMPARE(e->objectName(), QStringLiteral("TFormEditMasterSupplier"));
                // The editor has no e-mail or postal code fields.
                QVERIFY(!e->findChild<QWidget *>("EditEmail"));
                QVERIFY(!e->findChild<QWidget *>("EditKodePos"));
                // The trailing space is trimmed on save.
                line(e, "EditNamaLengkap")->setText("Sumber Baru ");
                Driver::find<QSpinBox>(e, "EditBatasPelunasan")->setValue(21);
                Driver::find<QPushButton>(e, "TombolSimpan")->click();
            });
            // Ctrl+Return on the list opens the editor for its current row.
            QTest::keyClick(Driver::find<DataGrid>(d, "Daftar"), Qt::Key_Return, Qt::ControlModifier);
            // Escape closes the search, which lets the F3 press return.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::press(&w, Qt::Key_F3);
        QCOMPARE(listed, 1);
        // Name trimmed, term 21, e-mail and postal code as they were set above.
        QCOMPARE(supplier("Sumber Baru"), QStringLiteral("00007|Sumber Baru||||||21|0|[a@b.id]|[60111]"));

        TFormAgen agents;
        Driver::open(&agents);
        QString mode;
        Driver::onNextModal([&](QDialog *d) {
            // In the agent window Ctrl+Return opens no editor, so the search dialog remains.
            QTest::keyClick(Driver::find<DataGrid>(d, "Daftar"), Qt::Key_Return, Qt::ControlModifier); // nothing opens
            mode = d->isVisible() ? QStringLiteral("still searching") : QString();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::press(&agents, Qt::Key_F3);
        QCOMPARE(mode, QStringLiteral("still searching"));
        // The agent row is unchanged.
        QCOMPARE(agent("Agen Lama").section('|', 1, 1), QStringLiteral("Agen Lama"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    void theMainWindowsEntriesOpenThem_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // Captions begin with two spaces.
        QTest::newRow("suppliers") << "MasterSupplier" << "TFormSupplier" << "  Master Supplier";
        QTest::newRow("agents") << "MasterAgen" << "TFormAgen" << "  Master Agen";
    }
    void theMainWindowsEntriesOpenThem()
    {
        QFETCH(QString, id);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        ScriptedMessages messages;
        QString shown;
        Driver::onNextModal([&](QDialog *d) {
            // Records which window opened and its caption.
            shown = d->objectName() + "/" + d->windowTitle();
            d->grab().save(QDir::current().absoluteFilePath(window + ".png")); // to look at
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // Opens by id through the registry filled in initTestCase.
        QVERIFY(WindowRegistry::open(id));
        QCOMPARE(shown, window + "/" + caption);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }
};

QTEST_MAIN(TestFormSupplier)
#include "test_formsupplier.moc"
