// The cash book on a real server: the account lookup on Enter, a month
// saved and read back (its place in the month, exact amounts, the row
// test), the month change and the return to the current month, an unknown
// account or a server error changing nothing, the printed month through
// Laporan/Kas.frf, and a month typed, saved and exported as a user does.
//
// With DAGANG_KEEP_FILES set the exported sheet and the printed PDF are
// kept (their folder is printed) for a look.

#include "biffreader.h"
#include "cashbookprint.h"
#include "formbukukas.h"
#include "generalledgerwindows.h"
#include "ledgerrows.h"
#include "ledgersheetview.h"
#include "pagetext.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "tdm.h"
#include "testsession.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Ledger;

namespace {

using LedgerRows::fill;
using LedgerRows::shownRows;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

bool run(const QString &sql) { return execSql(Session::db(), sql); }

QString stored()
{
    return scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', NomorUrut, IDPerkiraan, Tanggal, Keterangan, Debet, Kredit) "
                  "ORDER BY Tanggal, NomorUrut SEPARATOR ' / '), '') FROM Kas");
}

void typeKeys(const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }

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

} // namespace

class TestBukuKas : public QObject
{
    Q_OBJECT
    TestSession m_db{QStringLiteral("bukukas")};

    void openOn(TFormBukuKas &w, int year, int month)
    {
        Driver::open(&w);
        w.setPeriod(year, month);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerGeneralLedgerBooks();
        // The fonts the session makes at start-up.
        m_db.session()->FontJudul = QFont("Verdana", 8, QFont::Bold);
        m_db.session()->FontIsi = QFont("Verdana", 8, QFont::Normal);
        Session::setProgramFolder(TestDatabase::programDir());
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES "
                    "(1,'00000','101','Kas',1,'0','1','0',''),"
                    "(2,'00000','102','Piutang Dagang',1,'1','1','0',''),"
                    "(7,'00000','501','Biaya Listrik',0,'0','0','1','')"));
    }

    void init() { QVERIFY(run("DELETE FROM Kas")); }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // Enter on "No.Perkiraan": an unknown number keeps the cursor there; a
    // known one fills an empty description, asks before replacing another
    // text, and moves on.
    void accountLookupOnEnter()
    {
        QVERIFY(WindowRegistry::has(QStringLiteral("BukuKas")));
        TFormBukuKas w;
        openOn(w, 2024, 2);
        struct Case { const char *number; const char *description; int answer; QStringList shown; const char *after; int column; };
        const Case cases[] = {
            {"999", "", -1, {"Kode perkiraan tidak ditemukan!!!"}, "", 0},
            {"101", "", -1, {}, "Kas", 1},
            {" 102", "Setoran", 1, {"Apakah keterangan akan diganti?"}, "Piutang Dagang", 1},
            {"102", "Setoran", 0, {"Apakah keterangan akan diganti?"}, "Setoran", 1},
            {"101", "Kas", -1, {}, "Kas", 1},
        };
        int row = 1;
        for (const Case &c : cases) {
            ScriptedMessages messages;
            if (c.answer >= 0)
                messages.answers.enqueue(c.answer == 1);
            w.sheet().setText(row, 2, c.description);
            w.view()->setCurrentCell({row, 0});
            w.view()->setFocus();
            typeKeys(c.number);
            key(Qt::Key_Return);
            QCOMPARE(messages.texts(), c.shown);
            QCOMPARE(w.sheet().text(row, 2), QString(c.after));
            QCOMPARE(w.view()->currentCell(), (CellPos{row, c.column}));
            QVERIFY(messages.unexpected.isEmpty());
            ++row;
        }
    }

    // A month saved and read back in its order, with its place in the month
    // (NomorUrut), the account's key and exact amounts; rows without an
    // account number, a day or a description are not stored. Changing the
    // month loads it at once; showing the window returns to today's month;
    // an empty sheet deletes only its own month.
    void monthRoundTrip()
    {
        ScriptedMessages messages;
        QVERIFY(run("INSERT INTO Kas VALUES (1,1,'2024-01-31','Januari',5,0), (1,7,'2024-03-01','Maret',0,7)"));
        TFormBukuKas w;
        openOn(w, 2024, 2);
        fill(w.sheet(), {{"501", "9", "Listrik", "", "1.500,50"},
                         {"101", "9", "Setoran", "1.234.567.890.123,45", ""},
                         {"", "9", "Tanpa perkiraan", "1,00", ""},
                         {"101", "", "Tanpa hari", "1,00", ""},
                         {"101", "10", "", "1,00", ""},
                         {"101", "31", "Akhir bulan", "0,01", ""}});
        QVERIFY(w.saveMonth());
        QCOMPARE(messages.texts(), QStringList{"Tersimpan"});
        QCOMPARE(stored(), QString("1|1|2024-01-31|Januari|5.00|0.00 / "
                                   "1|7|2024-02-09|Listrik|0.00|1500.50 / "
                                   "2|1|2024-02-09|Setoran|1234567890123.45|0.00 / "
                                   "3|1|2024-02-29|Akhir bulan|0.01|0.00 / "
                                   "1|7|2024-03-01|Maret|0.00|7.00"));
        // Reloaded after the save.
        QCOMPARE(shownRows(w.sheet()), (QStringList{"501|9|Listrik||1.500,50", "101|9|Setoran|1.234.567.890.123,45|",
                                                   "101|29|Akhir bulan|0,01|"}));
        QCOMPARE(Driver::find<QLabel>(&w, "TotalDebet")->text(), QString("1.234.567.890.123,46"));

        Driver::find<QComboBox>(&w, "Bulan")->setCurrentIndex(2);
        QCOMPARE(shownRows(w.sheet()), QStringList{"501|1|Maret||7,00"});
        w.hide();
        Driver::open(&w);
        QCOMPARE(w.month(), QDate::currentDate().month());
        QCOMPARE(w.year(), QDate::currentDate().year());
        QCOMPARE(shownRows(w.sheet()), QStringList());

        w.setPeriod(2024, 2);
        w.sheet().clear();
        QVERIFY(w.saveMonth());
        QCOMPARE(stored(), QString("1|1|2024-01-31|Januari|5.00|0.00 / 1|7|2024-03-01|Maret|0.00|7.00"));
    }

    // Brought back from the task bar the book keeps its month and what was
    // typed: only opening it loads the current month.
    void restoredWindowKeepsTheTypedMonth()
    {
        TFormBukuKas w;
        openOn(w, 2024, 2);
        fill(w.sheet(), {{"101", "9", "Setoran", "1,00", ""}});
        Driver::minimiseAndRestore(&w);
        QCOMPARE(w.year(), 2024);
        QCOMPARE(w.month(), 2);
        QCOMPARE(shownRows(w.sheet()), QStringList{"101|9|Setoran|1,00|"});
    }

    // An account number not found on saving, and a server error: nothing
    // of the month changes, the sheet keeps what was typed, the saved flag
    // is cleared so "Excel" exports nothing. The unknown number's row is
    // made current with the cursor on the number.
    void failedSavesChangeNothing()
    {
        QVERIFY(run("INSERT INTO Kas VALUES (1,1,'2024-02-03','Lama',100,0)"));
        const QString before = stored();
        TFormBukuKas w;
        openOn(w, 2024, 2);
        QTemporaryDir dir;
        const QString file = dir.filePath("kas.xls");
        const QList<QStringList> typed = {{"101", "1", "Baik", "1,00", ""},
                                          {"101", "2", "Baik lagi", "2,00", ""},
                                          {"555", "3", "Salah", "3,00", ""}};
        fill(w.sheet(), typed);
        {
            ScriptedMessages messages;
            messages.answers.enqueue(true);
            messages.files.enqueue(file);
            w.exportToExcel();
            QCOMPARE(messages.texts("error"), QStringList{"Gagal disimpan, nomor perkiraan tidak ditemukan!!!"});
            QCOMPARE(w.view()->currentCell(), (CellPos{3, 0}));
        }
        QVERIFY(!w.savedSuccessfully());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(stored(), before);
        QCOMPARE(shownRows(w.sheet()).size(), 3);

        QVERIFY(run("CREATE TRIGGER kas_gagal BEFORE INSERT ON Kas FOR EACH ROW "
                    "IF NEW.Keterangan = 'GAGAL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'; END IF"));
        w.sheet().setText(3, 0, "101");
        w.sheet().setText(3, 2, "GAGAL");
        {
            ScriptedMessages messages;
            QVERIFY(!w.saveMonth());
            QCOMPARE(messages.texts().size(), 1);
            QVERIFY(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"));
        }
        QVERIFY(run("DROP TRIGGER kas_gagal"));
        QVERIFY(!w.savedSuccessfully());
        QCOMPARE(stored(), before);
        QCOMPARE(shownRows(w.sheet()),
                 (QStringList{"101|1|Baik|1,00|", "101|2|Baik lagi|2,00|", "101|3|GAGAL|3,00|"}));
    }

    // "Cetak ke Printer...": the month's entries through Kas.frf in date
    // order with the account numbers, the month and the totals; an empty
    // month is refused. The same report as a PDF.
    void printedMonth()
    {
        QVERIFY(run("INSERT INTO Kas VALUES (2,7,'2024-02-09','Listrik Februari',0,1500.5),"
                    "(1,1,'2024-02-09','Setoran',1234567.5,0), (1,1,'2024-02-03','Modal awal',2000000,0),"
                    "(1,2,'2024-03-01','Maret',9,0)"));
        TFormBukuKas w;
        openOn(w, 2024, 2);
        ScriptedMessages messages;
        Driver::find<QPushButton>(&w, "TombolCetak")->click();
        QCOMPARE(messages.texts(), QStringList{"Buku Kas"});
        const QStringList printed = messages.previews.at(0).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(printed.contains("Bulan Februari 2024"), qPrintable(messages.previews.at(0)));
        QCOMPARE(printed.filter(QRegularExpression("^\\d+\\t")),
                 (QStringList{"1\t3\t101\tModal awal\t2.000.000,00\t", "2\t9\t101\tSetoran\t1.234.567,50\t",
                              "3\t9\t501\tListrik Februari\t\t1.500,50"}));
        QVERIFY2(printed.contains("Jumlah: 3 baris\tTotal\t3.234.567,50\t1.500,50"), qPrintable(messages.previews.at(0)));
        QVERIFY2(printed.contains("Selisih Debet - Kredit\t3.233.067,00"), qPrintable(messages.previews.at(0)));

        const ReportResult<Report> report = CashBookPrint::prepare(2024, 2);
        QVERIFY(report);
        const auto rendered = report->render();
        QVERIFY(rendered);
        OutputDir dir;
        const QString pdf = dir.filePath("kas.pdf");
        QString error;
        QVERIFY2(rendered->savePdf(pdf, &error), qPrintable(error));
        const QString pdfText = pdfFileText(pdf, &error);
        QVERIFY2(!pdfText.isNull(), qPrintable(error));
        QVERIFY2(pdfText.contains("3.234.567,50") && pdfText.contains("Listrik Februari"), qPrintable(pdfText));

        messages.clear();
        w.setPeriod(2024, 4);
        Driver::find<QPushButton>(&w, "TombolCetak")->click();
        QCOMPARE(messages.texts("error"), QStringList{"Tidak ada data kas yang dapat ditampilkan!!!"});
        QVERIFY(messages.previews.isEmpty());
    }

    // A month typed as a user does: the number looked up by Enter, the day
    // typed beyond the month, an amount typed with a comma, Ctrl+Enter,
    // then "Excel" into a file read back cell by cell.
    void typedSavedAndExported()
    {
        ScriptedMessages messages;
        TFormBukuKas w;
        openOn(w, 2024, 2);
        w.view()->setCurrentCell({1, 0});
        w.view()->setFocus();
        typeKeys("101");
        key(Qt::Key_Return); // "Kas" into Keterangan, on to Tgl
        typeKeys("31");
        key(Qt::Key_Return);
        key(Qt::Key_Return); // the looked-up name kept
        typeKeys("1500.5"); // "." becomes ","
        key(Qt::Key_Return);
        key(Qt::Key_Return); // Kredit left empty: on to the next row
        typeKeys("501");
        key(Qt::Key_Return);
        typeKeys("0");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        typeKeys("70000");
        key(Qt::Key_Return, Qt::ControlModifier); // saved while typing
        QCOMPARE(messages.texts(), QStringList{"Tersimpan"});
        QCOMPARE(stored(), QString("2|7|2024-02-01|Biaya Listrik|0.00|70000.00 / "
                                   "1|1|2024-02-29|Kas|1500.50|0.00"));

        OutputDir dir;
        const QString file = dir.filePath("kas.xls");
        messages.clear();
        messages.answers.enqueue(true);
        messages.files.enqueue(file);
        Driver::find<QPushButton>(&w, "TombolExcel")->click();
        QCOMPARE(messages.texts("information"), (QStringList{"Tersimpan", "Data telah disimpan!!!"}));
        const BiffReader::Sheet sheet = BiffReader::readFile(file);
        QVERIFY(sheet.ok);
        QStringList cells;
        for (const BiffReader::Cell &c : sheet.cells)
            if (c.kind != BiffReader::Cell::Kind::Blank)
                cells << BiffReader::cellName(c.row, c.column) + "="
                             + (c.kind == BiffReader::Cell::Kind::Label ? QString::fromLatin1(c.text)
                                                                        : QString::number(c.number, 'f', 2));
        QCOMPARE(cells, (QStringList{"B1=Buku Kas", "B2=Februari 2024", "B4=No.Perkiraan", "C4=Tgl", "D4=Keterangan",
                                     "E4=Debet", "F4=Kredit", "B5=101", "C5=29.00", "D5=Kas", "E5=1500.50",
                                     "B6=501", "C6=1.00", "D6=Biaya Listrik", "F6=70000.00"}));
        // The session's fonts: the titles bold, the entries not.
        QCOMPARE(sheet.fontOf(*sheet.cell(0, 1)).name, QByteArray("Verdana"));
        QVERIFY(sheet.fontOf(*sheet.cell(0, 1)).bold);
        QVERIFY(sheet.fontOf(*sheet.cell(3, 3)).bold);
        QVERIFY(!sheet.fontOf(*sheet.cell(4, 3)).bold);
        QVERIFY(messages.unexpected.isEmpty());
    }
};

QTEST_MAIN(TestBukuKas)
#include "test_bukukas.moc"
