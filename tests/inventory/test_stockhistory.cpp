// Stock history and item tracking on a real server: the month's stock
// stored from the card rows after it, a second store replacing the month,
// and the tracking window's lines, total and item list.

#include "activeuser.h"
#include "datagrid.h"
#include "formsimpanhistoristokbarang.h"
#include "formlaporanhistoristokbarang.h"
#include "formtrackbarang.h"
#include "historymonth.h"
#include "itemtotalreport.h"
#include "formlaporanutilitasbarang.h"
#include "periodicsales.h"
#include "itemtrack.h"
#include "linegrid.h"
#include "renderedreport.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Driver::setPeriod;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// AQUA 600 holds 20 BOTOL now; its card after March 2024 has +10 in April
// and -4 on 1 May 00:00, so March ended at 14 and April at 24 (a row on 31
// March 23:59:59 belongs to March). DUS has no card rows. Stock movements
// of the notes below are kept off the card (@TanpaGerakStok).
const char *kFixture = R"SQL(
SET @TanpaGerakStok = 1;
INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Sabun');
INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'BOTOL'),(2,'DUS');
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk)
  VALUES (7,1,'AQUA 600','A001','Danone'),(8,2,'LIFEBUOY','S001',''),(9,1,'TEH BOTOL','T001','');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (7,1,20),(7,2,3),(8,1,0),(9,1,5);
INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Masuk, Keluar, SisaStok) VALUES
  (1,7,1,'2024-03-31 23:59:59',1,'MARET',7,0,14),
  (2,7,1,'2024-04-10 10:00:00',1,'APRIL',10,0,24),
  (3,7,1,'2024-05-01 00:00:00',2,'MEI',0,4,20);
INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, NamaKasir) VALUES ('00001','TOKO MAJU','ANI');
INSERT INTO MasterAgen (IDAgen, NamaLengkap, NamaKasir) VALUES ('00001','AGEN JAYA','BUDI');
INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko) VALUES
  ('J1','00001','2024-03-01 08:00:00','NJ-1'),
  ('J2','00001','2024-03-31 21:30:00','NJ-2'),
  ('J3','00001','2024-04-01 00:00:00','NJ-3');
INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, HargaStlhDiskon, Subtotal) VALUES
  ('J1',7,1,1,1000.56,1000.56),
  ('J2',7,1,2,117,234),('J2',7,1,2,117,234),
  ('J3',7,1,1,5,5),
  ('J1',7,2,9,9,81);
INSERT INTO HTitipan (IDTitipan, IDAgen, Tanggal, NoBuktiToko) VALUES ('T1','00001','2024-03-15 13:00:00','NT-1');
INSERT INTO DTitipan (IDTitipan, IDTypeBarang, IDSatuan, HargaSat, Qty, Subtotal) VALUES ('T1',7,1,1500,3,4500);
INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko) VALUES ('J4','00001','2023-03-05 10:00:00','NJ-4');
INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, HargaStlhDiskon, Subtotal) VALUES ('J4',7,1,1,100,100);
INSERT INTO HPembelian (IDPembelian, Tanggal) VALUES ('B1','2024-03-31'),('B2','2024-04-01'),('B3','2024-02-10');
INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES
  ('B1',7,1,1500,'0'),('B1',7,1,2,'1'),('B2',7,1,99,'0'),('B1',8,1,4,'0'),('B3',7,2,3,'0');
SET @TanpaGerakStok = 0;
)SQL";

QList<QStringList> shown(const TFormTrackBarang &w) { return LineGridReader::shownRows(w.movementList()); }
QString total(QWidget *w) { return Driver::find<QLineEdit>(w, "EditTotal")->text(); }

bool storeMonth(int month, int year, ScriptedMessages &messages)
{
    TFormSimpanHistoriStokBarang w;
    Driver::open(&w);
    w.month()->setMonth(month, year);
    messages.answers.enqueue(true);
    QTest::mouseClick(Driver::find<QPushButton>(&w, "TombolSimpan"), Qt::LeftButton);
    return w.result() == QDialog::Accepted;
}

