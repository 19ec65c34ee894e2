// The deletion window driven offscreen (its busy window scripted) and the
// small two-value dialog.

#include "formhapustransaksi.h"
#include "formsmalledit.h"
#include "scriptedmessages.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives TFormHapusTransaksi offscreen through Driver and ScriptedMessages. ScriptedMessages
// records each message text by kind, answers the okcancel questions from its answers queue, and
// calls onBusy while the busy window shows. init rebuilds the same small state before each case:
// one sale PJ1 of 2.5 units yesterday and a stock adjustment two days back. That state gives two
// KartuStok rows and a stock of 7.50, and both cases check those numbers. smallEdit separately
// opens TFormSmallEdit through Driver::onNextModal and checks the pair it returns.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

} // namespace

// Holds its own TestDatabase, which initTestCase requires before anything is seeded.
class TestFormHapusTransaksi : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formhapustransaksi")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS');"
                            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman');"
                            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES "
                            "  (7,1,'AQUA 600','A001');"));
    }
    void init()
    {
        // @TanpaGerakStok is set only around the DELETEs and cleared before the inserts. The 7.50
        // checked later is 10 from the adjustment less 2.5 sold.
        QVERIFY(m_db.runSql("SET @TanpaGerakStok = 1; DELETE FROM HPenjualan; DELETE FROM KartuStok; DELETE FROM DSatuan;"
                            "SET @TanpaGerakStok = NULL;"
                            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (7,1,0);"
                            "CALL CatatGerakStok(7,1,NOW() - INTERVAL 2 DAY,11,'','Penyesuaian Stok',10,0);"
                            "INSERT INTO HPenjualan (IDPenjualan, Tanggal) VALUES ('PJ1', NOW() - INTERVAL 1 DAY);"
                            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES ('PJ1',7,1,2.5);"));
    }

    // Every range starts at the last 31 days; both questions come before
    // anything is deleted, and the busy window shows the steps meanwhile.
    void deletingSalesFromTheWindow()
    {
        ScriptedMessages messages;
        TFormHapusTransaksi w;
        Driver::open(&w);
        // Every "…1" start field defaults to 31 days before today and every "…2" end field to
        // today, so PJ1 from yesterday lies inside the range.
        for (const char *name : {"TanggalBeli1", "TanggalJual1", "TanggalKartu1", "TanggalTitipan1"})
            QCOMPARE(Driver::find<QDateEdit>(&w, name)->date(), QDate::currentDate().addDays(-31));
        for (const char *name : {"TanggalBeli2", "TanggalJual2", "TanggalKartu2", "TanggalTitipan2"})
            QCOMPARE(Driver::find<QDateEdit>(&w, name)->date(), QDate::currentDate());
        QCOMPARE(Driver::find<QComboBox>(&w, "ComboStok")->currentText(), QStringLiteral("Stok Tetap"));

        // Cancel in the first question: nothing more is asked or done.
        messages.answers << false;
        // The first answer is false, so this click asks only one question and PJ1 stays.
        Driver::find<QPushButton>(&w, "TombolDelNota")->click();
        QCOMPARE(messages.texts("okcancel"), QStringList{"Yakin menghapus transaksi Penjualan"});
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("1"));

        messages.clear();
        messages.answers << true << true;
        QStringList askedWhileBusy;
        // The texts are captured when the busy window appears, which proves both questions were
        // answered before any deletion began.
        messages.onBusy = [&] { askedWhileBusy = messages.texts("okcancel"); };
        Driver::find<QPushButton>(&w, "TombolSubmitJual")->click();
        QCOMPARE(askedWhileBusy, (QStringList{"Yakin menghapus transaksi Penjualan", "Menghapus kartu stok?"}));
        // The busy window must be closed again by the time the click returns.
        QVERIFY(!messages.busyShown);
        QVERIFY2(messages.busyTexts.contains("Menghapus nota penjualan... (2 baris terhapus)"),
                 qPrintable(messages.busyTexts.join(" / ")));
        QCOMPARE(messages.texts("information"), QStringList{"Data telah dihapus: 1 nota, 2 baris kartu stok."});
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("0"));
        // Stok Tetap leaves stock as it was, so the 7.50 survives even though the sale and its
        // card rows are gone.
        QCOMPARE(scalar("SELECT Stok FROM DSatuan"), QStringLiteral("7.50"));
    }

    // A range whose start lies after its end asks nothing and deletes
    // nothing; a failure is shown with the server's text.
    void emptyRangeAndFailure()
    {
        ScriptedMessages messages;
        TFormHapusTransaksi w;
        Driver::open(&w);
        // Setting the start to tomorrow puts it after today's end, which gives a warning and no
        // question.
        Driver::find<QDateEdit>(&w, "TanggalKartu1")->setDate(QDate::currentDate().addDays(1));
        Driver::find<QPushButton>(&w, "TombolDelKartuStok")->click();
        QCOMPARE(messages.texts("warning"),
                 QStringList{"Tanggal awal melewati tanggal akhir, tidak ada data yang dihapus!"});
        QVERIFY(messages.texts("okcancel").isEmpty());

        // A trigger that refuses every KartuStok delete forces a server error carrying its own
        // message text.
        QVERIFY(m_db.runSql("CREATE TRIGGER KartuStokTolak BEFORE DELETE ON KartuStok FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kartu dikunci'"));
        messages.clear();
        Driver::find<QDateEdit>(&w, "TanggalKartu1")->setDate(QDate::currentDate().addDays(-31));
        messages.answers << true;
        Driver::find<QPushButton>(&w, "TombolDelKartuStok")->click();
        // Dropped right after the click and before any check, so a failed check cannot leave the
        // trigger in place for later cases.
        QVERIFY(m_db.runSql("DROP TRIGGER KartuStokTolak"));
        QCOMPARE(messages.texts("okcancel"), QStringList{"Menghapus kartu stok berdasar tanggal?"});
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("Terdapat kesalahan, tidak ada data yang dihapus! "),
                 qPrintable(messages.texts("error").at(0)));
        QVERIFY(messages.texts("error").at(0).contains("kartu dikunci"));
        // Both card rows from init are still there after the failed deletion.
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("2"));
    }

    void smallEdit()
    {
        TFormSmallEdit dialog;
        // The callback runs once the modal dialog opens, and clicking TombolSimpan closes it.
        Driver::onNextModal([](QDialog *d) {
            QCOMPARE(Driver::find<QLineEdit>(d, "EditNilai")->text(), QStringLiteral("10"));
            // 24 digits are typed but 20 come back, so the second field keeps only its first 20
            // characters.
            Driver::type(Driver::find<QLineEdit>(d, "EditNilai2"), "123456789012345678901234");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        // Returns the pair of values when saved and nothing when closed, as the TombolTutup check
        // below shows.
        const auto saved = dialog.edit("10", "5.000");
        QVERIFY(saved);
        QCOMPARE(saved->first, QStringLiteral("10"));
        QCOMPARE(saved->second, QStringLiteral("12345678901234567890"));
        Driver::onNextModal([](QDialog *d) { Driver::find<QPushButton>(d, "TombolTutup")->click(); });
        QVERIFY(!dialog.edit("1", "2"));
    }
};

// QTEST_MAIN rather than GUI-less, because the window and dialog are real widgets.
QTEST_MAIN(TestFormHapusTransaksi)
#include "test_formhapustransaksi.moc"
