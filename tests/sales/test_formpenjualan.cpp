// The sales window on a real server, driven as a user drives it: a note
// from the customer code to F9, scans counting on one line, lines taken
// back, the note discount both ways, shipping, price levels, surcharges and
// last prices, the below-cost question, credit, the checks before saving,
// a save the server refuses, closing, and F10's print.

#include "activeuser.h"
#include "formpenjualan.h"
#include "linegrid.h"
#include "linetable.h"
#include "numbertext.h"
#include "saleswindows.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Driver::enter;

// Each database check below compares one returned text against an expected string, often built
// with CONCAT_WS or GROUP_CONCAT so that a whole row or several rows fit into one comparison.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }

// A money field as the user reads it once left (a focused field shows its
// figure without grouping).
QString money(QWidget *w, const char *name)
{
    return NumberText::FormatUang(edit(w, name)->text());
}

// The columns are read in this order, so index 2 of a row is the unit price and index 3 the
// quantity; setOnePrice relies on those positions.
QList<QStringList> rows(QWidget *w, const char *grid)
{
    return LineGridReader::rows(Driver::find<QTableView>(w, QString::fromLatin1(grid)),
                                {"Kode", "Satuan", "HargaSat", "Qty", "DiscPersen", "DiscRp", "SubtotalSblmPajak"});
}

} // namespace