QString stored(int month, int year, int item, int unit)
{
    return scalar(QStringLiteral("SELECT Stok FROM HistoriStok WHERE Bulan=%1 AND Tahun=%2 AND IDTypeBarang=%3 "
                                 "AND IDSatuan=%4").arg(month).arg(year).arg(item).arg(unit));
}

} // namespace

class TestStockHistory : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("stockhistory")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
        Session::setProgramFolder(TestDatabase::programDir());
    }

    // The stock at a month's end undoes the card rows after its last day;
    // every unit gets its row, also those without card rows.
    void storesMonthEndStock_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("aquaBotol");
        QTest::newRow("March: April and May undone") << 3 << "14.00";
        QTest::newRow("April: May undone, 00:00 is after") << 4 << "24.00";
        QTest::newRow("May: nothing after, the stock now") << 5 << "20.00";
    }
    void storesMonthEndStock()
    {
        QFETCH(int, month);
        QFETCH(QString, aquaBotol);
        ScriptedMessages messages;
        QVERIFY(storeMonth(month, 2024, messages));
        QCOMPARE(messages.shown.first().text,
                 QStringLiteral("Apakah yakin data stok barang untuk bulan ini akan disimpan ke history??"));
        QCOMPARE(stored(month, 2024, 7, 1), aquaBotol);
        QCOMPARE(stored(month, 2024, 7, 2), QStringLiteral("3.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HistoriStok WHERE Bulan=%1 AND Tahun=2024").arg(month)),
                 QStringLiteral("4"));
    }

    // A second store replaces the month (no duplicate key, the new figure);
    // No stores nothing and leaves the window open; the window starts at
    // the current month and year.
    void secondStoreReplacesAndNoKeepsAll()
    {
        ScriptedMessages messages;
        QVERIFY(storeMonth(6, 2024, messages));
        QVERIFY(m_db.runSql(QStringLiteral("UPDATE DSatuan SET Stok=25 WHERE IDTypeBarang=7 AND IDSatuan=1;")));
        QVERIFY(storeMonth(6, 2024, messages));
        QCOMPARE(stored(6, 2024, 7, 1), QStringLiteral("25.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HistoriStok WHERE Bulan=6 AND Tahun=2024")),
                 QStringLiteral("4"));
        QVERIFY(m_db.runSql(QStringLiteral("UPDATE DSatuan SET Stok=20 WHERE IDTypeBarang=7 AND IDSatuan=1;")));

        TFormSimpanHistoriStokBarang w;
        Driver::open(&w);
        QCOMPARE(w.month()->month(), QDate::currentDate().month());
        QCOMPARE(w.month()->year(), QDate::currentDate().year());
        w.month()->setMonth(7, 2024);
        messages.answers.enqueue(false);
        QVERIFY(!w.store());
        QVERIFY(w.isVisible());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HistoriStok WHERE Bulan=7")), QStringLiteral("0"));
        QVERIFY2(messages.unexpected.isEmpty(), qPrintable(messages.unexpected.join('\n')));
    }

    // A failure in the middle of the store leaves the month as it was.
    void failedStoreLeavesTheMonth()
    {
        QVERIFY(m_db.runSql(QStringLiteral(
            "DELIMITER $$\nCREATE TRIGGER HistoriStokGagal BEFORE INSERT ON HistoriStok FOR EACH ROW "
            "BEGIN IF NEW.IDTypeBarang = 9 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gagal uji'; END IF; END $$\nDELIMITER ;\n")));
        ScriptedMessages messages;
        TFormSimpanHistoriStokBarang w;
        Driver::open(&w);
        w.month()->setMonth(3, 2024);
        messages.answers.enqueue(true);
        QVERIFY(!w.store());
        QVERIFY(m_db.runSql(QStringLiteral("DROP TRIGGER HistoriStokGagal;")));
        QCOMPARE(messages.last(), QStringLiteral("gagal uji"));
        QVERIFY(w.isVisible());
        QCOMPARE(stored(3, 2024, 7, 1), QStringLiteral("14.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HistoriStok WHERE Bulan=3 AND Tahun=2024")),
                 QStringLiteral("4"));
    }

    // The stored month printed by category, zero stock left out; a month
    // without history gives its message and no preview.
    void historyReport()
    {
        ScriptedMessages messages;
        QVERIFY(storeMonth(3, 2023, messages));
        TFormLaporanHistoriStokBarang w;
        Driver::open(&w);
        w.month()->setMonth(3, 2023);
        QVERIFY(m_db.runSql(QStringLiteral("UPDATE HistoriStok SET Stok=IF(IDTypeBarang=9,0,2.5) "
                                            "WHERE Bulan=3 AND Tahun=2023 AND IDTypeBarang IN (8,9);")));
        messages.shown.clear();
        w.month()->setMonth(8, 2023);
        QTest::mouseClick(Driver::find<QPushButton>(&w, "TombolTampilkan"), Qt::LeftButton);
        QCOMPARE(messages.last(), QStringLiteral("Tidak ada data stok barang yang dapat ditampilkan!!!"));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(w.isVisible());

        w.month()->setMonth(3, 2023);
        auto report = w.prepare();
        QVERIFY2(report, qPrintable(report.error()));
        report->setPrintDate(QDateTime(QDate(2024, 4, 2), QTime(9, 30)));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->text().split(QLatin1Char('\n')),
                 (QStringList{"TOKO DAGANG\tHal 1 dari 1", "Histori Stok Barang", "Bulan Maret 2023",
                              "No\tKode\tNama Barang\tSatuan\tPajak\tStok", "Minuman",
                              "1\tA001\tAQUA 600\tBOTOL\tYa\t7", "2\tA001\tAQUA 600\tDUS\tYa\t3", "Jumlah 2 baris",
                              "Sabun", "3\tS001\tLIFEBUOY\tBOTOL\tYa\t2,5", "Jumlah 1 baris",
                              "Jumlah: 3 satuan barang", "TOKO DAGANG\tDicetak 02/04/2024 09:30", ""}));
    }

    // Every unit of every item is a row, those without movement 0, 0, 0;
    // returned lines count against their side; both days whole (a sale at
    // 21:30 of the last day counts, the next day's notes do not).
    void itemTotals()
    {
        auto report = ItemTotalReport::prepare(QDate(2024, 3, 1), QDate(2024, 3, 31));
        QVERIFY2(report, qPrintable(report.error()));
        report->setPrintDate(QDateTime(QDate(2024, 4, 2), QTime(9, 30)));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->text().split(QLatin1Char('\n')),
                 (QStringList{"TOKO DAGANG\tHal 1 dari 1", "Laporan Global Pembelian Penjualan Stok Per Barang",
                              "Periode\t: 01/03/2024  -  31/03/2024",
                              "Kode\tNama Barang\tKategori\tSatuan\tPembelian\tPenjualan\tSelisih",
                              "A001\tAQUA 600\tMinuman\tBOTOL\t1.498\t5\t1.493",
                              "A001\tAQUA 600\tMinuman\tDUS\t0\t9\t-9",
                              "S001\tLIFEBUOY\tSabun\tBOTOL\t4\t0\t4",
                              "T001\tTEH BOTOL\tMinuman\tBOTOL\t0\t0\t0",
                              "Total:\t1.502\t14\t1.488", ""}));
        if (!qEnvironmentVariableIsEmpty("DAGANG_KEEP_PDF"))
            QVERIFY(rendered->savePdf(qEnvironmentVariable("DAGANG_KEEP_PDF")));
    }

    // A later source fills the row of its key or appends one, empty in the
    // other sources' columns; rows end by key; no source, no columns.
    void mergeSources()
    {
        using namespace PeriodicSales;
        QCOMPARE(merge({}).columns, QStringList{});
        const SourceRows sales{{"NilaiJual", "JBarangJual"}, {{202403, "03/2024", {"10", "1"}}, {202405, "05/2024", {"20", "2"}}}};
        const SourceRows purchases{{"NilaiBeli", "JBarangBeli"}, {{202404, "04/2024", {"7", "3"}}, {202405, "05/2024", {"8", "4"}}}};
        const Table t = merge({sales, purchases});
        QCOMPARE(t.columns, (QStringList{"No", "values", "Periode", "NilaiJual", "JBarangJual", "NilaiBeli", "JBarangBeli"}));
        QCOMPARE(t.rows, (QList<QStringList>{{"1", "202403", "03/2024", "10", "1", "", ""},
                                             {"3", "202404", "04/2024", "", "", "7", "3"},
                                             {"2", "202405", "05/2024", "20", "2", "8", "4"}}));
    }

    // On the server: the period's notes of all units of the item, years
    // apart, a purchases-only month placed by its key; nothing ticked
    // shows nothing.
    void periodicReport_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("Bulanan") << 0
            << QList<QStringList>{{"1", "202303", "03/2023", "0", "100", "1", "", ""},
                                  {"4", "202402", "02/2024", "", "", "", "0", "3"},
                                  {"2", "202403", "03/2024", "0", "1.550", "14", "0", "1.502"},
                                  {"3", "202404", "04/2024", "0", "5", "1", "0", "99"}};
        // Weeks from Sunday, numbered within their year (YEARWEEK): the
        // Sunday 31 March and the Monday after share week 13.
        QTest::newRow("Mingguan") << 1
            << QList<QStringList>{{"1", "202310", "10/2023", "0", "100", "1", "", ""},
                                  {"4", "202405", "05/2024", "", "", "", "0", "3"},
                                  {"2", "202408", "08/2024", "0", "1.082", "10", "", ""},
                                  {"3", "202413", "13/2024", "0", "473", "5", "0", "1.601"}};
        QTest::newRow("Harian, days whole") << 2
            << QList<QStringList>{{"1", "738949", "05/03/2023", "0", "100", "1", "", ""},
                                  {"5", "739291", "10/02/2024", "", "", "", "0", "3"},
                                  {"2", "739311", "01/03/2024", "0", "1.082", "10", "", ""},
                                  {"3", "739341", "31/03/2024", "0", "468", "4", "0", "1.502"},
                                  {"4", "739342", "01/04/2024", "0", "5", "1", "0", "99"}};
    }
    void periodicReport()
    {
        QFETCH(int, grouping);
        QFETCH(QList<QStringList>, rows);
        ScriptedMessages messages;
        TFormLaporanUtilitasBarang w;
        Driver::open(&w);
        w.setItem(7, "A001", "AQUA 600");
        setPeriod(&w, QDate(2023, 1, 1), QDate(2024, 4, 1));
        Driver::find<QComboBox>(&w, "ComboGroupWaktu")->setCurrentIndex(grouping);
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(w.result().columns, QStringList{});
        QCOMPARE(w.grid()->model()->columnCount(), 0);
        Driver::find<QCheckBox>(&w, "CheckSumber1")->setChecked(true);
        Driver::find<QCheckBox>(&w, "CheckSumber2")->setChecked(true);
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(w.result().columns, (QStringList{"No", "values", "Periode", "Hpp", "NilaiJual", "JBarangJual",
                                                  "NilaiBeli", "JBarangBeli"}));
        QCOMPARE(w.result().rows, rows);
        QCOMPARE(w.grid()->model()->rowCount(), rows.size());
        QCOMPARE(w.grid()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("NilaiJual"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // "..." lists the items through the shared browse window, whose
    // "Tambah" opens the item window; the chosen row fills code and name.
    void choosesItemThroughBrowse()
    {
        // "Tambah" opens the item window for a user with the Master right.
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        ScriptedMessages messages;
        TFormLaporanUtilitasBarang w;
        Driver::open(&w);
        QString added;
        bool addShown = false;
        Driver::onNextModal([&](QDialog *browse) {
            auto *add = Driver::find<QPushButton>(browse, "Button1");
            addShown = add->isVisible();
            Driver::onNextModal([&added](QDialog *item) {
                added = item->objectName();
                item->reject();
            });
            QTest::mouseClick(add, Qt::LeftButton);
            QApplication::setActiveWindow(browse);
            Driver::type(Driver::find<QLineEdit>(browse, "EditKataKunci"), "lifebuoy");
            QTest::keyClick(browse, Qt::Key_Return);
        });
        QTest::mouseClick(Driver::find<QPushButton>(&w, "TombolCariBarang"), Qt::LeftButton);
        QVERIFY(addShown);
        QCOMPARE(added, QStringLiteral("TFormBarang"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditKodeBarang")->text(), QStringLiteral("S001"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QStringLiteral("[Sabun] [ ] LIFEBUOY"));
        QVERIFY2(messages.unexpected.isEmpty(), qPrintable(messages.unexpected.join('\n')));
    }

    void totalText_data()
    {
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << "" << "0";
        QTest::newRow("cut, not rounded") << "1234,56" << "1.234";
        QTest::newRow("millions") << "5969,56" << "5.969";
        QTest::newRow("negative") << "-1500,99" << "-1.500";
    }
    void totalText()
    {
        QFETCH(QString, sum);
        QFETCH(QString, text);
        QCOMPARE(ItemTrack::totalText(sum), text);
    }

    // Sales and consignment lines by date; both days whole (a note at
    // 21:30 of the last day counts, 00:00 of the next day does not); two
    // lines alike both show and count; the amounts with "." grouping.
    void tracksSalesAndConsignment()
    {
        ScriptedMessages messages;
        TFormTrackBarang w;
        Driver::open(&w);
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QStringLiteral("[Minuman] [Danone] AQUA 600"));
        QCOMPARE(Driver::find<QComboBox>(&w, "EditSatuan")->currentText(), QStringLiteral("BOTOL"));
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        QCOMPARE(LineGridReader::titles(w.movementList()),
                 (QStringList{"Tanggal", "Nota", "Qty", "Harga Net", "Sub Total", "Nama"}));
        QList<QStringList> rows = shown(w);
        QCOMPARE(rows.size(), 4);
        QStringList notes;
        for (const QStringList &row : rows)
            notes << row.at(1);
        QCOMPARE(notes, (QStringList{"NJ-1", "NT-1", "NJ-2", "NJ-2"}));
        QCOMPARE(rows.at(1).mid(3), (QStringList{"1.500", "4.500", "AGEN JAYA BUDI"}));
        QCOMPARE(rows.at(0).mid(3), (QStringList{"1.001", "1.001", "TOKO MAJU ANI"}));
        // 1000,56 + 4500 + 234 + 234
        QCOMPARE(total(&w), QStringLiteral("5.968"));

        Driver::find<QComboBox>(&w, "EditSatuan")->setCurrentText("DUS");
        QCOMPARE(shown(w).size(), 1);
        QCOMPARE(total(&w), QStringLiteral("81"));

        // Nothing in the period: an empty list and "0".
        setPeriod(&w, QDate(2023, 1, 1), QDate(2023, 1, 31));
        QVERIFY(shown(w).isEmpty());
        QCOMPARE(total(&w), QStringLiteral("0"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // After a search-text change the list, the name and the unit belong to
    // the item now current; an empty list leaves no item chosen.
    void searchKeepsListAndNameTogether()
    {
        ScriptedMessages messages;
        TFormTrackBarang w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        QVERIFY(!shown(w).isEmpty());
        Driver::type(Driver::find<QLineEdit>(&w, "EditPencarian"), "teh");
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QStringLiteral("[Minuman] [ ] TEH BOTOL"));
        QVERIFY(shown(w).isEmpty());
        QCOMPARE(total(&w), QStringLiteral("0"));
        Driver::type(Driver::find<QLineEdit>(&w, "EditPencarian"), "tidak ada");
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QString());
        QCOMPARE(Driver::find<QComboBox>(&w, "EditSatuan")->count(), 0);
        Driver::type(Driver::find<QLineEdit>(&w, "EditPencarian"), "");
        QTest::keyClick(Driver::find<QLineEdit>(&w, "EditPencarian"), Qt::Key_Down);
        QTest::keyClick(Driver::find<QLineEdit>(&w, "EditPencarian"), Qt::Key_Return);
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QStringLiteral("[Sabun] [ ] LIFEBUOY"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // Notes of March 2025 corrected today through the server's own triggers
    // (each reversal row is dated now, the rewritten line keeps the note's
    // date): a month's stored stock counts every note once, as it stands
    // now, at its own date. KRAT 20 holds DUS 2 and BOTOL 1 (12 a DUS).
    void correctedNotesCountOnceAtTheirOwnDate()
    {
        QString error;
        QVERIFY2(m_db.runSql(QStringLiteral(R"SQL(
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk) VALUES (20,1,'KRAT','K020','');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (20,1,0),(20,2,0);
INSERT INTO MasterSupplier (IDSupplier, NamaLengkap) VALUES ('00020','PT SUMBER');
INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal) VALUES ('B20','00020','2025-03-10'),('B21','00020','2025-03-25');
INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES ('B20',20,2,10,'0'),('B21',20,2,5,'0');
INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko) VALUES
  ('J20','00001','2025-03-12 10:00:00','NJ-20'),('J21','00001','2025-03-13 11:00:00','NJ-21');
INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, HargaStlhDiskon, Subtotal) VALUES
  ('J20',20,2,2,100,200),('J21',20,2,1,100,100);
INSERT INTO HPecahStok VALUES ('P20',0,0,0);
UPDATE HPecahStok SET Tanggal = '2025-03-15', Jam = '09:00:00' WHERE IDPecahStok = 'P20';
INSERT INTO DPecahStok VALUES ('P20',20,2,1,1,12);
INSERT INTO ReturJual (IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah, JumlahBaik)
  VALUES (2,20,'J20','2025-03-20',1,1);
INSERT INTO ReturBeli (IDTypeBarang, IDPembelian, IDSatuan, Tanggal, Jumlah) VALUES (20,'B20',2,'2025-03-22',3);

-- Today: every note corrected unchanged, one sale deleted, one purchase
-- moved into April.
DELETE FROM HPembelian WHERE IDPembelian = 'B21';
INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal) VALUES ('B21','00020','2025-04-02');
INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES ('B21',20,2,5,'0');
DELETE FROM DPenjualan WHERE IDPenjualan = 'J20';
INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, HargaStlhDiskon, Subtotal) VALUES ('J20',20,2,2,100,200);
DELETE FROM HPenjualan WHERE IDPenjualan = 'J21';
DELETE FROM DPecahStok WHERE IDPecahStok = 'P20';
INSERT INTO DPecahStok VALUES ('P20',20,2,1,1,12);
UPDATE ReturJual SET Keterangan = 'dicek' WHERE IDPenjualan = 'J20';
UPDATE ReturBeli SET Keterangan = 'dicek' WHERE IDPembelian = 'B20';
DELETE FROM DPembelian WHERE IDPembelian = 'B20';
INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES ('B20',20,2,10,'0');
)SQL"), &error), qPrintable(error));
        ScriptedMessages messages;
        QVERIFY(storeMonth(3, 2025, messages));
        QVERIFY(storeMonth(4, 2025, messages));
        // March, DUS: +10 bought, -2 sold, -1 split, +1 brought back, -3 sent
        // back; the deleted sale and the purchase moved to April do not count.
        QCOMPARE(stored(3, 2025, 20, 2), QStringLiteral("5.00"));
        QCOMPARE(stored(3, 2025, 20, 1), QStringLiteral("12.00"));
        QCOMPARE(stored(4, 2025, 20, 2), QStringLiteral("10.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(Stok) FROM DSatuan WHERE IDTypeBarang=20 AND IDSatuan=2")),
                 QStringLiteral("10.00"));
    }
};

QTEST_MAIN(TestStockHistory)
#include "test_stockhistory.moc"
