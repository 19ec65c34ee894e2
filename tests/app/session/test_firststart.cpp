// The first start against a fresh server (no database, no account of the
// program, root with a password): the first-start window, the setup it runs
// and the connection that follows; the failures a setup cannot mend; the
// schema upgrade at start, which only the maintenance password lets through.
//
// The server is the test's own, started fresh by scripts/dbserver.sh --fresh (ctest
// fixture fresh_db): DAGANG_FRESH_PORT and DAGANG_FRESH_ROOT_PASSWORD. The
// cases run in order on it: the setup of the first case is what the later
// ones find.

#include "formmasalahkoneksi.h"
#include "formmulaibaru.h"
#include "login.h"
#include "programfolder.h"
#include "scriptedmessages.h"
#include "scriptrunner.h"
#include "session.h"
#include "tdm.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTest>

namespace {

int freshPort()
{
    return qEnvironmentVariableIntValue("DAGANG_FRESH_PORT");
}

QString rootPassword()
{
    return qEnvironmentVariable("DAGANG_FRESH_ROOT_PASSWORD");
}

QString freshServer()
{
    return QStringLiteral("127.0.0.1:%1").arg(freshPort());
}

// SQL run as the fresh server's root; its output, or "ERROR..." with the client's text.
QString asRoot(const QString &sql)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), rootPassword());
    client.setProcessEnvironment(env);
    client.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("-h127.0.0.1"),
                                             QStringLiteral("-P%1").arg(freshPort()), QStringLiteral("-uroot"),
                                             QStringLiteral("-N"), QStringLiteral("-B"), QStringLiteral("-e"), sql});
    client.waitForFinished(60000);
    if (client.exitCode() != 0)
        return QStringLiteral("ERROR ") + QString::fromLocal8Bit(client.readAllStandardError());
    return QString::fromLocal8Bit(client.readAllStandardOutput()).trimmed();
}

// The program folder of one workstation, kept for the test program's life
// (the setup writes koneksi.ini into it, which the later cases use).
ProgramFolder *workstation()
{
    static ProgramFolder *folder = nullptr;
    if (!folder)
        folder = new ProgramFolder(freshServer());
    return folder;
}

// Fills the setup's fields of the first-start window.
void fillSetup(QDialog *window, const QString &adminPassword, const QString &maintenance, const QString &repeat)
{
    Driver::find<QLineEdit>(window, QStringLiteral("EditUserAdmin"))->setText(QStringLiteral("root"));
    Driver::find<QLineEdit>(window, QStringLiteral("EditPasswordAdmin"))->setText(adminPassword);
    Driver::find<QLineEdit>(window, QStringLiteral("EditPasswordPerawatan"))->setText(maintenance);
    Driver::find<QLineEdit>(window, QStringLiteral("EditUlangPasswordPerawatan"))->setText(repeat);
}

const QString Maintenance = QStringLiteral("Rawat-Toko-2026");

} // namespace

class TestFirstStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(freshPort() > 0, "DAGANG_FRESH_PORT: the fresh server's port");
        QVERIFY2(!asRoot(QStringLiteral("SELECT 1")).startsWith(QStringLiteral("ERROR")), "the fresh server does not answer");
        QVERIFY2(QFile::exists(QDir(TestDatabase::programDir()).filePath(QStringLiteral("server-setup.sh"))),
                 "server-setup.sh is not in the program folder");
    }

    // A fresh server refuses the design defaults' account: the first-start
    // window says what is missing and offers both ways; what it refuses to
    // run, and a setup that fails, change nothing; the setup that succeeds
    // writes koneksi.ini, and the start goes on as the everyday account with
    // the new database's admin.
    void freshServerIsSetUpFromTheFirstStartWindow()
    {
        ScriptedMessages messages;
        ProgramFolder *folder = workstation();
        // A 20 ms clock goes on while the setup runs, and closes the window
        // once meanwhile (as Esc would): it stays, showing the setup.
        int ticks = 0;
        QDialog *running = nullptr;
        int shownAfterClosing = -1;
        QTimer clock;
        clock.setInterval(20);
        connect(&clock, &QTimer::timeout, this, [&] {
            ++ticks;
            if (running && shownAfterClosing < 0) {
                running->reject();
                shownAfterClosing = running->isVisible() ? 1 : 0;
            }
        });
        clock.start();
        int ticksDuringSetup = -1;

        Driver::onNextModal([&](QDialog *window) {
            QCOMPARE(window->objectName(), QStringLiteral("TFormMulaiBaru"));
            QCOMPARE(window->windowTitle(), QStringLiteral("  Mulai Baru"));
            const QString text = Driver::find<QLabel>(window, QStringLiteral("LabelPenjelasan"))->text();
            QVERIFY2(text.contains(freshServer()) && text.contains(QStringLiteral("belum mempunyai akun")), qPrintable(text));
            auto *create = Driver::find<QPushButton>(window, QStringLiteral("TombolBuatDatabase"));
            auto *restore = Driver::find<QPushButton>(window, QStringLiteral("TombolRestore"));
            QCOMPARE(create->text(), QStringLiteral("&Buat Database Baru"));
            QCOMPARE(restore->text(), QStringLiteral("&Restore dari Backup"));
            QVERIFY(create->isVisible() && create->isEnabled() && restore->isVisible() && restore->isEnabled());
            auto *output = Driver::find<QPlainTextEdit>(window, QStringLiteral("MemoHasil"));

            // Refused before anything runs.
            fillSetup(window, rootPassword(), Maintenance, Maintenance + QStringLiteral("x"));
            create->click();
            QCOMPARE(messages.texts(QStringLiteral("error")),
                     QStringList{QStringLiteral("Password perawatan dan ulangannya tidak sama.")});
            QVERIFY(output->toPlainText().isEmpty());

            // A wrong administrator password: the setup fails, says what to do, writes nothing.
            messages.clear();
            fillSetup(window, QStringLiteral("salah"), Maintenance, Maintenance);
            create->click();
            QCOMPARE(messages.texts(QStringLiteral("error")).size(), 1);
            QVERIFY2(messages.last().startsWith(QStringLiteral("Server belum dapat disiapkan; database belum dibuat."))
                         && messages.last().contains(QStringLiteral("sudo dagang-server-setup")),
                     qPrintable(messages.last()));
            QVERIFY(!QFile::exists(folder->path(QStringLiteral("koneksi.ini"))));
            QVERIFY(window->isVisible());
            QVERIFY(Driver::find<QLineEdit>(window, QStringLiteral("EditUserAdmin"))->isEnabled());

            messages.clear();
            fillSetup(window, rootPassword(), Maintenance, Maintenance);
            const int before = ticks;
            running = window;
            create->click();
            running = nullptr;
            ticksDuringSetup = ticks - before;
            QCOMPARE(messages.texts(QStringLiteral("error")), QStringList{});
            QVERIFY(!window->isVisible());
        });

        TDM dm;
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Connected);
        QCOMPARE(messages.texts(QStringLiteral("information")).size(), 1);
        QVERIFY2(messages.last().startsWith(QStringLiteral("Database \"dagang\" telah dibuat di server %1.").arg(freshServer())),
                 qPrintable(messages.last()));
        QVERIFY2(ticksDuringSetup >= 3, qPrintable(QString::number(ticksDuringSetup)));
        QCOMPARE(shownAfterClosing, 1);

        QVERIFY(QFile::exists(folder->path(QStringLiteral("koneksi.ini"))));
        QCOMPARE(Session::connectionSettings().user, QStringLiteral("dagang_pakai"));
        QCOMPARE(Session::connectionSettings().maintenanceUser, QStringLiteral("dagang_rawat"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1)")),
                 QStringLiteral("dagang_pakai"));
        const LoginCheck login = CekLogin(Session::db(), QStringLiteral("admin"), QStringLiteral("admin"));
        QVERIFY2(login.row.has_value(), qPrintable(login.error));
        QVERIFY(TDM::databaseSchemaVersion() == TDM::programSchemaVersion(folder->path()));
        // Neither password was written anywhere in the folder.
        for (const QString &name : QDir(folder->path()).entryList(QDir::Files)) {
            QFile f(folder->path(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray body = f.readAll();
            QVERIFY2(!body.contains(Maintenance.toUtf8()) && !body.contains(rootPassword().toUtf8()), qPrintable(name));
        }
    }

    // Failures that no new database mends are said, with "Coba Lagi" and
    // "Tutup", never the first-start window: a server that does not answer,
    // an account the server refuses while a koneksi.ini exists, a koneksi.ini
    // that cannot be used.
    void problemsANewDatabaseWouldNotMendAreSaid_data()
    {
        QTest::addColumn<QString>("ipLine");
        QTest::addColumn<QString>("file"); // koneksi.ini written; "" none, "setup" the one the setup wrote
        QTest::addColumn<QString>("says");
        QTest::newRow("no server") << "127.0.0.1:1" << "" << "127.0.0.1:1";
        QTest::newRow("refused account with a file")
            << freshServer() << "[koneksi]\nuser=dagang_pakai\npassword=bukan-ini\nuser_perawatan=dagang_rawat\n"
            << freshServer();
        QTest::newRow("file without password") << freshServer() << "[koneksi]\nuser=dagang_pakai\n" << "koneksi.ini";
    }
    void problemsANewDatabaseWouldNotMendAreSaid()
    {
        QFETCH(QString, ipLine);
        QFETCH(QString, file);
        QFETCH(QString, says);
        ScriptedMessages messages;
        ProgramFolder folder(ipLine);
        if (!file.isEmpty()) {
            QFile ini(folder.path(QStringLiteral("koneksi.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(file.toUtf8());
        }
        // "Coba Lagi" tries again and meets the same; "Tutup" ends the start.
        QStringList seen;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->property("answered").toBool())
                return;
            dialog->setProperty("answered", true);
            seen << dialog->objectName();
            if (dialog->objectName() != QStringLiteral("TFormMasalahKoneksi")) {
                dialog->reject();
                return;
            }
            QCOMPARE(dialog->windowTitle(), QStringLiteral("  Koneksi Database"));
            const QString text = Driver::find<QLabel>(dialog, QStringLiteral("LabelPesan"))->text();
            QVERIFY2(text.contains(says), qPrintable(text));
            Driver::find<QPushButton>(dialog, seen.size() == 1 ? QStringLiteral("TombolCobaLagi")
                                                               : QStringLiteral("TombolTutup"))
                ->click();
        });
        answer.start();
        TDM dm;
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Quit);
        QCOMPARE(seen, QStringList({QStringLiteral("TFormMasalahKoneksi"), QStringLiteral("TFormMasalahKoneksi")}));
        QVERIFY(messages.shown.isEmpty());
    }

    // The database gone from a server that has the accounts: the window
    // says the database is missing, and a new one is made keeping the
    // everyday password, so the other workstations' koneksi.ini still works.
    void missingDatabaseIsMadeAgainWithTheSameAccount()
    {
        ScriptedMessages messages;
        ProgramFolder *folder = workstation();
        QSettings before(folder->path(QStringLiteral("koneksi.ini")), QSettings::IniFormat);
        const QString password = before.value(QStringLiteral("koneksi/password")).toString();
        QVERIFY(!password.isEmpty());
        QCOMPARE(asRoot(QStringLiteral("DROP DATABASE dagang")), QString());

        Driver::onNextModal([&](QDialog *window) {
            QCOMPARE(window->objectName(), QStringLiteral("TFormMulaiBaru"));
            const QString text = Driver::find<QLabel>(window, QStringLiteral("LabelPenjelasan"))->text();
            QVERIFY2(text.contains(QStringLiteral("belum ada database \"dagang\"")), qPrintable(text));
            fillSetup(window, rootPassword(), Maintenance, Maintenance);
            Driver::find<QPushButton>(window, QStringLiteral("TombolBuatDatabase"))->click();
        });
        TDM dm;
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Connected);
        QCOMPARE(messages.texts(QStringLiteral("error")), QStringList{});
        QSettings after(folder->path(QStringLiteral("koneksi.ini")), QSettings::IniFormat);
        QCOMPARE(after.value(QStringLiteral("koneksi/password")).toString(), password);
        QVERIFY(CekLogin(Session::db(), QStringLiteral("admin"), QStringLiteral("admin")).row.has_value());
    }

    // A server whose program accounts are gone (and no koneksi.ini here):
    // "Restore dari Backup" sets the server up first, then restores as the
    // maintenance account just made, without asking its password again; the
    // next start finds the backup's rows.
    void restoreOnAServerWithoutAccountsSetsItUpFirst()
    {
        ScriptedMessages messages;
        ProgramFolder *folder = workstation();
        QCOMPARE(asRoot(QStringLiteral("UPDATE dagang.settingawal SET nama = 'TOKO CADANGAN'")), QString());
        ConnectionSettings root;
        root.host = QStringLiteral("127.0.0.1");
        root.port = freshPort();
        root.user = QStringLiteral("root");
        root.password = rootPassword();
        const QString backup = folder->path(QStringLiteral("14122026_10_30.bac"));
        const ScriptResult made = ScriptRunner::run(ScriptRunner::scriptFor(folder->path(), QStringLiteral("backup")),
                                                    {backup}, root.scriptEnvironment());
        QVERIFY2(made.succeeded(), qPrintable(made.errorOutput));
        QStringList accounts;
        for (const char *user : {"dagang_pakai", "dagang_rawat"})
            for (const char *host : {"localhost", "127.0.0.1", "::1", "%"})
                accounts << QStringLiteral("'%1'@'%2'").arg(QLatin1String(user), QLatin1String(host));
        QCOMPARE(asRoot(QStringLiteral("DROP USER IF EXISTS %1; DROP DATABASE dagang").arg(accounts.join(QStringLiteral(", ")))),
                 QString());
        QVERIFY(QFile::remove(folder->path(QStringLiteral("koneksi.ini"))));

        Driver::onNextModal([&](QDialog *window) {
            QCOMPARE(window->objectName(), QStringLiteral("TFormMulaiBaru"));
            fillSetup(window, rootPassword(), Maintenance, Maintenance);
            Driver::onNextModal([&](QDialog *restore) {
                QCOMPARE(restore->objectName(), QStringLiteral("TFormRestoreAwal"));
                Driver::find<QLineEdit>(restore, QStringLiteral("EditFile"))->setText(backup);
                Driver::find<QPushButton>(restore, QStringLiteral("TombolExecute"))->click();
                if (restore->isVisible())
                    restore->close();
            });
            Driver::find<QPushButton>(window, QStringLiteral("TombolRestore"))->click();
            if (window->isVisible())
                Driver::find<QPushButton>(window, QStringLiteral("TombolTutup"))->click();
        });
        {
            TDM dm;
            QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Quit); // a restore asks for a restart
        }
        QCOMPARE(messages.texts(QStringLiteral("error")), QStringList{});
        QCOMPARE(messages.texts(QStringLiteral("information")),
                 QStringList{QStringLiteral("Data telah berhasil di-Restore\rTolong applikasi ini di-restart!!!")});

        TDM again;
        QCOMPARE(again.DataModuleCreate(), TDM::Outcome::Connected);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1)")),
                 QStringLiteral("dagang_pakai"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT nama FROM settingawal")), QStringLiteral("TOKO CADANGAN"));
    }

    // A database of another schema version (or of none) is brought up to
    // date at start, as the maintenance account: a wrong password (or none)
    // changes nothing and the program ends; the right one loads init.sql and
    // function.sql and the start goes on.
    void olderSchemaIsUpgradedOnlyWithTheMaintenancePassword_data()
    {
        QTest::addColumn<QString>("aged");     // what makes the database older, as root
        QTest::addColumn<QString>("password"); // typed into the prompt; null: cancelled
        QTest::addColumn<bool>("upgraded");
        const QString older = QStringLiteral("UPDATE dagang.VersiSkema SET Versi = REPEAT('0', 64)");
        QTest::newRow("wrong password") << older << QStringLiteral("salah") << false;
        QTest::newRow("cancelled") << older << QString() << false;
        QTest::newRow("right password") << older << Maintenance << true;
        QTest::newRow("no version table, right password")
            << QStringLiteral("DROP TABLE dagang.VersiSkema") << Maintenance << true;
    }
    void olderSchemaIsUpgradedOnlyWithTheMaintenancePassword()
    {
        QFETCH(QString, aged);
        QFETCH(QString, password);
        QFETCH(bool, upgraded);
        ScriptedMessages messages;
        ProgramFolder *folder = workstation();
        // The server code the upgrade reloads: a procedure of function.sql gone.
        const QString procedure = QStringLiteral(
            "SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'dagang' "
            "AND ROUTINE_NAME = 'SelaraskanNotaImport'");
        QCOMPARE(asRoot(aged + QStringLiteral("; DROP PROCEDURE IF EXISTS dagang.SelaraskanNotaImport")), QString());
        const QString versionBefore = asRoot(QStringLiteral("SELECT COALESCE(MAX(Versi), '-') FROM dagang.VersiSkema"));

        bool asked = false;
        Driver::onNextModal([&](QDialog *prompt) {
            asked = true;
            QCOMPARE(prompt->objectName(), QStringLiteral("TFormPasswordPerawatan"));
            if (password.isNull()) {
                Driver::find<QPushButton>(prompt, QStringLiteral("TombolBatal"))->click();
                return;
            }
            Driver::find<QLineEdit>(prompt, QStringLiteral("EditPassword"))->setText(password);
            Driver::find<QPushButton>(prompt, QStringLiteral("TombolOK"))->click();
        });
        {
            TDM dm;
            QCOMPARE(dm.DataModuleCreate(), upgraded ? TDM::Outcome::Connected : TDM::Outcome::Quit);
        }
        QVERIFY(asked);
        if (upgraded) {
            QCOMPARE(messages.texts(QStringLiteral("error")), QStringList{});
            QCOMPARE(asRoot(QStringLiteral("SELECT Versi FROM dagang.VersiSkema")), TDM::programSchemaVersion(folder->path()).hash);
            QCOMPARE(asRoot(procedure), QStringLiteral("1"));
            return;
        }
        QVERIFY2(messages.last().contains(QStringLiteral("harus diperbarui dulu dengan akun perawatan; database tidak "
                                                         "diubah. Program ditutup.")),
                 qPrintable(messages.last()));
        if (!password.isNull())
            QVERIFY(messages.texts().join(QLatin1Char(10)).contains(QStringLiteral("Password perawatan salah.")));
        QCOMPARE(asRoot(QStringLiteral("SELECT COALESCE(MAX(Versi), '-') FROM dagang.VersiSkema")), versionBefore);
        QCOMPARE(asRoot(procedure), QStringLiteral("0"));
    }

    // A database a later release loaded is never taken back to this
    // release's code: nothing is asked, nothing changes, the program ends.
    void laterReleaseIsNeverDowngraded()
    {
        ScriptedMessages messages;
        workstation();
        const QString later = QStringLiteral("UPDATE dagang.VersiSkema SET Versi = REPEAT('1', 64), VersiProgram = '999.1'");
        QCOMPARE(asRoot(later), QString());
        QStringList windows; // any window (the password prompt) is closed and noted
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&windows] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                windows << dialog->objectName();
                dialog->reject();
            }
        });
        watch.start();
        {
            TDM dm;
            QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Quit);
        }
        QCOMPARE(windows, QStringList{});
        QCOMPARE(messages.texts(QStringLiteral("error")).size(), 1);
        QVERIFY2(messages.last().startsWith(QStringLiteral("Database ini sudah dipakai program versi 999.1")),
                 qPrintable(messages.last()));
        QCOMPARE(asRoot(QStringLiteral("SELECT CONCAT(LEFT(Versi, 3), ' ', VersiProgram) FROM dagang.VersiSkema")),
                 QStringLiteral("111 999.1"));
    }

    // The program's version is what the build wrote last into function.sql.
    void programVersionIsTheLastStatementOfFunctionSql()
    {
        const TDM::SchemaVersion version = TDM::programSchemaVersion(TestDatabase::programDir());
        QCOMPARE(version.hash.size(), 64);
        QVERIFY(!version.release.isEmpty());
        QTemporaryDir dir;
        QVERIFY(TDM::programSchemaVersion(dir.path()).hash.isEmpty()); // no function.sql
        QFile cut(dir.filePath(QStringLiteral("function.sql")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write("-- Assembled\nCREATE TABLE x (a INT);\n");
        cut.close();
        QVERIFY(TDM::programSchemaVersion(dir.path()).hash.isEmpty());
    }

    void cleanupTestCase()
    {
        QSqlDatabase::database(Session::connectionName(), false).close();
        delete workstation();
    }
};

QTEST_MAIN(TestFirstStart)
#include "test_firststart.moc"
