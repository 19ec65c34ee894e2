// A shop's server as server-setup.sh leaves it (scripts/dbserver.sh --shop
// on its own port), a second one under another CA, and the program's
// session opened through koneksi.ini: what each account may do, that the
// session is encrypted and verified, and the messages of each refusal.
#include "connectionfile.h"
#include "dbconnection.h"
#include "sqlstatement.h"
#include "connectionproblem.h"
#include "session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so 0 and
// negative values fall back to the given port.
int envPort(const char *name, int fallback)
{
    const int p = qEnvironmentVariableIntValue(name);
    return p > 0 ? p : fallback;
}

// The shop server's data folder, fixed at build time; its .koneksi and .tls siblings hold what the
// fixture left.
const QString shopDir = QStringLiteral(DAGANG_SHOP_DATADIR);
// Holds koneksi.ini and perawatan.txt, the latter read for the maintenance account's password.
const QString koneksiDir = shopDir + QStringLiteral(".koneksi");

// The whole file as trimmed text, so a trailing newline never becomes part of a password; empty
// when the file cannot be opened.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

} // namespace

class TestShopServer : public QObject {
    Q_OBJECT

    int m_port = 0;
    // Port of the second server, whose certificate comes from another CA.
    int m_otherPort = 0;
    ConnectionSettings m_shop; // as the program reads it from koneksi.ini
    // Counts connections so each gets a distinct name c1, c2, and so on; addDatabase with a name
    // already in use would replace that connection.
    int m_serial = 0;

    // A connection of its own, as a workstation's client opens it.
    QSqlDatabase connect(const QString &user, const QString &password, const QString &ca, int port = 0,
                         const QString &database = QStringLiteral("dagang"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("c%1").arg(++m_serial));
        db.setHostName(QStringLiteral("127.0.0.1"));
        // Port 0 means the shop server.
        db.setPort(port ? port : m_port);
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        // Without a CA no SSL_CA option is set, as admin() uses for root over 127.0.0.1.
        if (!ca.isEmpty())
            db.setConnectOptions(QStringLiteral("SSL_CA=") + ca);
        // Whether open worked is left to callers, which check isOpen and lastError.
        db.open();
        return db;
    }
    // The everyday account exactly as koneksi.ini gives it, verified against its CA.
    QSqlDatabase everyday() { return connect(m_shop.user, m_shop.password, m_shop.sslCa); }
    QSqlDatabase maintenance()
    {
        // User from koneksi.ini, password from perawatan.txt.
        return connect(m_shop.maintenanceUser, readText(koneksiDir + QStringLiteral("/perawatan.txt")), m_shop.sslCa);
    }
    // The private server's root from 127.0.0.1, to look behind the accounts.
    QSqlDatabase admin() { return connect(QStringLiteral("root"), QString(), QString()); }

    // First column of the first row as text; a failed query or empty result gives the error text
    // in angle brackets, which no expected value matches, so a failing comparison shows the
    // reason.
    static QString scalar(QSqlDatabase db, const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("<%1>").arg(q.lastError().text());
        return q.value(0).toString();
    }

