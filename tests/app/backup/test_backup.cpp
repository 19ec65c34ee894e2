// Backup and restore through their windows and the real scripts on the
// private server: a good backup comes back whole with its server code, a
// restore that fails for any reason changes nothing, and a backup that fails
// leaves no file behind.

#include "backupname.h"
#include "formbackup.h"
#include "formrestore.h"
#include "programfolder.h"
#include "restorefixture.h"
#include "scriptedmessages.h"
#include "scriptrunner.h"
#include "session.h"
#include "tdm.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using RestoreFixture::Damage;

namespace {

// Server code of the test's own, installed in the live database and added to
// the folder's function.sql the way a subsystem's server.sql is: a trigger
// (the swap must carry the tables past it), a table with a foreign key, and
// a counter whose header table holds a key ahead of it.
const QString testTables = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS UjiNota (IDUji VARCHAR(10) NOT NULL PRIMARY KEY, idcabang INT NOT NULL, "
    "FOREIGN KEY (idcabang) REFERENCES MasterCabang (idcabang)) ENGINE=InnoDB;"
    "INSERT IGNORE INTO UjiNota VALUES ('UJ00000042', 1);"
    "INSERT IGNORE INTO NomorDokumen VALUES ('Uji', 'UJ', 0, 'UjiNota', 'IDUji');");
const QString testTrigger = QStringLiteral(
    "DROP TRIGGER IF EXISTS UjiCabangBaru;\n"
    "CREATE TRIGGER UjiCabangBaru BEFORE INSERT ON MasterCabang FOR EACH ROW\n"
    "  SET NEW.alamat = IF(NEW.alamat = '', '-', NEW.alamat);\n");

// What can go wrong in a restore beside the file itself.
enum class Trouble { None, MissingFile, LiveCodeFails, TablesInUse };

// The fingerprint without what a good restore changes on purpose: the
// document counters, raised past the restored keys; the schema version,
// recorded again with its time by function.sql; and the audit record, which
// stays live and gains the restore's row.
QStringList withoutCounters(QStringList lines)
{
    lines.removeIf([](const QString &line) {
        return line.contains(QLatin1String(".nomordokumen ")) || line.contains(QLatin1String(".versiskema ")) ||
               line.contains(QLatin1String(".logaudit "));
    });
    return lines;
}

// Puts `directory` first on PATH for the guard's lifetime, so the scripts
// run the programs placed there.
class PathFirst
{
public:
    explicit PathFirst(const QString &directory) : m_previous(qgetenv("PATH"))
    {
        qputenv("PATH", directory.toLocal8Bit() + ':' + m_previous);
    }
    ~PathFirst() { qputenv("PATH", m_previous); }

private:
    QByteArray m_previous;
};

} // namespace

Q_DECLARE_METATYPE(Trouble)

