// The summary and price-extreme reports over a small set of notes around
// March 2024: the grouped statements against the server functions, the
// net quantity rule, the windows' keys, search, detail dialog and prints.

#include "datagrid.h"
#include "formdetailhargaterpenjualan.h"
#include "formlaporanhargaterpembelianpertanggal.h"
#include "formlaporanhargaterpenjualanpertanggal.h"
#include "formlaporanrekappembelianpertanggal.h"
#include "formlaporanrekappenjualanpertanggal.h"
#include "messages.h"
#include "pagetext.h"
#include "pricedetaildialog.h"
#include "pricereports.h"
#include "reportperiod.h"
#include "scriptedmessages.h"
#include "session.h"
#include "summaryreports.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the period summary and price-extreme reports for sales and purchases, both against the
// database's own report functions and through their windows. initTestCase loads the kFixture rows
// once and every test shares them; tests that add returns or items delete them again. Most tests
// bind kMarch into statements from SummaryReports or PriceReports and compare rows. The window
// tests press keys through Driver, read grids with shownRows and read prints through
// ScriptedMessages. pdfTextOf turns a report into PDF text, or into an error string on failure,
// which the caller's contains check then prints.
const char *const kFixture =
    "SET @TanpaGerakStok = 1;"
    "UPDATE settingawal SET nama = 'Toko Uji';"
    "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Sembako');"
    "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
    "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES"
    " (1,1,'Kopi Bubuk'),(2,2,'Gula Pasir'),(3,1,'Teh Celup'),(4,2,'Zaitun');"
    "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (1,1),(1,2),(2,1),(3,1),(4,1);"
    "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('C0001','Budi'),('C0002','Sari');"
    "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap) VALUES ('S0001','CV Sumber');"
    // Sales: J0 the moment before March, J3 the first moment after it.
    "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, JenisNota, NoBuktiToko) VALUES"
    " ('J0','C0001','2024-02-29 23:59:59',0,'T0'),('J1','C0001','2024-03-01 00:00:00',0,'T1'),"
    " ('J4','C0002','2024-03-15 10:00:00',9,'T4'),('J2','C0002','2024-03-31 23:59:59',2,'T2'),"
    " ('J3','C0001','2024-04-01 00:00:00',0,'T3');"
    "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, SubTotalSblmPajak, HargaStlhDiskon, FlagBonus)"
    " VALUES ('J0',1,1,6,300,50,'0'),"
    "  ('J1',1,1,10,1000,100,'0'),('J1',1,1,2,200,10,'1'),('J1',2,1,3,150,50,'0'),('J1',3,1,2,60,30,'0'),"
    "  ('J4',1,1,1,80,80,'0'),"
    "  ('J2',1,1,3,240,80,'0'),('J2',1,2,7,700,100,'0'),('J2',2,1,5,250,50,'1'),('J2',3,1,2,60,30,'1'),"
    "  ('J3',1,1,5,600,120,'0');"
    // Purchases: B2 sends goods back (no regular line); B1's flagged line is
    // owed goods delivered back beside its regular one.
    "INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier) VALUES"
    " ('B1','S0001','2024-03-01','P1','SUP-1'),('B3','S0001','2024-03-15','P3','SUP-3'),"
    " ('B2','S0001','2024-03-31','P2','SUP-2'),('B4','S0001','2024-04-01','P4','SUP-4');"
    "INSERT INTO DPembelian (IDPembelian, IDTypeBarang, IDSatuan, Qty, Subtotal, HargaStlhDiskon, FlagBonus)"
    " VALUES ('B1',1,1,20,2000,100,'0'),('B1',1,1,4,400,100,'1'),"
    "  ('B3',1,1,2,190,95,'0'),('B3',2,1,5,250,50,'0'),"
    "  ('B2',2,1,3,270,90,'1'),"
    "  ('B4',1,1,7,1050,150,'0');";

// All of March 2024. The fixture puts J0 one second before it, J1 at its first moment, J2 at its
// last, and J3 and B4 on April 1, so both bounds are exercised.
const ReportPeriod kMarch{QDate(2024, 3, 1), QDate(2024, 3, 31)};

