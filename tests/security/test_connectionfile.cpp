// koneksi.ini read into the connection settings, and a refused connection
// told by its kind: files and errors only, no server.
#include "connectionfile.h"
#include "connectionproblem.h"
#include "session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Replaces the file's content with text, failing the test if the file cannot be opened for
// writing.
void write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

class TestConnectionFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsFile_data();
    void readsFile();
    void caBesideTheLinkTarget();
    void applyKeepsDefaultsWithoutFile();
    void applyRefusesBrokenFile();
    void scriptEnvironmentCarriesCa();
    void classify_data();
    void classify();
    void textNamesServerFileAndDetail();
};

// Each row writes koneksi.ini, and ca.pem when writeCa is set, into a fresh folder; user,
// password, tls and maintenance are checked only where ok is true, and every word of errorWords
// must appear in the error.
void TestConnectionFile::readsFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("writeCa");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("maintenance");
    QTest::addColumn<QStringList>("errorWords"); // each must be in the error

    const QStringList none;
    // CRLF line ends are accepted, and a relative ca turns TLS on.
    QTest::newRow("complete with TLS")
        << QByteArray("[koneksi]\r\nuser=dagang_pakai\r\npassword=Abc123xyz\r\nca=ca.pem\r\nuser_perawatan=dagang_rawat\r\n")
        << true << true << "dagang_pakai" << "Abc123xyz" << true << "dagang_rawat" << none;
    // An empty ca value means no TLS, so no CA file is needed.
    QTest::newRow("empty ca: no TLS")
        << QByteArray("[koneksi]\nuser=u\npassword=p\nca=\n") << false << true << "u" << "p" << false << QString() << none;
    // The error names the file, the missing key and the setup script to run.
    QTest::newRow("password missing")
        << QByteArray("[koneksi]\nuser=u\nca=ca.pem\n") << true << false << "" << "" << false << ""
        << QStringList{"koneksi.ini", "tidak lengkap", "password", "dagang-server-setup"};
    // Keys before any [koneksi] header do not count, so both are reported missing.
    QTest::newRow("keys outside the group")
        << QByteArray("user=u\npassword=p\n") << false << false << "" << "" << false << ""
        << QStringList{"tidak lengkap", "user, password"};
    // A ca naming a file that is not there is reported by name as unreadable, along with
    // koneksi.ini.
    QTest::newRow("ca file missing")
        << QByteArray("[koneksi]\nuser=u\npassword=p\nca=ca.pem\n") << false << false << "" << "" << false << ""
        << QStringList{"ca.pem", "koneksi.ini", "tidak dapat dibaca"};
    // An empty file is an incomplete one, not a missing one.
    QTest::newRow("empty file") << QByteArray() << false << false << "" << "" << false << ""
                                << QStringList{"tidak lengkap"};
}

// Every row writes the file, so exists holds in all of them; ok depends on the content being
// complete and the named CA readable.
void TestConnectionFile::readsFile()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, writeCa);
    QFETCH(bool, ok);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, tls);
    QFETCH(QString, maintenance);
    QFETCH(QStringList, errorWords);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("koneksi.ini"));
    write(path, text);
    // A one-line stub: the rows expecting success need the file readable, not a full certificate.
    if (writeCa)
        write(dir.filePath(QStringLiteral("ca.pem")), "-----BEGIN CERTIFICATE-----\n");
    const ConnectionFile f = readConnectionFile(path);
    QVERIFY(f.exists);
    QCOMPARE(f.ok, ok);
    if (ok) {
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        QCOMPARE(f.user, user);
        QCOMPARE(f.password, password);
        // A relative ca is resolved against the folder that holds koneksi.ini.
        QCOMPARE(f.sslCa, tls ? dir.filePath(QStringLiteral("ca.pem")) : QString());
        QCOMPARE(f.maintenanceUser, maintenance);
    }
    for (const QString &w : errorWords)
        QVERIFY2(f.error.contains(w), qPrintable(f.error));
}