class TestBackup : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("backup")};

    QStringList fingerprint() const { return RestoreFixture::fingerprint(m_db.settings()); }

    // The folder the windows run from, its function.sql with the test's
    // server code.
    void useFolder(const ProgramFolder &folder)
    {
        Session::setProgramFolder(folder.path());
        QVERIFY(RestoreFixture::appendToFile(folder.path("function.sql"), "\n" + testTrigger.toUtf8()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(testTables + testTrigger, &error), qPrintable(error));
    }

    void fileNamePattern()
    {
        QCOMPARE(backupFileName(QDateTime(QDate(2026, 3, 5), QTime(7, 4, 59))), QStringLiteral("05032026_07_04.bac"));
        QCOMPARE(backupFileName(QDateTime(QDate(2026, 12, 31), QTime(23, 59))), QStringLiteral("31122026_23_59.bac"));
    }

    // A backup into the default folder (created when missing), then changes
    // of every kind, and a restore from that file that undoes them all: rows,
    // a dropped table, an added table, a dropped trigger. The counters end
    // past the restored keys, and the open connection goes on.
    void goodBackupComesBackWholeWithItsServerCode()
    {
        ScriptedMessages messages;
        ProgramFolder folder;
        useFolder(folder);
        QVERIFY(m_db.runSql("UPDATE settingawal SET nama='SEBELUM'; UPDATE NomorDokumen SET Nomor = 0 WHERE Jenis = 'Uji'"));
        const QStringList atBackup = fingerprint();

        TFormBackUp backup;
        Driver::open(&backup);
        QCOMPARE(Driver::find<QLineEdit>(&backup, "EditFile")->text(),
                 QDir::toNativeSeparators(folder.path() + "/BackUp/"));
        Driver::press(&backup, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-BackUp"});
        QVERIFY(!backup.isVisible());
        const QStringList files = QDir(folder.path("BackUp")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression("^\\d{8}_\\d{2}_\\d{2}\\.bac$").match(files.at(0)).hasMatch());

        QString error;
        QVERIFY2(m_db.runSql("UPDATE settingawal SET nama='SESUDAH'; INSERT INTO MasterCabang (namacabang) VALUES ('Baru');"
                             "DELETE FROM MasterUser; DROP TABLE UjiNota; CREATE TABLE Sesudah (x INT);"
                             "DROP TRIGGER UjiCabangBaru",
                             &error),
                 qPrintable(error));
        messages.clear();
        TFormRestore restore;
        Driver::open(&restore);
        // The default is the folder, which is no file.
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"File tidak ditemukan !"});
        QVERIFY(restore.isVisible());
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(folder.path("BackUp/" + files.at(0)));
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.last(), QStringLiteral("Data telah berhasil di-Restore"));
        QVERIFY(!restore.isVisible());

        QCOMPARE(withoutCounters(fingerprint()), withoutCounters(atBackup));
        QCOMPARE(TestDatabase::scalar("select Nomor from NomorDokumen where Jenis = 'Uji'"), QStringLiteral("42"));
        QCOMPARE(TestDatabase::scalar("select nama from settingawal"), QStringLiteral("SEBELUM"));
        QCOMPARE(TestDatabase::scalar("select count(*) from MasterUser where NamaUser = 'admin'"), QStringLiteral("1"));
        QCOMPARE(TestDatabase::scalar("select Keterangan from LogAudit where Jenis = 'RESTORE'"),
                 "File backup: " + folder.path("BackUp/" + files.at(0)));
    }

    void restoreThatFailsChangesNothing_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<QString>("windowSays"); // how the window's error starts
        QTest::addColumn<QString>("scriptSays"); // how the script's own error output starts

        const QString empty = "File backup kosong.";
        const QString noHeader = "File ini bukan file backup database: kepala dump tidak ada.";
        const QString cut = "File backup tidak lengkap (terpotong): baris penutup dump tidak ada.";
        const QString otherDatabase =
            "File backup memuat perintah CREATE DATABASE, DROP DATABASE atau USE, yang bekerja di luar database ini.";
        const QString notLoaded = "File backup tidak dapat dimuat; data tidak berubah:\nERROR 1064";
        const QString liveCode = "function.sql gagal pada database t_backup; data lama dikembalikan:\nERROR 1644";
        const QString inUse = "Tabel tidak dapat ditukar (mungkin sedang dipakai komputer lain); data tidak berubah:\n"
                              "ERROR 1205";
        const QString failed = "Restore gagal!!!\n";

        // Refused before anything changes, by the window and by the script.
        QTest::newRow("empty file") << Damage::Empty << Trouble::None << failed + empty << empty;
        QTest::newRow("garbage") << Damage::Garbage << Trouble::None << failed + noHeader << noHeader;
        QTest::newRow("cut between tables") << Damage::CutBetweenTables << Trouble::None << failed + cut << cut;
        QTest::newRow("cut inside a table's rows") << Damage::CutInsideRows << Trouble::None << failed + cut << cut;
        QTest::newRow("cut in the server code") << Damage::CutInServerCode << Trouble::None << failed + cut << cut;
        QTest::newRow("statements for another database")
            << Damage::OtherDatabase << Trouble::None << failed + otherDatabase << otherDatabase;
        QTest::newRow("missing file") << Damage::None << Trouble::MissingFile << QString("File tidak ditemukan !")
                                      << QString("File tidak dapat dibaca: ");
        // Failing in the scratch database, before the swap.
        QTest::newRow("cut, then marked complete")
            << Damage::CutButMarkedComplete << Trouble::None << failed + notLoaded << notLoaded;
        // Failing after the swap: the old tables are put back.
        QTest::newRow("server code fails on the live database")
            << Damage::None << Trouble::LiveCodeFails << failed + liveCode << liveCode;
        // Failing in the swap itself: another workstation holds a table.
        QTest::newRow("a table in use") << Damage::None << Trouble::TablesInUse << failed + inUse << inUse;
    }

    // Users, positions, settings row, counters, every other table and the
    // server code are exactly as before, and no scratch database is left.
    void restoreThatFailsChangesNothing()
    {
        QFETCH(Damage, damage);
        QFETCH(Trouble, trouble);
        QFETCH(QString, windowSays);
        QFETCH(QString, scriptSays);

        ScriptedMessages messages;
        ProgramFolder folder;
        useFolder(folder);
        QVERIFY(m_db.runSql("UPDATE settingawal SET nama='DARI BACKUP'"));
        QString error;
        const QByteArray good = RestoreFixture::makeBackup(folder, m_db.settings(), &error);
        QVERIFY2(!good.isEmpty(), qPrintable(error));
        // Live data apart from the backup's, so that a restore that went
        // through would show.
        QVERIFY(m_db.runSql("UPDATE settingawal SET nama='HIDUP'; INSERT INTO MasterUser (NamaUser) VALUES ('baru');"
                            "UPDATE NomorDokumen SET Nomor = Nomor + 5"));
        const QString file = folder.path("data.bac");
        if (trouble != Trouble::MissingFile)
            QVERIFY(RestoreFixture::writeFile(file, RestoreFixture::damaged(good, damage)));
        if (trouble == Trouble::LiveCodeFails) {
            // Fails on the live database only, as when the connection drops
            // at that moment, and only over the backup's data.
            QVERIFY(RestoreFixture::appendToFile(folder.path("function.sql"),
                "\nDELIMITER $$\nBEGIN NOT ATOMIC\n"
                "  IF DATABASE() = 't_backup' AND (SELECT nama FROM settingawal) = 'DARI BACKUP' THEN\n"
                "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gagal di database hidup';\n"
                "  END IF;\nEND $$\nDELIMITER ;\n"));
        }
        QSqlDatabase session = Session::db();
        if (trouble == Trouble::TablesInUse) {
            qputenv("DAGANG_LOCK_WAIT", "1");
            QVERIFY(session.transaction());
            QSqlQuery hold(session);
            QVERIFY(hold.exec("SELECT COUNT(*) FROM MasterUser FOR UPDATE"));
        }
        const QStringList before = fingerprint();
        QCOMPARE(before.filter("trigger UjiCabangBaru mastercabang BEFORE INSERT").size(), 1);

        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(file);
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith(windowSays), qPrintable(messages.last()));
        QVERIFY(messages.texts("information").isEmpty());
        QVERIFY(restore.isVisible());
        QCOMPARE(fingerprint(), before);

        // The script on its own refuses the same file the same way.
        const ScriptResult direct = ScriptRunner::run(
            ScriptRunner::scriptFor(folder.path(), "Restore"),
            {folder.path("init.sql"), file, folder.path("function.sql")}, m_db.settings().scriptEnvironment());
        QVERIFY(direct.started);
        QVERIFY(!direct.succeeded());
        QVERIFY2(direct.errorOutput.startsWith(scriptSays), qPrintable(direct.errorOutput));
        QCOMPARE(fingerprint(), before);

        if (trouble == Trouble::TablesInUse) {
            QVERIFY(session.rollback());
            qunsetenv("DAGANG_LOCK_WAIT");
        }
    }

    void failingScriptsAreReportedAsFailures()
    {
        ScriptedMessages messages;
        ProgramFolder folder;
        Session::setProgramFolder(folder.path());
        folder.breakScript("backup.sh", "disk penuh");
        folder.breakScript("Restore.sh", "file rusak");

        TFormBackUp backup;
        Driver::open(&backup);
        Driver::press(&backup, Qt::Key_Return);
        QCOMPARE(messages.texts("error"), QStringList{"Backup gagal!!!\ndisk penuh"});
        QVERIFY(backup.isVisible());
        backup.hide();

        const QString file = folder.path("data.bac");
        QVERIFY(RestoreFixture::writeFile(file, RestoreFixture::emptyDump()));
        messages.clear();
        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(file);
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts("error"), QStringList{"Restore gagal!!!\nfile rusak"});
        QVERIFY(restore.isVisible());
        // A script that cannot be started is a failure too.
        QVERIFY(QFile::remove(folder.path("Restore.sh")));
        messages.clear();
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith("Restore gagal!!!\nScript tidak ditemukan: "), qPrintable(messages.last()));
        // A file that is no whole backup is refused with its reason even then.
        QVERIFY(RestoreFixture::writeFile(file, "-- MariaDB dump 10.19\nDROP TABLE IF EXISTS `masteruser`;\n"));
        messages.clear();
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts("error"),
                 QStringList{"Restore gagal!!!\nFile backup tidak lengkap (terpotong): baris penutup dump tidak ada."});
        // Esc presses "Close".
        QTest::keyClick(&restore, Qt::Key_Escape);
        QVERIFY(!restore.isVisible());
    }

    void backupThatFailsLeavesNoFile_data()
    {
        QTest::addColumn<int>("dumpStatus");
        QTest::addColumn<QString>("says");
        QTest::newRow("dump fails part-way")
            << 1 << QString("Backup gagal!!!\nDump database gagal; file backup tidak dibuat:\n"
                            "mariadb-dump: Got error: 2013: Lost connection to server during query");
        QTest::newRow("dump stops early without an error")
            << 0 << QString("Backup gagal!!!\nDump database berhenti sebelum selesai; file backup tidak dibuat.");
    }

    // A dump tool that writes part of a dump: no .tmp and no new .bac are
    // left, and an earlier backup of the same name stays as it was.
    void backupThatFailsLeavesNoFile()
    {
        QFETCH(int, dumpStatus);
        QFETCH(QString, says);
        ScriptedMessages messages;
        ProgramFolder folder;
        useFolder(folder);
        QTemporaryDir tools;
        QFile dump(tools.filePath("mariadb-dump"));
        QVERIFY(dump.open(QIODevice::WriteOnly));
        dump.write("#!/bin/sh\n"
                   "echo '-- MariaDB dump 10.19  Distrib 10.11.19-MariaDB'\n"
                   "echo 'DROP TABLE IF EXISTS `mastercabang`;'\n"
                   "echo 'INSERT INTO `mastercabang` VALUES (1,'\n"
                   "echo 'mariadb-dump: Got error: 2013: Lost connection to server during query' >&2\n"
                   "exit " + QByteArray::number(dumpStatus) + "\n");
        dump.close();
        QVERIFY(dump.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        PathFirst path(tools.path());

        const QDir backups(folder.path("BackUp"));
        QVERIFY(QDir().mkpath(backups.path()));
        const QDateTime now = QDateTime::currentDateTime();
        QStringList earlier{backupFileName(now), backupFileName(now.addSecs(60))};
        earlier.sort();
        for (const QString &name : earlier)
            QVERIFY(RestoreFixture::writeFile(backups.filePath(name), "backup sebelumnya\n"));

        TFormBackUp backup;
        Driver::open(&backup);
        Driver::press(&backup, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{says});
        QVERIFY(backup.isVisible());
        QCOMPARE(backups.entryList(QDir::Files | QDir::Hidden, QDir::Name), earlier);
        for (const QString &name : earlier) {
            QFile kept(backups.filePath(name));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("backup sebelumnya\n"));
        }
    }
};

QTEST_MAIN(TestBackup)
#include "test_backup.moc"