// The grid's rows as shown, cells joined by "|".
QStringList shownRows(DataGrid *grid)
{
    QStringList rows;
    const int count = grid->rowCountAll();
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        // Cells come from the model's display data, so figures are compared as the grid formats
        // them, e.g. 1.120,00.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QString pdfTextOf(const RenderedReport &report, const QString &name)
{
    // The temporary directory, and the PDF in it, are removed when this function returns, after
    // the text has been read.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(name);
    QString error;
    // On a failed save the error text is returned in place of PDF text, so the caller's contains
    // check fails and prints it.
    if (!report.savePdf(pdf, &error))
        return QStringLiteral("savePdf: ") + error;
    return pdfFileText(pdf);
}

QString pdfTextOf(const ReportResult<Report> &report, const QString &name)
{
    // A failed preparation or rendering likewise yields its error text instead of PDF text.
    if (!report)
        return report.error();
    const auto rendered = report->render();
    return rendered ? pdfTextOf(*rendered, name) : rendered.error();
}

} // namespace

class TestPeriodReports : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("periodreports")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // The bounds and texts of a period: the last day up to its last moment,
    // the server functions' two-digit years.
    void periodTexts()
    {
        // The server functions take dd/MM/yy texts, so 2024 becomes 24.
        QCOMPARE(kMarch.fromFunctionText(), QString("01/03/24"));
        QCOMPARE(kMarch.toFunctionText(), QString("31/03/24"));
        // The end bound is the day after the last day, so J2 at 23:59:59 on March 31 falls inside
        // and J3 at April 1 00:00:00 falls outside.
        QCOMPARE(kMarch.endBound(), QDate(2024, 4, 1));
        // Thirty days back from March 31 gives March 1, the same span the windows open with.
        QCOMPARE(ReportPeriod::lastThirtyDays(QDate(2024, 3, 31)).from, QDate(2024, 3, 1));
    }

    // Every item and unit, one grouped statement against the five
    // functions: the list holds exactly the units whose net quantity by
    // the functions is above 0, with the functions' figures.
    void summaryEqualsFunctions_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("functions");
        QTest::newRow("sales") << int(TradeSide::Sales)
                               << "LaporanPenjualanPerTanggal,LaporanPenjualanReturPerTanggal,"
                                  "LaporanPenjualanReturKembaliPerTanggal,LaporanPenjualanPerTanggalSubTotal,"
                                  "LaporanHargaPenjualanReturPerTanggal";
        QTest::newRow("purchases") << int(TradeSide::Purchases)
                                   << "LaporanPembelianPerTanggal,LaporanPembelianReturPerTanggal,"
                                      "LaporanPembelianReturKembaliPerTanggal,LaporanPembelianPerTanggalSubTotal,"
                                      "LaporanHargaPembelianReturPerTanggal";
    }
    void summaryEqualsFunctions()
    {
        QFETCH(int, side);
        QFETCH(QString, functions);
        const QStringList f = functions.split(',');
        // Each function adds one column after the two unit ids, so values 2 to 6 hold the
        // functions in the order the data row lists them.
        QString byFunctions = "SELECT s.IDTypeBarang, s.IDSatuan";
        for (const QString &name : f)
            byFunctions += QString(", %1(s.IDTypeBarang, s.IDSatuan, '01/03/24', '31/03/24')").arg(name);
        byFunctions += " FROM DSatuan s ORDER BY s.IDTypeBarang, s.IDSatuan";
        const auto text = [](const QVariant &v) { return Decimal::fromDb(v).toDbText(); };
        QStringList expected;
        QSqlQuery q(Session::db());
        QVERIFY2(q.exec(byFunctions), qPrintable(q.lastError().text()));
        while (q.next()) {
            // Net quantity is the first function minus the second plus the third. For sales of
            // Kopi Bubuk PCS this comes to 12, the figure the window shows. The subtotal is the
            // fourth function minus the fifth.
            const Decimal net = Decimal::fromDb(q.value(2)) - Decimal::fromDb(q.value(3)) + Decimal::fromDb(q.value(4));
            // Units whose net is 0 or below get no expected row, since the grouped statement must
            // leave them out too.
            if (net > Decimal())
                expected << QStringList{text(q.value(0)), text(q.value(1)), net.toDbText(),
                                        (Decimal::fromDb(q.value(5)) - Decimal::fromDb(q.value(6))).toDbText()}
                                .join('|');
        }
        SqlStatement list(Session::db(), SummaryReports::sql(TradeSide(side)));
        kMarch.bind(list);
        QVERIFY2(list.exec(), qPrintable(list.errorText()));
        QStringList got;
        while (list.query().next()) {
            QStringList cells;
            for (const char *column : {"IDTypeBarang", "IDSatuan", "TerJual", "SubTotal"})
                cells << text(list.value(column));
            got << cells.join('|');
        }
        // Both sides are sorted because the grouped statement does not return rows in the DSatuan
        // order used for the functions.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
        // Without this, both lists being empty would compare equal and pass.
        QVERIFY(!got.isEmpty());
    }

    // Goods given back for sales returns count in the sales net quantity,
    // on the unit that left the shop: the same goods (JenisGanti 1) or the
    // replacement (2); money (3) and returns outside the period count
    // nothing. What the returns brought back counts off: tea (sold 2, taken
    // back 2, then brought back 4 and 5 more) stays out of the list, olives
    // (never sold) come in with 3: the statement still equals the functions.
    void summaryCountsGoodsGivenBack()
    {
        QString error;
        // Four returns: tea swapped for the same goods, sugar replaced by 3 of item 4 unit 1, tea
        // paid back in money, and tea on J0 dated before March.
        QVERIFY2(m_db.runSql("SET @TanpaGerakStok = 1;"
                             "INSERT INTO ReturJual (Nomor, IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah,"
                             " JumlahBaik, JenisGanti, IDTypeBarangGanti, IDSatuanGanti, JumlahGanti) VALUES"
                             " (0,1,3,'J1','2024-03-05',4,4,1,-1,-1,0),(0,1,2,'J1','2024-03-31',1,1,2,4,1,3),"
                             " (0,1,3,'J1','2024-03-06',5,5,3,-1,-1,0),(0,1,3,'J0','2024-02-29',9,9,1,-1,-1,0);",
                             &error),
                 qPrintable(error));
        SqlStatement list(Session::db(), SummaryReports::sql(TradeSide::Sales));
        kMarch.bind(list);
        QVERIFY2(list.exec(), qPrintable(list.errorText()));
        QStringList got;
        while (list.query().next())
            got << list.value("IDTypeBarang").toString() + '|' + Decimal::fromDb(list.value("TerJual")).toDbText();
        // Tea must not show 4, and olives must show 3.
        QVERIFY2(!got.contains("3|4") && got.contains("4|3"), qPrintable(got.join(' ')));
        // Only the olive unit is checked against the functions; unit.left(1) takes its one-digit
        // item id.
        for (const QString &unit : {QString("4,1")}) {
            const QString net = QString("SELECT LaporanPenjualanPerTanggal(%1,'01/03/24','31/03/24')"
                                        " - LaporanPenjualanReturPerTanggal(%1,'01/03/24','31/03/24')"
                                        " + LaporanPenjualanReturKembaliPerTanggal(%1,'01/03/24','31/03/24')")
                                    .arg(unit);
            QSqlQuery q(Session::db());
            QVERIFY2(q.exec(net) && q.next(), qPrintable(q.lastError().text()));
            QVERIFY2(got.contains(unit.left(1) + '|' + Decimal::fromDb(q.value(0)).toDbText()), qPrintable(unit));
        }
        // Deleted so that later tests see no returns.
        QVERIFY2(m_db.runSql("SET @TanpaGerakStok = 1; DELETE FROM ReturJual;", &error), qPrintable(error));
    }

    // What was sold is what left the shop for good: 10 sold and 2 swapped
    // for the same goods stays 10, 2 brought back for money or for nothing
    // leaves 8, and a replacement of another item counts on that item.
    // The list and the functions agree.
    void soldIsWhatLeftForGood_data()
    {
        QTest::addColumn<QString>("returnRecord"); // JenisGanti, replacement item, unit, quantity
        QTest::addColumn<QStringList>("expected"); // item|unit|sold by the list and by the functions
        QTest::newRow("swapped for the same goods") << "1,-1,-1,0" << QStringList{"5|1|10"};
        QTest::newRow("brought back only") << "0,-1,-1,0" << QStringList{"5|1|8"};
        QTest::newRow("money back") << "3,-1,-1,0" << QStringList{"5|1|8"};
        QTest::newRow("swapped for another item") << "2,5,2,1" << QStringList{"5|1|8", "5|2|1"};
    }
    void soldIsWhatLeftForGood()
    {
        QFETCH(QString, returnRecord);
        QFETCH(QStringList, expected);
        QString error;
        // Adds item 5 with two units, sells 10 of unit 1 on J5 inside March, and takes 2 back two
        // days later. The data row fills the last four return columns.
        QVERIFY2(m_db.runSql("SET @TanpaGerakStok = 1;"
                             "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES (5,1,'Sirup');"
                             "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (5,1),(5,2);"
                             "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko) VALUES"
                             " ('J5','C0001','2024-03-10 09:00:00','T5');"
                             "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, SubTotalSblmPajak, FlagBonus)"
                             " VALUES ('J5',5,1,10,1000,'0');"
                             "INSERT INTO ReturJual (Nomor, IDSatuan, IDTypeBarang, IDPenjualan, Tanggal, Jumlah, JumlahBaik,"
                             " JenisGanti, IDTypeBarangGanti, IDSatuanGanti, JumlahGanti) VALUES"
                             " (0,1,5,'J5','2024-03-12',2,2," + returnRecord + ");",
                             &error),
                 qPrintable(error));
        SqlStatement list(Session::db(), SummaryReports::sql(TradeSide::Sales));
        kMarch.bind(list);
        QVERIFY2(list.exec(), qPrintable(list.errorText()));
        QStringList byList;
        while (list.query().next())
            if (list.value("IDTypeBarang").toInt() == 5)
                byList << QStringList{list.value("IDTypeBarang").toString(), list.value("IDSatuan").toString(),
                                      Decimal::fromDb(list.value("TerJual")).toDbText()}
                              .join('|');
        QSqlQuery q(Session::db());
        QVERIFY2(q.exec("SELECT IDSatuan, LaporanPenjualanPerTanggal(5, IDSatuan, '01/03/24', '31/03/24')"
                        " - LaporanPenjualanReturPerTanggal(5, IDSatuan, '01/03/24', '31/03/24')"
                        " + LaporanPenjualanReturKembaliPerTanggal(5, IDSatuan, '01/03/24', '31/03/24')"
                        " FROM DSatuan WHERE IDTypeBarang = 5 ORDER BY IDSatuan"),
                 qPrintable(q.lastError().text()));
        QStringList byFunctions;
        // Net 0 or below is dropped as the list does. The ORDER BY IDSatuan already leaves these
        // rows sorted.
        while (q.next())
            if (Decimal::fromDb(q.value(1)) > Decimal())
                byFunctions << "5|" + q.value(0).toString() + '|' + Decimal::fromDb(q.value(1)).toDbText();
        // The added rows are deleted before the comparisons, so a failing comparison does not
        // leave them for the next data row or test.
        QVERIFY2(m_db.runSql("SET @TanpaGerakStok = 1; DELETE FROM ReturJual; DELETE FROM HPenjualan WHERE IDPenjualan = 'J5';"
                             "DELETE FROM DSatuan WHERE IDTypeBarang = 5; DELETE FROM MasterTypeBarang WHERE IDTypeBarang = 5;",
                             &error),
                 qPrintable(error));
        // Only the list needs sorting. For example, "swapped for another item" yields 5|1|8 and
        // 5|2|1.
        byList.sort();
        QCOMPARE(byList, expected);
        QCOMPARE(byFunctions, expected);
    }

    // The window: F5 lists the period's rows (net above 0 only: the sugar
    // returned beyond its sale and the tea sold and returned are left
    // out), the label the period total, F9 previews, F1 opens the detail
    // window; an empty period prints nothing.
    void summaryWindow()
    {
        int detailOpened = 0;
        WindowRegistry::clear();
        // The registry holds only a counting stub under the id that F1 opens, so the detail call
        // is observed without a real window.
        WindowRegistry::add("LaporanDetailPenjualan", [&] { ++detailOpened; });
        TFormLaporanRekapPenjualanPerTanggal w;
        Driver::open(&w);
        // On opening, the period runs from 30 days before today to today, and focus sits in the
        // from field.
        QCOMPARE(w.periodFields()->period().to, QDate::currentDate());
        QCOMPARE(w.periodFields()->period().from, QDate::currentDate().addDays(-30));
        QCOMPARE(QApplication::focusWidget(), w.periodFields()->fromEdit());

        ScriptedMessages messages;
        w.periodFields()->setPeriod(kMarch);
        Driver::press(&w, Qt::Key_F5);
        // Rows are ordered by item, then unit name. Kopi Bubuk PCS: regular 10 + 1 + 3 = 14, less
        // the flagged 2, is 12; money 1.000 + 80 + 240 - 200 = 1.120. Sugar nets 3 - 5 = -2 and
        // tea 2 - 2 = 0, so both are left out.
        QCOMPARE(shownRows(w.list()), (QStringList{"Minuman|Kopi Bubuk|DUS|7|700,00", "Minuman|Kopi Bubuk|PCS|12|1.120,00"}));
        // Sold 2.230, flagged 510 over every item.
        QCOMPARE(w.totalLabel()->text(), QString("1.720,00"));

        // Row 1 is chosen before printing so the check afterwards shows that printing leaves the
        // cursor alone.
        w.list()->setCurrentRow(1);
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.previews.size(), 1);
        const QString printed = messages.previews.at(0);
        // The printed total, 1.820,00, sums only the two listed rows (700 + 1.120). The label's
        // 1.720,00 also takes in the sugar's -100 and the tea's 0.
        QVERIFY2(printed.contains("Laporan Rekap Penjualan Per Tanggal") && printed.contains("01/03/2024  -  31/03/2024")
                     && printed.contains("Minuman\tKopi Bubuk\tPCS\t12\t1.120,00") && printed.contains("Total:\t1.820,00"),
                 qPrintable(printed));
        QCOMPARE(w.list()->currentRow(), 1);

        Driver::press(&w, Qt::Key_F1);
        QCOMPARE(detailOpened, 1);

        messages.clear();
        // Enter lists as F5 does. January 2023 holds no notes, so the list empties and the label
        // shows 0,00.
        w.periodFields()->setPeriod({QDate(2023, 1, 1), QDate(2023, 1, 31)});
        Driver::press(&w, Qt::Key_Return);
        QVERIFY(w.list()->isEmpty());
        QCOMPARE(w.totalLabel()->text(), QString("0,00"));
        // Printing an empty list shows the error and makes no preview.
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{"Tidak data yang dapat ditampilkan!!!"});
        QVERIFY(messages.previews.isEmpty());
    }

    // Purchases count owed goods delivered back (B1's flagged 4) as bought:
    // 20 + 2 - 4 + 4; the sugar sent back on its own note lowers its 5.
    void purchaseSummaryNetQuantity()
    {
        TFormLaporanRekapPembelianPerTanggal w;
        Driver::open(&w);
        ScriptedMessages messages;
        w.periodFields()->setPeriod(kMarch);
        // tampilkan lists directly and returns whether it succeeded, without going through a key.
        QVERIFY(w.tampilkan());
        // Gula Pasir PCS: 5 bought on B3, less B2's 3 sent back, is 2, and 250 - 270 gives -20,00.
        // Kopi Bubuk money is 2.000 + 190 - 400 = 1.790. B4 on April 1 is outside.
        QCOMPARE(shownRows(w.list()),
                 (QStringList{"Sembako|Gula Pasir|PCS|2|-20,00", "Minuman|Kopi Bubuk|PCS|22|1.790,00"}));
        // The label is the sum of the rows: 1.790 - 20.
        QCOMPARE(w.totalLabel()->text(), QString("1.770,00"));
        QCOMPARE(w.list()->model()->headerData(3, Qt::Horizontal).toString(), QString("Jumlah Beli"));
    }

    // Every unit, figures equal to the two price functions (0 without a
    // regular line), for both sides.
    void priceListEqualsFunctions_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("sales") << int(TradeSide::Sales) << "Penjualan";
        QTest::newRow("purchases") << int(TradeSide::Purchases) << "Pembelian";
    }
    void priceListEqualsFunctions()
    {
        QFETCH(int, side);
        QFETCH(QString, suffix);
        // One row per DSatuan unit, five in the fixture, including Zaitun, which has no line.
        const ReportQuery query = PriceReports::list(TradeSide(side), kMarch);
        SqlStatement list(Session::db(), query.sql);
        kMarch.bind(list);
        QVERIFY2(list.exec(), qPrintable(list.errorText()));
        int rows = 0;
        while (list.query().next()) {
            ++rows;
            const QString unit = QString("%1,%2").arg(list.value("IDTypeBarang").toInt()).arg(list.value("IDSatuan").toInt());
            for (const char *which : {"Murah", "Mahal"}) {
                // The name is built from Murah or Mahal plus the side's suffix, e.g.
                // LaporanHargaTerMurahPenjualanPerTanggal. Its result is compared as a Decimal
                // with the TerMurah or TerMahal column.
                const QString expected = TestDatabase::scalar(
                    QString("SELECT LaporanHargaTer%1%2PerTanggal(%3,'01/03/24','31/03/24')").arg(which, suffix, unit));
                QCOMPARE(Decimal::fromDb(list.value(QString("Ter") + which)), Decimal::fromDb(expected));
            }
        }
        QCOMPARE(rows, 5);
    }

    // The list on showing; search from the first row ignoring case, next
    // from the row after the current one; a failed search says so and
    // leaves the cursor where it was.
    void priceSearch()
    {
        TFormLaporanHargaTerPenjualanPerTanggal w;
        Driver::open(&w);
        // Rows are already listed on showing, for the default period.
        QCOMPARE(w.list()->rowCountAll(), 5);
        ScriptedMessages messages;
        w.periodFields()->setPeriod(kMarch);
        Driver::press(&w, Qt::Key_F5);
        // Kopi Bubuk PCS in sales: J4 and J2 at 80 are the cheapest and J1 at 100 the dearest.
        // J1's flagged line at 10 is not counted.
        QCOMPARE(shownRows(w.list()),
                 (QStringList{"Sembako|Gula Pasir|PCS|50,00|50,00", "Minuman|Kopi Bubuk|DUS|100,00|100,00",
                              "Minuman|Kopi Bubuk|PCS|80,00|100,00", "Minuman|Teh Celup|PCS|30,00|30,00",
                              "Sembako|Zaitun|PCS|0,00|0,00"}));

        auto *search = Driver::find<QLineEdit>(&w, "EditPencarian");
        // Leading and trailing spaces and mixed case still find row 1, Kopi Bubuk DUS.
        Driver::type(search, "  bUBUK ");
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(w.list()->currentRow(), 1);
        // F3 searches on from the row after the current one and finds Kopi Bubuk PCS.
        Driver::press(&w, Qt::Key_F3);
        QCOMPARE(w.list()->currentRow(), 2);
        QVERIFY(messages.shown.isEmpty());
        // No row after row 2 matches, so the cursor stays and exactly one error is shown.
        Driver::press(&w, Qt::Key_F3);
        QCOMPARE(w.list()->currentRow(), 2);
        QCOMPARE(messages.texts("error"), QStringList{"Data tidak ditemukan!!!"});

        messages.clear();
        // A failed search started from the button leaves the chosen row 3 in place.
        w.list()->setCurrentRow(3);
        Driver::type(search, "kacang");
        Driver::find<QPushButton>(&w, "TombolCari")->click();
        QCOMPARE(w.list()->currentRow(), 3);
        QCOMPARE(messages.texts("error"), QStringList{"Data tidak ditemukan!!!"});
    }

    // Read by names from the top, each reading is the list's beginning
    // holding every item of the boundary's name (three of one name, one
    // differing in case); the window reads on at the last row and reads the
    // rest before a search.
    void priceListReadByNames()
    {
        QString error;
        // Adds 'kopi bubuk' with two units and a second 'Kopi Bubuk', so three items share a name
        // when case is ignored. The table then holds six items and eight units.
        QVERIFY2(m_db.runSql("INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang) VALUES"
                             " (20,2,'kopi bubuk'),(21,1,'Kopi Bubuk');"
                             "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (20,1),(20,2),(21,1);",
                             &error),
                 qPrintable(error));
        // The guard deletes the added rows on any exit, including a failed check.
        const auto removeFixture = qScopeGuard([this] {
            m_db.runSql("DELETE FROM DSatuan WHERE IDTypeBarang >= 20; DELETE FROM MasterTypeBarang WHERE IDTypeBarang >= 20;");
        });
        auto keys = [](const ReportQuery &query) {
            SqlStatement st(Session::db(), query.sql);
            for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
                st.bind(it.key(), it.value());
            // QVERIFY returns from the function it is in, so it sits in an inner void lambda
            // inside this one, which returns a QStringList.
            [&] { QVERIFY2(st.exec(), qPrintable(st.errorText())); }();
            QStringList out;
            // Each row becomes name|category|unit|item, so a reading can be compared as a prefix
            // of the whole list.
            while (st.query().next())
                out << QString("%1|%2|%3|%4")
                           .arg(st.value("TypeBarang").toString(), st.value("Kategori").toString())
                           .arg(st.value("IDSatuan").toInt())
                           .arg(st.value("IDTypeBarang").toInt());
            return out;
        };
        for (const TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
            const QStringList whole = keys(PriceReports::list(side, kMarch));
            QCOMPARE(whole.size(), 8);
            // Boundaries exist for 1 to 6 names and not for 7, with six items in the table.
            for (int names = 1; names <= 7; ++names) {
                const std::optional<QString> bound = PriceReports::nameBoundary(Session::db(), names, &error);
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QCOMPARE(bound.has_value(), names <= 6);
                if (!bound)
                    continue;
                const QStringList first = keys(PriceReports::list(side, kMarch, bound));
                QVERIFY(!first.isEmpty());
                // Each reading is the start of the whole list, in the same order.
                QCOMPARE(first, whole.first(first.size()));
                // A reading never stops inside a name group: the next row's name differs from the
                // boundary when case is ignored.
                if (first.size() < whole.size())
                    QVERIFY(whole.at(first.size()).section('|', 0, 0).toUpper() != bound->toUpper());
            }
        }

        ScriptedMessages messages;
        TFormLaporanHargaTerPenjualanPerTanggal w;
        w.setFirstReading(1, 1);
        Driver::open(&w);
        w.periodFields()->setPeriod(kMarch);
        Driver::press(&w, Qt::Key_F5);
        const int first = w.list()->rowCountAll();
        QVERIFY(first >= 2 && first < 8);
        // Moving to the last row reads on, so the row count grows while the cursor stays.
        w.list()->setCurrentRow(first - 1);
        QCOMPARE(w.list()->currentRow(), first - 1);
        QVERIFY(w.list()->rowCountAll() > first);
        // F5 starts over with the first reading only.
        Driver::press(&w, Qt::Key_F5);
        QCOMPARE(w.list()->rowCountAll(), first);
        Driver::type(Driver::find<QLineEdit>(&w, "EditPencarian"), "zaitun");
        // The search first reads the remaining rows, then finds Zaitun on the last row without
        // showing a message.
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(w.list()->rowCountAll(), 8);
        QCOMPARE(w.list()->currentRow(), 7);
        QVERIFY(messages.shown.isEmpty());
    }

    // A double click opens the notes behind both prices: each note once, by
    // date, its kind named; the period is the one the list was made with.
    void priceDetail()
    {
        TFormLaporanHargaTerPenjualanPerTanggal w;
        Driver::open(&w);
        w.periodFields()->setPeriod(kMarch);
        QVERIFY(w.tampilkan());
        // Changing the fields without listing leaves the detail on March, the period the list was
        // made with.
        w.periodFields()->setPeriod({QDate(2024, 3, 1), QDate(2024, 3, 1)}); // not shown: ignored
        w.list()->setCurrentRow(2);
        bool shown = false;
        // The dialog is modal. The hook checks its object name and rejects it so the double click
        // returns.
        Driver::onNextModal([&](QDialog *d) {
            shown = d->objectName() == "TFormDetailHargaTerPenjualan";
            d->reject();
        });
        const QRect cell = w.list()->visualRect(w.list()->model()->index(2, 1));
        QTest::mouseClick(w.list()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.list()->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(shown);
        PriceDetailDialog *d = w.detailDialog();
        QCOMPARE(Driver::find<QLineEdit>(d, "EditHargaTerMurah")->text(), QString("80,00"));
        QCOMPARE(Driver::find<QLineEdit>(d, "EditHargaTerMahal")->text(), QString("100,00"));
        QCOMPARE(Driver::find<QLineEdit>(d, "EditNamaBarang")->text(), QString("Kopi Bubuk"));
        // J4 and J2 both sold at 80; each appears once, in date order, named by its JenisNota
        // kind. J1 alone holds 100.
        QCOMPARE(shownRows(d->cheapest()),
                 (QStringList{"15/03/2024|J4|T4|Nota Lepas|Sari", "31/03/2024|J2|T2|Nota Staples Besar|Sari"}));
        QCOMPARE(shownRows(d->dearest()), QStringList{"01/03/2024|J1|T1|Nota Umum Besar|Budi"});

        TFormLaporanHargaTerPembelianPerTanggal p;
        Driver::open(&p);
        p.periodFields()->setPeriod(kMarch);
        QVERIFY(p.tampilkan());
        p.list()->setCurrentRow(2); // Kopi Bubuk, PCS
        // prepareDetail fills the dialog without showing it. Purchase rows carry the supplier's
        // note number where sales rows carry the note kind.
        QVERIFY(p.prepareDetail());
        QCOMPARE(shownRows(p.detailDialog()->cheapest()), QStringList{"15/03/2024|B3|P3|SUP-3|CV Sumber"});
        // B1's regular and flagged lines, both at 100, give a single row. B4 at 150 is dated April
        // 1.
        QCOMPARE(shownRows(p.detailDialog()->dearest()), QStringList{"01/03/2024|B1|P1|SUP-1|CV Sumber"});
        QCOMPARE(p.detailDialog()->cheapest()->model()->headerData(3, Qt::Horizontal).toString(),
                 QString("No. Bukti Supplier"));
    }

    // F9 prints the list with the side's template; the current row stays.
    void pricePrint()
    {
        TFormLaporanHargaTerPembelianPerTanggal w;
        Driver::open(&w);
        w.periodFields()->setPeriod(kMarch);
        QVERIFY(w.tampilkan());
        w.list()->setCurrentRow(3);
        ScriptedMessages messages;
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.previews.size(), 1);
        // 95 is B3's price and 100 is B1's; B4's 150 falls outside March.
        QVERIFY2(messages.previews.at(0).contains("Periode 01/03/2024 - 31/03/2024")
                     && messages.previews.at(0).contains("Kopi Bubuk\tPCS\t95,00\t100,00"),
                 qPrintable(messages.previews.at(0)));
        // Printing leaves the current row where it was.
        QCOMPARE(w.list()->currentRow(), 3);
    }

    // Each template and layout once as a PDF.
    void printedAsPdf()
    {
        for (TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
            // The summary is printed through a layout with the period's variables, and the price
            // list through its template.
            const QString summary = pdfTextOf(prepareReport(SummaryReports::layout(side),
                                                            {.queries = {SummaryReports::query(side, kMarch)},
                                                             .variables = SummaryReports::variables(kMarch)}),
                                              "rekap.pdf");
            // 'Toko Uji' comes from the settingawal update in the fixture.
            QVERIFY2(summary.contains("Toko Uji") && summary.contains("Kopi Bubuk") && summary.contains("Total:"),
                     qPrintable(summary));
            const QString prices = pdfTextOf(
                prepareTemplateReport(PriceReports::templateName(side), {.queries = {PriceReports::list(side, kMarch)}}),
                "harga.pdf");
            // Zaitun is printed although it has no line in March.
            QVERIFY2(prices.contains("Zaitun") && prices.contains("01/03/2024 - 31/03/2024"), qPrintable(prices));
        }
    }
};

QTEST_MAIN(TestPeriodReports)
#include "test_periodreports.moc"
