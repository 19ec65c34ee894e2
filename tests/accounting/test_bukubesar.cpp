// The general ledger on a real server: the account list and its partner
// box, a month kept per account and partner (saved, reloaded, replaced and
// emptied within its own scope only), the refused partner code, a server
// error rolling the month back, and "Excel".

#include "biffreader.h"
#include "datagrid.h"
#include "formbukubesar.h"
#include "generalledgerwindows.h"
#include "ledgerrows.h"
#include "ledgersheetview.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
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

// The stored rows of the ledger, one text per row in a stable order.
QString stored(const QString &where = QStringLiteral("1"))
{
    return scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', IDPerkiraan, Pilihan, Kode, Tanggal, Keterangan, Debet, "
                  "Kredit) ORDER BY IDPerkiraan, Kode, Tanggal, Keterangan SEPARATOR ' / '), '') FROM BukuBesar WHERE "
                  + where);
}

void chooseAccount(TFormBukuBesar &w, const QString &name)
{
    auto *accounts = Driver::find<QComboBox>(&w, "Jenis");
    const int i = accounts->findText(name);
    QVERIFY2(i >= 0, qPrintable(name));
    accounts->setCurrentIndex(i);
}

} // namespace

class TestBukuBesar : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("bukubesar")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerGeneralLedgerBooks();
        QVERIFY(run("INSERT INTO MasterPerkiraan VALUES "
                    "(1,'00000','101','Kas',1,'0','1','0',''),"
                    "(2,'00000','102','Piutang Dagang',1,'1','1','0',''),"
                    "(3,'00000','201','Hutang Dagang',1,'2','3','0',''),"
                    "(4,'00000','501','Biaya Listrik',0,'0','0','1','')"));
        QVERIFY(run("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES "
                    "('00001','TOKO MAJU','0'), ('00002','TOKO BARU','0')"));
        QVERIFY(run("INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Flag) VALUES ('00001','PT SUMBER','0')"));
    }

    void init() { QVERIFY(run("DELETE FROM BukuBesar")); }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // "Jenis" lists the ledger's accounts by name; the account's Pilihan
    // decides the partner box, and only a code of five characters is
    // looked up. Showing the window again keeps the chosen account.
    void accountsAndPartnerBox()
    {
        ScriptedMessages messages;
        QVERIFY(WindowRegistry::has(QStringLiteral("BukuBesar")));
        TFormBukuBesar w;
        Driver::open(&w);
        auto *accounts = Driver::find<QComboBox>(&w, "Jenis");
        QStringList names;
        for (int i = 0; i < accounts->count(); ++i)
            names << accounts->itemText(i);
        QCOMPARE(names, (QStringList{"Hutang Dagang", "Kas", "Piutang Dagang"}));
        QCOMPARE(accounts->currentIndex(), 0);
        auto *box = Driver::find<QWidget>(&w, "PanelPartner");
        auto *code = Driver::find<QLineEdit>(&w, "EditKode");
        auto *name = Driver::find<QLineEdit>(&w, "EditNama");
        QVERIFY(box->isVisible());
        QCOMPARE(box->findChildren<QLabel *>().at(0)->text(), QString("Kode Supplier"));

        struct Case { const char *account; const char *code; const char *label; const char *name; };
        const Case cases[] = {
            {"Hutang Dagang", "00001", "Kode Supplier", "PT SUMBER"},
            {"Piutang Dagang", "00001", "Kode Pelanggan", "TOKO MAJU"}, // the same code, now a customer
            {"Piutang Dagang", "0000", "Kode Pelanggan", ""},
            {"Piutang Dagang", "00009", "Kode Pelanggan", ""},
        };
        for (const Case &c : cases) {
            chooseAccount(w, c.account);
            Driver::type(code, c.code);
            QVERIFY(box->isVisible());
            QCOMPARE(box->findChildren<QLabel *>().at(0)->text(), QString(c.label));
            QCOMPARE(name->text(), QString(c.name));
        }
        chooseAccount(w, "Kas");
        QVERIFY(!box->isVisible());
        chooseAccount(w, "Hutang Dagang");
        Driver::type(code, "00002");
        QCOMPARE(name->text(), QString());
        chooseAccount(w, "Piutang Dagang");
        QCOMPARE(name->text(), QString("TOKO BARU")); // looked up at once
        w.hide();
        Driver::open(&w);
        QCOMPARE(accounts->currentText(), QString("Piutang Dagang"));
        QVERIFY(messages.shown.isEmpty());
    }

    // Months kept per account and partner: each save replaces only its own
    // account, choice and code; "Tampilkan" reads back exactly what was
    // stored (same-day rows in sheet order); an empty sheet deletes only
    // its own month. Partner saves commit without a message.
    void monthsPerAccountAndPartner()
    {
        ScriptedMessages messages;
        QVERIFY(run("INSERT INTO BukuBesar VALUES (2,'1','00001','2024-01-31','Januari',5,0),"
                    "(2,'1','00001','2024-03-01','Maret',7,0)"));
        TFormBukuBesar w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        auto *code = Driver::find<QLineEdit>(&w, "EditKode");

        chooseAccount(w, "Piutang Dagang");
        Driver::type(code, "00001");
        fill(w.sheet(), {{"5", "Retur", "", "250,05"},
                         {"5", "Penjualan kredit", "1.500,50", ""},
                         {"3", "Catatan", "", ""},
                         {"9", "", "99,00", ""},      // no description: not stored
                         {"", "Tanpa hari", "1,00", ""}}); // no day: not stored
        QVERIFY(w.saveMonth());
        QVERIFY(w.savedSuccessfully());
        Driver::type(code, "00002");
        fill(w.sheet(), {{"1", "Toko baru", "10,00", ""}});
        QVERIFY(w.saveMonth());
        QVERIFY(messages.shown.isEmpty());

        chooseAccount(w, "Kas");
        fill(w.sheet(), {{"29", "Kas masuk", "1.234.567.890.123,45", ""}});
        QVERIFY(w.saveMonth());
        QCOMPARE(messages.texts(), QStringList{"Tersimpan"});
        QCOMPARE(stored(),
                 QString("1|0||2024-02-29|Kas masuk|1234567890123.45|0.00 / "
                         "2|1|00001|2024-01-31|Januari|5.00|0.00 / "
                         "2|1|00001|2024-02-03|Catatan|0.00|0.00 / "
                         "2|1|00001|2024-02-05|Penjualan kredit|1500.50|0.00 / "
                         "2|1|00001|2024-02-05|Retur|0.00|250.05 / "
                         "2|1|00001|2024-03-01|Maret|7.00|0.00 / "
                         "2|1|00002|2024-02-01|Toko baru|10.00|0.00"));

        // Changing account does not reload; "Tampilkan" does.
        chooseAccount(w, "Piutang Dagang");
        Driver::type(code, "00001");
        QCOMPARE(w.sheet().text(1, 1), QString("Kas masuk"));
        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        QCOMPARE(shownRows(w.sheet()), (QStringList{"3|Catatan||", "5|Retur||250,05",
                                                   "5|Penjualan kredit|1.500,50|"}));
        QCOMPARE(Driver::find<QLabel>(&w, "TotalDebet")->text(), QString("1.500,50"));
        QCOMPARE(Driver::find<QLabel>(&w, "TotalKredit")->text(), QString("250,05"));

        // An empty sheet deletes this partner's February only.
        w.sheet().clear();
        QVERIFY(w.saveMonth());
        QCOMPARE(stored("IDPerkiraan=2 AND Kode='00001'"),
                 QString("2|1|00001|2024-01-31|Januari|5.00|0.00 / 2|1|00001|2024-03-01|Maret|7.00|0.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM BukuBesar"), QString("4"));
    }

    // A customer or supplier month with a code that is not found is refused
    // before anything is written, and the saved-successfully flag is
    // cleared, so "Excel" exports nothing; a server error rolls the month
    // back and the sheet keeps what was typed.
    void refusedAndFailedSaves()
    {
        ScriptedMessages messages;
        QVERIFY(run("INSERT INTO BukuBesar VALUES (3,'2','00001','2024-02-10','Lama',0,100)"));
        TFormBukuBesar w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        auto *code = Driver::find<QLineEdit>(&w, "EditKode");
        chooseAccount(w, "Hutang Dagang");
        Driver::type(code, "00001");
        fill(w.sheet(), {{"12", "Pembelian", "", "300,00"}});
        QVERIFY(w.saveMonth());
        QVERIFY(w.savedSuccessfully());

        QTemporaryDir dir;
        const QString file = dir.filePath("besar.xls");
        struct Case { const char *account; const char *code; QString message; };
        const Case cases[] = {
            {"Hutang Dagang", "0001", "Kode / nama Supplier belum dimasukkan"},
            {"Hutang Dagang", "00007", "Kode / nama Supplier belum dimasukkan"},
            {"Piutang Dagang", "00009", "Kode / nama pelanggan belum dimasukkan"},
        };
        for (const Case &c : cases) {
            messages.clear();
            chooseAccount(w, c.account);
            Driver::type(code, c.code);
            messages.answers.enqueue(true);
            messages.files.enqueue(file);
            w.exportToExcel();
            QCOMPARE(messages.texts("error"), QStringList{c.message});
            QVERIFY(!w.savedSuccessfully());
            QVERIFY(!QFile::exists(file));
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), code);
        }
        QCOMPARE(stored(), QString("3|2|00001|2024-02-12|Pembelian|0.00|300.00"));

        // A server error on the insert: the month stays as it was.
        QVERIFY(run("CREATE TRIGGER bukubesar_gagal BEFORE INSERT ON BukuBesar FOR EACH ROW "
                    "IF NEW.Keterangan = 'GAGAL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'; END IF"));
        messages.clear();
        chooseAccount(w, "Hutang Dagang");
        Driver::type(code, "00001");
        fill(w.sheet(), {{"1", "Baik", "1,00", ""}, {"2", "GAGAL", "2,00", ""}});
        QVERIFY(!w.saveMonth());
        QVERIFY(run("DROP TRIGGER bukubesar_gagal"));
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n")); // then the server's reason
        QVERIFY(!w.savedSuccessfully());
        QCOMPARE(stored(), QString("3|2|00001|2024-02-12|Pembelian|0.00|300.00"));
        QCOMPARE(shownRows(w.sheet()), (QStringList{"1|Baik|1,00|", "2|GAGAL|2,00|"}));
    }

    // "Excel": Cancel neither saves nor exports; after a save the sheet is
    // written with the account, partner and month as its headings.
    void excel()
    {
        ScriptedMessages messages;
        TFormBukuBesar w;
        Driver::open(&w);
        w.setPeriod(2024, 2);
        chooseAccount(w, "Piutang Dagang");
        Driver::type(Driver::find<QLineEdit>(&w, "EditKode"), "00001");
        fill(w.sheet(), {{"5", "Penjualan", "1.234.567,50", ""}, {"6", "Pelunasan", "", "70.000,00"}});
        QTemporaryDir dir;
        const QString file = dir.filePath("besar.xls");

        messages.answers.enqueue(false);
        w.exportToExcel();
        QCOMPARE(stored(), QString());
        QCOMPARE(messages.texts("save"), QStringList());

        messages.clear();
        messages.answers.enqueue(true);
        messages.files.enqueue(file);
        w.exportToExcel();
        QCOMPARE(messages.texts("information"), QStringList{"Data telah disimpan!!!"});
        const BiffReader::Sheet sheet = BiffReader::readFile(file);
        QVERIFY(sheet.ok);
        auto label = [&](int r, int c) {
            const BiffReader::Cell *cell = sheet.cell(r, c);
            return cell ? QString::fromLatin1(cell->text) : QString();
        };
        QCOMPARE((QStringList{label(0, 1), label(1, 1), label(2, 1)}),
                 (QStringList{"Buku Besar", "Piutang Dagang - TOKO MAJU (00001)", "Februari 2024"}));
        QCOMPARE(label(4, 2), QString("Penjualan")); // C5
        QCOMPARE(sheet.cell(4, 3)->number, 1234567.5);
        QCOMPARE(sheet.cell(5, 4)->number, 70000.0);
        QVERIFY(messages.unexpected.isEmpty());
    }

    // F3 in the code field opens the customer pick list and puts the chosen
    // code in; elsewhere F3 searches on.
    void f3PicksAPartner()
    {
        ScriptedMessages messages;
        TFormBukuBesar w;
        Driver::open(&w);
        chooseAccount(w, "Piutang Dagang");
        auto *code = Driver::find<QLineEdit>(&w, "EditKode");
        code->clear();
        code->setFocus();
        QStringList captions;
        Driver::onNextModal([&](QDialog *d) {
            auto *grid = Driver::find<DataGrid>(d, "Daftar");
            captions << grid->model()->headerData(1, Qt::Horizontal).toString();
            Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), "baru");
            QCOMPARE(grid->rowCountAll(), 1);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(code, Qt::Key_F3);
        QCOMPARE(captions, QStringList{"Nama Customer"});
        QCOMPARE(code->text(), QString("00002"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNama")->text(), QString("TOKO BARU"));

        QApplication::setActiveWindow(&w); // back from the pick list
        w.view()->setFocus();
        Driver::press(&w, Qt::Key_F3);
        QCOMPARE(messages.texts(), QStringList{"Data sudah tidak ditemukan lagi!!!"});
    }
};

QTEST_MAIN(TestBukuBesar)
#include "test_bukubesar.moc"
