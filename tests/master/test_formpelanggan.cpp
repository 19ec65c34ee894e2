// The customer window on a real server: every column of an add with the
// key issued by the server ("00000" never), the add checks in order, the
// edit dialog with a route of its own, the branch chooser and the Utility
// right, the hand-back to the sales window, the digit-only fields, exact
// surcharges, "Last Close", a delete the server refuses, the search
// dialog's editor, the main window's entry and a look at the window.

#include "customerfields.h"
#include "datagrid.h"
#include "formeditmasterpelanggan.h"
#include "formpelanggan.h"
#include "masterwindows.h"
#include "activeuser.h"
#include "routechoice.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Single-value query helper, as in the other master tests.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// A customer's columns, "|" between them, the integers and amounts as stored.
QString customer(const QString &name)
{
    // concat_ws skips NULL arguments, so ifnull turns a missing branch into the text NULL and
    // keeps it in its place. The positions used by callers are: 10 and 11 the surcharges, 12 the
    // route, 13 Last Close, 14 the branch.
    return scalar("select concat_ws('|', IDCustomer, NamaLengkap, NamaKasir, Alamat, Bank, nomorrekening, Telp, Pembeli, "
                  "NPWP, BatasPelunasan, TambahanRupiah, TambahanPersen, idrutepengiriman, lastclose, "
                  "ifnull(idcabang,'NULL'), KenaPajak, Flag) from MasterCustomer where NamaLengkap='" + name + "'");
}

// Shorthand for finding a line edit by object name.
QLineEdit *line(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, name); }

// Picks the route whose city matches `keyword` with the route button.
void pickRoute(QWidget *owner, const QString &keyword)
{
    // The handler must be set before the click opens the route dialog; Return there takes the
    // route that the keyword found.
    Driver::onNextModal([keyword](QDialog *d) {
        Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), keyword);
        QTest::keyClick(d, Qt::Key_Return);
    });
    Driver::find<QToolButton>(owner, "TombolRute")->click();
}

// Adds with whatever the other fields hold at that moment.
void addNamed(TFormPelanggan &w, const QString &name)
{
    Driver::type(line(&w, "EditNamaLengkap"), name);
    Driver::press(&w, Qt::Key_Return);
}

} // namespace

