// Profit and loss on a real server: the chain of derived figures, the
// monthly statement typed, saved, reloaded, deleted (and a delete the
// server refuses), expenses from the cash book, the printout of the screen,
// and the turnover table built from sales notes, purchase prices and the
// expense book.
//
// With DAGANG_KEEP_FILES set the printed PDF is kept (its folder is
// printed) for a look.

#include "formlabarugi.h"
#include "formlabarugiomzet.h"
#include "pagetext.h"
#include "profitloss.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "turnover.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

bool run(const QString &sql) { return execSql(Session::db(), sql); }

QString storedMonths()
{
    return scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', Tahun, Bulan, PersediaanAwal, PersediaanBersih, "
                  "PersediaanAkhir, Penjualan, Biaya, LabaRugiBersih) ORDER BY Tahun, Bulan SEPARATOR ' / '), '') "
                  "FROM LabaRugi");
}

QString text(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, name)->text(); }

QStringList figures(QWidget *w)
{
    QStringList out;
    for (const char *name : {"EditPersediaanAwal", "EditPersediaanBersih", "EditBarangTersedia", "EditPersediaanAkhir",
                             "EditHPP", "EditPenjualan", "EditHPPLaba", "EditLabaKotor", "EditBiaya", "EditLabaBersih"})
        out << text(w, name);
    return out;
}

QStringList gridRows(QTableWidget *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        rows << cells.join('|');
    }
    return rows;
}

// A folder for the files a test writes; kept when DAGANG_KEEP_FILES is set.
struct OutputDir : QTemporaryDir
{
    OutputDir()
    {
        if (qEnvironmentVariableIsSet("DAGANG_KEEP_FILES")) {
            setAutoRemove(false);
            qInfo("files kept in %s", qPrintable(path()));
        }
    }
};

QStringList totals(QWidget *w)
{
    QStringList out;
    for (const char *name : {"TotalPenjualan", "TotalPotongan", "TotalReturJual", "TotalHPP", "TotalBiaya", "TotalProfit"})
        out << Driver::find<QLabel>(w, name)->text();
    return out;
}

} // namespace

