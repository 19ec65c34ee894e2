// The balance sheet on a real server (with ONLY_FULL_GROUP_BY on): the
// line lists built from the chart of accounts and its groups, a month typed
// in the window, saved and read back, refused saves that leave the month as
// stored, the printed datasets and the shipped template, and "Excel".
//
// With DAGANG_KEEP_FILES set the exported sheet and the printed PDF are
// kept (their folder is printed) for a look.

#include "balancesheet.h"
#include "balancesheetprint.h"
#include "biffreader.h"
#include "formneraca.h"
#include "neracagrid.h"
#include "pagetext.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "tdm.h"
#include "testsession.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

bool run(const QString &sql) { return execSql(Session::db(), sql); }

// Every stored row of the table, in key order.
QString stored()
{
    return scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', Tahun, Bulan, Jenis, Grup, ID, Jumlah) "
                  "ORDER BY Tahun, Bulan, Jenis, Grup, ID SEPARATOR ' / '), '') FROM Neraca");
}

// A side as "name=amount", headings as "[name]", and the keys as "G:id".
QStringList shown(const QList<BalanceSheet::Row> &rows)
{
    QStringList out;
    for (const BalanceSheet::Row &r : rows)
        out << (r.heading ? "[" + r.line.name + "]"
                          : QString("%1:%2 %3=%4").arg(r.line.group ? "1" : "0", r.line.id, r.line.name, r.amount));
    return out;
}

// Types into a row's amount; with `enter` false the editor stays open.
void typeAmount(NeracaGrid *grid, int row, const QString &text, bool enter = true)
{
    grid->setFocus();
    grid->setCurrentRow(row);
    // The first key opens the cell's editor, which takes the rest.
    for (qsizetype i = 0; i < text.size(); ++i)
        QTest::keyClick(i == 0 ? static_cast<QWidget *>(grid) : QApplication::focusWidget(), text.at(i).toLatin1());
    if (!enter)
        return;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // the editor commits on Enter through a queued call
}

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

QString pdfText(const Report &report, const QString &pdf)
{
    const auto rendered = report.render();
    if (!rendered)
        return "render: " + rendered.error();
    QString error;
    if (!rendered->savePdf(pdf, &error))
        return "pdf: " + error;
    return pdfFileText(pdf);
}

// The asset side of the fixture on a month without stored amounts.
const QStringList kAssets = {"[Aktiva Lancar]",
                             "0:1 Kas=0,00",
                             "1:00001 Bank=0,00",
                             "1:00003 Pinjaman Pemegang Saham=0,00",
                             "0:4 Piutang Dagang=0,00",
                             "1:00004 Persediaan=0,00",
                             "[Aktiva Tidak Lancar]",
                             "1:00002 Aset Tetap=0,00",
                             "0:9 Gedung=0,00"};
const QStringList kLiabilities = {"1:00003 Pinjaman Pemegang Saham=0,00", "0:11 Modal=0,00"};

} // namespace