    // server-setup.sh run again on the shop's server from 127.0.0.1.
    int runSetup(const QStringList &extra, const QString &maintenancePassword, QString *err)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DAGANG_MAINTENANCE_PASSWORD"), maintenancePassword);
        env.insert(QStringLiteral("DAGANG_ADMIN_PASSWORD"), QString());
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        QStringList args{QStringLiteral(DAGANG_SOURCE_DIR "/scripts/server-setup.sh"),
                         QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("--port"), QString::number(m_port),
                         QStringLiteral("--no-server-config"),
                         // The names dbserver.sh made the certificate for: it stays.
                         QStringLiteral("--server-name"), QStringLiteral("localhost"),
                         QStringLiteral("--server-name"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("--server-name"), QSysInfo::machineHostName(),
                         QStringLiteral("--tls-dir"), shopDir + QStringLiteral(".tls"),
                         QStringLiteral("--program-folder"), QStringLiteral(DAGANG_PROGRAM_DIR)};
        p.start(QStringLiteral("bash"), args + extra);
        p.waitForFinished(120000);
        if (err)
            *err = QString::fromUtf8(p.readAllStandardError());
        // A crashed script counts as -1; otherwise its exit code, 0 on success as
        // setupAgainKeepsDataAndPassword expects.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private Q_SLOTS:
    void initTestCase();
    void defaultAccountRefused();
    void everydayAccountLimits_data();
    void everydayAccountLimits();
    void everydayAccountWorks();
    void maintenanceAccountLimits();
    void sessionOverTheFileIsEncrypted();
    void reopenedSessionStaysEncrypted();
    void refusedConnections_data();
    void refusedConnections();
    void setupAgainKeepsDataAndPassword();
    void setupRefusals_data();
    void setupRefusals();
};

void TestShopServer::initTestCase()
{
    m_port = envPort("DAGANG_SHOP_PORT", 33650);
    m_otherPort = envPort("DAGANG_OTHER_CA_PORT", 33651);
    QString error;
    QVERIFY2(QFile::exists(koneksiDir + QStringLiteral("/koneksi.ini")), "the shop server fixture has not run");
    QVERIFY2(applyConnectionFile(m_shop, koneksiDir, &error), qPrintable(error));
    m_shop.host = QStringLiteral("127.0.0.1");
    m_shop.port = m_port;
    QCOMPARE(m_shop.user, QStringLiteral("dagang_pakai"));
    QCOMPARE(m_shop.maintenanceUser, QStringLiteral("dagang_rawat"));
    QVERIFY(m_shop.password.size() >= 24);
    QVERIFY(!m_shop.sslCa.isEmpty());
    // 0640: the password is no one else's to read.
    const QFile::Permissions mode = QFile::permissions(koneksiDir + QStringLiteral("/koneksi.ini"));
    // All nine permission bits are masked and must be exactly owner read-write plus group read.
    QCOMPARE(mode & (QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::WriteGroup
                     | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
}

// The old default account is refused with code 1045 both without and with the shop CA, and root
// confirms it does not exist on the server at all.
void TestShopServer::defaultAccountRefused()
{
    for (const QString &ca : {QString(), m_shop.sslCa}) {
        QSqlDatabase db = connect(QStringLiteral("pemakai"), QStringLiteral("qzv"), ca);
        QVERIFY(!db.isOpen());
        QCOMPARE(db.lastError().nativeErrorCode(), QStringLiteral("1045"));
    }
    QSqlDatabase root = admin();
    QVERIFY2(root.isOpen(), qPrintable(root.lastError().text()));
    QCOMPARE(scalar(root, QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = 'pemakai'")), QStringLiteral("0"));
}

// Statements the everyday account must be refused: schema changes, grants and users, writing
// files, reading mysql.user, clearing the audit log, routines, a new database and global settings.
void TestShopServer::everydayAccountLimits_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("create table") << "CREATE TABLE Coba (a INT)";
    QTest::newRow("drop table") << "DROP TABLE settingawal";
    QTest::newRow("alter table") << "ALTER TABLE settingawal ADD COLUMN Coba INT";
    QTest::newRow("grant") << "GRANT SELECT ON dagang.* TO 'dagang_pakai'@'localhost'";
    QTest::newRow("create user") << "CREATE USER 'penyusup'@'%' IDENTIFIED BY 'x'";
    QTest::newRow("into outfile") << "SELECT * FROM settingawal INTO OUTFILE '/tmp/dagang-shop-outfile.txt'";
    QTest::newRow("mysql.user") << "SELECT User, Password FROM mysql.user";
    QTest::newRow("truncate audit") << "TRUNCATE TABLE LogAudit";
    QTest::newRow("delete audit") << "DELETE FROM LogAudit";
    QTest::newRow("drop trigger") << "DROP TRIGGER LogAudit_TetapHapus";
    QTest::newRow("create procedure") << "CREATE PROCEDURE Coba() SELECT 1";
    QTest::newRow("drop procedure") << "DROP PROCEDURE CatatLogin";
    QTest::newRow("restore scratch") << "CREATE DATABASE dagang_pulih";
    QTest::newRow("set global") << "SET GLOBAL log_bin_trust_function_creators = 1";
}

// One login is logged through CatatLogin first, so LogAudit has a row the truncate and delete rows
// would remove; root then checks that the trigger, the procedure and the audit rows remain and
// that no table Coba, database dagang_pulih or outfile appeared.
void TestShopServer::everydayAccountLimits()
{
    QFETCH(QString, sql);
    QSqlDatabase db = everyday();
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery audit(db);
    QVERIFY(audit.exec(QStringLiteral("CALL CatatLogin('LOGIN', 'uji', '1')")));
    QSqlQuery q(db);
    QVERIFY2(!q.exec(sql), qPrintable(sql));
    // Everything is still where it was.
    QSqlDatabase root = admin();
    QCOMPARE(scalar(root, QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = 'dagang' "
                                         "AND TRIGGER_NAME = 'LogAudit_TetapHapus'")),
             QStringLiteral("1"));
    // 1 means CatatLogin is still there and no procedure Coba was created.
    QCOMPARE(scalar(root, QStringLiteral("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'dagang' "
                                         "AND ROUTINE_NAME IN ('CatatLogin', 'Coba')")),
             QStringLiteral("1"));
    QVERIFY(scalar(root, QStringLiteral("SELECT COUNT(*) FROM dagang.LogAudit")).toInt() > 0);
    QCOMPARE(scalar(root, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_NAME = 'Coba' "
                                         "OR TABLE_SCHEMA = 'dagang_pulih'")),
             QStringLiteral("0"));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/dagang-shop-outfile.txt")));
}

// What daily work needs: reading, inserting, updating and deleting a NomorDokumen row (removed
// again at the end), calling CatatLogin, a temporary table and table locks.
void TestShopServer::everydayAccountWorks()
{
    QSqlDatabase db = everyday();
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("SELECT nama FROM settingawal")) && q.next(), qPrintable(q.lastError().text()));
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO NomorDokumen (Jenis, Awalan, NamaTabel, KolomKunci) VALUES ('UJIAKUN', 'UA', 'x', 'y')")),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("UPDATE NomorDokumen SET Nomor = 5 WHERE Jenis = 'UJIAKUN'")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM NomorDokumen WHERE Jenis = 'UJIAKUN'")));
    QVERIFY2(q.exec(QStringLiteral("CALL CatatLogin('LOGIN', 'uji', '1')")), qPrintable(q.lastError().text()));
    QVERIFY2(q.exec(QStringLiteral("CREATE TEMPORARY TABLE SementaraUji (a INT)")), qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("LOCK TABLES settingawal READ")));
    QVERIFY(q.exec(QStringLiteral("UNLOCK TABLES")));
}

