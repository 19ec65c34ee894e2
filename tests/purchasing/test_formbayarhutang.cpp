// The payables windows on a real server, driven as a user drives them:
// paying a note (the dialog offers "0", the cap at the open amount, the
// figures as the server groups them), a save the server refuses, the
// payables list (credit notes paid off stay, cash notes do not; the total
// of what is open; F4 prints or names the empty list), and the
// due-payables reminder that the login shows.

#include "activeuser.h"
#include "duepayablesreminder.h"
#include "formbayarhutang.h"
#include "formdaftarhutang.h"
#include "formlogin.h"
#include "linegrid.h"
#include "mainwindowhost.h"
#include "payables.h"
#include "paymentstore.h"
#include "scriptedmessages.h"
#include "secondconnection.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// PB1 an open credit note of PT SUMBER, due; PB2 one its down payment
// settled; PB3 a cash note of CV JAYA; PB4 an open note of CV JAYA not yet
// due; PB5 an open note of CV JAYA from December, due first.
const char *kNotes =
    "DELETE FROM HBayarHutang; DELETE FROM HPembelian;"
    "INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit, Total,"
    "  DiskonPersen, DiskonRp, GrandTotal, UangMuka, Sisa, BatasTanggal, Keterangan) VALUES"
    " ('PB00000001','00001','2026-01-05','PB0001/01/26','SUP-17','1',1250000,0,0,1250000,0,1250000,'2026-02-04','30 hari'),"
    " ('PB00000002','00001','2026-01-08','PB0002/01/26','SUP-18','1',500000,0,0,500000,500000,0,'2026-02-07',''),"
    " ('PB00000003','00002','2026-01-09','PB0003/01/26','JY-1','0',80000,0,0,80000,0,0,NULL,''),"
    " ('PB00000004','00002','2026-01-20','PB0004/01/26','JY-2','1',300000,0,0,300000,0,300000,'2099-01-01',''),"
    " ('PB00000005','00002','2025-12-20','PB0012/12/25','JY-0','1',75000.5,0,0,75000.5,0,75000.5,'2026-01-01','')";

QString sisa(int note) { return scalar(QStringLiteral("SELECT Sisa FROM HPembelian WHERE IDPembelian='PB0000000%1'").arg(note)); }

// Double-clicks a row; the per-note dialog gets `typed` and Enter. Yields
// the amount and the open amount the dialog showed.
QStringList chooseNote(QTableView *grid, int row, const QString &typed)
{
    auto shown = std::make_shared<QStringList>();
    Driver::onNextModal([shown, typed](QDialog *dialog) {
        auto *amount = Driver::find<QLineEdit>(dialog, "EditDibayar");
        *shown = {amount->text(), Driver::find<QLineEdit>(dialog, "EditSisaHutang")->text(),
                  Driver::find<QLineEdit>(dialog, "EditNoBuktiSupplier")->text()};
        Driver::type(amount, typed);
        QTest::keyClick(amount, Qt::Key_Return);
    });
    Driver::doubleClick(grid, row);
    QApplication::setActiveWindow(grid->window());
    return *shown;
}

QList<QStringList> pending(QWidget *w)
{
    return LineGridReader::rows(Driver::find<QTableView>(w, "RzDBGrid1"),
                                {"Tanggal", "NoSistem", "NoBuktiToko", "NoBuktiSupplier", "Dibayar"});
}

QStringList notesListed(QTableView *grid)
{
    QStringList out;
    for (const QStringList &row : LineGridReader::shownRows(grid))
        out << row.value(2).right(1);
    return out;
}

struct FakeMainWindow : MainWindowHost {
    void RzGroup1Items1Click() override {}
    void openForUser(const LoginRow &) override {}
    void showModal() override {}
};

} // namespace