class TestNeraca : public QObject
{
    Q_OBJECT
    TestSession m_db{QStringLiteral("neraca")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        m_db.session()->FontJudul = QFont("Verdana", 8, QFont::Bold);
        m_db.session()->FontIsi = QFont("Verdana", 8, QFont::Normal);
        Session::setProgramFolder(TestDatabase::programDir());
        // Statements that group must hold under the strict mode a shop's
        // server may run with.
        QVERIFY(run("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')"));
        QVERIFY(run("INSERT INTO IndukNeraca VALUES ('00001','Bank','0'), ('00002','Aset Tetap','0'),"
                    "('00003','Pinjaman Pemegang Saham','0'), ('00004','Persediaan','0')"));
        // Bank: two current accounts (placed by the smaller number, 102)
        // and one not on the balance sheet. Pinjaman: a current asset and a
        // liability. Persediaan: current and non-current (stands once, among
        // the current assets). 107's group was deleted: not shown.
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES "
                    "(1,'00000','101','Kas',1,'0','1','0',''),"
                    "(2,'00001','103','Bank BRI',1,'0','1','0',''),"
                    "(3,'00001','102','Bank BCA',1,'0','1','0',''),"
                    "(4,'00000','105','Piutang Dagang',1,'0','1','0',''),"
                    "(5,'00003','104','Pinjaman PS Aktiva',1,'0','1','0',''),"
                    "(6,'00004','106','Persediaan Toko',1,'0','1','0',''),"
                    "(7,'00004','203','Persediaan Gudang',1,'0','2','0',''),"
                    "(8,'00002','201','Kendaraan',1,'0','2','0',''),"
                    "(9,'00000','202','Gedung',1,'0','2','0',''),"
                    "(10,'00003','301','Pinjaman PS Passiva',1,'0','3','0',''),"
                    "(11,'00000','302','Modal',1,'0','3','0',''),"
                    "(12,'00001','401','Bank Lama',1,'0','0','0',''),"
                    "(13,'00009','107','Tanpa Induk',1,'0','1','0','')"));
    }

    void init() { QVERIFY(run("DELETE FROM Neraca")); }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // The lines of each place: accounts without a group, each group once
    // under its name, ordered by account number (a group by its smallest);
    // a month never saved shows "0,00" everywhere.
    void lineLists()
    {
        QString error;
        const auto sheet = BalanceSheet::load(Session::db(), 2024, 2, &error);
        QVERIFY2(sheet, qPrintable(error));
        QCOMPARE(shown(sheet->assets), kAssets);
        QCOMPARE(shown(sheet->liabilities), kLiabilities);
        const auto current = BalanceSheet::lines(Session::db(), 1, &error);
        QVERIFY2(current, qPrintable(error));
        QCOMPARE(current->at(1).number, QString("102"));
    }

    // Totals leave headings out, skip empty cells and "0,00", and count a
    // cell that is no number as nothing.
    void totals()
    {
        using BalanceSheet::Row;
        const QList<Row> rows = {{true, {}, "1.000,00"}, {false, {}, "1.500.000,50"}, {false, {}, ""},
                                 {false, {}, "0,00"},    {false, {}, "abc"},          {false, {}, "-0,50"}};
        QCOMPARE(BalanceSheet::total(rows), Decimal(1500000));
    }

    // A month typed in the window: totals follow every key, Ctrl+Enter
    // replaces the month (group lines under the group's key, empty cells as
    // 0, a stale line of the month removed, other months kept), and the
    // sheet comes back from the server formatted. A heading takes no text.
    void typedMonthSaved()
    {
        QVERIFY(run("INSERT INTO Neraca VALUES ('0','13',2,'2024','1',77), ('0','1',3,'2024','1',5), "
                    "('0','1',2,'2023','1',6)"));
        ScriptedMessages messages;
        TFormNeraca w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        auto *assets = Driver::find<NeracaGrid>(&w, "GridAktiva");
        auto *liabilities = Driver::find<NeracaGrid>(&w, "GridPassiva");
        QCOMPARE(Driver::find<QLabel>(&w, "TotalAktiva")->text(), QString("0,00"));

        typeAmount(assets, 2, "1500000,5");
        typeAmount(assets, 1, "250000");
        QCOMPARE(Driver::find<QLabel>(&w, "TotalAktiva")->text(), QString("1.750.000,50"));
        QVERIFY(!assets->model()->setData(assets->model()->index(0, 1), "999", Qt::EditRole));
        typeAmount(assets, 8, ""); // left as it was
        assets->model()->setData(assets->model()->index(7, 1), "", Qt::EditRole);
        typeAmount(liabilities, 0, "1750000,5");
        QCOMPARE(Driver::find<QLabel>(&w, "TotalPassiva")->text(), QString("1.750.000,50"));
        typeAmount(liabilities, 1, "12", false);
        QCOMPARE(Driver::find<QLabel>(&w, "TotalPassiva")->text(), QString("1.750.012,50")); // key by key
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier); // while typing

        QVERIFY(w.savedSuccessfully());
        QCOMPARE(messages.shown.size(), 0);
        QCOMPARE(stored(), QString("2023|2|1|0|1|6.00 / "
                                   "2024|2|1|0|1|250000.00 / 2024|2|1|0|4|0.00 / 2024|2|1|0|9|0.00 / "
                                   "2024|2|1|1|00001|1500000.50 / 2024|2|1|1|00002|0.00 / 2024|2|1|1|00003|0.00 / "
                                   "2024|2|1|1|00004|0.00 / "
                                   "2024|2|2|0|11|12.00 / 2024|2|2|1|00003|1750000.50 / "
                                   "2024|3|1|0|1|5.00"));
        QStringList assetsShown = kAssets;
        assetsShown[1] = "0:1 Kas=250.000,00";
        assetsShown[2] = "1:00001 Bank=1.500.000,50";
        QCOMPARE(shown(w.sheet().assets), assetsShown);
        QCOMPARE(shown(w.sheet().liabilities),
                 (QStringList{"1:00003 Pinjaman Pemegang Saham=1.750.000,50", "0:11 Modal=12,00"}));
        QCOMPARE(Driver::find<QLabel>(&w, "TotalPassiva")->text(), QString("1.750.012,50"));
        // The editor opens on the figure without its separators.
        QCOMPARE(assets->model()->index(2, 1).data(Qt::EditRole).toString(), QString("1500000,50"));

        // Another month is read at once; the saved one again on return.
        w.setPeriod(2024, 3);
        QCOMPARE(w.sheet().assets.at(1).amount, QString("5,00"));
        w.setPeriod(2024, 2);
        QCOMPARE(shown(w.sheet().assets), assetsShown);
    }

    // A cell that is no number and a server error: nothing of the month
    // changes, the message says so, the sheet keeps what was typed, the
    // faulty cell is current, and "Excel" writes no file.
    // Brought back from the task bar the sheet keeps what was typed.
    void restoredWindowKeepsTheTypedAmounts()
    {
        ScriptedMessages messages;
        TFormNeraca w;
        Driver::open(&w);
        w.setPeriod(2024, 6);
        typeAmount(Driver::find<NeracaGrid>(&w, "GridAktiva"), 1, "250000");
        Driver::minimiseAndRestore(&w);
        QCOMPARE(Driver::find<QLabel>(&w, "TotalAktiva")->text(), QString("250.000,00"));
    }

    void refusedSavesChangeNothing()
    {
        QVERIFY(run("INSERT INTO Neraca VALUES ('0','1',2,'2024','1',100), ('0','11',2,'2024','2',100)"));
        const QString before = stored();
        TFormNeraca w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        auto *assets = Driver::find<NeracaGrid>(&w, "GridAktiva");
        auto *liabilities = Driver::find<NeracaGrid>(&w, "GridPassiva");
        typeAmount(assets, 1, "300");
        liabilities->model()->setData(liabilities->model()->index(1, 1), "12a", Qt::EditRole);
        OutputDir dir;
        const QString file = dir.filePath("neraca.xls");
        {
            ScriptedMessages messages;
            messages.answers.enqueue(true);
            messages.files.enqueue(file);
            w.exportToExcel();
            QCOMPARE(messages.texts("error"),
                     QStringList{"Gagal disimpan, terdapat kesalahan!!!\nJumlah '12a' pada Modal bukan angka."});
            QCOMPARE(liabilities->currentIndex().row(), 1);
        }
        QVERIFY(!w.savedSuccessfully());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(stored(), before);
        QCOMPARE(w.sheet().assets.at(1).amount, QString("300"));

        QVERIFY(run("CREATE TRIGGER neraca_gagal BEFORE INSERT ON Neraca FOR EACH ROW "
                    "IF NEW.Jumlah = 666 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'; END IF"));
        liabilities->model()->setData(liabilities->model()->index(1, 1), "666", Qt::EditRole);
        {
            ScriptedMessages messages;
            QVERIFY(!w.save());
            QCOMPARE(messages.texts().size(), 1);
            QVERIFY2(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"), qPrintable(messages.last()));
        }
        QVERIFY(run("DROP TRIGGER neraca_gagal"));
        QCOMPARE(stored(), before);
        QCOMPARE(w.sheet().assets.at(1).amount, QString("300"));
    }

    // The datasets as a template reads them: a test template prints every
    // field of the lists and the totals, so the names, StrTampilNeraca and
    // the joined amounts of the stored month (never of another) show.
    void printedDatasets()
    {
        QVERIFY(run("INSERT INTO Neraca VALUES ('0','1',2,'2024','1',1000), ('1','00001',2,'2024','1',2500.5),"
                    "('1','00002',2,'2024','1',300), ('1','00003',2,'2024','2',4000), ('1','00003',2,'2024','1',7),"
                    "('0','1',3,'2024','1',999)"));
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("Laporan"));
        QFile layout(folder.filePath("Laporan/Neraca.frf"));
        QVERIFY(layout.open(QIODevice::WriteOnly));
        const QString line =
            "  band detail\n    text : [Grup] & \"|\" & [ID] & \"|\" & [NoMorPerkiraan] & \"|\" & [NamaPerkiraan] & \"|\" & "
            "[TampilNeraca] & \"|\" & %1[Jumlah] & \"|\" & [Bulan] & \"|\" & [Tahun]\n  end\n";
        layout.write(QString("report \"uji\"\nband title\n  text : [StrBulan] & \" \" & [Tahun]\nend\n"
                             "dataset QHeader\nend\n"
                             "dataset DbDsLapNeracaAktivaLancar\n%1end\n"
                             "dataset DbDsLapNeracaAktivaTidakLancar\n%1end\n"
                             "dataset DbDsLapNeracaPassiva\n%2end\n"
                             "dataset QTotalAktiva\n  band detail\n    text : \"A \" & [Total]\n  end\nend\n"
                             "dataset QTotalPassiva\n  band detail\n    text : \"P \" & [Total]\n  end\nend\n")
                         .arg(line.arg("[StrTampilNeraca] & \"|\" & "), line.arg(""))
                         .toUtf8());
        layout.close();
        Session::setProgramFolder(folder.path());
        const auto report = BalanceSheetPrint::prepare(2024, 2);
        Session::setProgramFolder(TestDatabase::programDir());
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->text().split('\n', Qt::SkipEmptyParts),
                 (QStringList{"Februari 2024",
                              "0|1|101|Kas|1|Aktiva Lancar|1000.00|2|2024",
                              "1|00001|102|Bank|1|Aktiva lancar|2500.50|2|2024",
                              "1|00003|104|Pinjaman Pemegang Saham|1|Aktiva lancar|7.00|2|2024",
                              "0|4|105|Piutang Dagang|1|Aktiva Lancar|||",
                              "1|00004|106|Persediaan|1|Aktiva lancar|||",
                              "1|00002|201|Aset Tetap|2|Aktiva tidak lancar|300.00|2|2024",
                              "0|9|202|Gedung|2|Aktiva tidak lancar|||",
                              "1|00003|301|Pinjaman Pemegang Saham|3|4000.00|2|2024",
                              "0|11|302|Modal|3|||",
                              "A 3807.50",
                              "P 4000.00"}));

        // The shipped template, from the window's button and as a PDF.
        TFormNeraca w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        ScriptedMessages messages;
        Driver::find<QPushButton>(&w, "TombolCetak")->click();
        QCOMPARE(messages.texts(), QStringList{"Neraca"});
        const QStringList printed = messages.previews.at(0).split('\n', Qt::SkipEmptyParts);
        for (const char *expected : {"Bulan Februari 2024", "101\tKas\t1.000,00", "102\tBank\t2.500,50",
                                     "105\tPiutang Dagang\t0,00", "Jumlah Aktiva Lancar\t3.507,50",
                                     "Jumlah Aktiva Tidak Lancar\t300,00", "301\tPinjaman Pemegang Saham\t4.000,00",
                                     "Total Aktiva\t3.807,50", "Total Passiva\t4.000,00"})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QString(" in\n") + messages.previews.at(0)));
        OutputDir dir;
        const QString text = pdfText(*BalanceSheetPrint::prepare(2024, 2), dir.filePath("neraca.pdf"));
        QVERIFY2(text.contains("Total Passiva") && text.contains("3.807,50") && text.contains("Pinjaman Pemegang Saham"),
                 qPrintable(text));
    }

    // "Excel": Cancel neither saves nor exports; Yes saves, then writes the
    // two sides under their headings, the month and the title.
    void excelAfterSave()
    {
        TFormNeraca w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        auto *assets = Driver::find<NeracaGrid>(&w, "GridAktiva");
        typeAmount(assets, 1, "1250,5");
        OutputDir dir;
        const QString file = dir.filePath("neraca.xls");
        {
            ScriptedMessages messages;
            messages.answers.enqueue(false);
            Driver::find<QPushButton>(&w, "TombolExcel")->click();
            QCOMPARE(messages.texts("save"), QStringList());
            QCOMPARE(stored(), QString());
        }
        ScriptedMessages messages;
        messages.answers.enqueue(true);
        messages.files.enqueue(file);
        Driver::find<QPushButton>(&w, "TombolExcel")->click();
        QCOMPARE(messages.texts(), (QStringList{"Sebelum di convert ke excel, data harus disimpan dahulu!!!\n"
                                                "Apakah data akan disimpan dahulu?",
                                                "Simpan", "Data telah disimpan!!!"}));
        QVERIFY(stored().contains("2024|2|1|0|1|1250.50"));
        const BiffReader::Sheet sheet = BiffReader::readFile(file);
        QVERIFY(sheet.ok);
        QStringList cells;
        for (const BiffReader::Cell &c : sheet.cells)
            if (c.kind != BiffReader::Cell::Kind::Blank)
                cells << BiffReader::cellName(c.row, c.column) + "="
                             + (c.kind == BiffReader::Cell::Kind::Label ? QString::fromLatin1(c.text)
                                                                        : QString::number(c.number, 'f', 2));
        QCOMPARE(cells.mid(0, 4), (QStringList{"B1=Neraca", "B2=Februari 2024", "B4=Aktiva", "D4=Passiva"}));
        for (const char *expected : {"B5=Aktiva Lancar", "B6=Kas", "C6=1250.50", "C7=0.00", "B11=Aktiva Tidak Lancar",
                                     "B13=Gedung", "D5=Pinjaman Pemegang Saham", "E6=0.00"})
            QVERIFY2(cells.contains(expected), qPrintable(expected + QString(" in ") + cells.join(' ')));
        QVERIFY(!cells.contains("C5=0.00"));
    }
};

QTEST_MAIN(TestNeraca)
#include "test_neraca.moc"
