// Start-up: ip.txt, the open-or-restore loop (reachable server, unreachable
// server said, the first-start restore of a missing database: missing file,
// failing script, a restore that fails and changes nothing, a real
// restore), the busy window and the single-instance rule.

#include "formrestoreawal.h"
#include "formtunggusebentar.h"
#include "programfolder.h"
#include "restorefixture.h"
#include "scriptedmessages.h"
#include "scriptrunner.h"
#include "session.h"
#include "sessionsetup.h"
#include "singleinstance.h"
#include "sqlstatement.h"
#include "tdm.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

QString serverLine()
{
    const ConnectionSettings s = TestDatabase::serverSettings();
    return QStringLiteral("%1:%2").arg(s.host).arg(s.port);
}

// Design defaults that point at localhost:3306 with the test server's account. Only the folder's
// line can send the session to the real test server, so a Connected outcome shows that line was
// used.
ConnectionSettings defaultsFor(const QString &database)
{
    ConnectionSettings s = TestDatabase::serverSettings();
    s.host = QStringLiteral("localhost");
    s.port = 3306;
    s.database = database;
    return s;
}

// Answers the restore window: fills the file, then presses the buttons named.
void answerRestore(const QString &file, const QStringList &buttons)
{
    // The handler is armed before the click or call that opens the modal window. The buttons are
    // pressed in the given order. A window still open after them is closed without a button.
    Driver::onNextModal([file, buttons](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TFormRestoreAwal"));
        Driver::find<QLineEdit>(dialog, QStringLiteral("EditFile"))->setText(file);
        for (const QString &b : buttons)
            Driver::find<QPushButton>(dialog, b)->click();
        if (dialog->isVisible())
            dialog->close(); // as from the task bar: back to the first-start choice
    });
}

// Answers the first-start window of a missing database with "Restore dari
// Backup", the restore window as answerRestore does; "Tutup" when the
// restore window left it open.
void answerFirstStartRestore(const QString &file, const QStringList &buttons)
{
    // The restore window's handler must be armed inside this one, before TombolRestore is clicked,
    // because that click opens the restore window modally and blocks until it returns. The
    // first-start window is still visible afterwards only if the restore did not end the start.
    Driver::onNextModal([file, buttons](QDialog *first) {
        QCOMPARE(first->objectName(), QStringLiteral("TFormMulaiBaru"));
        answerRestore(file, buttons);
        Driver::find<QPushButton>(first, QStringLiteral("TombolRestore"))->click();
        if (first->isVisible())
            Driver::find<QPushButton>(first, QStringLiteral("TombolTutup"))->click();
    });
}

} // namespace

// Every slot runs against the database this TestDatabase names "startup". Each slot builds its own
// ProgramFolder and TDM.
class TestStartup : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("startup")};

