// The agent costs book on a real server: the agent box (looked up only at
// five characters, the pick list on F3), a month kept per agent (saved
// without a word, read only on "Tampilkan", replaced within its agent and
// month), the refused code, a server error rolling the month back, and
// "Excel" with its totals row and headings.

#include "biffreader.h"
#include "consignmentwindows.h"
#include "datagrid.h"
#include "formbiayaagen.h"
#include "ledgerrows.h"
#include "ledgersheetview.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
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
    return scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', KodeAgen, Tanggal, Keterangan, Debet, Kredit) "
                  "ORDER BY KodeAgen, Tanggal, Keterangan SEPARATOR ' / '), '') FROM BiayaAgen");
}

QLineEdit *codeField(QWidget *w) { return Driver::find<QLineEdit>(w, "EditKodeAgen"); }
QLineEdit *nameField(QWidget *w) { return Driver::find<QLineEdit>(w, "EditNamaAgen"); }

} // namespace

class TestBiayaAgen : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("biayaagen")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerConsignmentWindows();
        QVERIFY(run("INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag) VALUES "
                    "('A0001','AGEN SATU','Jl. Mawar','0'),('A0002','AGEN DUA','','0'),('A0003','AGEN LAMA','','1')"));
    }

    void init() { QVERIFY(run("DELETE FROM BiayaAgen")); }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // Only a code of exactly five characters is looked up (any Flag);
    // typing is upper case; F3 in the code opens the active agents by
    // name and puts the chosen code in.
    void agentBox()
    {
        ScriptedMessages messages;
        QVERIFY(WindowRegistry::has(QStringLiteral("BiayaAgen")));
        TFormBiayaAgen w;
        Driver::open(&w);
        QCOMPARE(w.objectName(), QStringLiteral("TFormBiayaAgen"));
        QCOMPARE(w.windowTitle(), QStringLiteral("  Buku Besar"));
        struct Case { const char *typed; const char *code; const char *name; };
        const Case cases[] = {
            {"a0001", "A0001", "AGEN SATU"},
            {"A000", "A000", ""},
            {"A0009", "A0009", ""},
            {"A0003", "A0003", "AGEN LAMA"},
            {"A00011", "A0001", "AGEN SATU"}, // the sixth character is not taken
        };
        for (const Case &c : cases) {
            codeField(&w)->clear();
            codeField(&w)->setFocus();
            QTest::keyClicks(codeField(&w), c.typed);
            QCOMPARE(codeField(&w)->text(), QString(c.code));
            QCOMPARE(nameField(&w)->text(), QString(c.name));
        }

        codeField(&w)->clear();
        codeField(&w)->setFocus();
        QStringList captions;
        int listed = 0;
        Driver::onNextModal([&](QDialog *d) {
            auto *grid = Driver::find<DataGrid>(d, "Daftar");
            captions << grid->model()->headerData(1, Qt::Horizontal).toString();
            listed = grid->rowCountAll();
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "dua");
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(codeField(&w), Qt::Key_F3);
        QCOMPARE(captions, QStringList{"Nama Agen"});
        QCOMPARE(listed, 2); // the inactive agent is not offered
        QCOMPARE(codeField(&w)->text(), QString("A0002"));
        QCOMPARE(nameField(&w)->text(), QString("AGEN DUA"));
        QVERIFY(messages.unexpected.isEmpty());
    }

    // A month saved for one agent: only rows with a day and a description,
    // without a message; read back only on "Tampilkan"; a second save
    // replaces that agent's month and nothing else; an empty sheet deletes
    // it.
    void monthPerAgent()
    {
        ScriptedMessages messages;
        QVERIFY(run("INSERT INTO BiayaAgen VALUES ('A0001','2024-02-03','Lama',1,0),('A0002','2024-02-03','Dua',2,0),"
                    "('A0001','2024-03-01','Maret',3,0),('A0001','2024-01-31','Januari',4,0)"));
        TFormBiayaAgen w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        QCOMPARE(shownRows(w.sheet()), QStringList()); // nothing read before "Tampilkan"
        Driver::type(codeField(&w), "A0001");
        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        QCOMPARE(shownRows(w.sheet()), QStringList{"3|Lama|1,00|"});

        fill(w.sheet(), {{"5", "Ongkos kirim", "150.000,50", ""},
                         {"", "tanpa hari", "9,00", ""},
                         {"31", "Setoran", "", "1.000.000,00"},
                         {"7", "", "8,00", ""}});
        QVERIFY(w.saveMonth());
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(stored(), QString("A0001|2024-01-31|Januari|4.00|0.00 / A0001|2024-02-05|Ongkos kirim|150000.50|0.00 / "
                                   "A0001|2024-02-29|Setoran|0.00|1000000.00 / A0001|2024-03-01|Maret|3.00|0.00 / "
                                   "A0002|2024-02-03|Dua|2.00|0.00"));
        w.sheet().clear();
        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        QCOMPARE(shownRows(w.sheet()), (QStringList{"5|Ongkos kirim|150.000,50|", "29|Setoran||1.000.000,00"}));

        w.sheet().clear();
        QVERIFY(w.saveMonth());
        QCOMPARE(scalar("SELECT COUNT(*) FROM BiayaAgen WHERE KodeAgen='A0001' AND MONTH(Tanggal)=2"), QString("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM BiayaAgen"), QString("3"));
    }

    // A code of four characters or one not found is refused with the
    // focus on the code, nothing written and nothing exported; a server
    // error rolls the month back and keeps the sheet.
    void refusedAndFailedSaves()
    {
        ScriptedMessages messages;
        QVERIFY(run("INSERT INTO BiayaAgen VALUES ('A0001','2024-02-03','Lama',1,0)"));
        TFormBiayaAgen w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        QTemporaryDir dir;
        const QString file = dir.filePath("agen.xls");
        for (const char *code : {"A000", "A0009", ""}) {
            messages.clear();
            codeField(&w)->setText(QString::fromLatin1(code));
            fill(w.sheet(), {{"1", "Baru", "1,00", ""}});
            messages.answers.enqueue(true);
            messages.files.enqueue(file);
            w.exportToExcel();
            QCOMPARE(messages.texts("error"), QStringList{"Kode / nama Agen belum dimasukkan"});
            QVERIFY(!w.savedSuccessfully());
            QVERIFY(!QFile::exists(file));
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), codeField(&w));
        }
        QCOMPARE(stored(), QString("A0001|2024-02-03|Lama|1.00|0.00"));

        QVERIFY(run("CREATE TRIGGER biayaagen_gagal BEFORE INSERT ON BiayaAgen FOR EACH ROW "
                    "IF NEW.Keterangan = 'GAGAL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'; END IF"));
        messages.clear();
        Driver::type(codeField(&w), "A0001");
        fill(w.sheet(), {{"1", "Baik", "1,00", ""}, {"2", "GAGAL", "2,00", ""}});
        QVERIFY(!w.saveMonth());
        QVERIFY(run("DROP TRIGGER biayaagen_gagal"));
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"));
        QVERIFY(messages.last().contains("uji"));
        QCOMPARE(stored(), QString("A0001|2024-02-03|Lama|1.00|0.00"));
        QCOMPARE(shownRows(w.sheet()), (QStringList{"1|Baik|1,00|", "2|GAGAL|2,00|"}));
    }

    // "Excel" after a save: the debit and credit sums go into the first row
    // without a day (the sheet itself), then the sheet is written under
    // "Buku Besar", the agent and the month. Saving again does not store
    // that row: it has no day.
    void excelWithTotalsRow()
    {
        ScriptedMessages messages;
        TFormBiayaAgen w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        Driver::type(codeField(&w), "A0001");
        fill(w.sheet(), {{"5", "Ongkos", "1.234.567,50", ""}, {"6", "Setoran", "", "70.000,00"},
                         {"9", "Ongkos", "0,50", ""}});
        QTemporaryDir dir;
        const QString file = dir.filePath("agen.xls");
        messages.answers.enqueue(true);
        messages.files.enqueue(file);
        w.exportToExcel();
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(messages.texts("information"), QStringList{"Data telah disimpan!!!"});
        QCOMPARE(shownRows(w.sheet()), (QStringList{"5|Ongkos|1.234.567,50|", "6|Setoran||70.000,00",
                                                    "9|Ongkos|0,50|", "||1.234.568,00|70.000,00"}));

        const BiffReader::Sheet sheet = BiffReader::readFile(file);
        QVERIFY(sheet.ok);
        auto label = [&](int r, int c) {
            const BiffReader::Cell *cell = sheet.cell(r, c);
            return cell ? QString::fromLatin1(cell->text) : QString();
        };
        QCOMPARE((QStringList{label(0, 1), label(1, 1), label(2, 1)}),
                 (QStringList{"Buku Besar", "AGEN SATU (A0001)", "Februari 2024"}));
        if (const QString keep = qEnvironmentVariable("DAGANG_KEEP_XLS"); !keep.isEmpty())
            QVERIFY(QFile::copy(file, keep));
        QCOMPARE(label(4, 2), QString("Ongkos"));
        QCOMPARE(sheet.cell(4, 3)->number, 1234567.5);
        QCOMPARE(sheet.cell(7, 3)->number, 1234568.0);
        QCOMPARE(sheet.cell(7, 4)->number, 70000.0);

        messages.clear();
        QVERIFY(w.saveMonth());
        QCOMPARE(scalar("SELECT COUNT(*) FROM BiayaAgen"), QString("3"));
        QVERIFY(messages.unexpected.isEmpty());
    }
};

QTEST_MAIN(TestBiayaAgen)
#include "test_biayaagen.moc"
