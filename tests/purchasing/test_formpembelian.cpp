// The purchase window on a real server, driven as a user drives it: a note
// typed from the supplier code to F9, the returned-goods entry counting
// scans, the hanging goods a picked supplier brings, credit, the checks
// before saving, a save the server refuses, and the line edit.

#include "activeuser.h"
#include "formpembelian.h"
#include "linegrid.h"
#include "linetable.h"
#include "numbertext.h"
#include "picklists.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Driver::enter;

// Results come back as text, so several columns joined with CONCAT_WS and '|' can be checked in
// one string comparison, for example "15.00|1700.00" for stock and purchase price.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Looks a line edit up by object name through Driver::find; the name is given as a Latin-1 literal
// and converted here.
QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }

// Focus is read again before each press because every Return can move it to the next field; the
// window itself gets the key when nothing has focus.
void pressEnterOnFocus(QWidget *w, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
}

// Reads only these seven columns, in this order, so an expected row is written as code, unit, unit
// price, quantity, discount percent, discount amount and subtotal.
QList<QStringList> rows(QWidget *w, const char *grid)
{
    return LineGridReader::rows(Driver::find<QTableView>(w, QString::fromLatin1(grid)),
                                {"Kode", "Satuan", "HargaSat", "Qty", "DiscPersen", "DiscRp", "Subtotal"});
}

} // namespace

// Closes every modal dialog that opens while it watches, but the one named
// `spared`, and records its name: a test then says that none opened.
class ModalWatch
{
public:
    // Polls every 10 ms, so it acts only while an event loop runs, such as processEvents, qWait or
    // a dialog's own exec. An empty `spared` closes every dialog it sees.
    explicit ModalWatch(const QString &spared = {})
    {
        m_timer.setInterval(10);
        // The lambda captures `this`, and the timer is a member destroyed with the watch, so it
        // cannot fire after the watch is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this, spared] {
            // A modal widget that is not a QDialog casts to null and is ignored.
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (d && (spared.isEmpty() || d->objectName() != spared)) {
                // An unnamed dialog is recorded by its window title instead.
                opened << (d->objectName().isEmpty() ? d->windowTitle() : d->objectName());
                // Rejecting ends the dialog's exec, so the code that opened it carries on as if
                // the user cancelled.
                d->reject();
            }
        });
        m_timer.start();
    }
    // Stopping before `opened` is read means no dialog closed later can add to the list being
    // compared.
    void stop() { m_timer.stop(); }

    // Names in the order the dialogs were closed; an empty list proves that no unspared dialog
    // opened.
    QStringList opened;

private:
    // Owned by value, so its timeout connection ends with the watch.
    QTimer m_timer;
};

