// Backup and restore on a shop's server as server-setup.sh makes it (its own
// CA, TLS, the accounts dagang_pakai and dagang_rawat, the server code
// defined by the maintenance account): the scripts by hand read koneksi.ini,
// through the program they connect with the session's CA, and they refuse a
// server of another CA or one without TLS rather than go on unencrypted.

#include "connectionfile.h"
#include "formbackup.h"
#include "formrestore.h"
#include "programfolder.h"
#include "restorefixture.h"
#include "scriptedmessages.h"
#include "scriptrunner.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString koneksiDir = QStringLiteral(DAGANG_SHOP_DATADIR) + QStringLiteral(".koneksi");

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// The environment of a script run by hand: no connection from the program.
QProcessEnvironment byHand()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DAGANG_HOST", "DAGANG_PORT", "DAGANG_DATABASE", "DAGANG_USER", "MYSQL_PWD", "DAGANG_SSL_CA"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace

class TestShopBackup : public QObject
{
    Q_OBJECT
    ConnectionSettings m_shop; // as the program reads it from koneksi.ini
    int m_port = 0;

private Q_SLOTS:
    void initTestCase()
    {
        m_port = qEnvironmentVariableIntValue("DAGANG_SHOP_PORT");
        QVERIFY(m_port > 0);
        QString error;
        QVERIFY2(applyConnectionFile(m_shop, koneksiDir, &error), qPrintable(error));
        m_shop.host = QStringLiteral("127.0.0.1");
        m_shop.port = m_port;
        QVERIFY(!m_shop.sslCa.isEmpty());
        QVERIFY2(Session::open(m_shop), qPrintable(Session::lastOpenError().text()));
    }

    // backup.sh run by hand beside ip.txt and koneksi.ini (its CA beside
    // it): the everyday account over TLS.
    void backupByHandReadsTheConnectionFile()
    {
        ProgramFolder folder(QStringLiteral("127.0.0.1:%1").arg(m_port));
        for (const QString &name : {QStringLiteral("koneksi.ini"), QStringLiteral("ca.pem")})
            QVERIFY(QFile::copy(koneksiDir + "/" + name, folder.path(name)));
        const ScriptResult r = ScriptRunner::run(ScriptRunner::scriptFor(folder.path(), "backup"),
                                                 {folder.path("tangan.bac")}, byHand());
        QVERIFY2(r.succeeded(), qPrintable(r.errorOutput));
        QFile file(folder.path("tangan.bac"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("-- Host: 127.0.0.1    Database: dagang"));
        QVERIFY(content.contains("INSERT INTO `settingawal`"));
    }

    // Through the windows on the session's TLS: the everyday account's
    // backup, then the restore as dagang_rawat after its password.
    void backupAndRestoreThroughTheProgram()
    {
        ScriptedMessages messages;
        ProgramFolder folder;
        Session::setProgramFolder(folder.path());
        QVERIFY(execSql(Session::db(), "UPDATE settingawal SET nama = 'TOKO SEBELUM'"));
        TFormBackUp backup;
        Driver::open(&backup);
        Driver::press(&backup, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-BackUp"});
        const QStringList files = QDir(folder.path("BackUp")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);

        QVERIFY(execSql(Session::db(), "UPDATE settingawal SET nama = 'TOKO SESUDAH'"));
        messages.clear();
        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(folder.path("BackUp/" + files.at(0)));
        const QString password = readText(koneksiDir + "/perawatan.txt");
        Driver::onNextModal([password](QDialog *d) {
            Driver::type(Driver::find<QLineEdit>(d, "EditPassword"), password);
            QTest::mouseClick(Driver::find<QWidget>(d, "TombolOK"), Qt::LeftButton);
        });
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-Restore"});
        QCOMPARE(TestDatabase::scalar("SELECT nama FROM settingawal"), QStringLiteral("TOKO SEBELUM"));
        QCOMPARE(TestDatabase::scalar("SELECT SUBSTRING_INDEX(AkunServer, '@', 1) FROM LogAudit "
                                      "WHERE Jenis = 'RESTORE' ORDER BY IDAudit DESC LIMIT 1"),
                 QStringLiteral("dagang_rawat"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("otherCa");
        QTest::addColumn<QString>("says");
        const int plainPort = TestDatabase::serverSettings().port;
        QTest::newRow("certificate of another CA")
            << QStringLiteral("127.0.0.1:%1").arg(m_port) << true << "TLS/SSL error";
        QTest::newRow("server without TLS")
            << QStringLiteral("127.0.0.1:%1").arg(plainPort) << false << "SSL is required, but the server does not support it";
    }

    // The backup is not made, with the client's reason.
    void refusals()
    {
        QFETCH(QString, server);
        QFETCH(bool, otherCa);
        QFETCH(QString, says);
        ProgramFolder folder(server);
        QVERIFY(QFile::copy(koneksiDir + "/koneksi.ini", folder.path("koneksi.ini")));
        if (otherCa) {
            QProcess openssl;
            openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=CA lain", "-days", "1",
                                      "-keyout", folder.path("ca-key.pem"), "-out", folder.path("ca.pem")});
            QVERIFY(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
        } else {
            QVERIFY(QFile::copy(koneksiDir + "/ca.pem", folder.path("ca.pem")));
        }
        const ScriptResult r = ScriptRunner::run(ScriptRunner::scriptFor(folder.path(), "backup"),
                                                 {folder.path("x.bac")}, byHand());
        QVERIFY(r.started);
        QVERIFY(!r.succeeded());
        QVERIFY2(r.errorOutput.startsWith("Server database tidak dapat dihubungi; file backup tidak dibuat:\n"),
                 qPrintable(r.errorOutput));
        QVERIFY2(r.errorOutput.contains(says), qPrintable(r.errorOutput));
        QVERIFY(!QFile::exists(folder.path("x.bac")));
    }
};

QTEST_MAIN(TestShopBackup)
#include "test_shopbackup.moc"
