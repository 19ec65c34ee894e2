// The payables and receivables books on a real server: a month saved and
// read back (row test, exact amounts, order by date, other months kept), an
// empty sheet deleting the month, a server error rolling back and keeping
// the sheet, "Excel" (Cancel, failed save, a saved month read back), the
// note pickers (filters, a partly paid note's Sisa), and the receivables
// book driven offscreen as a user would.

#include "biffreader.h"
#include "datagrid.h"
#include "debtbooks.h"
#include "formbukuhutang.h"
#include "formbukuhutangpiutang.h"
#include "formbukupiutang.h"
#include "formpilihnotaakuntansi.h"
#include "formpilihnotapembelianakuntansi.h"
#include "formpilihnotapenjualanakuntansi.h"
#include "ledgersheetview.h"
#include "payables.h"
#include "paymentstore.h"
#include "receivables.h"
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
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Ledger;

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

bool run(const QString &sql) { return execSql(Session::db(), sql); }

struct BookCase
{
    const char *table;
    const char *name;
    const char *amount;
};

BookCase bookCase(const QString &side)
{
    return side == QLatin1String("hutang") ? BookCase{"BukuHutang", "NamaSupplier", "JumlahHutang"}
                                           : BookCase{"BukuPiutang", "NamaPelanggan", "JumlahPiutang"};
}

std::unique_ptr<FormBukuHutangPiutang> makeBook(const QString &side)
{
    if (side == QLatin1String("hutang"))
        return std::make_unique<TFormBukuHutang>();
    return std::make_unique<TFormBukuPiutang>();
}

QString storedRows(const BookCase &b, const QString &where = QString())
{
    return scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', NoNota, Tanggal, %1, %2) ORDER BY Tanggal, NoNota SEPARATOR ';') "
                                 "FROM %3 %4")
                      .arg(QString::fromLatin1(b.name), QString::fromLatin1(b.amount), QString::fromLatin1(b.table),
                           where));
}

void typeRow(LedgerSheet &sheet, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        sheet.setText(row, c + 1, cells.at(c));
}

QStringList sheetRow(LedgerSheet &sheet, int row)
{
    QStringList cells;
    for (int c = 1; c < sheet.columnCount(); ++c)
        cells << sheet.text(row, c);
    return cells;
}

void addSides()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("hutang") << "hutang";
    QTest::newRow("piutang") << "piutang";
}

QStringList listedNotes(FormPilihNotaAkuntansi &picker)
{
    QStringList ids;
    const int n = picker.list()->rowCountAll();
    for (int i = 0; i < n; ++i)
        ids << picker.list()->record(i).value("NoSistem").toString();
    return ids;
}

} // namespace