// One window is shared by every test; init and cleanup bring it back to an empty, open state
// between them.
class TestFormPembelian : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formpembelian")};
    // Built in initTestCase after the data is seeded and deleted in cleanupTestCase.
    TFormPembelian *m_window = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // Seeds two units, one supplier "00001" with 30 days to pay, and items 7 (A001, supplied
        // by "00001") and 8 (T001). Item 7 has PCS and DUS rows and item 8 only PCS; later
        // expectations such as 24.000 for DUS and the 30-day due date come from these rows.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','PT SUMBER AIR','Jl. Gatot Subroto 1',30,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KodeSupplier) "
            "  VALUES (7,1,'AQUA 600','A001','00001'),(8,1,'TEH BOTOL','T001','');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,1,'',0,10,1000,1500,5,1400,0,0,0),(7,2,'',0,0,24000,36000,0,33000,0,0,0),"
            "  (8,1,'',0,10,500,800,0,750,0,0,0);", &error), qPrintable(error));
        // Created after the seed rows exist.
        m_window = new TFormPembelian;
    }
    void init()
    {
        // Stock is set back to 10 and hanging quantity to 0, so figures such as the 15 after
        // buying 5 hold whatever ran before.
        QVERIFY(m_db.runSql("DELETE FROM HPembelian; DELETE FROM KartuStok; DELETE FROM LaporanPembelianHarian;"
                            "UPDATE DSatuan SET Stok=10, Gantung=0"));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        // Ten '1's grant every right; masterWindowsNeedTheMasterRight turns the first one to '0'
        // to withdraw the Master right.
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        // Opened and made active so that keys sent to it reach its fields.
        Driver::open(m_window);
        QApplication::setActiveWindow(m_window);
    }
    void cleanup()
    {
        ScriptedMessages quiet;
        quiet.answers << true << false; // clear, then close without saving
        // A test may have hidden the window, as closingAsksToSave does, so it is opened again
        // before F7 is sent.
        Driver::open(m_window);
        QApplication::setActiveWindow(m_window);
        QTest::keyClick(m_window, Qt::Key_F7);
        // Both the purchased and the returned lists must be empty, or the next test would start
        // with leftover lines.
        QVERIFY(m_window->lines()->isEmpty() && m_window->returnedLines()->isEmpty());
        m_window->hide();
    }
    void cleanupTestCase() { delete m_window; }

    void noteTypedFromSupplierToF9()
    {
        ScriptedMessages messages;
        // Two hanging units of T001 let the returned-goods scans below be checked against Gantung,
        // which the save brings to 0.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Gantung=2 WHERE IDTypeBarang=8"));
        auto *w = m_window;
        // A fresh window shows supplier "00000", the one that credit() shows cannot buy on credit.
        QCOMPARE(edit(w, "EditKodeSupplier")->text(), QStringLiteral("00000"));
        QCOMPARE(edit(w, "EditUserAktif")->text(), QStringLiteral("admin"));
        enter(w, "EditNoBukti", "PB0007/12/26");
        Driver::type(edit(w, "EditKodeSupplier"), "00001");
        QCOMPARE(edit(w, "EditNamaSupplier")->text(), QStringLiteral("PT SUMBER AIR"));
        QCOMPARE(QApplication::focusWidget(), edit(w, "EditKode"));

        // The code is typed in lower case and still finds A001.
        enter(w, "EditKode", "a001");
        QCOMPARE(edit(w, "EditNamaBarang")->text(), QStringLiteral("AQUA 600"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EditSatuan"));
        // Units by name, the first chosen: DUS, its purchase price and
        // selling prices as whole numbers.
        QCOMPARE(Driver::find<QComboBox>(w, "EditSatuan")->currentText(), QStringLiteral("DUS"));
        QCOMPARE(edit(w, "EditHarga")->text(), QStringLiteral("24.000,00"));
        QCOMPARE(edit(w, "edithje")->text(), QStringLiteral("36.000,00"));
        // Index 1 is PCS, since the units are listed by name with DUS first; choosing it reloads
        // that row's prices, 1000 to buy and a discount of 5.
        Driver::find<QComboBox>(w, "EditSatuan")->setCurrentIndex(1);
        QCOMPARE(edit(w, "EditHarga")->text(), QStringLiteral("1.000,00"));
        QCOMPARE(edit(w, "editpd")->text(), QStringLiteral("5,00"));
        pressEnterOnFocus(w);                           // unit -> price
        enter(w, "EditHarga", "2000");
        enter(w, "EditQty", "5");
        enter(w, "EditDiscPersen", "10");
        enter(w, "EditDiscRp", "100");
        enter(w, "edithje", "2500");
        enter(w, "edithjg", "2400");
        enter(w, "editpd", "3");
        // Subtotal: the discount amount is taken per unit, so 5 × (2000 − 10% − 100) = 5 × 1700 =
        // 8500.
        QCOMPARE(rows(w, "DBGrid1"), (QList<QStringList>{{"A001", "PCS", "2.000,00", "5", "10", "100,00", "8.500,00"}}));
        QCOMPARE(QApplication::focusWidget(), edit(w, "EditKode"));
        QVERIFY(edit(w, "EditKode")->text().isEmpty());
        // The selling prices are written at once.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Harga,HargaGrosir,Diskon) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("2500.00|2400.00|3.00"));

        // Returned goods: each scan counts one.
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O moves the entry to the returned-goods code.
        QCOMPARE(QApplication::focusWidget(), edit(w, "EditKodeBonus"));
        enter(w, "EditKodeBonus", "T001");
        enter(w, "EditKodeBonus", "T001");
        // The second scan of the same code raises the quantity to 2 instead of adding a row; the
        // price is T001's purchase price of 500.
        QCOMPARE(rows(w, "DBGrid2"), (QList<QStringList>{{"T001", "PCS", "500,00", "2", "0", "0,00", "1.000,00"}}));
        // Returned goods are subtracted, giving 8500 − 1000 = 7500; LabelQty shows 5 and does not
        // count the 2 returned units.
        QCOMPARE(edit(w, "EditTotal")->text(), QStringLiteral("7.500,00"));
        QCOMPARE(Driver::find<QLabel>(w, "LabelQty")->text(), QStringLiteral("5"));

        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        // Tanggal=CURDATE() gives 1 when the note is dated today; cash means BayarKredit is 0 and
        // Sisa is 0.00.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDSupplier,NoBuktiToko,BayarKredit,Total,GrandTotal,Sisa,Tanggal=CURDATE()) "
                        "FROM HPembelian"),
                 QStringLiteral("00001|PB0007/12/26|0|7500.00|7500.00|0.00|1"));
        // FlagBonus 1 marks the returned line; ordering by the flag puts the purchased line first.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,IDSatuan,Qty,FlagBonus) ORDER BY FlagBonus) "
                        "FROM DPembelian"),
                 QStringLiteral("7:1:5.00:0,8:1:2.00:1"));
        // Stock rises from 10 to 15, and the purchase price becomes the net unit price, 2000 − 10%
        // − 100 = 1700.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok,HargaBeli) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("15.00|1700.00"));
        // The returned T001 units clear the hanging quantity of 2 and leave stock at 10.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok,Gantung) FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("10.00|0.00"));
        // The window is empty again, the date focused.
        QVERIFY(rows(w, "DBGrid1").isEmpty() && rows(w, "DBGrid2").isEmpty());
        QCOMPARE(edit(w, "EditKodeSupplier")->text(), QStringLiteral("00000"));
        // The date edit is compared as a QWidget because focusWidget returns that type.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Driver::find<QDateEdit>(w, "EditTanggal")));
    }

    void checksBeforeSaving_data()
    {
        // Each row leaves exactly one of the note number, the supplier and the lines wrong, and
        // names the message kind and text expected.
        QTest::addColumn<QString>("noBukti");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "" << "00001" << true << "information" << "Nomor bukti tidak boleh kosong";
        // "0001" has four digits and matches no supplier.
        QTest::newRow("no supplier") << "PB1" << "0001" << true << "error" << "Supplier belum dimasukkan!!!";
        QTest::newRow("no lines") << "PB1" << "00001" << false << "error" << "Daftar barang belum diisi!!!";
    }
    void checksBeforeSaving()
    {
        QFETCH(QString, noBukti);
        QFETCH(QString, supplier);
        QFETCH(bool, withLine);
        ScriptedMessages messages;
        auto *w = m_window;
        Driver::type(edit(w, "EditNoBukti"), noBukti);
        Driver::type(edit(w, "EditKodeSupplier"), supplier);
        // The line is entered field by field, accepting each default value with Return.
        if (withLine) {
            enter(w, "EditKode", "T001");
            QTest::keyClick(w, Qt::Key_Return); // unit
            QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
            enter(w, "EditQty", "1");
            enter(w, "EditDiscPersen", "0");
            enter(w, "EditDiscRp", "0");
            // Three more Returns pass the selling-price fields, and the last one adds the line.
            pressEnterOnFocus(w, 3);
            QCOMPARE(rows(w, "DBGrid1").size(), 1);
        }
        QTest::keyClick(w, Qt::Key_F9);
        // Exactly one message is shown, nothing is written, and the grid keeps what was entered.
        QCOMPARE(messages.shown.size(), 1);
        QTEST(messages.shown.at(0).kind, "kind");
        QTEST(messages.shown.at(0).text, "message");
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
        QCOMPARE(rows(w, "DBGrid1").size(), withLine ? 1 : 0);
    }

    // Credit for a named supplier: down payment and due date; for the
    // supplier without name it is refused and the note is not saved.
    void credit()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        auto *box = Driver::find<QCheckBox>(w, "CheckBayar");
        // F5 asks for credit; with the default "00000" it is refused and the box stays clear.
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(!box->isChecked()); // "00000"
        QCOMPARE(messages.texts("error"), QStringList{"Supplier tanpa nama tidak bisa melakukan pembayaran secara kredit!!!"});

        Driver::type(edit(w, "EditKodeSupplier"), "00001");
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(box->isChecked());
        QCOMPARE(edit(w, "EditUangMuka")->text(), QStringLiteral("0,00"));
        // The due date is today plus the supplier's BatasPelunasan of 30 days.
        QCOMPARE(Driver::find<QDateEdit>(w, "EditBatasPelunasan")->date(), QDate::currentDate().addDays(30));
        QCOMPARE(QApplication::focusWidget(), edit(w, "EditUangMuka"));

        Driver::type(edit(w, "EditNoBukti"), "PB2");
        // The line is put straight into the model; its price of 1.000.000,00 for one unit makes a
        // total of 1,000,000.
        m_window->lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "1.000.000,00", "1", "0", "0,00"});
        Driver::type(edit(w, "EditUangMuka"), "250000");
        Driver::type(edit(w, "EditKeterangan"), "tempo");
        // Earlier messages are dropped, so only what F9 shows is compared.
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        // Sisa is 1,000,000 − 250,000 = 750,000.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',BayarKredit,UangMuka,Sisa,BatasTanggal=CURDATE()+INTERVAL 30 DAY,Keterangan) "
                        "FROM HPembelian"),
                 QStringLiteral("1|250000.00|750000.00|1|tempo"));

        // Credit ticked for a named supplier that another workstation has
        // since made the one without name: refused with its message, not
        // saved as cash, the entries stay.
        Driver::type(edit(w, "EditNoBukti"), "PB3");
        Driver::type(edit(w, "EditKodeSupplier"), "00001");
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(box->isChecked());
        m_window->lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "1.000,00", "1", "0", "0,00"});
        // Flag '1' turns "00001" into the supplier without name behind the window's back.
        QVERIFY(m_db.runSql("UPDATE MasterSupplier SET Flag='1' WHERE IDSupplier='00001'"));
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        // The flag is restored before any compare, because a failing QCOMPARE returns at once and
        // would leave the supplier changed for later tests.
        QVERIFY(m_db.runSql("UPDATE MasterSupplier SET Flag='0' WHERE IDSupplier='00001'"));
        QCOMPARE(messages.texts(), QStringList{"Supplier tanpa nama tidak bisa melakukan pembayaran secara kredit!!!"});
        // The one note counted is PB2, saved earlier in this function.
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("1"));
        QCOMPARE(rows(w, "DBGrid1").size(), 1);
        QCOMPARE(edit(w, "EditNoBukti")->text(), QStringLiteral("PB3"));
    }

    // The server refuses the note (a unit row gone since the line was
    // entered): "Error: " and its text, nothing written, entries kept.
    void refusedSaveKeepsTheEntries()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        Driver::type(edit(w, "EditNoBukti"), "PB4");
        Driver::type(edit(w, "EditKodeSupplier"), "00001");
        m_window->lines()->append({7, "A001", "AQUA 600", 1, "PCS", "1.000,00", "1", "0", "0,00"});
        // Unit 3 "LUSIN" is in neither MasterSatuan nor DSatuan, so the server refuses the note.
        m_window->lines()->append({7, "A001", "AQUA 600", 3, "LUSIN", "1.000,00", "1", "0", "0,00"});
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 1);
        // The message is printed if the check fails.
        QVERIFY2(messages.texts("error").at(0).startsWith("Error: "), qPrintable(messages.last()));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
        // Stock for the valid first line is still 10, so none of the note was written.
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("10.00"));
        QCOMPARE(rows(w, "DBGrid1").size(), 2);
        QCOMPARE(edit(w, "EditNoBukti")->text(), QStringLiteral("PB4"));
    }

    // A picked supplier brings what it still owes as returned-goods lines.
    void pickedSupplierProposesHangingGoods()
    {
        ScriptedMessages messages;
        // Four hanging DUS of A001 belong to supplier "00001", which the browse below picks.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Gantung=4 WHERE IDTypeBarang=7 AND IDSatuan=2"));
        auto *w = m_window;
        // Focus on the supplier code makes F3 open the supplier browse.
        edit(w, "EditKodeSupplier")->setFocus();
        // Runs when the next modal dialog opens; typing the keyword and pressing Return picks the
        // matching supplier.
        Driver::onNextModal([](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("  Modul Browse"));
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "SUMBER");
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(w, Qt::Key_F3);
        QCOMPARE(edit(w, "EditKodeSupplier")->text(), QStringLiteral("00001"));
        QCOMPARE(messages.texts("information"), QStringList{"ada stok gantung"});
        // 4 × 24.000 = 96.000, with DUS at its stored purchase price.
        QCOMPARE(rows(w, "DBGrid2"), (QList<QStringList>{{"A001", "DUS", "24.000,00", "4", "0", "0,00", "96.000,00"}}));
    }

    // Leaving the unit list on an item and unit already listed opens that
    // line in the edit dialog instead of adding a second one.
    void sameItemAndUnitOpensTheLine()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        // The line already listed is T001 in PCS, the only unit T001 has.
        m_window->lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "500,00", "1", "0", "0,00"});
        enter(w, "EditKode", "T001");
        Driver::onNextModal([](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Edit Item Barang"));
            Driver::type(Driver::find<QLineEdit>(d, "EditQty"), "3");
            QTest::keyClick(Driver::find<QLineEdit>(d, "EditDiscRp"), Qt::Key_Return);
        });
        // Tab leaves the unit list on T001 PCS, which is already listed, so the edit dialog opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // QTRY_COMPARE keeps the event loop running until the dialog's change shows. The line is
        // replaced, not repeated: 3 × 500 = 1.500.
        QTRY_COMPARE(rows(w, "DBGrid1"), (QList<QStringList>{{"T001", "PCS", "500,00", "3", "0", "0,00", "1.500,00"}}));
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));
        QVERIFY(edit(w, "EditKode")->text().isEmpty());
    }

    // Only Tab, Enter or a click in the window leave the unit list: its
    // drop-down opened and closed, or another window made active, keep the
    // entry as it is and open no line.
    void unitListPopupOrAnotherWindowKeepsTheEntry()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        m_window->lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "500,00", "1", "0", "0,00"});
        enter(w, "EditKode", "T001");
        auto *units = Driver::find<QComboBox>(w, "EditSatuan");
        QCOMPARE(QApplication::focusWidget(), units);
        // Nothing is spared here, so any line dialog that opened would be closed and recorded.
        ModalWatch watch;
        units->showPopup();
        QCoreApplication::processEvents();
        units->hidePopup();
        QCoreApplication::processEvents();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QCoreApplication::processEvents();
        other.hide();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        // Gives the 10 ms watch time to fire after the focus changes.
        QTest::qWait(30);
        watch.stop();
        QCOMPARE(watch.opened, QStringList{});
        // The code and name are still on screen, so the entry was not used up.
        QCOMPARE(edit(w, "EditKode")->text(), QStringLiteral("T001"));
        QCOMPARE(edit(w, "EditNamaBarang")->text(), QStringLiteral("TEH BOTOL"));
    }

    // Without the "Master" right no shortcut of the window opens a master
    // window: the supplier button and F1, "Item B" and F6, and "Tambah" of
    // an item pick list are refused with the same message.
    void masterWindowsNeedTheMasterRight()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        activeUser().rights = Rights::fromWewenang(QStringLiteral("0111111111"));
        // The browse window is spared so that the handler below can press its "Tambah" button.
        ModalWatch watch(QStringLiteral("TFormBrowse"));
        Driver::find<QPushButton>(w, "TombolSupplier")->click();
        Driver::press(w, Qt::Key_F1);
        Driver::find<QPushButton>(w, "TombolItemB")->click();
        Driver::press(w, Qt::Key_F6);
        Driver::onNextModal([](QDialog *d) {
            Driver::find<QPushButton>(d, "Button1")->click();
            d->reject();
        });
        PickLists::itemWithPrices(true);
        QApplication::setActiveWindow(w);
        watch.stop();
        QCOMPARE(watch.opened, QStringList{});
        // Five refusals: two buttons, two keys and "Tambah", with no master window opened.
        QCOMPARE(messages.texts("error"), QStringList(5, QStringLiteral("Anda tidak memiliki hak akses Master")));
    }

    // The unit's selling prices come in as stored and are written back only
    // where the user changed one, exactly as typed.
    void sellingPricesWrittenOnlyWhereChanged()
    {
        ScriptedMessages messages;
        // Values with odd decimals make any rounding or rewrite visible when they are read back.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Harga=1234.56, HargaGrosir=1100.5, Diskon=2.5 WHERE IDTypeBarang=8;"
                            "UPDATE DSatuan SET Harga=36000.4, Diskon=1.25 WHERE IDTypeBarang=7 AND IDSatuan=2"));
        auto *w = m_window;
        const QString stored = QStringLiteral(
            "SELECT CONCAT_WS('|',Harga,HargaGrosir,Diskon) FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2");
        enter(w, "EditKode", "T001");
        QCOMPARE(edit(w, "edithje")->text(), QStringLiteral("1.234,56"));
        QCOMPARE(edit(w, "edithjg")->text(), QStringLiteral("1.100,50"));
        QCOMPARE(edit(w, "editpd")->text(), QStringLiteral("2,50"));
        pressEnterOnFocus(w, 8); // through every field untouched; Enter in "editpd" adds
        QCOMPARE(rows(w, "DBGrid1").size(), 1);
        // No field was changed, so the stored figures are exactly as seeded.
        QCOMPARE(scalar(stored.arg(8).arg(1)), QStringLiteral("1234.56|1100.50|2.50"));

        // A001 opens on DUS, the row whose Harga and Diskon were changed above.
        enter(w, "EditKode", "A001");
        QCOMPARE(edit(w, "edithje")->text(), QStringLiteral("36.000,40"));
        pressEnterOnFocus(w, 6);
        // Six Returns stop in front of edithjg.
        QCOMPARE(QApplication::focusWidget(), edit(w, "edithjg"));
        enter(w, "edithjg", "33500,25");
        pressEnterOnFocus(w);
        QCOMPARE(rows(w, "DBGrid1").size(), 2);
        // Only HargaGrosir takes the typed 33500,25; Harga and Diskon keep their stored values.
        QCOMPARE(scalar(stored.arg(7).arg(2)), QStringLiteral("36000.40|33500.25|1.25"));
    }

    // Every figure of the window and of its line dialog keeps two decimals,
    // as its column does: a third typed decimal is refused.
    void figuresKeepTwoDecimals()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        // A third decimal is typed into each of the window's figures in turn.
        for (const char *field : {"EditQty", "EditDiscPersen", "editpd", "EditPajak", "EditDiskonAkhirRp"}) {
            Driver::type(edit(w, field), QStringLiteral("1,125"));
            // (an emptied amount shows "0" before the typing goes on)
            QCOMPARE(NumberText::FormatAngka(edit(w, field)->text()), QStringLiteral("1,12"));
        }
        m_window->lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "500,00", "1", "0", "0,00"});
        Driver::onNextModal([](QDialog *d) {
            for (const char *field : {"EditQty", "EditDiscPersen", "EditDiscRp"}) {
                Driver::type(Driver::find<QLineEdit>(d, field), QStringLiteral("1,125"));
                QCOMPARE(Driver::find<QLineEdit>(d, field)->text(), QStringLiteral("1,12"));
            }
            QTest::keyClick(Driver::find<QLineEdit>(d, "EditDiscRp"), Qt::Key_Return);
        });
        // Double-clicking the first row opens the line dialog handled above.
        Driver::doubleClick(Driver::find<QTableView>(w, "DBGrid1"), 0);
        // 500 × 1,12 = 560, less 1,12% = 553,728, less 1,12 per unit × 1,12 = 1,2544, which rounds
        // to 552,47.
        QTRY_COMPARE(rows(w, "DBGrid1"), (QList<QStringList>{{"T001", "PCS", "500,00", "1,12", "1,12", "1,12", "552,47"}}));
    }

    void unknownCodeIsReportedOnAdd()
    {
        ScriptedMessages messages;
        auto *w = m_window;
        // An unknown code in the item field only leaves the name empty; the single error message
        // comes from the returned-goods field.
        enter(w, "EditKode", "XXX");
        QVERIFY(edit(w, "EditNamaBarang")->text().isEmpty());
        enter(w, "EditKodeBonus", "XXX");
        QCOMPARE(messages.texts("error"), QStringList{"Kode barang tidak ditemukan"});
        QVERIFY(rows(w, "DBGrid2").isEmpty());
    }

    void closingAsksToSave()
    {
        ScriptedMessages messages;
        m_window->lines()->append({8, "T001", "TEH BOTOL", 1, "PCS", "500,00", "1", "0", "0,00"});
        // "No" to the save question closes the window without writing.
        messages.answers << false;
        QTest::keyClick(m_window, Qt::Key_Escape);
        QCOMPARE(messages.texts("yesno"), QStringList{"Apakah Transaksi Yang ada akan disimpan?"});
        QVERIFY(!m_window->isVisible());
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the event loop need.
QTEST_MAIN(TestFormPembelian)
#include "test_formpembelian.moc"