void TestConnectionFile::caBesideTheLinkTarget()
{
    // The package's program folder holds links to /etc/dagang: ca=ca.pem
    // is the CA beside the real file, not one in the program folder.
    QTemporaryDir etc, program;
    write(etc.filePath(QStringLiteral("koneksi.ini")), "[koneksi]\nuser=u\npassword=p\nca=ca.pem\n");
    write(etc.filePath(QStringLiteral("ca.pem")), "x");
    // program/koneksi.ini becomes a link to etc/koneksi.ini; no ca.pem exists in the program
    // folder.
    QVERIFY(QFile::link(etc.filePath(QStringLiteral("koneksi.ini")), program.filePath(QStringLiteral("koneksi.ini"))));
    const ConnectionFile f = readConnectionFile(program.filePath(QStringLiteral("koneksi.ini")));
    QVERIFY2(f.ok, qPrintable(f.error));
    // Both sides go through canonicalFilePath, so the comparison holds however the temporary
    // folders' paths are spelled.
    QCOMPARE(QFileInfo(f.sslCa).canonicalFilePath(), QFileInfo(etc.filePath(QStringLiteral("ca.pem"))).canonicalFilePath());

    // An absolute ca stays as written.
    write(etc.filePath(QStringLiteral("koneksi.ini")),
          "[koneksi]\nuser=u\npassword=p\nca=" + etc.filePath(QStringLiteral("ca.pem")).toUtf8() + "\n");
    QCOMPARE(readConnectionFile(program.filePath(QStringLiteral("koneksi.ini"))).sslCa, etc.filePath(QStringLiteral("ca.pem")));

    // A link whose target is gone is a broken file, not a missing one: the
    // program must not fall back to the default account unnoticed.
    QVERIFY(QFile::remove(etc.filePath(QStringLiteral("koneksi.ini"))));
    const ConnectionFile gone = readConnectionFile(program.filePath(QStringLiteral("koneksi.ini")));
    QVERIFY(gone.exists);
    QVERIFY(!gone.ok);
    QVERIFY2(gone.error.contains(QStringLiteral("tidak dapat dibaca")), qPrintable(gone.error));
}

// Without koneksi.ini in the folder, apply succeeds without writing error (the "unchanged"
// sentinel would show a write) and keeps the defaults; with one, its keys replace user, password,
// CA and maintenance user, while host, absent from the file, keeps its default.
void TestConnectionFile::applyKeepsDefaultsWithoutFile()
{
    QTemporaryDir dir;
    ConnectionSettings s;
    QString error = QStringLiteral("unchanged");
    QVERIFY(applyConnectionFile(s, dir.path(), &error));
    QCOMPARE(error, QStringLiteral("unchanged"));
    const ConnectionSettings defaults;
    QCOMPARE(s.user, defaults.user);
    QCOMPARE(s.password, defaults.password);
    QVERIFY(s.sslCa.isEmpty());
    QVERIFY(s.maintenanceUser.isEmpty());
    QVERIFY(!readConnectionFile(dir.filePath(QStringLiteral("koneksi.ini"))).exists);

    write(dir.filePath(QStringLiteral("koneksi.ini")), "[koneksi]\nuser=u\npassword=p\nca=ca.pem\nuser_perawatan=r\n");
    write(dir.filePath(QStringLiteral("ca.pem")), "x");
    QVERIFY(applyConnectionFile(s, dir.path(), &error));
    QCOMPARE(s.user, QStringLiteral("u"));
    QCOMPARE(s.password, QStringLiteral("p"));
    QCOMPARE(s.sslCa, dir.filePath(QStringLiteral("ca.pem")));
    QCOMPARE(s.maintenanceUser, QStringLiteral("r"));
    QCOMPARE(s.host, defaults.host);
}

void TestConnectionFile::applyRefusesBrokenFile()
{
    // A folder where the file should be cannot be read, whoever runs it.
    QTemporaryDir dir;
    // A directory named koneksi.ini: present, but not readable as a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("koneksi.ini")));
    ConnectionSettings s;
    QString error;
    // Refused, with the full path in the error and the settings left as they were.
    QVERIFY(!applyConnectionFile(s, dir.path(), &error));
    QVERIFY2(error.contains(dir.filePath(QStringLiteral("koneksi.ini"))), qPrintable(error));
    QCOMPARE(s.user, ConnectionSettings().user);
}