// All slots share one database; init resets the customers, routes and branches before each one.
class TestFormPelanggan : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formpelanggan")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerMasterWindows();
    }

    // Every case starts with no customers but the cash one, two routes from
    // Surabaya, two branches, and a user of branch 1 with the Utility right.
    void init()
    {
        QString error;
        // Drops the trigger of the delete test so the cleanup can delete, keeps the cash customer
        // 00000 with flag 1 and a blank name, and resets the NomorMitra counter so the next issued
        // key is 00001.
        QVERIFY2(m_db.runSql(
                     "DROP TRIGGER IF EXISTS uji_tolak_hapus; delete from MasterCustomer where IDCustomer<>'00000';"
                     "update MasterCustomer set Flag='1', NamaLengkap='' where IDCustomer='00000';"
                     "update NomorMitra set Nomor=0 where Tabel='MasterCustomer';"
                     "delete from RutePengiriman; delete from MasterExpedisi; delete from MasterKota;"
                     "delete from MasterProvinsi; delete from MasterCabang;"
                     "insert into MasterCabang (idcabang, namacabang) values (1,'Pusat'),(2,'Selatan');"
                     "insert into MasterProvinsi values (1,'Jawa Timur'),(2,'DKI Jakarta');"
                     "insert into MasterKota values (1,'Surabaya',1),(2,'Malang',1),(3,'Jakarta Pusat',2);"
                     "insert into MasterExpedisi values (1,'Cepat Kilat','');"
                     "insert into RutePengiriman (idrutepengiriman, idexpedisi, idkotaasal, idkotatujuan, hargaperkilo,"
                     " lamapengiriman1, lamapengiriman2) values (1,1,1,2,1500,1,2),(2,1,1,3,4500,2,4)",
                     &error),
                 qPrintable(error));
        // The active user is shared state, set here before any window is built.
        activeUser().IDCabangAktif = QStringLiteral("1");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1000000010"));
    }

    void addStoresEveryColumnWithTheServersKey()
    {
        ScriptedMessages messages;
        TFormPelanggan w;
        Driver::open(&w);
        auto *branch = Driver::find<QComboBox>(&w, "ComboCabang");
        // Defaults of a fresh window: 30 days of credit, a zero surcharge, Last Close "00001" and
        // the user's branch, Pusat.
        QCOMPARE(Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->value(), 30);
        QCOMPARE(line(&w, "EditTambahanRupiah")->text(), QStringLiteral("0"));
        QCOMPARE(line(&w, "EditLastClose")->text(), QStringLiteral("00001"));
        QCOMPARE(branch->currentText(), QStringLiteral("Pusat"));

        Driver::type(line(&w, "EditNamaLengkap"), "  Toko Maju Jaya ");
        Driver::type(line(&w, "EditNamaPerusahaan"), " PT Maju ");
        // Multi-line text is trimmed as a whole; the inner newline is kept, as the stored row
        // shows.
        Driver::find<QPlainTextEdit>(&w, "EditAlamat")->setPlainText(" Jl. Kenjeran 10\nSurabaya ");
        Driver::type(line(&w, "EditKodePos"), "60123");
        Driver::type(line(&w, "EditNomorRekening"), "0123456789");
        Driver::find<QPlainTextEdit>(&w, "EditTelp")->setPlainText("031-555\n0812");
        Driver::type(line(&w, "EditEmail"), "maju@contoh.id");
        Driver::type(line(&w, "EditNPWP"), "01.234.567.8-901.000");
        Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->setValue(45);
        // 12500,5 is stored as 12500.50 and 2,5 as 2.50.
        Driver::type(line(&w, "EditTambahanRupiah"), "12500,5");
        Driver::type(line(&w, "EditTambahanPersen"), "2,5");
        pickRoute(&w, "jakarta");
        // The route is shown as the destination city with the delivery days of route 2, 2 and 4,
        // written as "2,00-4,00".
        QCOMPARE(line(&w, "EditRute")->text(), QStringLiteral("Jakarta Pusat (2,00-4,00)"));
        branch->setCurrentIndex(branch->findText("Selatan"));
        line(&w, "EditNamaLengkap")->setFocus();
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // The stored row shows that the company name goes to NamaKasir, the postal code to Bank
        // and the email to Pembeli. The key 00001 comes from the counter, then route 2, Last Close
        // 00001, branch 2, KenaPajak 0 and Flag 0.
        QCOMPARE(customer("Toko Maju Jaya"),
                 QStringLiteral("00001|Toko Maju Jaya|PT Maju|Jl. Kenjeran 10\nSurabaya|60123|0123456789|031-555\n0812|"
                                "maju@contoh.id|01.234.567.8-901.000|45|12500.50|2.50|2|00001|2|0|0"));
        QCOMPARE(w.list()->currentValue("Tujuan").toString(), QStringLiteral("Jakarta Pusat"));
        QCOMPARE(w.list()->currentValue("namacabang").toString(), QStringLiteral("Selatan"));
        // IDCustomerBaru holds the key of the last add.
        QCOMPARE(w.IDCustomerBaru(), QStringLiteral("00001"));

        // "Bersihkan Form" ran; the account number, Last Close and the
        // branch stay, as the window has it.
        QVERIFY(line(&w, "EditNamaLengkap")->text().isEmpty());
        QVERIFY(line(&w, "EditKodePos")->text().isEmpty());
        QVERIFY(line(&w, "EditRute")->text().isEmpty());
        // The route key returns to 0 along with the cleared text.
        QCOMPARE(w.customer()->route()->key(), 0);
        QCOMPARE(Driver::find<QSpinBox>(&w, "EditBatasPelunasan")->value(), 30);
        QCOMPARE(line(&w, "EditTambahanPersen")->text(), QStringLiteral("0"));
        QCOMPARE(line(&w, "EditNomorRekening")->text(), QStringLiteral("0123456789"));
        QCOMPARE(branch->currentText(), QStringLiteral("Selatan"));

        // The next keys, stepping over one written by another way in.
        addNamed(w, "Apotek Sehat");
        // 00003 is written straight to the table after Apotek Sehat took 00002, so the next add
        // must skip to 00004.
        QVERIFY(m_db.runSql("insert into MasterCustomer (IDCustomer, NamaLengkap) values ('00003','Dari Transfer')"));
        addNamed(w, "Warung Bu Sri");
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(scalar("select group_concat(IDCustomer order by IDCustomer) from MasterCustomer"),
                 QStringLiteral("00000,00001,00002,00003,00004"));
        // Section 12 is idrutepengiriman, which is 0 when no route was picked.
        QCOMPARE(customer("Apotek Sehat").section('|', 12, 12), QStringLiteral("0")); // no route
        w.list()->setCurrentRow(w.list()->findRow("NamaLengkap", "Apotek Sehat"));
        QCOMPARE(w.list()->currentValue("Tujuan").toString(), QString());
        // The adds leave the cash customer's flag at 1.
        QCOMPARE(scalar("select Flag from MasterCustomer where IDCustomer='00000'"), QStringLiteral("1"));
    }

    // The rows follow the order of the checks; each stops at its own message.
    void addRefusesInOrderAndWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastClose");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "   " << "" << "Nama kosong";
        QTest::newRow("one letter") << " X " << "" << "Panjang nama pelanggan minimal 2 karakter!!!";
        // Trimmed and compared without letter case, this matches the seeded "Toko Lama".
        QTest::newRow("taken, other case") << "toko lama " << "" << "Nama Pelanggan sudah ada!!!";
        QTest::newRow("last close of 3") << "Toko Baru" << "123" << "Jumlah digit harus 5";
    }
    void addRefusesInOrderAndWritesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, lastClose);
        QFETCH(QString, message);
        ScriptedMessages messages;
        // Three seeded rows plus 00000 make 4, and the count must still be 4 after the refusal.
        QVERIFY(m_db.runSql("insert into MasterCustomer (NamaLengkap) values ('Apotek'),('Toko Lama'),('Zeta')"));
        TFormPelanggan w;
        Driver::open(&w);
        Driver::type(line(&w, "EditNamaLengkap"), name);
        // Last Close is typed last, so Return is pressed while it has focus.
        if (!lastClose.isEmpty())
            Driver::type(line(&w, "EditLastClose"), lastClose); // and Enter right there
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(scalar("select count(*) from MasterCustomer"), QStringLiteral("4"));
        QCOMPARE(line(&w, "EditNamaLengkap")->text(), name); // the entry stays for another try
        // A duplicate name moves the list to the existing row.
        if (message.contains("sudah ada"))
            QCOMPARE(w.list()->currentValue("NamaLengkap").toString(), QStringLiteral("Toko Lama"));
    }

    // The dialog edits with a route of its own: the window's route is
    // neither taken by the dialog nor left behind by it for the next add.
    void editKeepsTheTaxFlagAndHasItsOwnRoute()
    {
        ScriptedMessages messages;
        // Toko Lama carries tax flag 1, route 1, branch 1, Last Close 00007 and a 1000 surcharge;
        // Toko Baru is the name the first refusal collides with.
        QVERIFY(m_db.runSql("insert into MasterCustomer (NamaLengkap, KenaPajak, idrutepengiriman, idcabang, lastclose, "
                            "TambahanRupiah) values ('Toko Lama','1',1,1,'00007',1000), ('Toko Baru','0',0,2,'00001',0)"));
        TFormPelanggan w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("NamaLengkap", "Toko Lama"));
        const QString key = w.list()->currentValue("IDCustomer").toString();
        int refusals = 0;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormEditMasterPelanggan"));
            QCOMPARE(line(d, "EditKode")->text(), key);
            // The key is shown but cannot be changed.
            QVERIFY(line(d, "EditKode")->isReadOnly());
            // Route 1 goes to Malang in 1 to 2 days.
            QCOMPARE(line(d, "EditRute")->text(), QStringLiteral("Malang (1,00-2,00)"));
            QCOMPARE(line(d, "EditTambahanRupiah")->text(), QStringLiteral("1.000,00"));
            QCOMPARE(Driver::find<QComboBox>(d, "ComboCabang")->currentText(), QStringLiteral("Pusat"));
            // This dialog has no tax choice; only the editor opened from search shows one.
            QVERIFY(!d->findChild<QWidget *>("ComboKenaPajak"));
            // Two refusals: another row's name in another case, and one letter once trimmed; each
            // keeps the dialog open.
            for (const char *refused : {"toko baru", " X "}) {
                line(d, "EditNamaLengkap")->setText(refused);
                Driver::find<QPushButton>(d, "TombolSimpan")->click();
                refusals += d->isVisible() ? 1 : 0;
            }
            line(d, "EditNamaLengkap")->setText("TOKO LAMA"); // only the letter case changes
            Driver::type(line(d, "EditTambahanRupiah"), "2500");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(refusals, 2);
        QCOMPARE(messages.texts(), (QStringList{"Pelanggan sudah ada !!!", "Nama pelanggan minimal 2 karakter !!!"}));
        // The row keeps every other column: KenaPajak 1, route 1, branch 1 and Last Close 00007,
        // with the surcharge now 2500.00.
        QCOMPARE(customer("TOKO LAMA"), key + "|TOKO LAMA||||||||0|2500.00|0.00|1|00007|1|1|0");
        QCOMPARE(w.list()->currentValue("IDCustomer").toString(), key);

        // A new customer without a route stores none, not the edited one's.
        addNamed(w, "Tanpa Rute");
        QCOMPARE(customer("Tanpa Rute").section('|', 12, 12), QStringLiteral("0"));

        // The window's route stays the window's while the dialog changes its own.
        pickRoute(&w, "malang");
        w.list()->setCurrentRow(w.list()->findRow("IDCustomer", key));
        Driver::onNextModal([&](QDialog *d) {
            pickRoute(d, "jakarta");
            QCOMPARE(line(d, "EditRute")->text(), QStringLiteral("Jakarta Pusat (2,00-4,00)"));
            d->grab().save(QDir::current().absoluteFilePath("TFormEditMasterPelanggan.png")); // to look at
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(line(&w, "EditRute")->text(), QStringLiteral("Malang (1,00-2,00)"));
        addNamed(w, "Rute Jendela");
        // The two refusals above are still the only messages.
        QVERIFY2(messages.texts().size() == 2, qPrintable(messages.last()));
        QCOMPARE(customer("Rute Jendela").section('|', 12, 12), QStringLiteral("1"));
        QCOMPARE(customer("TOKO LAMA").section('|', 12, 12), QStringLiteral("2"));
    }

    // Rows give the rights string, the user's branch, the combo choice ("" for untouched, "-" for
    // cleared), whether that branch is deleted before saving, the combo's enabled state, its text
    // and the stored idcabang.
    void branchChooserFollowsTheUtilityRight_data()
    {
        QTest::addColumn<QString>("wewenang");
        QTest::addColumn<QString>("userBranch");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("deletedMeanwhile");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("utility: another branch") << "1000000010" << "1" << "Selatan" << false << true << "Selatan" << "2";
        QTest::newRow("no utility: the user's") << "1000000000" << "2" << "" << false << false << "Selatan" << "2";
        QTest::newRow("user without branch") << "1000000000" << "" << "" << false << false << "" << "NULL";
        // The chosen branch is deleted before the add, and the stored branch is expected to be 1,
        // the user's.
        QTest::newRow("chosen one deleted meanwhile") << "1000000010" << "1" << "Selatan" << true << true << "Selatan"
                                                      << "1";
        // With the combo cleared, the stored branch is the user's, 2.
        QTest::newRow("none chosen") << "1000000010" << "2" << "-" << false << true << "" << "2";
    }
    void branchChooserFollowsTheUtilityRight()
    {
        QFETCH(QString, wewenang);
        QFETCH(QString, userBranch);
        QFETCH(QString, chosen);
        QFETCH(bool, deletedMeanwhile);
        QFETCH(bool, enabled);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        ScriptedMessages messages;
        // Both values are set before the window is built and opened.
        activeUser().rights = Rights::fromWewenang(wewenang);
        activeUser().IDCabangAktif = userBranch;
        TFormPelanggan w;
        Driver::open(&w);
        auto *branch = Driver::find<QComboBox>(&w, "ComboCabang");
        QCOMPARE(branch->isEnabled(), enabled);
        if (chosen == "-")
            branch->setCurrentIndex(-1);
        else if (!chosen.isEmpty())
            branch->setCurrentIndex(branch->findText(chosen));
        QCOMPARE(branch->currentText(), shown);
        if (deletedMeanwhile)
            QVERIFY(m_db.runSql("delete from MasterCabang where namacabang='" + chosen + "'"));
        addNamed(w, "Toko Cabang");
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Section 14 is the branch, or the text NULL when none was stored.
        QCOMPARE(customer("Toko Cabang").section('|', 14, 14), stored);
    }

    // The sales window hands over; the window closes at once with the new
    // row's key, whether the list moved to it or not.
    void handsTheNewKeyToTheSalesWindow_data()
    {
        QTest::addColumn<bool>("autoPosition");
        QTest::newRow("Posisi Otomatis on") << true;
        QTest::newRow("Posisi Otomatis off") << false;
    }
    void handsTheNewKeyToTheSalesWindow()
    {
        QFETCH(bool, autoPosition);
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("insert into MasterCustomer (NamaLengkap) values ('Aaa Pertama'),('Bbb Kedua')"));
        TFormPelanggan w;
        // Triggering the menu action turns automatic positioning off for this row.
        if (!autoPosition)
            Driver::action(&w, "MenuPosisiOtomatis")->trigger();
        bool closedAtOnce = false;
        // Return in the add dialog must close it at once; if it stays open it is rejected so that
        // addForCaller returns and the check fails.
        Driver::onNextModal([&](QDialog *d) {
            Driver::type(line(d, "EditNamaLengkap"), "Zeta Baru");
            Driver::press(d, Qt::Key_Return);
            closedAtOnce = !d->isVisible();
            if (!closedAtOnce)
                d->reject();
        });
        // Opened for the caller "Penjualan", the window returns the new row's key.
        const QString key = w.addForCaller("Penjualan");
        QVERIFY(closedAtOnce);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(key, scalar("select IDCustomer from MasterCustomer where NamaLengkap='Zeta Baru'"));
        // With automatic positioning the list moves to the new row; without it the list stays on
        // the first row, Aaa Pertama.
        QCOMPARE(w.list()->currentValue("NamaLengkap").toString(),
                 autoPosition ? QStringLiteral("Zeta Baru") : QStringLiteral("Aaa Pertama"));
        // The caller's fields are cleared for the next call.
        QVERIFY(w.pemanggil().isEmpty());
        QVERIFY(w.IDCustomerBaru().isEmpty());

        // Opened from the menu, the window stays after an add.
        Driver::open(&w);
        addNamed(w, "Dari Menu");
        QVERIFY(w.isVisible());
        QCOMPARE(w.IDCustomerBaru(), scalar("select IDCustomer from MasterCustomer where NamaLengkap='Dari Menu'"));
    }

    void postalCodeAndAccountTakeDigitsOnly_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Kode Pos") << "EditKodePos";
        QTest::newRow("Nomor Rekening") << "EditNomorRekening";
    }
    void postalCodeAndAccountTakeDigitsOnly()
    {
        QFETCH(QString, field);
        ScriptedMessages messages;
        TFormPelanggan w;
        Driver::open(&w);
        QLineEdit *edit = line(&w, qPrintable(field));
        edit->setFocus();
        // Letters, spaces and the dash are dropped, leaving "6012".
        QTest::keyClicks(edit, "60a1 b2-");
        QCOMPARE(edit->text(), QStringLiteral("6012"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("6012"));
        edit->end(false);
        // Inserted text keeps only its digits: "9x8" adds 98.
        edit->insert("9x8"); // pasted text keeps its digits only
        QCOMPARE(edit->text(), QStringLiteral("601298"));
        // Forty more digits stop at 30 characters in all.
        QTest::keyClicks(edit, QString(40, '7'));
        QCOMPARE(edit->text().size(), 30);
    }

    // Surcharges are exact decimals; the grouped text the field shows may
    // be longer than what can be typed, and is never cut.
    void surchargesAreExactAndNeverCut()
    {
        ScriptedMessages messages;
        TFormPelanggan w;
        Driver::open(&w);
        QLineEdit *rupiah = line(&w, "EditTambahanRupiah");
        Driver::type(rupiah, "1234567890123456,789");
        // The limit counts 16 digits, the comma and two decimals, so the third decimal is never
        // taken.
        QCOMPARE(rupiah->text(), QStringLiteral("1234567890123456,78")); // typing stops at 19
        Driver::type(line(&w, "EditTambahanPersen"), "99,555");
        // Leaving the amount fields regroups the rupiah amount and rounds 99,555 to 99,56.
        Driver::type(line(&w, "EditNamaLengkap"), "Toko Mahal");
        QCOMPARE(rupiah->text(), QStringLiteral("1.234.567.890.123.456,78"));
        QCOMPARE(line(&w, "EditTambahanPersen")->text(), QStringLiteral("99,56"));
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(customer("Toko Mahal").section('|', 10, 11), QStringLiteral("1234567890123456.78|99.56"));

        w.list()->setCurrentRow(w.list()->findRow("NamaLengkap", "Toko Mahal"));
        Driver::onNextModal([&](QDialog *d) {
            // The dialog shows the full 24-character grouped text, and saving without a change
            // writes the same exact value.
            QCOMPARE(line(d, "EditTambahanRupiah")->text(), QStringLiteral("1.234.567.890.123.456,78"));
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(customer("Toko Mahal").section('|', 10, 11), QStringLiteral("1234567890123456.78|99.56"));
    }

    // Left with a text that is not 5 characters long, "Last Close" says so
    // and takes back the list row's value (in the dialog: the record's).
    void lastCloseMustHaveFiveCharacters()
    {
        ScriptedMessages messages;
        // Aaa with Last Close 00042 is the list row whose value is taken back.
        QVERIFY(m_db.runSql("insert into MasterCustomer (NamaLengkap, lastclose) values ('Aaa','00042')"));
        TFormPelanggan w;
        Driver::open(&w);
        QLineEdit *lastClose = line(&w, "EditLastClose");
        Driver::type(lastClose, "123");
        // Tab focus leaves the field and runs the five-character check.
        line(&w, "EditNamaLengkap")->setFocus(Qt::TabFocusReason);
        QCOMPARE(messages.texts(), QStringList{"Jumlah digit harus 5"});
        // After "123" is refused, the field shows the list row's 00042 again.
        QCOMPARE(lastClose->text(), QStringLiteral("00042"));
        Driver::type(lastClose, "00100");
        line(&w, "EditNamaLengkap")->setFocus(Qt::TabFocusReason);
        // "00100" passes without a new message.
        QCOMPARE(messages.texts().size(), 1);

        Driver::onNextModal([&](QDialog *d) {
            QLineEdit *field = line(d, "EditLastClose");
            Driver::type(field, "12");
            // In the dialog, mouse focus also runs the check and restores the record's 00042, so
            // the save writes 00042.
            line(d, "EditNamaLengkap")->setFocus(Qt::MouseFocusReason);
            QCOMPARE(field->text(), QStringLiteral("00042"));
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(messages.texts().size(), 2);
        QCOMPARE(customer("Aaa").section('|', 13, 13), QStringLiteral("00042"));
    }

    void deleteAsksAndShowsTheServersRefusal()
    {
        ScriptedMessages messages;
        // The trigger refuses to delete Toko Dipakai with SQLSTATE 45000 and its own text; init
        // drops it again for the next slot.
        QVERIFY(m_db.runSql("insert into MasterCustomer (NamaLengkap) values ('Aaa'),('Bbb'),('Toko Dipakai');\n"
                            "DELIMITER $$\n"
                            "CREATE TRIGGER uji_tolak_hapus BEFORE DELETE ON MasterCustomer FOR EACH ROW BEGIN "
                            "IF OLD.NamaLengkap = 'Toko Dipakai' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                            "'Pelanggan masih dipakai nota penjualan'; END IF; END $$\nDELIMITER ;"));
        TFormPelanggan w;
        Driver::open(&w);
        w.list()->setFocus();
        // Row 0 is Aaa, and yes answers its confirmation.
        w.list()->setCurrentRow(0);
        messages.answers << true;
        QTest::keyClick(w.list(), Qt::Key_Delete);
        // Aaa no longer counts among the flag-0 customers.
        QCOMPARE(scalar("select group_concat(NamaLengkap order by NamaLengkap) from MasterCustomer where Flag=0"),
                 QStringLiteral("Bbb,Toko Dipakai"));
        w.list()->setCurrentRow(w.list()->findRow("NamaLengkap", "Toko Dipakai"));
        messages.answers << true;
        QTest::keyClick(w.list(), Qt::Key_Delete);
        // Both deletes asked yes/no, and only the second brought an error, which carries the
        // trigger's text.
        QCOMPARE(messages.texts("yesno").size(), 2);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().contains("Pelanggan masih dipakai nota penjualan"), qPrintable(messages.last()));
        QCOMPARE(scalar("select count(*) from MasterCustomer where NamaLengkap='Toko Dipakai'"), QStringLiteral("1"));
    }

    // F4 searches; words are data; the editor shows and writes the fields
    // of the search (the tax choice among them) and leaves the rest alone.
    // The cash customer is never listed, not even with flag 0.
    void searchEditsItsFieldsAndNeverListsTheCashCustomer()
    {
        ScriptedMessages messages;
        // The cash customer gets flag 0 and a name, yet the list still shows only the two real
        // customers.
        QVERIFY(m_db.runSql("update MasterCustomer set Flag='0', NamaLengkap='Cash' where IDCustomer='00000';"
                            "insert into MasterCustomer (NamaLengkap, nomorrekening, idrutepengiriman, TambahanRupiah) "
                            "values ('Toko Lama','111',1,500),('Toko 100% Baru','',0,0)"));
        TFormPelanggan w;
        Driver::open(&w);
        QCOMPARE(w.list()->rowCountAll(), 2);
        QList<int> found;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormPencarian"));
            auto *keyword = Driver::find<QLineEdit>(d, "EditKataKunci");
            auto *grid = Driver::find<DataGrid>(d, "Daftar");
            found << grid->rowCountAll();
            // "100%" matches only the name with a literal percent sign, the quoted text matches no
            // row, and " lama " matches Toko Lama, which leaves the grid on that row; the expected
            // counts are 1, 0 and 1.
            for (const char *word : {"100%", "' or '1'='1", " lama "}) {
                keyword->setText(word);
                QTest::keyClick(keyword, Qt::Key_Return);
                found << grid->rowCountAll();
            }
            Driver::onNextModal([&](QDialog *e) {
                QCOMPARE(e->objectName(), QStringLiteral("TFormEditMasterPelanggan"));
                // The search editor has no account or route field, so those stay 111 and 1.
                QVERIFY(!e->findChild<QWidget *>("EditNomorRekening"));
                QVERIFY(!e->findChild<QWidget *>("EditRute"));
                auto *tax = Driver::find<QComboBox>(e, "ComboKenaPajak");
                QCOMPARE(tax->currentText(), QStringLiteral("Tidak kena pajak"));
                line(e, "EditNamaLengkap")->setText("   ");
                // A name of spaces only is refused, and the dialog stays open.
                Driver::find<QPushButton>(e, "TombolSimpan")->click(); // refused, stays open
                line(e, "EditNamaLengkap")->setText(" Toko Lama Sekali ");
                tax->setCurrentIndex(tax->findText("Kena pajak"));
                // The digit filter keeps 61111, which is stored in Bank.
                Driver::type(line(e, "EditKodePos"), "61a111");
                Driver::find<QPushButton>(e, "TombolSimpan")->click();
            });
            // Ctrl+Return on the grid opens the editor for its current row.
            QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::press(&w, Qt::Key_F4);
        QCOMPARE(found, (QList<int>{2, 1, 0, 1}));
        QCOMPARE(messages.texts(), QStringList{"Nama pelanggan minimal 2 karakter !!!"});
        QCOMPARE(scalar("select concat_ws('|', NamaLengkap, Bank, KenaPajak, nomorrekening, idrutepengiriman, "
                        "TambahanRupiah) from MasterCustomer where NamaLengkap like 'Toko Lama%'"),
                 QStringLiteral("Toko Lama Sekali|61111|1|111|1|500.00"));
        // The list still holds the same two customers.
        QCOMPARE(w.list()->rowCountAll(), 2);
    }

    void theMainWindowsEntryOpensIt()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("insert into MasterCustomer (NamaLengkap, idrutepengiriman, idcabang) values "
                            "('Apotek Sehat',1,1),('Toko Maju Jaya',2,2),('Warung Bu Sri',0,1)"));
        QString shown;
        Driver::onNextModal([&](QDialog *d) {
            shown = d->objectName();
            // The title begins with two spaces.
            QCOMPARE(d->windowTitle(), QStringLiteral("  Master Pelanggan"));
            QVERIFY(d->grab().save("/tmp/pelanggan.png")); // to look at
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // The name resolves through the registry filled by registerMasterWindows in initTestCase.
        QVERIFY(WindowRegistry::open("MasterPelanggan"));
        QCOMPARE(shown, QStringLiteral("TFormPelanggan"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }
};

// Builds the application and runs the slots in declaration order, each after init; the moc include
// is needed for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestFormPelanggan)
#include "test_formpelanggan.moc"
