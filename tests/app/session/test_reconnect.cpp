// A lost connection recovers: a server that is stopped and started again
// under a logged-in session, and a connection cut in the middle of a save.
// The first runs on a server of this test's own, so the shared test server
// is never stopped under the other tests.

#include "dbconnection.h"
#include "formlogin.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "tdm.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

const QString kLost = QStringLiteral("Koneksi ke server terputus, silakan ulangi.");

// The private server of this test: scripts/dbserver.sh on a port of its own.
class OwnServer
{
public:
    OwnServer()
        : m_dir(QStringLiteral(DAGANG_PROGRAM_DIR "/../reconnectdb")),
          m_port(TestDatabase::serverSettings().port + 11)
    {
    }
    ~OwnServer() { stop(); }
    bool start() { return run({QStringLiteral("start"), m_dir, QString::number(m_port)}); }
    bool stop() { return run({QStringLiteral("stop"), m_dir}); }
    ConnectionSettings settings(const QString &database = QString()) const
    {
        ConnectionSettings s = TestDatabase::serverSettings();
        s.port = m_port;
        s.database = database;
        return s;
    }
    QString lastError;

private:
    bool run(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("bash"), QStringList{QStringLiteral(DAGANG_SOURCE_DIR "/scripts/dbserver.sh")} + args);
        p.waitForFinished(120000);
        lastError = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString m_dir;
    int m_port;
};

bool client(const ConnectionSettings &s, const QString &sql, const QString &inputFile = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), s.password);
    p.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("-h"), s.host, QStringLiteral("-P"),
                     QString::number(s.port), QStringLiteral("-u"), s.user};
    if (!sql.isEmpty())
        args << QStringLiteral("-e") << sql;
    if (!s.database.isEmpty())
        args << s.database;
    if (!inputFile.isEmpty())
        p.setStandardInputFile(inputFile);
    p.start(QStringLiteral("mariadb"), args);
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void login(TFormLogin &window, const QString &user, const QString &password)
{
    Driver::type(Driver::find<QLineEdit>(&window, QStringLiteral("EditUser")), user);
    Driver::type(Driver::find<QLineEdit>(&window, QStringLiteral("EditPassword")), password);
    Driver::find<QPushButton>(&window, QStringLiteral("TombolLogin"))->click();
}

} // namespace

class TestReconnect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The login window meets a server that went away and came back: the
    // press works after one reconnect.
    void serverRestartedUnderTheSession()
    {
        OwnServer server;
        QVERIFY2(server.start(), qPrintable(server.lastError));
        const ConnectionSettings db = server.settings(QStringLiteral("dagang"));
        QVERIFY(client(server.settings(), QStringLiteral("DROP DATABASE IF EXISTS dagang; CREATE DATABASE dagang")));
        for (const char *file : {"init.sql", "function.sql"})
            QVERIFY(client(db, QString(), QDir(TestDatabase::programDir()).filePath(QString::fromLatin1(file))));

        ScriptedMessages messages;
        TDM session(db);
        QVERIFY(session.openConnection());
        TFormLogin window;
        Driver::open(&window);
        login(window, QStringLiteral("admin"), QStringLiteral("salah"));
        QCOMPARE(messages.texts("error"), QStringList{"Login GAGAL!!! username atau password salah"});

        QVERIFY2(server.stop(), qPrintable(server.lastError));
        QVERIFY2(server.start(), qPrintable(server.lastError));
        // The first press after the restart opens the connection again
        // once, before anything of it ran, and is answered as usual.
        messages.clear();
        const qint64 reconnects = DbConnection::reconnects();
        login(window, QStringLiteral("admin"), QStringLiteral("salah"));
        QCOMPARE(messages.texts("error"), QStringList{"Login GAGAL!!! username atau password salah"});
        QCOMPARE(DbConnection::reconnects() - reconnects, 1);
        QVERIFY(!DbConnection::isLost(Session::db()));

        // While the server is down every action says so, and none hangs on.
        QVERIFY(server.stop());
        messages.clear();
        login(window, QStringLiteral("admin"), QStringLiteral("salah"));
        login(window, QStringLiteral("admin"), QStringLiteral("salah"));
        QCOMPARE(messages.texts().size(), 2);
        for (const QString &text : messages.texts())
            QVERIFY2(text.startsWith(kLost), qPrintable(text));
        QVERIFY(server.start());
        messages.clear();
        login(window, QStringLiteral("admin"), QStringLiteral("salah"));
        QCOMPARE(messages.texts("error"), QStringList{"Login GAGAL!!! username atau password salah"});
    }

    // A connection cut between the rows of a save: every later statement of
    // that transaction fails without opening a new connection (which would
    // write the rest outside the transaction), the commit fails, nothing of
    // the save is stored, and the next action works.
    void saveCutOffIsNeverReportedAsSaved()
    {
        TestDatabase database(QStringLiteral("reconnect"));
        REQUIRE_DATABASE(database);
        QSqlDatabase db = Session::db();
        const QString id = TestDatabase::scalar(QStringLiteral("SELECT CONNECTION_ID()"));
        {
            SqlTransaction tx(db);
            QVERIFY(tx.started());
            QVERIFY(execSql(db, QStringLiteral("INSERT INTO MasterCabang (namacabang) VALUES ('Satu')")));
            QVERIFY(database.runSql(QStringLiteral("KILL CONNECTION %1").arg(id)));
            QString error;
            QVERIFY(!execSql(db, QStringLiteral("INSERT INTO MasterCabang (namacabang) VALUES ('Dua')"), {}, &error));
            QVERIFY2(error.startsWith(kLost), qPrintable(error));
            QVERIFY(!execSql(db, QStringLiteral("INSERT INTO MasterCabang (namacabang) VALUES ('Tiga')"), {}, &error));
            QCOMPARE(error, kLost);
            QVERIFY(!tx.commit());
        }
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM MasterCabang WHERE namacabang IN "
                                                     "('Satu','Dua','Tiga')")),
                 QStringLiteral("0"));
        QVERIFY(TestDatabase::scalar(QStringLiteral("SELECT CONNECTION_ID()")) != id);
    }
};

QTEST_MAIN(TestReconnect)
#include "test_reconnect.moc"
