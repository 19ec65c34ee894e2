// Backup and restore on a server with a shop's two accounts, through the
// windows and the real scripts: the everyday account makes the backup, the
// restore runs only as the maintenance account after its password, an older
// backup whose server code names another account restores all the same,
// and the live audit record survives a restore with a row naming it.

#include "formbackup.h"
#include "formrestore.h"
#include "formrestoreawal.h"
#include "programfolder.h"
#include "restorefixture.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sessionsetup.h"
#include "../session/shopaccounts.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Answers the next maintenance password prompt: types `password` and
// presses OK, or (null) presses Batal.
void answerPrompt(const QString &password)
{
    Driver::onNextModal([password](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TFormPasswordPerawatan"));
        if (password.isNull()) {
            QTest::mouseClick(Driver::find<QWidget>(d, "TombolBatal"), Qt::LeftButton);
            return;
        }
        Driver::type(Driver::find<QLineEdit>(d, "EditPassword"), password);
        QTest::mouseClick(Driver::find<QWidget>(d, "TombolOK"), Qt::LeftButton);
    });
}

// What a restore brings back: without the document counters (raised past
// the restored keys), the schema version (written again by function.sql)
// and the audit record (kept live).
QStringList restored(QStringList lines)
{
    lines.removeIf([](const QString &line) {
        return line.contains(QLatin1String(".nomordokumen ")) || line.contains(QLatin1String(".versiskema ")) ||
               line.contains(QLatin1String(".logaudit "));
    });
    return lines;
}

const QString refused = QStringLiteral("Password perawatan salah.\nRestore data tidak dijalankan; data tidak berubah.");

} // namespace

class TestShopRestore : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("shoprestore")};
    ShopAccounts m_shop;

    QStringList fingerprint() const { return RestoreFixture::fingerprint(m_db.settings()); }
    QStringList auditRows() const
    {
        return TestDatabase::rows("SELECT Jenis, NamaUser, SUBSTRING_INDEX(AkunServer, '@', 1), Keterangan "
                                  "FROM LogAudit ORDER BY IDAudit");
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        m_shop = makeShopAccounts(m_db, QStringLiteral("sr"));
        QVERIFY2(m_shop.error.isEmpty(), qPrintable(m_shop.error));
        QVERIFY(Session::open(m_shop.everyday));
        QVERIFY(SessionSetup::setUser(Session::db(), QStringLiteral("3"), QStringLiteral("PEMILIK")));
    }

    void everydayBackupRestoresOnlyAsTheMaintenanceAccount()
    {
        ScriptedMessages messages;
        ProgramFolder folder;
        Session::setProgramFolder(folder.path());
        QVERIFY(m_db.runSql("UPDATE settingawal SET nama='SEBELUM';"
                            "CALL CatatAudit('HAPUS', 'HPenjualan', 'PJ00000001', 10, 0, 1, 'sebelum backup')"));
        const QStringList atBackup = fingerprint();

        TFormBackUp backup;
        Driver::open(&backup);
        Driver::press(&backup, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-BackUp"});
        const QStringList files = QDir(folder.path("BackUp")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = folder.path("BackUp/" + files.at(0));

        QString error;
        QVERIFY2(m_db.runSql("UPDATE settingawal SET nama='SESUDAH'; INSERT INTO MasterCabang (namacabang) VALUES ('Baru');"
                             "CALL CatatAudit('HAPUS', 'HPenjualan', 'PJ00000002', 20, 0, 2, 'sesudah backup')",
                             &error),
                 qPrintable(error));
        const QStringList beforeRestore = fingerprint();

        // Cancelled, or a wrong password: the script does not run.
        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(file);
        for (const QString &typed : {QString(), QStringLiteral("salah"), m_shop.everyday.password}) {
            messages.clear();
            answerPrompt(typed);
            Driver::press(&restore, Qt::Key_Return);
            QCOMPARE(messages.texts(), typed.isNull() ? QStringList{} : QStringList{refused});
            QVERIFY(restore.isVisible());
            QCOMPARE(fingerprint(), beforeRestore);
        }

        messages.clear();
        answerPrompt(m_shop.maintenancePassword);
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-Restore"});
        QCOMPARE(restored(fingerprint()), restored(atBackup));
        QCOMPARE(TestDatabase::scalar("SELECT nama FROM settingawal"), QStringLiteral("SEBELUM"));
        // The live record, the row written after the backup too, and the
        // restore itself by the session's user as the maintenance account.
        QCOMPARE(auditRows(), (QStringList{"HAPUS||pemakai|sebelum backup", "HAPUS||pemakai|sesudah backup",
                                           "RESTORE|PEMILIK|rawat_sr|File backup: " + file}));
        // Its guard is back on the kept table.
        QVERIFY(!m_db.runSql("DELETE FROM LogAudit"));
        QCOMPARE(auditRows().size(), 3);
    }

    // A backup made as the design default account names it as the definer
    // of its routines and triggers, which the maintenance account may not
    // set: it restores all the same, at the first start too, when the
    // database is missing and the password is checked without it.
    void defaultAccountBackupRestoresAtFirstStart()
    {
        ScriptedMessages messages;
        ProgramFolder folder;
        Session::setProgramFolder(folder.path());
        // The server code as the design default account loads it.
        QString error;
        QVERIFY2(m_db.runScript(QDir(TestDatabase::programDir()).filePath("function.sql"), &error), qPrintable(error));
        QVERIFY(m_db.runSql("UPDATE settingawal SET nama='LAMA'"));
        const QByteArray backup = RestoreFixture::makeBackup(folder, m_db.settings(), &error);
        QVERIFY2(!backup.isEmpty(), qPrintable(error));
        QVERIFY(backup.contains("DEFINER=`pemakai`@"));
        const QString file = folder.path("lama.bac");
        QVERIFY(RestoreFixture::writeFile(file, backup));
        const QStringList atBackup = fingerprint();

        QVERIFY(m_db.runSql("DROP DATABASE " + m_db.settings().database));
        const QStringList missing = fingerprint();
        TFormRestoreAwal first(folder.path(), m_shop.everyday);
        Driver::open(&first);
        Driver::find<QLineEdit>(&first, "EditFile")->setText(file);
        answerPrompt("salah");
        Driver::press(&first, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{refused});
        QCOMPARE(fingerprint(), missing);

        messages.clear();
        answerPrompt(m_shop.maintenancePassword);
        Driver::press(&first, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-Restore\rTolong applikasi ini di-restart!!!"});
        QCOMPARE(first.outcome(), TFormRestoreAwal::Outcome::Restored);
        QCOMPARE(restored(fingerprint()), restored(atBackup));
        QVERIFY(Session::open(m_shop.everyday));
        QCOMPARE(TestDatabase::scalar("SELECT nama FROM settingawal"), QStringLiteral("LAMA"));
        QCOMPARE(auditRows().last(), "RESTORE|PEMILIK|rawat_sr|File backup: " + file);
    }
};

QTEST_MAIN(TestShopRestore)
#include "test_shoprestore.moc"