class TestLabaRugi : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("labarugi")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QVERIFY(run("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')"));
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES "
                    "(1,'00000','101','Kas',1,'0','1','0',''),"
                    "(7,'00000','501','Biaya Listrik',0,'0','0','1',''),"
                    "(8,'00000','502','Biaya Gaji',0,'0','0','1','')"));
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // Each step reads the step before as shown (rounded to the hundredth,
    // an exact half to the even one); an empty or unreadable field counts 0.
    void derivedFigures_data()
    {
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        QTest::newRow("worked figures")
            << QStringList{"1.000.000,00", "500.000,00", "300.000,00", "2.000.000,00", "250.000,00"}
            << QStringList{"1.500.000,00", "1.200.000,00", "800.000,00", "550.000,00"};
        QTest::newRow("typed without separators")
            << QStringList{"1000000", "500000", "300000", "2000000", "250000,5"}
            << QStringList{"1.500.000,00", "1.200.000,00", "800.000,00", "549.999,50"};
        QTest::newRow("rounded at every step")
            << QStringList{"1,005", "0", "0", "0", "0,005"}
            << QStringList{"1,00", "1,00", "-1,00", "-1,00"};
        QTest::newRow("empty and unreadable count 0")
            << QStringList{"", "500,00", "1,2,3", "", ""}
            << QStringList{"500,00", "500,00", "-500,00", "-500,00"};
    }

    void derivedFigures()
    {
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        const ProfitLoss::Derived d = ProfitLoss::derive({in[0], in[1], in[2], in[3], in[4]});
        QCOMPARE((QStringList{d.barangTersedia, d.hpp, d.labaKotor, d.labaBersih}), out);
    }

    // The month as a user keeps it: typed figures derive the rest at once,
    // Ctrl+Enter stores the five figures and the net profit, another month
    // shows "0,00", the saved one comes back, "Hapus" after Yes deletes it.
    void monthTypedSavedDeleted()
    {
        QVERIFY(run("DELETE FROM LabaRugi"));
        QVERIFY(run("INSERT INTO LabaRugi VALUES (4,'2024',1,2,3,4,5,6)"));
        ScriptedMessages messages;
        TFormLabaRugi w;
        Driver::open(&w);
        w.setPeriod(2024, 3);
        QCOMPARE(figures(&w), QStringList(10, "0,00"));
        Driver::type(Driver::find<QLineEdit>(&w, "EditPersediaanAwal"), "1000000");
        Driver::type(Driver::find<QLineEdit>(&w, "EditPersediaanBersih"), "500000");
        Driver::type(Driver::find<QLineEdit>(&w, "EditPersediaanAkhir"), "300000");
        Driver::type(Driver::find<QLineEdit>(&w, "EditPenjualan"), "2000000");
        Driver::type(Driver::find<QLineEdit>(&w, "EditBiaya"), "250000,25");
        QCOMPARE(text(&w, "EditPenjualan"), QString("2.000.000,00")); // left: formatted
        QCOMPARE(text(&w, "EditLabaBersih"), QString("549.999,75"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil disimpan!"});
        QCOMPARE(storedMonths(), QString("2024|3|1000000.00|500000.00|300000.00|2000000.00|250000.25|549999.75 / "
                                         "2024|4|1.00|2.00|3.00|4.00|5.00|6.00"));

        w.setPeriod(2024, 5);
        QCOMPARE(figures(&w), QStringList(10, "0,00"));
        w.setPeriod(2024, 3);
        QCOMPARE(figures(&w), (QStringList{"1.000.000,00", "500.000,00", "1.500.000,00", "300.000,00", "1.200.000,00",
                                          "2.000.000,00", "1.200.000,00", "800.000,00", "250.000,25", "549.999,75"}));

        messages.clear();
        messages.answers.enqueue(false);
        Driver::find<QPushButton>(&w, "TombolHapus")->click();
        QVERIFY(storedMonths().startsWith("2024|3|"));
        messages.answers.enqueue(true);
        Driver::find<QPushButton>(&w, "TombolHapus")->click();
        QCOMPARE(messages.texts(), (QStringList{"Apakah yakin akan dihapus??", "Apakah yakin akan dihapus??",
                                                "Data telah berhasil dihapus!"}));
        QCOMPARE(storedMonths(), QString("2024|4|1.00|2.00|3.00|4.00|5.00|6.00"));
        QCOMPARE(figures(&w), QStringList(10, "0,00"));
        QVERIFY(messages.unexpected.isEmpty());
    }

    // Brought back from the task bar the statement keeps what was typed.
    void restoredWindowKeepsTheTypedFigures()
    {
        ScriptedMessages messages;
        TFormLabaRugi w;
        Driver::open(&w);
        w.setPeriod(2024, 6);
        Driver::type(Driver::find<QLineEdit>(&w, "EditBiaya"), "1234");
        Driver::minimiseAndRestore(&w);
        QCOMPARE(text(&w, "EditBiaya"), QString("1234"));
    }

    // Refusals: a figure that is no number and a server error leave the
    // stored month as it was; a delete the server refuses shows its text,
    // keeps the fields and claims no success.
    void refusalsChangeNothing()
    {
        QVERIFY(run("DELETE FROM LabaRugi"));
        QVERIFY(run("INSERT INTO LabaRugi VALUES (6,'2024',1,2,3,4,5,6)"));
        const QString before = storedMonths();
        TFormLabaRugi w;
        Driver::open(&w);
        w.setPeriod(2024, 6);
        Driver::find<QLineEdit>(&w, "EditPenjualan")->setText("12x"); // pasted
        {
            ScriptedMessages messages;
            QVERIFY(!w.save());
            QCOMPARE(messages.texts(), QStringList{"Gagal disimpan, terdapat kesalahan!!!\nPenjualan '12x' bukan angka."});
        }
        QCOMPARE(storedMonths(), before);

        Driver::find<QLineEdit>(&w, "EditPenjualan")->setText("99.999.999.999.999.999,00");
        {
            ScriptedMessages messages;
            QVERIFY(!w.save());
            QVERIFY2(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"), qPrintable(messages.last()));
        }
        QCOMPARE(storedMonths(), before);

        QVERIFY(run("CREATE TRIGGER labarugi_tetap BEFORE DELETE ON LabaRugi FOR EACH ROW "
                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tidak boleh dihapus'"));
        Driver::find<QLineEdit>(&w, "EditPenjualan")->setText("4,00");
        {
            ScriptedMessages messages;
            messages.answers.enqueue(true);
            w.remove();
            QCOMPARE(messages.texts("information"), QStringList());
            QCOMPARE(messages.texts("error").size(), 1);
            QVERIFY2(messages.texts("error").at(0).contains("tidak boleh dihapus"), qPrintable(messages.last()));
        }
        QVERIFY(run("DROP TRIGGER labarugi_tetap"));
        QCOMPARE(storedMonths(), before);
        QCOMPARE(text(&w, "EditPersediaanAwal"), QString("1,00"));
        QCOMPARE(text(&w, "EditPenjualan"), QString("4,00"));
    }

    // The expenses button: Debet less Kredit of the month's cash-book rows
    // on expense accounts only; "0,00" for a month without such rows.
    void expensesFromCashBook()
    {
        QVERIFY(run("DELETE FROM Kas"));
        QVERIFY(run("INSERT INTO Kas VALUES (1,7,'2024-02-01','Listrik',100000,0), (2,8,'2024-02-29','Gaji',50000.5,0),"
                    "(3,7,'2024-02-10','Koreksi listrik',0,25000), (4,1,'2024-02-10','Setoran',900000,0),"
                    "(1,7,'2024-03-01','Maret',7,0), (1,7,'2024-01-31','Januari',9,0)"));
        ScriptedMessages messages;
        TFormLabaRugi w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        Driver::find<QPushButton>(&w, "TombolBiaya")->click();
        QCOMPARE(text(&w, "EditBiaya"), QString("125.000,50"));
        w.setPeriod(2024, 4);
        Driver::type(Driver::find<QLineEdit>(&w, "EditBiaya"), "5");
        Driver::find<QPushButton>(&w, "TombolBiaya")->click();
        QCOMPARE(text(&w, "EditBiaya"), QString("0,00"));
        QCOMPARE(messages.shown.size(), 0);
    }

    // The printout is the screen as it is, saved or not: one row of
    // DsLapLabaRugi through the shipped template, and the same as a PDF.
    void printedScreen()
    {
        QVERIFY(run("DELETE FROM LabaRugi"));
        TFormLabaRugi w;
        Driver::open(&w);
        w.setPeriod(2024, 7);
        Driver::find<QLineEdit>(&w, "EditPersediaanAwal")->setText("1.000.000,00");
        Driver::find<QLineEdit>(&w, "EditPersediaanBersih")->setText("500.000,00");
        Driver::find<QLineEdit>(&w, "EditPersediaanAkhir")->setText("300.000,00");
        Driver::find<QLineEdit>(&w, "EditPenjualan")->setText("2.000.000,00");
        Driver::find<QLineEdit>(&w, "EditBiaya")->setText("250.000,00");
        ScriptedMessages messages;
        Driver::find<QPushButton>(&w, "TombolCetak")->click();
        QCOMPARE(messages.texts(), QStringList{"Laporan Laba / Rugi"});
        const QStringList printed = messages.previews.at(0).split('\n', Qt::SkipEmptyParts);
        for (const char *expected :
             {"Bulan Juli 2024", "Persediaan Awal\t1.000.000,00", "Barang yg Tersedia\t1.500.000,00",
              "HPP\t1.200.000,00", "Penjualan\t2.000.000,00", "Laba/Rugi Kotor\t800.000,00", "Biaya\t250.000,00",
              "Laba/Rugi Bersih\t550.000,00"})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QString(" in\n") + messages.previews.at(0)));
        QCOMPARE(storedMonths(), QString());

        const auto report = w.prepareReport();
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        OutputDir dir;
        QString error;
        QVERIFY2(rendered->savePdf(dir.filePath("labarugi.pdf"), &error), qPrintable(error));
        const QString pdf = pdfFileText(dir.filePath("labarugi.pdf"), &error);
        QVERIFY2(!pdf.isNull(), qPrintable(error));
        QVERIFY2(pdf.contains("Laba/Rugi Bersih") && pdf.contains("550.000,00"), qPrintable(pdf));
    }

    // The turnover table: days with sales only, each figure from its own
    // source; a note counted by the date of its time stamp, the range's
    // bounds inclusive; a line taken back; a unit without purchase price.
    void turnoverTable()
    {
        QVERIFY(run("SET @TanpaGerakStok = 1"));
        QVERIFY(run("INSERT INTO DSatuan (IDTypeBarang, IDSatuan, HargaBeli) VALUES (1,1,6000), (3,1,3000)"));
        QVERIFY(run("INSERT INTO HPenjualan (IDPenjualan, Tanggal, DiskonRp) VALUES "
                    "('J1','2024-05-01 00:00:00',1000), ('J2','2024-05-01 23:59:59',0), ('J3','2024-05-02 10:00:00',0),"
                    "('J0','2024-04-30 23:59:59',50), ('J9','2024-05-04 00:00:00',50)"));
        QVERIFY(run("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, HargaStlhDiskon, FlagBonus) VALUES "
                    "('J1',1,1,2,10000,'0'), ('J2',2,1,1,5000,'0'), ('J3',3,1,2,5000,'1'),"
                    "('J0',1,1,1,7,'0'), ('J9',1,1,1,7,'0')"));
        QVERIFY(run("INSERT INTO Biaya VALUES (1,1,'2024-05-01','Parkir',500,3000), (2,2,'2024-05-03','Tanpa jualan',0,800),"
                    "(3,3,'2024-05-02','Bensin',0,0)"));
        QVERIFY(run("SET @TanpaGerakStok = NULL"));

        ScriptedMessages messages;
        TFormLabaRugiOmzet w;
        Driver::open(&w);
        QCOMPARE(Driver::find<QDateEdit>(&w, "TanggalSampai")->date(), QDate::currentDate());
        QCOMPARE(Driver::find<QDateEdit>(&w, "TanggalDari")->date(), QDate::currentDate().addDays(-30));
        Driver::find<QDateEdit>(&w, "TanggalDari")->setDate(QDate(2024, 5, 1));
        Driver::find<QDateEdit>(&w, "TanggalSampai")->setDate(QDate(2024, 5, 3));
        Driver::find<QPushButton>(&w, "TombolShow")->click();
        auto *grid = Driver::find<QTableWidget>(&w, "Grid");
        QCOMPARE(gridRows(grid), (QStringList{"01/05/2024|25.000,00|1.000,00|0,00|12.000,00|2.500,00|9.500,00",
                                              "02/05/2024|0,00|0,00|10.000,00|-6.000,00|0,00|-4.000,00"}));
        QCOMPARE(totals(&w), (QStringList{"25.000,00", "1.000,00", "10.000,00", "6.000,00", "2.500,00", "5.500,00"}));

        // A range without sales: an empty table and totals of "0,00".
        Driver::find<QDateEdit>(&w, "TanggalDari")->setDate(QDate(2024, 5, 3));
        Driver::find<QPushButton>(&w, "TombolShow")->click();
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(totals(&w), QStringList(6, "0,00"));
        QCOMPARE(messages.shown.size(), 0);
    }

    // More sales days than the original table held: every day is listed.
    void turnoverOverManyDays()
    {
        QVERIFY(run("DELETE FROM HPenjualan WHERE IDPenjualan LIKE 'Y%'"));
        QVERIFY(run("INSERT INTO HPenjualan (IDPenjualan, Tanggal, DiskonRp) "
                    "SELECT CONCAT('Y', seq), '2020-01-01 12:00:00' + INTERVAL seq DAY, 1 FROM seq_0_to_399"));
        QString error;
        const auto table = Turnover::compute(Session::db(), QDate(2020, 1, 1), QDate(2021, 12, 31), &error);
        QVERIFY2(table, qPrintable(error));
        QCOMPARE(table->days.size(), 400);
        QCOMPARE(table->days.last().date, QDate(2020, 1, 1).addDays(399));
        QCOMPARE(table->totals.profit(), Decimal(-400));

        ScriptedMessages messages;
        TFormLabaRugiOmzet w;
        Driver::open(&w);
        Driver::find<QDateEdit>(&w, "TanggalDari")->setDate(QDate(2020, 1, 1));
        Driver::find<QDateEdit>(&w, "TanggalSampai")->setDate(QDate(2021, 12, 31));
        Driver::find<QPushButton>(&w, "TombolShow")->click();
        QCOMPARE(Driver::find<QTableWidget>(&w, "Grid")->rowCount(), 400);
        QCOMPARE(Driver::find<QLabel>(&w, "TotalProfit")->text(), QString("-400,00"));
        QCOMPARE(messages.shown.size(), 0);
    }
};

QTEST_MAIN(TestLabaRugi)
#include "test_labarugi.moc"
