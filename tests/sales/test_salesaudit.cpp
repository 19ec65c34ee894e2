// The audit record from the sales windows, as a logged-in user works: a
// note deleted (F8) and another corrected (F9) from the correction window
// reached through the chooser leave one row each, naming the user, the
// workstation and the note's figures before.

#include "activeuser.h"
#include "formpilihnotapenjualan.h"
#include "salesstore.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sessionsetup.h"
#include "sharedwindow.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDialog>
#include <QSysInfo>
#include <QTest>

namespace {

// Returns the first value of the query as text, so counts and amounts are compared as strings such
// as "0" or "81500.00".
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Today at `time`: 2 DUS at 36.000 and 3 PCS at 1.500, on credit with
// 4.500 down: 76.500, 72.000 open, 5 pieces.
QString saleAt(const QString &time)
{
    SalesNote n;
    n.idUser = QStringLiteral("1");
    n.idCustomer = QStringLiteral("00001");
    n.noBuktiToko = QStringLiteral("PJB0001/12/26");
    // The time is read in "hh:mm" form on today's date, so both notes appear among the notes the
    // chooser lists for today.
    n.tanggal = QDateTime(QDate::currentDate(), QTime::fromString(time, "hh:mm"));
    n.kredit = true;
    n.uangMuka = 4500;
    // The due date is 14 days ahead, the same span as the customer's BatasPelunasan seeded in
    // initTestCase.
    n.batasTanggal = QDate::currentDate().addDays(14);
    SalesLine dus;
    dus.idTypeBarang = 7;
    dus.idSatuan = 2;
    dus.hargaSat = 36000;
    dus.qty = 2;
    SalesLine pcs;
    pcs.idTypeBarang = 7;
    pcs.idSatuan = 1;
    pcs.hargaSat = 1500;
    pcs.qty = 3;
    n.lines = {dus, pcs};
    n.recompute();
    const SalesStore::Result r = SalesStore::save(Session::db(), n);
    // On failure the error text is returned in place of an id, so a failed save shows up as a
    // mismatch in the comparisons that use the id.
    return r.ok ? r.idPenjualan : r.error;
}

// The chooser in correction mode on today's notes, `id` the current row.
TFormPilihNotaPenjualan &chooserOn(const QString &id)
{
    auto &picker = sharedWindow<TFormPilihNotaPenjualan>();
    picker.setMode(TFormPilihNotaPenjualan::Correction);
    Driver::open(&picker);
    picker.showList();
    // Walks every row until the note's IDPenjualan matches; if none matches, the last row stays
    // current, which is why each caller checks the current value right after.
    for (int row = 0; row < picker.list()->rowCountAll(); ++row) {
        picker.list()->setCurrentRow(row);
        if (picker.list()->currentValue("IDPenjualan").toString() == id)
            break;
    }
    return picker;
}

// Ctrl+Enter in the chooser opens the current note's correction.
void openCorrection(QWidget &picker)
{
    // The chooser is made the active window before the key is sent, so the Ctrl+Enter reaches it
    // as it would from the user.
    QApplication::setActiveWindow(&picker);
    QTest::keyClick(&picker, Qt::Key_Return, Qt::ControlModifier);
}

} // namespace

class TestSalesAudit : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("salesaudit")};

private Q_SLOTS:
    void initTestCase()
    {
        // The SQL seeds units 1 PCS and 2 DUS, item 7 at 36000 per DUS and 1500 per PCS as saleAt
        // sells it, and item 8 with code T0001 at 5000 per PCS for the correction.
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, BatasPelunasan, Flag) VALUES ('00001','TOKO BERKAH',14,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES (7,1,'AQUA 600','A0001'),"
            "  (8,1,'TEH BOTOL','T0001');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, stok, hargabeli, harga) VALUES (7,2,50,20000,36000),(7,1,50,900,1500),"
            "  (8,1,50,3000,5000);"
            "UPDATE settingawal SET ubahhargajual=0, hargaaktif='HargaSistem', barangsama='Sama', "
            "  barcodemode='Input Langsung', pengurutannotajual='Urut Pemasukan';",
            &error), qPrintable(error));
        // As the login does: the active user, handed to the server.
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        // The user id and name are handed to the server here; the audit rows later carry them as
        // IDUser 1 and NamaUser admin.
        QVERIFY2(SessionSetup::setUser(Session::db(), activeUser().IDUserAktif, activeUser().NamaUserAktif, &error),
                 qPrintable(error));
        Session::setProgramFolder(TestDatabase::programDir());
    }

    void deletedAndCorrectedFromTheWindows()
    {
        ScriptedMessages messages;
        const QString deleted = saleAt(QStringLiteral("08:00"));
        const QString corrected = saleAt(QStringLiteral("09:00"));
        // The highest audit id before the test, or 0 on an empty log, so only rows written by this
        // test are compared at the end.
        const QString mark = scalar("SELECT IFNULL(MAX(IDAudit), 0) FROM LogAudit");

        // F8 in the correction window, confirmed.
        auto &picker = chooserOn(deleted);
        QCOMPARE(picker.list()->currentValue("IDPenjualan").toString(), deleted);
        // Runs when the correction window opens modally: the queued yes answers the delete
        // confirmation, and a window still shown is rejected so the modal call returns.
        Driver::onNextModal([&](QDialog *d) {
            messages.answers << true;
            QTest::keyClick(d, Qt::Key_F8);
            if (d->isVisible())
                d->reject();
        });
        openCorrection(picker);
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan WHERE IDPenjualan='" + deleted + "'"), QStringLiteral("0"));

        // A line of tea added to the other note, saved with F9.
        auto &again = chooserOn(corrected);
        QCOMPARE(again.list()->currentValue("IDPenjualan").toString(), corrected);
        Driver::onNextModal([&](QDialog *d) {
            // One PCS of item 8 is added by code: 76500 + 5000 = 81500, the total checked after
            // the save.
            Driver::enter(d, "EditKode", "T0001");
            QTest::keyClick(d, Qt::Key_F9);
            if (d->isVisible())
                d->reject();
        });
        openCorrection(again);
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(scalar("SELECT GrandTotal FROM HPenjualan WHERE IDPenjualan='" + corrected + "'") ,
                 QStringLiteral("81500.00"));
        // The chooser is shared between tests, so it is hidden once both corrections are done.
        sharedWindow<TFormPilihNotaPenjualan>().hide();

        // Every audit row ends with user id 1, name admin and this machine's host name as the
        // workstation.
        const QString where = QStringLiteral("|1|admin|") + QSysInfo::machineHostName();
        // Both rows hold the figures before the change: the corrected note is logged at 76500, not
        // 81500, with 72000 open and 5 pieces; ordering by IDAudit puts the deletion first.
        QCOMPARE(TestDatabase::rows("SELECT Jenis, NamaTabel, Kunci, GrandTotal, Sisa, Jumlah, IDUser, NamaUser, Workstation "
                                    "FROM LogAudit WHERE IDAudit > :m ORDER BY IDAudit",
                                    {{"m", mark}}),
                 (QStringList{"HAPUS|HPenjualan|" + deleted + "|76500.00|72000.00|5.0000" + where,
                              "KOREKSI|HPenjualan|" + corrected + "|76500.00|72000.00|5.0000" + where}));
    }
};

// A full application main, since the test drives real windows and modal dialogs.
QTEST_MAIN(TestSalesAudit)
#include "test_salesaudit.moc"