// The maintenance account may create and drop the dagang_pulih scratch database and tables in the
// schema, but each server-wide statement in the list below must fail.
void TestShopServer::maintenanceAccountLimits()
{
    QSqlDatabase db = maintenance();
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery q(db);
    // The restore's scratch and old databases, and the schema: its own.
    QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS dagang_pulih")), qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE dagang_pulih.Coba (a INT PRIMARY KEY)")));
    QVERIFY(q.exec(QStringLiteral("DROP DATABASE dagang_pulih")));
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE Coba (a INT PRIMARY KEY)")));
    QVERIFY(q.exec(QStringLiteral("DROP TABLE Coba")));
    // Nothing of the server's own.
    for (const char *sql : {"SELECT User FROM mysql.user", "CREATE DATABASE lainnya",
                            "GRANT SELECT ON dagang.* TO 'dagang_pakai'@'localhost'",
                            "CREATE USER 'penyusup'@'%'", "SET GLOBAL general_log = 1"})
        QVERIFY2(!q.exec(QString::fromLatin1(sql)), sql);
}

// Session::open with the settings from koneksi.ini must give a TLS session, and the session must
// keep the CA and maintenance user so the scripts' environment carries DAGANG_SSL_CA.
void TestShopServer::sessionOverTheFileIsEncrypted()
{
    QVERIFY2(Session::open(m_shop), qPrintable(Session::lastOpenError().text()));
    QCOMPARE(Session::lastOpenError().type(), QSqlError::NoError);
    // scalar returns the first column, the variable's name, so this only shows the row exists; the
    // cipher is column 1, checked next.
    QVERIFY(!scalar(Session::db(), QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")).isEmpty());
    QSqlQuery q(Session::db());
    QVERIFY(q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) && q.next());
    QVERIFY2(!q.value(1).toString().isEmpty(), "the session is not encrypted");
    // ConnectionTls::cipher must report the same cipher the server shows.
    QCOMPARE(ConnectionTls::cipher(Session::db()), q.value(1).toString());
    const ConnectionSettings kept = Session::connectionSettings();
    QCOMPARE(kept.sslCa, m_shop.sslCa);
    QCOMPARE(kept.maintenanceUser, m_shop.maintenanceUser);
    QCOMPARE(kept.scriptEnvironment().value(QStringLiteral("DAGANG_SSL_CA")), m_shop.sslCa);
    // Closes the session's connection before the next test opens its own.
    Session::db().close();
}

void TestShopServer::reopenedSessionStaysEncrypted()
{
    // A connection lost while idle is opened again on the same options:
    // verified against the shop CA and encrypted as the first one was.
    QVERIFY2(Session::open(m_shop), qPrintable(Session::lastOpenError().text()));
    // The connection's server-side id, killed through root so the server drops it as if lost while
    // idle.
    const QString id = scalar(Session::db(), QStringLiteral("SELECT CONNECTION_ID()"));
    QSqlQuery kill(admin());
    QVERIFY2(kill.exec(QStringLiteral("KILL CONNECTION ") + id), qPrintable(kill.lastError().text()));
    // reconnects() counts reopenings; the next statement must cause exactly one.
    const qint64 before = DbConnection::reconnects();
    SqlStatement q(Session::db(), QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'"));
    QVERIFY2(q.execFirst(), qPrintable(q.errorText() + QLatin1Char(' ') + q.query().lastError().nativeErrorCode()));
    QCOMPARE(DbConnection::reconnects(), before + 1);
    QVERIFY(!q.query().value(1).toString().isEmpty());
    QVERIFY(!ConnectionTls::cipher(Session::db()).isEmpty());
    // A new server-side id shows the statement ran on a reopened connection.
    QVERIFY(scalar(Session::db(), QStringLiteral("SELECT CONNECTION_ID()")) != id);
    Session::db().close();
}

void TestShopServer::refusedConnections_data()
{
    // An empty user or password in a row means the shop's own is kept; database is always set,
    // empty in the TLS row.
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("word"); // in the message besides the server
    // The ordinary test server, from DAGANG_TEST_PORT or 33062.
    const int plainPort = envPort("DAGANG_TEST_PORT", 33062);
    using P = ConnectionProblem;
    // The shop CA against the second server's certificate; the message points to the shop's CA.
    QTest::newRow("server of another CA") << m_otherPort << QString() << QString() << "dagang"
                                          << int(P::CertificateRejected) << "CA toko";
    // The ordinary test server offers no TLS; its account would let us in,
    // and the session refuses to go on unencrypted all the same.
    QTest::newRow("server without TLS") << plainPort << "pemakai" << "qzv" << "" << int(P::TlsNotOffered) << "TLS";
    QTest::newRow("wrong password") << m_port << QString() << "salah" << "dagang" << int(P::AccessDenied) << "koneksi.ini";
    // The everyday account is told no for any database but its own; the
    // maintenance account may have the restore's scratch one, absent here.
    QTest::newRow("other database") << m_port << QString() << QString() << "tidakada" << int(P::AccessDenied)
                                    << "tidakada";
    // The maintenance account with its real password asking for the absent scratch database:
    // DatabaseMissing, not AccessDenied.
    QTest::newRow("no such database") << m_port << "dagang_rawat" << readText(koneksiDir + QStringLiteral("/perawatan.txt"))
                                      << "dagang_pulih" << int(P::DatabaseMissing) << "dagang_pulih";
    // A port where nothing listens: unreachable, and the message points to ip.txt.
    QTest::newRow("nothing listens") << 33609 << QString() << QString() << "dagang" << int(P::ServerUnreachable)
                                     << "ip.txt";
}

void TestShopServer::refusedConnections()
{
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, database);
    QFETCH(int, problem);
    QFETCH(QString, word);
    ConnectionSettings s = m_shop;
    s.port = port;
    s.database = database;
    if (!user.isEmpty())
        s.user = user;
    if (!password.isEmpty())
        s.password = password;
    QVERIFY(!Session::open(s));
    QVERIFY(!Session::db().isOpen());
    const QSqlError e = Session::lastOpenError();
    QCOMPARE(int(classifyConnectionError(e)), problem);
    const QString text = connectionProblemText(classifyConnectionError(e), s, e);
    QVERIFY2(text.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(text));
    QVERIFY2(text.contains(word), qPrintable(text));
}

// A marker row is written with the everyday account, then server-setup.sh runs again taking the
// everyday password from the existing koneksi.ini and writing to a temporary folder; the new
// file's password must match, ca.pem must exist, the marker must remain, the everyday account
// still cannot create tables, and every routine in dagang must be defined by dagang_rawat.
void TestShopServer::setupAgainKeepsDataAndPassword()
{
    QSqlDatabase db = everyday();
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO NomorDokumen (Jenis, Awalan, NamaTabel, KolomKunci) VALUES ('UJIULANG', 'UU', 'x', 'y')")),
             qPrintable(q.lastError().text()));
    QTemporaryDir out;
    QString err;
    const int rc = runSetup({QStringLiteral("--everyday-password-from"), koneksiDir + QStringLiteral("/koneksi.ini"),
                             QStringLiteral("--output"), out.path()},
                            readText(koneksiDir + QStringLiteral("/perawatan.txt")), &err);
    QVERIFY2(rc == 0, qPrintable(err));
    ConnectionSettings again;
    QString error;
    QVERIFY2(applyConnectionFile(again, out.path(), &error), qPrintable(error));
    QCOMPARE(again.password, m_shop.password);
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("ca.pem"))));
    QSqlDatabase after = everyday();
    QVERIFY2(after.isOpen(), qPrintable(after.lastError().text()));
    QCOMPARE(scalar(after, QStringLiteral("SELECT Awalan FROM NomorDokumen WHERE Jenis = 'UJIULANG'")), QStringLiteral("UU"));
    QSqlQuery still(after);
    QVERIFY(!still.exec(QStringLiteral("CREATE TABLE Coba (a INT)")));
    // The backslash keeps the underscore literal in LIKE; any routine with another definer makes
    // the count non-zero.
    QCOMPARE(scalar(admin(), QStringLiteral("SELECT COUNT(DISTINCT DEFINER) FROM information_schema.ROUTINES "
                                            "WHERE ROUTINE_SCHEMA = 'dagang' AND DEFINER NOT LIKE 'dagang\\_rawat@%'")),
             QStringLiteral("0"));
    // Removes the marker row through the connection opened before setup.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM NomorDokumen WHERE Jenis = 'UJIULANG'")));
}