// An inherited DAGANG_SSL_CA is dropped while sslCa is empty and replaced by sslCa once it is set.
void TestConnectionFile::scriptEnvironmentCarriesCa()
{
    QProcessEnvironment base;
    base.insert(QStringLiteral("DAGANG_SSL_CA"), QStringLiteral("/inherited/ca.pem"));
    ConnectionSettings s;
    QVERIFY(!s.scriptEnvironment(base).contains(QStringLiteral("DAGANG_SSL_CA")));
    s.sslCa = QStringLiteral("/etc/dagang/ca.pem");
    QCOMPARE(s.scriptEnvironment(base).value(QStringLiteral("DAGANG_SSL_CA")), s.sslCa);
}

// Classification goes by native code and, for 2026, by text: certificate messages mean
// CertificateRejected, a server lacking TLS means TlsNotOffered; 2002 and 2005 both mean
// unreachable, and an unlisted code such as 1040 means Other.
void TestConnectionFile::classify_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");
    using P = ConnectionProblem;
    QTest::newRow("wrong password") << "1045" << "Access denied for user 'u'@'localhost' (using password: YES)" << int(P::AccessDenied);
    QTest::newRow("no database") << "1049" << "Unknown database 'dagang'" << int(P::DatabaseMissing);
    QTest::newRow("nothing listens") << "2002" << "Can't connect to server on '127.0.0.1' (115)" << int(P::ServerUnreachable);
    QTest::newRow("unknown host") << "2005" << "Unknown server host 'x' (-2)" << int(P::ServerUnreachable);
    QTest::newRow("other CA") << "2026" << "TLS/SSL error: self-signed certificate in certificate chain" << int(P::CertificateRejected);
    QTest::newRow("expired") << "2026" << "TLS/SSL error: certificate has expired" << int(P::CertificateRejected);
    QTest::newRow("no issuer") << "2026" << "TLS/SSL error: unable to get local issuer certificate" << int(P::CertificateRejected);
    QTest::newRow("server without TLS") << "2026" << "SSL connection error: SSL is required but the server doesn't support it"
                                        << int(P::TlsNotOffered);
    QTest::newRow("too many connections") << "1040" << "Too many connections" << int(P::Other);
}

void TestConnectionFile::classify()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(int, problem);
    // Built as a QMYSQL connection failure, with code as its native error code.
    const QSqlError e(QStringLiteral("QMYSQL: Unable to connect"), text, QSqlError::ConnectionError, code);
    QCOMPARE(int(classifyConnectionError(e)), problem);
    // An error with no content classifies as None.
    QCOMPARE(classifyConnectionError(QSqlError()), ConnectionProblem::None);
}

// The message must name host and port and the koneksi.ini under the program folder set here,
// keeping the driver's own text for the last line.
void TestConnectionFile::textNamesServerFileAndDetail()
{
    Session::setProgramFolder(QStringLiteral("/opt/dagang/program"));
    ConnectionSettings s;
    s.host = QStringLiteral("server-toko");
    s.port = 3307;
    s.user = QStringLiteral("dagang_pakai");
    s.sslCa = QStringLiteral("/opt/dagang/program/ca.pem");
    s.maintenanceUser = QStringLiteral("dagang_rawat");
    const QSqlError e(QStringLiteral("QMYSQL: Unable to connect"), QStringLiteral("driver words"),
                      QSqlError::ConnectionError, QStringLiteral("1045"));
    const QString text = connectionProblemText(ConnectionProblem::AccessDenied, s, e);
    QVERIFY2(text.contains(QStringLiteral("server-toko:3307")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("/opt/dagang/program/koneksi.ini")), qPrintable(text));
    // The driver's words only as the last line's detail.
    QVERIFY2(text.section(QLatin1Char('\n'), -1).contains(QStringLiteral("driver words")), qPrintable(text));
    QVERIFY(!text.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("driver words")));
    // No problem, no text.
    QVERIFY(connectionProblemText(ConnectionProblem::None, s, QSqlError()).isEmpty());
    const QString cert = connectionProblemText(ConnectionProblem::CertificateRejected, s, e);
    // A rejected certificate names the CA file in use and the setup script.
    QVERIFY2(cert.contains(s.sslCa) && cert.contains(QStringLiteral("dagang-server-setup")), qPrintable(cert));
}

QTEST_GUILESS_MAIN(TestConnectionFile)
#include "test_connectionfile.moc"