class TestBukuHutangPiutang : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("bukuhutangpiutang")};
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        WindowRegistry::clear();
        registerDebtBooks();
        QVERIFY(m_db.runSql(
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Flag) VALUES "
            "('00001','PT SUMBER','0'),('00002','CV ANEKA','0'),('00003','PT LAMA','1');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES "
            "('00001','TOKO MAJU','0'),('00002','TOKO BARU','0');"
            // B3/J3 closed, B5/J5 of another month, B6/J6 the partner without name.
            "INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit, "
            "GrandTotal, Sisa) VALUES "
            "('B1','00001','2024-02-10','SPB-01','INV-77','1',1500000.50,1500000.50),"
            "('B2','00002','2024-02-10','SPB-02','FK-9','1',250000,250000),"
            "('B3','00001','2024-02-10','SPB-03','INV-78','1',80000,0),"
            "('B4','00001','2024-02-20','SPB-04','INV-80','1',300,300),"
            "('B5','00001','2024-03-10','SPB-05','INV-90','1',999,999),"
            "('B6','00000','2024-02-10','SPB-06','X-1','1',10,10);"
            "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, JenisNota, NoBuktiToko, BayarKredit, "
            "GrandTotal, Sisa) VALUES "
            "('J1','00001','2024-02-10 16:45:00',0,'PJB-01','1',1500000.50,1500000.50),"
            "('J2','00002','2024-02-10 08:00:00',2,'PJB-02','1',250000,250000),"
            "('J3','00001','2024-02-10 09:00:00',0,'PJB-03','1',80000,0),"
            "('J4','00001','2024-02-20 10:00:00',1,'PJB-04','1',300,300),"
            "('J5','00001','2024-03-10 10:00:00',0,'PJB-05','1',999,999),"
            "('J6','00000','2024-02-10 23:59:59',4,'PJB-06','1',10,10);"
            // A new credit note owes its grand total (the server sets Sisa):
            // B3 and J3 are closed afterwards, as a quick settlement closes one.
            "UPDATE HPembelian SET Sisa=0 WHERE IDPembelian='B3';"
            "UPDATE HPenjualan SET Sisa=0 WHERE IDPenjualan='J3'"));
        // B1 and J1 partly paid: 1.000.000,25 left open.
        for (const PaymentSide *side : {&payablesSide(), &receivablesSide()}) {
            Payment p;
            p.idPartner = "00001";
            p.idUser = "1";
            p.tanggal = QDate(2024, 2, 15);
            p.lines = {{side == &payablesSide() ? "B1" : "J1", *Decimal::fromDbText("500000.25")}};
            const PaymentStore::Result r = PaymentStore::save(Session::db(), *side, p);
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        QCOMPARE(scalar("SELECT CONCAT(h.Sisa, '/', j.Sisa) FROM HPembelian h, HPenjualan j "
                        "WHERE h.IDPembelian='B1' AND j.IDPenjualan='J1'"),
                 QString("1000000.25/1000000.25"));
    }

    void init()
    {
        QVERIFY(run("DELETE FROM BukuHutang"));
        QVERIFY(run("DELETE FROM BukuPiutang"));
    }

    void registered()
    {
        QVERIFY(WindowRegistry::has("BukuHutang"));
        QVERIFY(WindowRegistry::has("BukuPiutang"));
    }

    // A February saved and read back: rows without a note number or a day
    // are left out, note numbers trimmed, exact amounts, an empty amount
    // stored as 0 and shown empty, the month ordered by date (rows of one
    // day in sheet order); January and March stay. Then an empty sheet
    // deletes February alone.
    void monthRoundTrip_data() { addSides(); }
    void monthRoundTrip()
    {
        QFETCH(QString, side);
        const BookCase b = bookCase(side);
        QVERIFY(run(QStringLiteral("INSERT INTO %1 VALUES ('JAN','2024-01-31','A',1),('MAR','2024-03-01','B',2)")
                        .arg(b.table)));
        ScriptedMessages msgs;
        auto book = makeBook(side);
        book->setPeriod(2024, 2);
        LedgerSheet &sheet = book->sheet();
        typeRow(sheet, 1, {"N-3", "15", "PT A", "1.500,50"});
        typeRow(sheet, 2, {"N-2", "3", "PT B", "12.345.678.901,23"});
        typeRow(sheet, 3, {"", "4", "tanpa nota", "5"});
        typeRow(sheet, 4, {"N-4", "", "tanpa hari", "7"});
        typeRow(sheet, 5, {"  N-1 ", "3", "PT C", ""});
        typeRow(sheet, 7, {"N-5", "15", "PT D", "0,01"});
        QVERIFY(book->saveMonth());
        QVERIFY(book->savedSuccessfully());
        QCOMPARE(msgs.texts(), QStringList{"Tersimpan"});
        QCOMPARE(storedRows(b, "WHERE MONTH(Tanggal)=2"),
                 QString("N-1|2024-02-03|PT C|0.00;N-2|2024-02-03|PT B|12345678901.23;"
                         "N-3|2024-02-15|PT A|1500.50;N-5|2024-02-15|PT D|0.01"));
        // Reloaded after the save by date, a day's rows in sheet order.
        QCOMPARE(sheetRow(sheet, 1), (QStringList{"N-2", "3", "PT B", "12.345.678.901,23"}));
        QCOMPARE(sheetRow(sheet, 2), (QStringList{"N-1", "3", "PT C", ""}));
        QCOMPARE(sheetRow(sheet, 3), (QStringList{"N-3", "15", "PT A", "1.500,50"}));
        QCOMPARE(sheetRow(sheet, 4), (QStringList{"N-5", "15", "PT D", "0,01"}));
        QVERIFY(sheet.isRowEmpty(5));
        QCOMPARE(sheet.text(4, 0), QString("4 "));
        QCOMPARE(sheet.totalText(0), QString("12.345.680.401,74"));

        sheet.clear();
        QVERIFY(book->saveMonth());
        QCOMPARE(storedRows(b), QString("JAN|2024-01-31|A|1.00;MAR|2024-03-01|B|2.00"));
    }

    // The server refuses a row (a name beyond its column): the month stays
    // as stored, the sheet keeps what was typed, the flag is cleared and
    // "Excel" exports nothing; Cancel neither saves nor exports; after a
    // save the file holds the month (row numbers read trimmed, the sheet
    // ending at the first row without entries).
    void failedSaveAndExcel_data() { addSides(); }
    void failedSaveAndExcel()
    {
        QFETCH(QString, side);
        const BookCase b = bookCase(side);
        QVERIFY(run(QStringLiteral("INSERT INTO %1 VALUES ('LAMA','2024-02-01','A',1)").arg(b.table)));
        const QString file = m_dir.filePath(side + ".xls");
        QFile::remove(file);
        ScriptedMessages msgs;
        auto book = makeBook(side);
        book->setPeriod(2024, 2);
        LedgerSheet &sheet = book->sheet();
        typeRow(sheet, 1, {"N-1", "5", "PT B", "1.234.567,50"});
        typeRow(sheet, 2, {"N-2", "6", QString(101, 'X'), "2"});

        QVERIFY(!book->saveMonth());
        QVERIFY(msgs.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"));
        QVERIFY(!book->savedSuccessfully());
        QCOMPARE(storedRows(b), QString("LAMA|2024-02-01|A|1.00"));
        QCOMPARE(sheet.text(2, 3), QString(101, 'X'));

        msgs.clear();
        msgs.answers.enqueue(true);
        book->exportToExcel();
        QCOMPARE(msgs.texts("save"), QStringList());
        QVERIFY(!QFile::exists(file));

        sheet.setText(2, 3, "PT C");
        msgs.clear();
        msgs.answers.enqueue(false);
        book->exportToExcel();
        QCOMPARE(storedRows(b), QString("LAMA|2024-02-01|A|1.00"));
        QCOMPARE(msgs.texts("save"), QStringList());

        msgs.clear();
        msgs.answers.enqueue(true);
        msgs.files.enqueue(file);
        book->exportToExcel();
        QCOMPARE(msgs.texts("information"), (QStringList{"Tersimpan", "Data telah disimpan!!!"}));
        QVERIFY(msgs.unexpected.isEmpty());
        const BiffReader::Sheet xls = BiffReader::readFile(file);
        QVERIFY(xls.ok);
        QCOMPARE(xls.cell(0, 1)->text, QByteArray(side == "hutang" ? "Buku Hiutang" : "Buku Piutang"));
        QCOMPARE(xls.cell(1, 1)->text, QByteArray("Februari 2024"));
        QCOMPARE(xls.cell(3, 2)->text, QByteArray(side == "hutang" ? "No. Nota Beli" : "No. Nota Jual"));
        // Sheet rows 5 and 6 (from 0: 4 and 5) hold the two notes; nothing after.
        QCOMPARE(xls.cell(4, 1)->kind, BiffReader::Cell::Kind::Integer);
        QCOMPARE(xls.cell(4, 1)->number, 1.0);
        QCOMPARE(xls.cell(4, 2)->text, QByteArray("N-1"));
        QCOMPARE(xls.cell(4, 3)->number, 5.0);
        QCOMPARE(xls.cell(4, 4)->text, QByteArray("PT B"));
        QCOMPARE(xls.cell(4, 5)->number, 1234567.5);
        QCOMPARE(xls.cell(5, 1)->number, 2.0);
        QCOMPARE(xls.cell(5, 4)->text, QByteArray("PT C"));
        QVERIFY(!xls.cell(6, 1));
    }

    // The open notes (Sisa > 0) of the day or of the month, with each
    // filter; a closed note, another month and an inactive partner are never
    // listed; newest first, then the note id.
    void pickerLists_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("control"); // objectName, "" for none
        QTest::addColumn<QVariant>("value");  // index of a chooser, text of a field, tick
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("beli hari 10") << "hutang" << "" << QVariant() << QStringList{"B1", "B2", "B6"};
        QTest::newRow("beli sebulan") << "hutang" << "CheckSebulan" << QVariant(true) << QStringList{"B4", "B1", "B2", "B6"};
        // Partners: all, without name, CV ANEKA (00002), PT SUMBER (00001).
        QTest::newRow("beli tanpa nama") << "hutang" << "ComboSupplier" << QVariant(1) << QStringList{"B6"};
        QTest::newRow("beli supplier") << "hutang" << "ComboSupplier" << QVariant(2) << QStringList{"B2"};
        QTest::newRow("beli no toko") << "hutang" << "EditNoBuktiToko" << QVariant("pb-0") << QStringList{"B1", "B2", "B6"};
        QTest::newRow("beli no toko wildcard") << "hutang" << "EditNoBuktiToko" << QVariant("S%2") << QStringList{"B2"};
        QTest::newRow("beli no supp") << "hutang" << "EditNoBuktiSupplier" << QVariant("inv") << QStringList{"B1"};
        QTest::newRow("beli tidak ada") << "hutang" << "EditNoBuktiSupplier" << QVariant("'") << QStringList{};
        QTest::newRow("jual hari 10") << "piutang" << "" << QVariant() << QStringList{"J6", "J1", "J2"};
        QTest::newRow("jual sebulan") << "piutang" << "CheckSebulan" << QVariant(true) << QStringList{"J4", "J6", "J1", "J2"};
        QTest::newRow("jual customer") << "piutang" << "ComboCustomer" << QVariant(3) << QStringList{"J1"};
        QTest::newRow("jual jenis") << "piutang" << "ComboJenisNota" << QVariant(3) << QStringList{"J2"};
        QTest::newRow("jual no toko") << "piutang" << "EditNoBuktiToko" << QVariant("06") << QStringList{"J6"};
    }
    void pickerLists()
    {
        QFETCH(QString, side);
        QFETCH(QString, control);
        QFETCH(QVariant, value);
        QFETCH(QStringList, notes);
        ScriptedMessages msgs;
        FormPilihNotaAkuntansi &picker = side == "hutang"
            ? static_cast<FormPilihNotaAkuntansi &>(sharedWindow<TFormPilihNotaPembelianAkuntansi>())
            : sharedWindow<TFormPilihNotaPenjualanAkuntansi>();
        picker.prepare(2024, 2);
        auto *day = Driver::find<QComboBox>(&picker, "ComboTanggal");
        QCOMPARE(day->count(), 29);
        QCOMPARE(day->currentText(), QString::number(std::min(QDate::currentDate().day(), 29)));
        QCOMPARE(Driver::find<QLineEdit>(&picker, "EditBulan")->text(), QString("Februari"));
        day->setCurrentIndex(9);
        if (auto *combo = picker.findChild<QComboBox *>(control))
            combo->setCurrentIndex(value.toInt());
        else if (auto *edit = picker.findChild<QLineEdit *>(control))
            edit->setText(value.toString());
        else if (auto *check = picker.findChild<QCheckBox *>(control))
            check->setChecked(value.toBool());
        QVERIFY(picker.showList());
        QCOMPARE(listedNotes(picker), notes);
        QVERIFY(msgs.shown.isEmpty());
    }

    // F5 in the book: the partly paid note's open amount goes into the
    // current row with its note number, day and partner; the cursor moves
    // to the next row's note number; Esc picks nothing.
    void pickIntoTheBook_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("hutang") << "hutang" << QStringList{"INV-77", "10", "PT SUMBER", "1.000.000,25"};
        QTest::newRow("piutang") << "piutang" << QStringList{"PJB-01", "10", "TOKO MAJU", "1.000.000,25"};
    }
    void pickIntoTheBook()
    {
        QFETCH(QString, side);
        QFETCH(QStringList, row);
        ScriptedMessages msgs;
        auto book = makeBook(side);
        Driver::open(book.get());
        QVERIFY(QTest::qWaitForWindowActive(book.get()));
        book->setPeriod(2024, 2);
        book->view()->setCurrentCell({2, 4});
        Driver::onNextModal([](QDialog *d) {
            Driver::find<QComboBox>(d, "ComboTanggal")->setCurrentIndex(9);
            auto *toko = Driver::find<QLineEdit>(d, "EditNoBuktiToko");
            Driver::type(toko, "01");
            Driver::press(d, Qt::Key_Return); // lists
            Driver::press(d, Qt::Key_Return, Qt::ControlModifier);
        });
        Driver::press(book.get(), Qt::Key_F5);
        QCOMPARE(sheetRow(book->sheet(), 2), row);
        QCOMPARE(book->view()->currentCell(), (CellPos{3, 1}));
        QCOMPARE(book->findChild<QLabel *>("TotalJumlah")->text(), QString("1.000.000,25"));

        // Offscreen nothing gives the book the focus back after a modal.
        QApplication::setActiveWindow(book.get());
        QVERIFY(QTest::qWaitForWindowActive(book.get()));
        bool closed = false;
        Driver::onNextModal([&closed](QDialog *d) {
            Driver::press(d, Qt::Key_Escape);
            closed = true;
        });
        Driver::press(book.get(), Qt::Key_F5);
        QVERIFY(closed);
        QVERIFY(book->sheet().isRowEmpty(3));
        QVERIFY(msgs.shown.isEmpty());
        book->hide();
    }

    // The receivables book as a user keeps it: typing (31 in February
    // becomes 29, 1500,5 becomes 1.500,50), Ctrl+Enter while still typing,
    // then "Excel" into a file.
    void userKeepsTheBook()
    {
        ScriptedMessages msgs;
        TFormBukuPiutang book;
        Driver::open(&book);
        QVERIFY(QTest::qWaitForWindowActive(&book));
        book.setPeriod(2024, 2);
        book.view()->setCurrentCell({1, 1});
        book.view()->setFocus();
        const auto typeKeys = [](const QString &text) {
            for (QChar c : text)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        };
        const auto typeCell = [&](const QString &text) {
            typeKeys(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        typeCell("PJ-9");
        typeCell("31");
        typeCell("Toko X");
        typeCell("1500.5");
        QCOMPARE(book.view()->currentCell(), (CellPos{2, 1}));
        QCOMPARE(sheetRow(book.sheet(), 1), (QStringList{"PJ-9", "29", "Toko X", "1.500,50"}));
        typeCell("PJ-10");
        typeKeys("0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(msgs.texts(), QStringList{"Tersimpan"});
        QCOMPARE(storedRows(bookCase("piutang")), QString("PJ-10|2024-02-01||0.00;PJ-9|2024-02-29|Toko X|1500.50"));

        const QString file = m_dir.filePath("piutang-user.xlsx");
        msgs.answers.enqueue(true);
        msgs.files.enqueue(file);
        QTest::mouseClick(Driver::find<QPushButton>(&book, "TombolExcel"), Qt::LeftButton);
        QVERIFY(QFile::exists(file));
        QCOMPARE(msgs.last(), QString("Data telah disimpan!!!"));
        book.hide();
    }
};

QTEST_MAIN(TestBukuHutangPiutang)
#include "test_bukuhutangpiutang.moc"