// Each row must make setup fail before it writes anything: a missing or too short maintenance
// password, a database name with a semicolon, an unknown option, and a port whose server shows
// another CA's certificate.
void TestShopServer::setupRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("maintenancePassword");
    QTest::addColumn<QString>("word");
    QTest::newRow("no maintenance password") << QStringList() << QString() << "DAGANG_MAINTENANCE_PASSWORD";
    QTest::newRow("short maintenance password") << QStringList() << "pendek" << "minimal 8";
    QTest::newRow("database name") << QStringList{"--database", "dagang;DROP"} << "rahasia-perawatan" << "Nama database";
    QTest::newRow("unknown option") << QStringList{"--semua"} << "rahasia-perawatan" << "--semua";
    // The shop's CA against a server showing another CA's certificate: the
    // workstations could not connect, so no account is touched.
    QTest::newRow("server of another CA") << QStringList{"--port", QString::number(m_otherPort)} << "rahasia-perawatan"
                                          << "CA toko";
}

// Failure means a non-zero exit, the row's word on standard error, no koneksi.ini in the output
// folder, and the everyday account still able to connect.
void TestShopServer::setupRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, maintenancePassword);
    QFETCH(QString, word);
    QTemporaryDir out;
    QString err;
    QVERIFY(runSetup(args + QStringList{QStringLiteral("--output"), out.path()}, maintenancePassword, &err) != 0);
    QVERIFY2(err.contains(word), qPrintable(err));
    QVERIFY(!QFile::exists(out.filePath(QStringLiteral("koneksi.ini"))));
    // The accounts are as they were.
    QSqlDatabase db = everyday();
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
}

QTEST_GUILESS_MAIN(TestShopServer)
#include "test_shopserver.moc"