class TestFormBayarHutang : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formbayarhutang")};

    TFormBayarHutang *openPaymentWindow(const QString &supplier)
    {
        auto *w = &sharedWindow<TFormBayarHutang>();
        Driver::open(w);
        Driver::clickItem(Driver::find<QListWidget>(w, "DaftarSupplier"), supplier);
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Bank, Flag) VALUES "
                            "('00001','PT SUMBER','BCA 123','0'), ('00002','CV JAYA','BRI','0')"));
        activeUser().IDUserAktif = QStringLiteral("4");
        Session::setProgramFolder(TestDatabase::programDir());
    }
    void init() { QVERIFY(m_db.runSql(QString::fromLatin1(kNotes))); }
    void cleanup()
    {
        Driver::hideWindows();
    }

    // The dialog offers "0", which adds nothing; an amount above the open
    // amount records the open amount; F9 saves under the supplier chosen.
    void payANoteAsAUser()
    {
        ScriptedMessages messages;
        auto *w = openPaymentWindow("PT SUMBER");
        QCOMPARE(w->windowTitle(), QStringLiteral("  Modul Pembayaran Hutang"));
        auto *suppliers = Driver::find<QListWidget>(w, "DaftarSupplier");
        QCOMPARE(suppliers->item(0)->text(), QStringLiteral("[Supplier tanpa nama]"));
        auto *notes = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(LineGridReader::titles(notes), (QStringList{"Tanggal", "No. Sistem", "No. Bukti Toko",
                                                             "No. Bukti Supplier", "GrandTotal", "Sisa"}));
        QCOMPARE(LineGridReader::shownRows(notes),
                 (QList<QStringList>{{"05-01-26", "PB00000001", "PB0001/01/26", "SUP-17", "1.250.000", "1.250.000"}}));
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaHutang")->text(), QStringLiteral("1.250.000,00"));

        QCOMPARE(chooseNote(notes, 0, "0"), (QStringList{"0", "1.250.000,00", "SUP-17"}));
        QVERIFY(pending(w).isEmpty());
        chooseNote(notes, 0, "2000000");
        QCOMPARE(pending(w),
                 (QList<QStringList>{{"05-01-26", "PB00000001", "PB0001/01/26", "SUP-17", "1.250.000,00"}}));
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(scalar("SELECT CONCAT_WS('|', h.IDSupplier, h.IDUser, d.IDPembelian, d.Uang) FROM HBayarHutang h "
                        "JOIN DBayarHutang d USING (IDBayarHutang)"),
                 QStringLiteral("00001|4|PB00000001|1250000.00"));
        QCOMPARE(sisa(1), QStringLiteral("0.00"));
        QVERIFY(LineGridReader::shownRows(notes).isEmpty());
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaHutang")->text(), QStringLiteral("0,00"));
    }

    // Another workstation paid part of the note meanwhile: the server
    // refuses the line; the window's text, then the server's; lines kept.
    void refusedSaveKeepsTheLines()
    {
        ScriptedMessages messages;
        auto *w = openPaymentWindow("CV JAYA");
        auto *notes = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(LineGridReader::shownRows(notes).at(0).at(1), QStringLiteral("PB00000005"));
        chooseNote(notes, 0, "75000,5");
        QCOMPARE(pending(w).at(0).at(4), QStringLiteral("75.000,50"));
        {
            SecondConnection other(m_db.settings(), QStringLiteral("other"));
            Payment p;
            p.idPartner = "00002";
            p.tanggal = QDate::currentDate();
            p.lines = {{"PB00000005", Decimal(1)}};
            QVERIFY(PaymentStore::save(other.db(), payablesSide(), p).ok);
        }
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n")
                     && messages.last().contains("melebihi sisa hutang"),
                 qPrintable(messages.last()));
        QCOMPARE(pending(w).size(), 1);
        QCOMPARE(sisa(5), QStringLiteral("74999.50"));
    }

    // Credit notes of the month, open or paid off (by the down payment
    // too), never cash notes; the label totals what is open; F4 prints the
    // open ones, or names the empty list and previews nothing.
    void listAndPrint()
    {
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormDaftarHutang>();
        Driver::open(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("  Daftar Hutang"));
        Driver::find<QSpinBox>(w, "EditTahun")->setValue(2026);
        Driver::find<QComboBox>(w, "EditBulan")->setCurrentIndex(0);
        auto *list = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(LineGridReader::titles(list), (QStringList{"Tgl Beli", "Tgl Batas", "No. Sistem", "Nama Supplier",
                                                            "No. Bukti Toko", "Grand Total", "Sisa Hutang",
                                                            "Tgl Pembayaran"}));
        QCOMPARE(notesListed(list), (QStringList{"1", "2", "4"}));
        QCOMPARE(LineGridReader::shownRows(list).at(1),
                 (QStringList{"08-01-26", "07-02-26", "PB00000002", "PT SUMBER", "PB0002/01/26", "500.000,00", "0,00", "-"}));
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaHutang")->text(), QStringLiteral("1.550.000,00"));
        Driver::find<QRadioButton>(w, "RadioBelumLunas")->click();
        QCOMPARE(notesListed(list), (QStringList{"1", "4"}));
        Driver::find<QRadioButton>(w, "RadioUrutBatas")->click();
        QCOMPARE(notesListed(list), (QStringList{"4", "1"}));

        Driver::press(w, Qt::Key_F4);
        QCOMPARE(messages.texts(), QStringList{"Daftar Hutang"});
        const QStringList printed = messages.previews.at(0).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(printed.filter(QRegularExpression("^\\d+\\t")),
                 (QStringList{"1\t20-01-26\t01-01-99\tPB00000004\tPB0004/01/26\tJY-2\tCV JAYA\t300.000,00\t300.000,00",
                              "2\t05-01-26\t04-02-26\tPB00000001\tPB0001/01/26\tSUP-17\tPT SUMBER\t1.250.000,00\t1.250.000,00"}));
        QVERIFY(printed.contains("Jumlah: 2 nota\tTotal Sisa Hutang\t1.550.000,00"));

        messages.clear();
        Driver::find<QComboBox>(w, "EditBulan")->setCurrentIndex(1);
        QVERIFY(notesListed(list).isEmpty());
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaHutang")->text(), QStringLiteral("0,00"));
        Driver::press(w, Qt::Key_F4);
        QCOMPARE(messages.texts("error"), QStringList{"Tidak ada data hutang yang dapat ditampilkan!!!"});
        QVERIFY(messages.previews.isEmpty());
    }

    // After a login, before the main window: one line per open note that
    // is due, oldest due date first, in one message box; none without.
    void reminderAfterLogin()
    {
        TFormLogin login;
        FakeMainWindow main;
        login.setMainWindow(&main);
        login.setAfterLogin(showDuePayablesReminder);
        const auto logIn = [&login] {
            Driver::open(&login);
            Driver::type(Driver::find<QLineEdit>(&login, "EditUser"), "admin");
            Driver::type(Driver::find<QLineEdit>(&login, "EditPassword"), "admin");
            Driver::press(&login, Qt::Key_Return);
        };
        // Due today counts; tomorrow does not.
        QVERIFY(m_db.runSql("UPDATE HPembelian SET BatasTanggal = CURDATE() - INTERVAL 30 DAY WHERE IDPembelian='PB00000005';"
                            "UPDATE HPembelian SET BatasTanggal = CURDATE() WHERE IDPembelian='PB00000001';"
                            "UPDATE HPembelian SET BatasTanggal = CURDATE() + INTERVAL 1 DAY WHERE IDPembelian='PB00000004'"));
        const QDate today = QDate::currentDate();
        {
            ScriptedMessages messages;
            logIn();
            QCOMPARE(messages.texts("information"),
                     QStringList{"CV JAYA : 75000,5 " + today.addDays(-30).toString("dd/MM/yyyy") + " BRI\n\r"
                                 "PT SUMBER : 1250000 " + today.toString("dd/MM/yyyy") + " BCA 123\n\r"});
        }
        QVERIFY(m_db.runSql("UPDATE HPembelian SET Sisa = 0"));
        ScriptedMessages messages;
        logIn();
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestFormBayarHutang)
#include "test_formbayarhutang.moc"