// One window serves every test. It is built once, reopened by open() in each test, hidden in
// cleanup and deleted at the end, while init resets the sales tables and stock so that each test
// starts from the seeded data.
class TestFormPenjualan : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formpenjualan")};
    TFormPenjualan *m_window = nullptr;

    // The extra settings text must begin with a comma because it is appended after the default
    // assignments, and the tests rely on those later assignments taking effect.
    void open(const char *settings = "")
    {
        QVERIFY(m_db.runSql(QStringLiteral("UPDATE settingawal SET ubahhargajual=0, hargaaktif='HargaSistem', "
                                           "barangsama='Sama', barcodemode='Input Langsung'%1")
                                .arg(QLatin1String(settings))));
        Driver::open(m_window);
        // Makes the window active so that keys sent to the window itself (F9, F5, F7, F10, Ctrl+O)
        // reach it.
        QApplication::setActiveWindow(m_window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // Seed data. A001 has DUS and PCS and T001 has PCS; the three price columns give levels 1,
        // 2 and 3 (36.000, 33.000 and 31.000 for A001 DUS). Customer 00001 pays within 14 days,
        // uses route 9 (JNE to BANDUNG at 2.500) and carries a 10% plus 100 surcharge.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterKota (idkota, kota) VALUES (5,'BANDUNG');"
            "INSERT INTO MasterExpedisi (idexpedisi, expedisi) VALUES (3,'JNE');"
            "INSERT INTO RutePengiriman (idrutepengiriman, idexpedisi, idkotatujuan, hargaperkilo) VALUES (9,3,5,2500);"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, BatasPelunasan, Flag, idrutepengiriman, "
            "  tambahanpersen, tambahanrupiah) VALUES ('00001','TOKO BERKAH','Jl. Pasar 3',14,'0',9,10,100);"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','A001'),(8,1,'TEH BOTOL','T001');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,2,'',0,50,20000,36000,0,33000,0,31000,0),(7,1,'',0,50,900,1500,0,1400,0,1300,0),"
            "  (8,1,'',0,50,3000,5000,0,4500,0,4000,0);", &error), qPrintable(error));
        // The active user is set before the window is constructed below.
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        m_window = new TFormPenjualan;
    }
    void init()
    {
        // With HPenjualan emptied, every test starts at note number 0001 of the month, and every
        // unit starts with 50 in stock.
        QVERIFY(m_db.runSql("DELETE FROM HPenjualan; DELETE FROM KartuStok; UPDATE DSatuan SET Stok=50"));
        // Tests may change this flag, so it is set back before each test.
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
    }
    void cleanup()
    {
        ScriptedMessages quiet;
        // Hiding can ask whether to save the active note; the queued no answers that question, so
        // nothing is stored between tests.
        quiet.answers << false;
        m_window->hide();
    }
    void cleanupTestCase() { delete m_window; }

    void noteTypedFromCustomerToF9()
    {
        // Each test keeps its own ScriptedMessages. The texts shown are recorded for comparison,
        // and the queued answers and inputs are used up by the window's questions in order.
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        // The note number ends in the server's month and two-digit year, so the expected numbers
        // below are built from the same query.
        const QString month = scalar("SELECT DATE_FORMAT(NOW(), '%m/%y')");
        QCOMPARE(edit(w, "EditNoBukti")->text(), QStringLiteral("PJB0001/") + month);
        QCOMPARE(edit(w, "EditKodeCustomer")->text(), QStringLiteral("00000"));
        // Typing the code looks the customer up and fills in the name and shipping from route 9:
        // expedition JNE, destination BANDUNG and the route's price per kilo, 2.500.
        Driver::type(edit(w, "EditKodeCustomer"), "00001");
        QCOMPARE(edit(w, "EditNamaCustomer")->text(), QStringLiteral("TOKO BERKAH"));
        QCOMPARE(edit(w, "EditKeteranganExpedisi")->text(), QStringLiteral("JNE BANDUNG"));
        QCOMPARE(edit(w, "EditHargaExpedisi")->text(), QStringLiteral("2.500,00"));
        QCOMPARE(w->focusWidget(), edit(w, "EditKode"));

        // Barcode mode adds a found code at once; a second scan counts on.
        enter(w, "EditKode", "T001");
        // The same item and unit scanned again raise the quantity of the existing line to 2, so
        // the subtotal is 2 x 5.000 = 10.000.
        enter(w, "EditKode", "T001");
        QCOMPARE(rows(w, "DBGrid1"), (QList<QStringList>{{"T001", "PCS", "5.000,00", "2", "0", "0,00", "10.000,00"}}));
        // Lines taken back come in at once with quantity 1.
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O has moved entry to lines taken back, so A001 comes in as one DUS at the level-1
        // price of 36.000.
        enter(w, "EditKodeBonus", "A001");
        QCOMPARE(rows(w, "DBGrid2"), (QList<QStringList>{{"A001", "DUS", "36.000,00", "1", "0", "0,00", "36.000,00"}}));
        // The taken-back line subtracts: 10.000 - 36.000 = -26.000.
        QCOMPARE(edit(w, "EditTotal")->text(), QStringLiteral("-26.000,00"));
        QCOMPARE(Driver::find<QLabel>(w, "Labelqty")->text(), QStringLiteral("2"));
        // A multiplier of 0 removes the shipping (0 x 2.500), so the grand total equals the total.
        Driver::type(edit(w, "EditKaliExpedisi"), "0");
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("-26.000,00"));

        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{});
        // Checks the stored header: the customer, the note number, both totals, route 9, the
        // shipping text, and that the date is today.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDCustomer,NoBuktiToko,Total,GrandTotal,idrutepengiriman,"
                        "keteranganexpedisi,DATE(Tanggal)=CURDATE()) FROM HPenjualan"),
                 QStringLiteral("00001|PJB0001/%1|-26000.00|-26000.00|9|JNE BANDUNG|1").arg(month));
        // Lines are stored in entry order. Each cost price is copied from DSatuan.hargabeli (3.000
        // and 20.000), and FlagBonus 1 marks the line taken back.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,IDSatuan,Qty,FlagBonus,HargaBeli) "
                        "ORDER BY IDDPenjualan) FROM DPenjualan"),
                 QStringLiteral("8:1:2.00:0:3000.00,7:2:1.00:1:20000.00"));
        // The ordering puts item 7 first. Its DUS unit rises 50 + 1 = 51 from the line taken back,
        // and T001 PCS falls 50 - 2 = 48 from the sale.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(Stok ORDER BY IDTypeBarang) FROM DSatuan WHERE IDSatuan IN (1,2) "
                        "AND (IDTypeBarang, IDSatuan) IN ((8,1),(7,2))"),
                 QStringLiteral("51.00,48.00"));
        // Cleared for the next note: the next number, the walk-in customer.
        QVERIFY(rows(w, "DBGrid1").isEmpty() && rows(w, "DBGrid2").isEmpty());
        // The saved note used number 0001, so the cleared window offers 0002.
        QCOMPARE(edit(w, "EditNoBukti")->text(), QStringLiteral("PJB0002/") + month);
        QCOMPARE(edit(w, "EditKodeCustomer")->text(), QStringLiteral("00000"));
        QVERIFY(edit(w, "EditNamaCustomer")->text().isEmpty());
    }

    // Typed entry (barcode mode off): price, quantity, discounts, Enter adds.
    void typedLineAndNoteDiscount()
    {
        ScriptedMessages messages;
        // In this mode a found code does not add a line; focus moves to the price, and each Enter
        // walks to the next field.
        open(", barcodemode='Point Harga'");
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        QCOMPARE(w->focusWidget(), edit(w, "EditHarga"));
        QCOMPARE(edit(w, "EditQty")->text(), QStringLiteral("1"));
        QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
        // The Enter on the amount discount, the last field, adds the line: 4 x 5.000 = 20.000.
        enter(w, "EditQty", "4");
        enter(w, "EditDiscPersen", "0");
        enter(w, "EditDiscRp", "0");
        QCOMPARE(rows(w, "DBGrid1"), (QList<QStringList>{{"T001", "PCS", "5.000,00", "4", "0", "0,00", "20.000,00"}}));

        Driver::type(edit(w, "EditDiskon"), "10");
        // 10% of 20.000 is 2.000, which leaves 18.000.
        QCOMPARE(edit(w, "EditDiskonAkhirRp")->text(), QStringLiteral("2.000,00"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("18.000,00"));
        // Typing the amount works back to the percent: 1.500 / 20.000 = 7,5%.
        Driver::type(edit(w, "EditDiskonAkhirRp"), "1500");
        QCOMPARE(edit(w, "EditDiskon")->text(), QStringLiteral("7,50"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("18.500,00"));
        // An amount of 0 takes the percent back to 0 and the grand total with it.
        Driver::type(edit(w, "EditDiskonAkhirRp"), "0");
        QCOMPARE(edit(w, "EditDiskon")->text(), QStringLiteral("0"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("20.000,00"));

        // Shipping 3 x 2.500; an emptied multiplier is 1 again.
        Driver::type(edit(w, "EditHargaExpedisi"), "2500");
        // The shipping total is 3 x 2.500 = 7.500, and the grand total is 20.000 + 7.500 = 27.500.
        Driver::type(edit(w, "EditKaliExpedisi"), "3");
        QCOMPARE(edit(w, "EditTotalExpedisi")->text(), QStringLiteral("7.500,00"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("27.500,00"));
        edit(w, "EditKaliExpedisi")->clear();
        // An emptied multiplier refills as 1, so the shipping total is 2.500 and the grand total
        // 22.500.
        QCOMPARE(edit(w, "EditKaliExpedisi")->text(), QStringLiteral("1"));
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("22.500,00"));

        messages.answers << true;
        QTest::keyClick(w, Qt::Key_F9);
        // The discount fields were taken back to 0 above, so only the shipping at multiplier 1 is
        // added to the stored total.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Total,DiskonPersen,DiskonRp,kaliexpedisi,hargaexpedisiper,totalexpedisi,"
                        "GrandTotal) FROM HPenjualan"),
                 QStringLiteral("20000.00|0.00|0.00|1.00|2500.00|2500.00|22500.00"));
    }

    // The note keeps every figure with two decimals: a third typed decimal
    // is refused, so the line is computed, stored and moves stock by what
    // the fields show.
    void figuresKeepTwoDecimals()
    {
        ScriptedMessages messages;
        open(", barcodemode='Point Harga'");
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
        // The third decimal is refused, so the field holds 0,12 and the other fields hold 2,12 and
        // 10,55.
        enter(w, "EditQty", "0,125");
        enter(w, "EditDiscPersen", "2,125");
        enter(w, "EditDiscRp", "10,555");
        // (5.000 - 2,12%) - 10,55 = 4.883,45 per piece, times 0,12.
        QCOMPARE(rows(w, "DBGrid1"), (QList<QStringList>{{"T001", "PCS", "5.000,00", "0,12", "2,12", "10,55", "586,01"}}));
        // Each header field is typed with three decimals and must show the typed text less its
        // last digit, for example 1,255 becoming 1,25.
        const QList<std::pair<const char *, QString>> header = {
            {"EditDiskon", "1,125"}, {"EditDiskonAkhirRp", "5,555"}, {"EditKaliExpedisi", "1,255"}};
        for (const auto &[field, typed] : header) {
            Driver::type(edit(w, field), typed);
            // (an emptied amount shows "0" before the typing goes on)
            QCOMPARE(NumberText::FormatAngka(edit(w, field)->text()), typed.chopped(1));
        }

        messages.answers << true;
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Qty,DiskonPersen,DiskonRp,Subtotal) FROM DPenjualan"),
                 QStringLiteral("0.12|2.12|10.55|586.01"));
        // The tables are joined without conditions, which holds only while there is one note row,
        // one stock-card row from this save and the one DSatuan row filtered here. The stock falls
        // 50 - 0,12 = 49,88.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',h.DiskonRp,h.kaliexpedisi,k.Keluar,s.Stok) FROM HPenjualan h, KartuStok k, "
                        "DSatuan s WHERE s.IDTypeBarang=8 AND s.IDSatuan=1"),
                 QStringLiteral("5.55|1.25|0.12|49.88"));
    }

    // Keys 1, 2, 3 in the unit list choose the price level; a customer from
    // the list brings its surcharge, which clearing forgets again.
    void priceLevelsAndSurcharge()
    {
        ScriptedMessages messages;
        open(", barcodemode='Point Harga'");
        auto *w = m_window;
        // A001 opens on DUS at level 1, its harga of 36.000.
        enter(w, "EditKode", "A001");
        auto *units = Driver::find<QComboBox>(w, "EditSatuan");
        QCOMPARE(units->currentText(), QStringLiteral("DUS"));
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("36.000,00"));
        units->setFocus();
        // Key 2 in the unit list switches to the second price column, 33.000; a keypad 3 reaches
        // the third, 31.000.
        QTest::keyClick(units, Qt::Key_2);
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("33.000,00"));
        QTest::keyClick(units, Qt::Key_3, Qt::KeypadModifier);
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("31.000,00"));
        QCOMPARE(m_window->priceLevel(), 3);
        units->setCurrentIndex(units->findText("PCS"));
        // Changing the unit keeps level 3 and takes PCS's third price, 1.300.
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("1.300,00"));
        // This label shows the PCS second-level price of 1.400.
        QCOMPARE(Driver::find<QLabel>(w, "EditHJG")->text(), QStringLiteral("1.400,00"));

        edit(w, "EditKodeCustomer")->setFocus();
        // F3 on the customer field opens a modal list; this handler searches for BERKAH and picks
        // the match with Return.
        Driver::onNextModal([](QDialog *d) {
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "BERKAH");
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(w, Qt::Key_F3);
        QCOMPARE(edit(w, "EditKodeCustomer")->text(), QStringLiteral("00001"));
        // Level 3 stays; 1.300 plus 10% plus 100.
        enter(w, "EditKode", "T001");
        // T001's level-3 price is 4.000, plus 10% is 4.400, plus 100 is 4.500.
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("4.500,00"));

        messages.answers << true;
        QApplication::setActiveWindow(w);
        // F7 asks a question, the queued yes accepts it, and the level returns to 1; T001 then
        // comes in at its plain 5.000 with no surcharge.
        QTest::keyClick(w, Qt::Key_F7);
        QCOMPARE(m_window->priceLevel(), 1);
        enter(w, "EditKode", "T001");
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("5.000,00"));
    }

    // "HargaAkhir": the customer's last price for the item in that unit.
    void lastPriceOfTheSameUnit()
    {
        ScriptedMessages messages;
        // Seeds an earlier sale to 00001 of one A001 DUS at 35.000, 34.000 after discount, by
        // writing directly into the tables.
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1;"
                            "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal) VALUES ('PJ1','00001',NOW());"
                            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon) "
                            "VALUES ('PJ1',7,2,35000,1,34000)"));
        open(", hargaaktif='HargaAkhir', barcodemode='Point Harga'");
        auto *w = m_window;
        edit(w, "EditKodeCustomer")->setText("00001");
        enter(w, "EditKode", "A001");
        // The last price is the price after discount (34.000), not the unit price of 35.000.
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("34.000,00"));
        auto *units = Driver::find<QComboBox>(w, "EditSatuan");
        units->setCurrentIndex(units->findText("PCS"));
        // The customer never bought A001 in PCS, so the list price of 1.500 applies.
        QCOMPARE(money(w, "EditHarga"), QStringLiteral("1.500,00"));
    }

    // Leaving the unit list on an item and unit already listed opens that
    // line when the note holds each item and unit once ("Tidak Sama": note
    // type "Unique"); otherwise the entry stays for a second line.
    void listedUnitOpensTheLineOnlyOnAUniqueNote_data()
    {
        QTest::addColumn<QString>("barangsama");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Unique") << QStringLiteral("Tidak Sama") << true;
        QTest::newRow("Add") << QStringLiteral("Sama") << false;
    }
    void listedUnitOpensTheLineOnlyOnAUniqueNote()
    {
        QFETCH(QString, barangsama);
        QFETCH(bool, opens);
        ScriptedMessages messages;
        // The settings are kept in a QByteArray so that the pointer handed to open() stays valid
        // while it runs.
        const QByteArray settings = QStringLiteral(", barcodemode='Point Harga', barangsama='%1'").arg(barangsama).toLatin1();
        open(settings.constData());
        auto *w = m_window;
        // Puts an A001 PCS line on the note directly, so the entry below names an item and unit
        // already listed.
        m_window->lines()->append({7, "A001", "AQUA 600", 1, "PCS", "1.500,00", "1", "0", "0,00"});
        enter(w, "EditKode", "A001");
        auto *units = Driver::find<QComboBox>(w, "EditSatuan");
        units->setFocus();
        units->setCurrentIndex(units->findText("PCS"));
        QStringList opened;
        // Polls every 10 ms for a modal dialog, records its title and rejects it, so a dialog that
        // opens cannot block the test.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&opened] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened << d->windowTitle();
                d->reject();
            }
        });
        watch.start(10);
        // Tab leaves the unit list, which is where the listed-unit check runs.
        QTest::keyClick(units, Qt::Key_Tab);
        if (opens) {
            // After the edit dialog closes, the entry is cleared and focus goes back to the code
            // field.
            QTRY_COMPARE(opened, QStringList{" Edit Item Barang"});
            QTRY_VERIFY(edit(w, "EditKode")->text().isEmpty());
            QCOMPARE(w->focusWidget(), edit(w, "EditKode"));
        } else {
            // Gives the watcher several ticks in which any dialog would have been seen.
            QTest::qWait(50);
            QCOMPARE(opened, QStringList{});
            QCOMPARE(edit(w, "EditKode")->text(), QStringLiteral("A001"));
        }
        // Neither the rejected dialog nor leaving the list adds a line.
        QCOMPARE(m_window->lines()->count(), 1);
    }

    void belowCostAsks()
    {
        ScriptedMessages messages;
        open(", barcodemode='Point Harga'");
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        // A price of 2.000 is below T001 PCS's cost price of 3.000.
        enter(w, "EditHarga", "2000");
        QTest::keyClick(edit(w, "EditQty"), Qt::Key_Return);
        QTest::keyClick(edit(w, "EditDiscPersen"), Qt::Key_Return);
        messages.answers << false;
        // The question comes on the Enter that would add the line; a no leaves the grid empty and
        // the code in place.
        QTest::keyClick(edit(w, "EditDiscRp"), Qt::Key_Return);
        QCOMPARE(messages.texts("yesno"), QStringList{"Harga dibawah harga beli, Apakah tetap akan dilanjutkan?"});
        QVERIFY(rows(w, "DBGrid1").isEmpty());
        QCOMPARE(edit(w, "EditKode")->text(), QStringLiteral("T001"));
        messages.answers << true;
        // The same Enter with a yes adds the line.
        QTest::keyClick(edit(w, "EditDiscRp"), Qt::Key_Return);
        QCOMPARE(rows(w, "DBGrid1").size(), 1);
    }

    void checksBeforeSaving_data()
    {
        QTest::addColumn<QString>("noBukti");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QString>("message");
        // Each row triggers one check, and only that check's message may appear.
        QTest::newRow("no number") << "" << "00001" << true << "Nomor bukti tidak boleh kosong";
        QTest::newRow("unknown customer") << "N1" << "00009" << true << "Customer belum dimasukkan!!!";
        QTest::newRow("no lines") << "N1" << "00001" << false << "Daftar barang belum diisi!!!";
    }
    void checksBeforeSaving()
    {
        QFETCH(QString, noBukti);
        QFETCH(QString, customer);
        QFETCH(bool, withLine);
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        if (withLine)
            enter(w, "EditKode", "T001");
        // setText here rather than typing; an unknown code such as 00009 is what the check
        // refuses.
        edit(w, "EditKodeCustomer")->setText(customer);
        edit(w, "EditNoBukti")->setText(noBukti);
        // Drops anything shown while the note was built, so only F9's message is compared.
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QFETCH(QString, message);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));
        // A refused save leaves the entered line on the grid.
        QCOMPARE(rows(w, "DBGrid1").size(), withLine ? 1 : 0);
    }

    // Credit: refused for the walk-in customer; a down payment above the
    // grand total refused; a credit sale stores what it owes.
    void credit()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        auto *box = Driver::find<QCheckBox>(w, "CheckBayar");
        enter(w, "EditKode", "T001");
        // F5 toggles credit, and it is refused for the walk-in customer 00000.
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(!box->isChecked());
        QCOMPARE(messages.texts("error"), QStringList{"Customer tanpa nama tidak bisa melakukan pembayaran secara kredit!!!"});

        // Setting the code here also brings route 9's shipping, as the stored balance below shows.
        edit(w, "EditKodeCustomer")->setText("00001");
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(box->isChecked());
        QCOMPARE(edit(w, "EditUangMuka")->text(), QStringLiteral("0,00"));
        // 99.999 exceeds the grand total of 5.000 + 2.500 = 7.500.
        Driver::type(edit(w, "EditUangMuka"), "99999");
        messages.clear();
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Uang muka melebihi grand total!!!"});
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));

        Driver::type(edit(w, "EditUangMuka"), "1000");
        QTest::keyClick(w, Qt::Key_F9);
        // The balance is 7.500 - 1.000 = 6.500, and the due date is today plus the customer's 14
        // days.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',BayarKredit,UangMuka,Sisa,BatasTanggal=CURDATE()+INTERVAL 14 DAY) "
                        "FROM HPenjualan"),
                 QStringLiteral("1|1000.00|6500.00|1"));
    }

    // The server refuses the note: the F9 text with the server's, the F10
    // text, the entry kept; closing with "save" then stays open.
    void refusedSaveKeepsTheEntry()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        // Item 8 with unit 2 is a pair that has no DSatuan row, and with it the save below is
        // refused.
        m_window->lines()->append({8, "T001", "TEH BOTOL", 2, "DUS", "1.000,00", "1", "0", "0,00"});
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 1);
        // The F9 text carries the server's error code after this prefix.
        QVERIFY2(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!! dengan kode "), qPrintable(messages.last()));
        messages.clear();
        QTest::keyClick(w, Qt::Key_F10);
        QVERIFY2(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"), qPrintable(messages.last()));
        QCOMPARE(rows(w, "DBGrid1").size(), 1);

        messages.answers << true;
        // Escape asks to save, and the yes tries again; that save fails as well, so the window
        // stays open with its line and nothing is stored.
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(messages.texts("yesno"), QStringList{"Transaksi yang aktif akan disimpan?"});
        QVERIFY(w->isVisible());
        QCOMPARE(rows(w, "DBGrid1").size(), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));
    }

    void setOnePrice()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        enter(w, "EditKode", "A001");
        // One input is used per click: "abc" first, then 7.500.
        messages.inputs << QString("abc") << QString("7.500");
        Driver::find<QPushButton>(w, "RzBitBtn5")->click();
        // Input that is not a number leaves the price as it was.
        QCOMPARE(rows(w, "DBGrid1").at(0).at(2), QStringLiteral("5.000,00"));
        Driver::find<QPushButton>(w, "RzBitBtn5")->click();
        QCOMPARE(rows(w, "DBGrid1").at(0).at(2), QStringLiteral("7.500,00"));
        // A price that is accepted is set on every line, both T001 and A001.
        QCOMPARE(rows(w, "DBGrid1").at(1).at(2), QStringLiteral("7.500,00"));
    }

    // F10 saves and shows the note; with prices hidden, the delivery letter.
    void f10ShowsTheNote()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        QString caption;
        // Records the preview's title and closes it with Escape.
        Driver::onNextModal([&caption](QDialog *d) {
            caption = d->windowTitle();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::keyClick(w, Qt::Key_F10);
        QCOMPARE(caption, QStringLiteral("  Preview Nota Jual"));
        // F10 stored the note before showing it, and the preview text holds the item name.
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("1"));
        QCOMPARE(messages.previews.size(), 1);
        QVERIFY2(messages.previews.at(0).contains(QStringLiteral("TEH BOTOL")), qPrintable(messages.previews.at(0)));
    }

    // A customer without a route (none, or one that is gone) takes the
    // shipping of the customer before away: nothing is charged or saved
    // for a route the note does not have.
    void customerWithoutRouteClearsTheShipping_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("no route") << "00003";
        QTest::newRow("route gone") << "00004";
    }
    void customerWithoutRouteClearsTheShipping()
    {
        QFETCH(QString, code);
        ScriptedMessages messages;
        // INSERT IGNORE because the customers outlive each data row; init clears only the sales
        // and stock-card tables.
        QVERIFY(m_db.runSql("INSERT IGNORE INTO MasterCustomer (IDCustomer, NamaLengkap, Flag, idrutepengiriman) "
                            "VALUES ('00003','TOKO SEPI','0',0),('00004','TOKO JAUH','0',77)"));
        open();
        auto *w = m_window;
        // Starting from 00001 puts shipping on the note, and that shipping must then be cleared.
        Driver::type(edit(w, "EditKodeCustomer"), "00001");
        QCOMPARE(edit(w, "EditKeteranganExpedisi")->text(), QStringLiteral("JNE BANDUNG"));
        // 00003 has route 0, and 00004 names route 77, which RutePengiriman does not hold.
        Driver::type(edit(w, "EditKodeCustomer"), code);
        QVERIFY(!edit(w, "EditNamaCustomer")->text().isEmpty());
        QCOMPARE(edit(w, "EditKeteranganExpedisi")->text(), QString());
        QCOMPARE(edit(w, "EditHargaExpedisi")->text(), QStringLiteral("0,00"));
        enter(w, "EditKode", "T001");
        // Only T001's 5.000 remains, with no shipping.
        QCOMPARE(edit(w, "EditGrandTotal")->text(), QStringLiteral("5.000,00"));
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDCustomer,idrutepengiriman,keteranganexpedisi,hargaexpedisiper,GrandTotal) "
                        "FROM HPenjualan"),
                 code + "|0||0.00|5000.00");
    }

    // Selling more than the stock is allowed, and said once: when a line
    // first takes its unit below zero, with the stock figure; lines taken
    // back on the note count as stock.
    void sellingPastTheStockSaysSoOnce()
    {
        ScriptedMessages messages;
        // T001 has 1 in stock and both A001 units have 0.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Stok=1 WHERE IDTypeBarang=8; UPDATE DSatuan SET Stok=0 WHERE IDTypeBarang=7"));
        open();
        auto *w = m_window;
        // A quantity of 1 against a stock of 1 says nothing; the second scan makes it 2 and the
        // message states the stock.
        enter(w, "EditKode", "T001");
        QCOMPARE(messages.texts(), QStringList());
        enter(w, "EditKode", "T001");
        QCOMPARE(messages.texts(), QStringList{"Stok barang kurang dari 2 (stok 1)"});
        enter(w, "EditKode", "T001");
        // A third scan that takes the stock further below zero shows no new message.
        QCOMPARE(messages.texts().size(), 1);

        // A new note typed line by line: two DUS taken back cover two sold;
        // on the next note fifty sold with none in stock are said.
        w->hide();
        open(", barcodemode='Point Harga'");
        messages.clear();
        QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
        enter(w, "EditKodeBonus", "A001");
        // Two DUS taken back; as the comment above says, they count as stock, so 0 + 2 covers a
        // sale of 2.
        enter(w, "EditKodeBonus", "A001");
        // Enters a typed A001 DUS line at its listed price with no discounts.
        auto typedLine = [w](const QString &qty) {
            enter(w, "EditKode", "A001");
            QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
            enter(w, "EditQty", qty);
            enter(w, "EditDiscPersen", "0");
            enter(w, "EditDiscRp", "0");
        };
        typedLine("2");
        QCOMPARE(rows(w, "DBGrid1").size(), 1);
        QCOMPARE(messages.texts(), QStringList());
        // The save moves DUS stock by -2 and +2, leaving 0.
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList());
        typedLine("50");
        // Fifty against a stock of 0 is said, but the line is still added.
        QCOMPARE(messages.texts(), QStringList{"Stok barang kurang dari 50 (stok 0)"});
        QCOMPARE(rows(w, "DBGrid1").size(), 1);
        QTest::keyClick(w, Qt::Key_F9);
        // The second save takes the stock to 0 - 50 = -50.
        QCOMPARE(scalar("SELECT CONCAT(Stok) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"), QStringLiteral("-50.00"));
    }

    // The line group keeps its caption "Item Barang [Ctrl+B]": the last
    // price stands beside it, and a customer who never bought the item
    // shows no "0,00" in its place.
    void lineGroupKeepsItsCaption()
    {
        ScriptedMessages messages;
        // The same earlier sale as in lastPriceOfTheSameUnit, so 00001 has a last price of 34.000
        // for A001 DUS.
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1;"
                            "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal) VALUES ('PJ1','00001',NOW());"
                            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon) "
                            "VALUES ('PJ1',7,2,35000,1,34000)"));
        open(", barcodemode='Point Harga'");
        auto *w = m_window;
        auto *box = Driver::find<QGroupBox>(w, "GroupItemBarang");
        enter(w, "EditKode", "T001");
        // The walk-in customer never bought T001, so nothing is added after the caption.
        QCOMPARE(box->title(), QStringLiteral(" Item Barang [Ctrl+B] "));
        edit(w, "EditKodeCustomer")->setText("00001");
        enter(w, "EditKode", "A001");
        // The last price is shown here even under the HargaSistem setting open() applies.
        QCOMPARE(box->title(), QStringLiteral(" Item Barang [Ctrl+B]  34.000,00 "));
        Driver::type(edit(w, "EditKode"), "T");
        // Typing a new code removes the price from the caption again.
        QCOMPARE(box->title(), QStringLiteral(" Item Barang [Ctrl+B] "));
    }

    // After a dialog closes the window has the keyboard again: F3 and Esc
    // work without a click.
    void keysWorkAfterADialogCloses()
    {
        ScriptedMessages messages;
        open();
        auto *w = m_window;
        enter(w, "EditKode", "T001");
        Driver::onNextModal([](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); });
        // Ctrl+Return in the code field opens a modal dialog, which the handler closes with
        // Escape.
        QTest::keyClick(edit(w, "EditKode"), Qt::Key_Return, Qt::ControlModifier);
        // Activation returns after the dialog closes, so this waits for it rather than checking at
        // once.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(QApplication::focusWidget(), edit(w, "EditKode"));

        QString listed;
        Driver::onNextModal([&listed](QDialog *d) {
            listed = d->objectName();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // F3 is sent to the focused widget rather than the window, as a keypress would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(listed, QStringLiteral("TFormBrowse"));
        QTRY_COMPARE(QApplication::activeWindow(), w);
        messages.answers << false;
        // Escape on the window asks to save; the no closes it without storing anything.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(messages.texts("yesno"), QStringList{"Transaksi yang aktif akan disimpan?"});
        QVERIFY(!w->isVisible());
    }

    // The menu's entry shows the window maximised and modal, so the main
    // window behind it takes no input meanwhile. (Shown before exec(), a
    // window stays out of the modal stack.) The timer closes it either way,
    // so a window that is not modal fails here instead of waiting.
    void menuEntryOpensItMaximisedAndModal()
    {
        registerSalesWindows();
        ScriptedMessages messages;
        // The same instance the registry shows, so the timer can inspect it.
        TFormPenjualan &window = sharedWindow<TFormPenjualan>();
        bool modal = false;
        bool maximised = false;
        QTimer closer;
        closer.setInterval(10);
        // Waits until the window is shown, then records whether it is the active modal widget and
        // maximised and rejects it, which ends its modal run.
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            if (!window.isVisible())
                return;
            closer.stop();
            modal = QApplication::activeModalWidget() == &window;
            maximised = window.isMaximized();
            window.reject();
        });
        closer.start();
        // The checks below run only after the window has been closed by the timer.
        QVERIFY(WindowRegistry::open(QStringLiteral("TransaksiPenjualan")));
        // Empties the registry once this test is done with it.
        WindowRegistry::clear();
        QVERIFY(!window.isVisible());
        QVERIFY(modal);
        QVERIFY(maximised);
    }
};

QTEST_MAIN(TestFormPenjualan)
#include "test_formpenjualan.moc"