private Q_SLOTS:
    // The fixture's session is closed so that each TDM under test opens the connection itself.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // The fixture's own session is not the one under test.
        QSqlDatabase::database(Session::connectionName()).close();
    }

    // The line points at the real server while the defaults say localhost:3306. Connecting without
    // any message, and taking the host from the line, shows the line was read. The title font is
    // checked as part of the same start.
    void reachableServerOpensWithoutRestore()
    {
        ScriptedMessages messages;
        ProgramFolder folder(serverLine());
        TDM dm(defaultsFor(m_db.settings().database));
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Connected);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(Session::programFolder(), folder.path());
        QCOMPARE(dm.settings().host, TestDatabase::serverSettings().host);
        QCOMPARE(dm.FontJudul.family(), QStringLiteral("Verdana"));
        QVERIFY(dm.FontJudul.bold());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from settingawal")), QStringLiteral("TOKO DAGANG"));
    }

    // Whatever mode the shop's server gives a connection, the program's
    // session is strict, keeps the server's other modes, and refuses a text
    // longer than its column instead of cutting it.
    void sessionIsStrictWhateverTheServerSays_data()
    {
        QTest::addColumn<QString>("serverMode");
        QTest::addColumn<QString>("sessionMode");
        // A server with no mode set still yields a strict session.
        QTest::newRow("none") << "" << "STRICT_TRANS_TABLES";
        // The session keeps both of the server's modes and gains STRICT_TRANS_TABLES. The server
        // reports the modes in its own order, not in the order they were set.
        QTest::newRow("loose") << "NO_ENGINE_SUBSTITUTION,PIPES_AS_CONCAT"
                               << "PIPES_AS_CONCAT,STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION";
        // STRICT_ALL_TABLES already counts as strict, so STRICT_TRANS_TABLES is not added beside
        // it.
        QTest::newRow("already strict") << "STRICT_ALL_TABLES" << "STRICT_ALL_TABLES";
    }
    void sessionIsStrictWhateverTheServerSays()
    {
        QFETCH(QString, serverMode);
        QFETCH(QString, sessionMode);
        ProgramFolder folder(serverLine());
        TDM dm(defaultsFor(m_db.settings().database));
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Connected);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT FIND_IN_SET('STRICT_TRANS_TABLES', @@SESSION.sql_mode) > 0")),
                 QStringLiteral("1"));

        // As a reconnect meets a server configured otherwise.
        QString error;
        // The server's mode is put on the session first, and SessionSetup::apply then runs on it
        // as it would after a reconnect.
        QVERIFY(execSql(Session::db(), QStringLiteral("SET SESSION sql_mode = :m"), {{QStringLiteral("m"), serverMode}}, &error));
        QVERIFY2(SessionSetup::apply(Session::db(), &error), qPrintable(error));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT @@SESSION.sql_mode")), sessionMode);
        // The column holds 5 characters and "enam h" has 6. A strict session refuses the row
        // instead of storing "enam ".
        QVERIFY(execSql(Session::db(), QStringLiteral("CREATE TEMPORARY TABLE uji_panjang (Teks VARCHAR(5))"), {}, &error));
        QVERIFY(!execSql(Session::db(), QStringLiteral("INSERT INTO uji_panjang (Teks) VALUES (:t)"),
                         {{QStringLiteral("t"), QStringLiteral("enam h")}}, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Isian Teks terlalu panjang")), qPrintable(error));
        // No row counted proves nothing was stored in cut form.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM uji_panjang")), QStringLiteral("0"));
        // Dropped so that the next data row can create the same temporary table name.
        QVERIFY(execSql(Session::db(), QStringLiteral("DROP TEMPORARY TABLE uji_panjang"), {}, &error));
    }

    // The I/O error is reported, the design host is kept, and the session
    // still opens and records its folder.
    void unreadableIpFileIsReportedAndStartGoesOn()
    {
        ScriptedMessages messages;
        ProgramFolder folder{QString()};
        // The real server is used here rather than defaultsFor, because no readable line can
        // redirect the session. Connected therefore depends on the design host alone.
        ConnectionSettings defaults = TestDatabase::serverSettings();
        defaults.database = m_db.settings().database;
        TDM dm(defaults);
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Connected);
        QCOMPARE(messages.texts(QStringLiteral("error")).size(), 1);
        QVERIFY(messages.last().startsWith(QStringLiteral("ip.txt tidak dapat dibaca")));
        QCOMPARE(Session::programFolder(), folder.path());
        QCOMPARE(dm.settings().host, defaults.host);
    }

    // A server that does not answer is said (no restore could mend it).
    void unreachableServerIsSaidAndCloseQuits()
    {
        ScriptedMessages messages;
        // Nothing listens on port 1, so opening the connection fails whatever the database.
        ProgramFolder folder(QStringLiteral("127.0.0.1:1"));
        TDM dm(defaultsFor(m_db.settings().database));
        // Armed before DataModuleCreate, which shows the connection-problem window modally. Tutup
        // there ends the start as Quit without any message box.
        Driver::onNextModal([](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TFormMasalahKoneksi"));
            Driver::find<QPushButton>(dialog, QStringLiteral("TombolTutup"))->click();
        });
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Quit);
        QVERIFY(messages.shown.isEmpty());
    }

    // A missing database offers the first start; its restore keeps a
    // missing file's window open, and a restore window closed without a
    // button goes back to the choice.
    void missingFileStaysAndClosingGoesBackToTheChoice()
    {
        ScriptedMessages messages;
        ProgramFolder folder(serverLine());
        // The suffix and the drop make sure the database does not exist, so the start reaches the
        // first-start choice.
        const QString missing = m_db.settings().database + QStringLiteral("_tidakada");
        QVERIFY(m_db.runSql(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(missing)));
        TDM dm(defaultsFor(missing));
        int showings = 0;
        // Each nested onNextModal is armed before the click that opens its window. The first
        // restore window is closed without a button, and the second is left with TombolClose. In
        // both cases the first-start window stays up.
        Driver::onNextModal([&](QDialog *first) {
            QCOMPARE(first->objectName(), QStringLiteral("TFormMulaiBaru"));
            Driver::onNextModal([&](QDialog *dialog) {
                ++showings;
                Driver::find<QLineEdit>(dialog, QStringLiteral("EditFile"))->setText(folder.path(QStringLiteral("tidak-ada.bac")));
                Driver::find<QPushButton>(dialog, QStringLiteral("TombolExecute"))->click();
                // A missing file leaves the restore window open, after its error message.
                QVERIFY(dialog->isVisible());
                dialog->close();
            });
            Driver::find<QPushButton>(first, QStringLiteral("TombolRestore"))->click();
            QVERIFY(first->isVisible());
            Driver::onNextModal([&](QDialog *dialog) {
                ++showings;
                Driver::find<QPushButton>(dialog, QStringLiteral("TombolClose"))->click();
            });
            Driver::find<QPushButton>(first, QStringLiteral("TombolRestore"))->click();
            QVERIFY(first->isVisible());
            Driver::find<QPushButton>(first, QStringLiteral("TombolTutup"))->click();
        });
        QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Quit);
        // Two showings prove TombolRestore opened the restore window again after each return.
        QCOMPARE(showings, 2);
        // Only the missing file produces a message; neither way of closing adds one.
        QCOMPARE(messages.texts(QStringLiteral("error")), QStringList{QStringLiteral("File tidak ditemukan !")});
    }

    void failingScriptIsAFailureAndTheWindowStays()
    {
        ScriptedMessages messages;
        // breakScript makes Restoreawal.sh fail with the given text, and the unreachable line
        // keeps any real server out of reach. The empty dump itself is a valid backup.
        ProgramFolder folder(QStringLiteral("127.0.0.1:1"));
        folder.breakScript(QStringLiteral("Restoreawal.sh"), QStringLiteral("server tidak dapat dihubungi"));
        QFile backup(folder.path(QStringLiteral("data.bac")));
        QVERIFY(RestoreFixture::writeFile(backup.fileName(), RestoreFixture::emptyDump()));

        // The restore window is opened directly, without a TDM, so its own outcome can be read.
        TFormRestoreAwal window(folder.path(), defaultsFor(QStringLiteral("x")));
        Driver::open(&window);
        Driver::find<QLineEdit>(&window, QStringLiteral("EditFile"))->setText(backup.fileName());
        Driver::find<QPushButton>(&window, QStringLiteral("TombolExecute"))->click();
        // The error is the refusal line followed by the script's error output.
        QCOMPARE(messages.texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Restore gagal, data belum di-restore!!!\nserver tidak dapat dihubungi")});
        QVERIFY(window.isVisible());
        // A failed restore leaves the window open with Retry, so another file can be tried.
        QCOMPARE(window.outcome(), TFormRestoreAwal::Outcome::Retry);
        window.close();
    }

    void firstStartRestoreThatFailsChangesNothing_data()
    {
        QTest::addColumn<RestoreFixture::Damage>("damage");
        QTest::addColumn<QString>("target"); // "": the test's database; else one not made yet
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("says"); // how the error starts after the refusal text

        const QString cut = QStringLiteral("File backup tidak lengkap (terpotong): baris penutup dump tidak ada.");
        const QString notLoaded = QStringLiteral("File backup tidak dapat dimuat; data tidak berubah:\nERROR 1064");
        const QString missing = QStringLiteral("t_startup_baru");
        // A dump cut inside its rows lacks the closing line and is refused before loading.
        QTest::newRow("cut file") << RestoreFixture::Damage::CutInsideRows << QString() << true << cut;
        QTest::newRow("empty file") << RestoreFixture::Damage::Empty << QString() << true
                                    << QStringLiteral("File backup kosong.");
        // A cut dump with the closing line added passes that check, but the server rejects it with
        // ERROR 1064.
        QTest::newRow("cut, then marked complete")
            << RestoreFixture::Damage::CutButMarkedComplete << QString() << true << notLoaded;
        // A database left half made (or made empty) would open at the next
        // start instead of offering the restore again.
        QTest::newRow("cut, then marked complete, into a database not made yet")
            << RestoreFixture::Damage::CutButMarkedComplete << missing << true << notLoaded;
        // The port is set to 1 only after the fingerprint is taken, so the file is good but the
        // server cannot be reached.
        QTest::newRow("good file, server unreachable")
            << RestoreFixture::Damage::None << QString() << false
            << QStringLiteral("Server database tidak dapat dihubungi; data tidak berubah:\nERROR ");
    }

    void firstStartRestoreThatFailsChangesNothing()
    {
        QFETCH(RestoreFixture::Damage, damage);
        QFETCH(QString, target);
        QFETCH(bool, reachable);
        QFETCH(QString, says);
        ScriptedMessages messages;
        ProgramFolder folder(serverLine());
        QString error;
        // makeBackup gives the bytes of a good backup of the test database. damaged() then applies
        // the row's damage to them.
        const QByteArray good = RestoreFixture::makeBackup(folder, m_db.settings(), &error);
        QVERIFY2(!good.isEmpty(), qPrintable(error));
        const QString file = folder.path(QStringLiteral("data.bac"));
        QVERIFY(RestoreFixture::writeFile(file, RestoreFixture::damaged(good, damage)));

        ConnectionSettings settings = m_db.settings();
        if (!target.isEmpty()) {
            settings.database = target;
            QVERIFY(m_db.runSql(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(target)));
        }
        // The fingerprint is read while the settings still reach the server. For a target not made
        // yet, it records that the database is absent.
        const QStringList before = RestoreFixture::fingerprint(settings);
        if (!reachable)
            settings.port = 1;

        TFormRestoreAwal window(folder.path(), settings);
        Driver::open(&window);
        Driver::find<QLineEdit>(&window, QStringLiteral("EditFile"))->setText(file);
        Driver::find<QPushButton>(&window, QStringLiteral("TombolExecute"))->click();
        // Exactly one message, the refusal, is expected.
        QCOMPARE(messages.texts().size(), 1);
        const QString refused = QStringLiteral("Restore gagal, data belum di-restore!!!\n") + says;
        QVERIFY2(messages.last().startsWith(refused), qPrintable(messages.last()));
        QVERIFY(window.isVisible());
        QCOMPARE(window.outcome(), TFormRestoreAwal::Outcome::Retry);
        // The port is restored so that the second fingerprint can be read. An equal fingerprint
        // shows the failed restore changed nothing, nor created the missing database.
        settings.port = m_db.settings().port;
        QCOMPARE(RestoreFixture::fingerprint(settings), before);
        window.close();
    }

    // The whole road: a backup of a database, a start against a database
    // that does not exist yet, the first-start restore from that backup,
    // and the next start finds the restored rows.
    void realRestoreRebuildsTheDatabase()
    {
        ScriptedMessages messages;
        ProgramFolder folder(serverLine());
        QString error;
        // A name that differs from the initial data proves the later rows came from this backup.
        QVERIFY2(m_db.runSql(QStringLiteral("UPDATE settingawal SET nama='TOKO CADANGAN'"), &error), qPrintable(error));

        const QString backupFile = folder.path(QStringLiteral("11122026_10_30.bac"));
        // The backup script runs with the environment built from the test database's settings and
        // writes to backupFile.
        const ScriptResult backup = ScriptRunner::run(ScriptRunner::scriptFor(folder.path(), QStringLiteral("backup")),
                                                      {backupFile}, m_db.settings().scriptEnvironment());
        QVERIFY2(backup.succeeded(), qPrintable(backup.errorOutput));

        const QString target = m_db.settings().database + QStringLiteral("_baru");
        QVERIFY(m_db.runSql(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(target)));
        {
            TDM dm(defaultsFor(target));
            answerFirstStartRestore(backupFile, {QStringLiteral("TombolExecute")});
            // A successful first-start restore still ends this start as Quit, after asking for a
            // restart.
            QCOMPARE(dm.DataModuleCreate(), TDM::Outcome::Quit);
            QCOMPARE(messages.texts(QStringLiteral("information")),
                     QStringList{QStringLiteral("Data telah berhasil di-Restore\rTolong applikasi ini di-restart!!!")});
        }
        TDM again(defaultsFor(target));
        // The second start finds the restored database and connects without asking again.
        QCOMPARE(again.DataModuleCreate(), TDM::Outcome::Connected);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from settingawal")), QStringLiteral("TOKO CADANGAN"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from settingawal")), QStringLiteral("1"));
        // Calling BuatNotaJual shows the stored functions were restored with the data; it returns
        // a 10-character number.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select BuatNotaJual()")).size(), 10);
        // The extra database is dropped so that later runs start without it.
        QVERIFY(m_db.runSql(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(target)));
    }

    void busyWindowWithoutAnimationShowsTwoLines()
    {
        ProgramFolder folder(serverLine());
        TFormTungguSebentar busy;
        // Without an animation, the busy window is 306 by 60 and shows its text lines only.
        QVERIFY(!busy.playsAnimation());
        QCOMPARE(busy.size(), QSize(306, 60));
        QCOMPARE(busy.windowTitle(), QStringLiteral("  Silakan Tunggu..."));
        // A data.tmp that is no animation is ignored.
        QFile junk(folder.path(QStringLiteral("data.tmp")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an animation");
        junk.close();
        TFormTungguSebentar busyAwal(TFormTungguSebentar::Kind::Awal);
        QCOMPARE(busyAwal.objectName(), QStringLiteral("TFormTungguSebentarAwal"));
        // The same size as before shows the junk file was not taken as an animation.
        QCOMPARE(busyAwal.size(), QSize(306, 60));
    }

    void secondCopyBringsTheFirstToTheFront()
    {
        // The process id in the key keeps this test's instance apart from others that run at the
        // same time.
        const QString key = QStringLiteral("dagang-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(key);
        QVERIFY(first.isPrimary());
        QSignalSpy activated(&first, &SingleInstance::activationRequested);
        // A second instance with the same key is not primary. Its start makes the first emit
        // activationRequested, which is waited for up to 3 seconds.
        SingleInstance second(key);
        QVERIFY(!second.isPrimary());
        QVERIFY(activated.wait(3000));
    }
};

// QTEST_MAIN runs the slots of TestStartup in order, with initTestCase first.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
