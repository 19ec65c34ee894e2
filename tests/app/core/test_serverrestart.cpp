// The server going away under a logged-in session: restarted while idle
// (the next statement and the next save each open the connection again
// once and work), down during a save (one Indonesian message, nothing
// stored), and a save whose COMMIT got no answer (reported by what the
// reopened connection finds). On a server of this test's own, which it
// stops however it ends: the shared test server is never stopped.

#include "dbconnection.h"
#include "requeststore.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

int ownPort()
{
    const int port = qEnvironmentVariableIntValue("DAGANG_RESTART_PORT");
    return port > 0 ? port : 33072;
}

// scripts/dbserver.sh on this test's own port and folder.
class OwnServer
{
public:
    bool start() { return run({QStringLiteral("start"), QStringLiteral(DAGANG_RESTART_DATADIR), QString::number(ownPort())}); }
    bool stop() { return run({QStringLiteral("stop"), QStringLiteral(DAGANG_RESTART_DATADIR)}); }
    bool restart() { return stop() && start(); }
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
};

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

struct Written {
    bool ok = false;
    QString error;
};

} // namespace

class TestServerRestart : public QObject
{
    Q_OBJECT

public:
    explicit TestServerRestart(OwnServer &server) : m_server(server) {}

private:
    OwnServer &m_server;
    std::unique_ptr<TestDatabase> m_db;

    std::optional<QString> addRequest(const QString &nama, QString *error)
    {
        return RequestStore::add(Session::db(), nama, QString(), QStringLiteral("minta daftar harga"), error);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError));
        // The fresh database and the session go to this test's own server.
        qputenv("DAGANG_TEST_PORT", QByteArray::number(ownPort()));
        m_db = std::make_unique<TestDatabase>(QStringLiteral("serverrestart"));
        REQUIRE_DATABASE(*m_db);
    }
    void init() { QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM Antrian"))); }

    // Restarted while the session was idle: the next statement, and a save
    // as the next action, each open the connection again once and work.
    void nextActionAfterRestartReconnectsOnce()
    {
        QString error;
        const auto first = addRequest(QStringLiteral("BUDI"), &error);
        QVERIFY2(first, qPrintable(error));

        QVERIFY2(m_server.restart(), qPrintable(m_server.lastError));
        qint64 reconnects = DbConnection::reconnects();
        QCOMPARE(scalar("SELECT COUNT(*) FROM Antrian"), QStringLiteral("1"));
        QCOMPARE(DbConnection::reconnects() - reconnects, 1);
        QVERIFY(!DbConnection::isLost(Session::db()));

        QVERIFY2(m_server.restart(), qPrintable(m_server.lastError));
        reconnects = DbConnection::reconnects();
        const auto second = addRequest(QStringLiteral("SITI"), &error);
        QVERIFY2(second, qPrintable(error));
        QCOMPARE(DbConnection::reconnects() - reconnects, 1);
        QVERIFY(*second != *first);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(NAMA ORDER BY IDANTRIAN) FROM Antrian"), QStringLiteral("BUDI,SITI"));
    }

    // While the server is down a save fails with the Indonesian message
    // (the server's text below it) and stores nothing; once it is back the
    // next action works.
    void saveWhileServerIsDownFailsAndLeavesNothing()
    {
        QVERIFY2(m_server.stop(), qPrintable(m_server.lastError));
        QString error;
        const auto added = addRequest(QStringLiteral("BUDI"), &error);
        QVERIFY(!added);
        QVERIFY2(error.startsWith(DbConnection::lostMessage() + QLatin1Char('\n')), qPrintable(error));
        QVERIFY(error.size() > DbConnection::lostMessage().size() + 1);

        QVERIFY2(m_server.start(), qPrintable(m_server.lastError));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Antrian"), QStringLiteral("0"));
        QVERIFY(addRequest(QStringLiteral("BUDI"), &error));
    }

    // The connection is cut after the write, so the COMMIT gets no answer
    // (killed from a second workstation; "committed" has the server commit
    // the rows just before). The save is reported by what the reopened
    // connection finds, or as not known when there is nothing to ask.
    void commitCutOff_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("says"); // empty: reported as saved
        QTest::newRow("committed, found") << true << true << QString();
        QTest::newRow("not committed, not found")
            << false << true << "Koneksi ke server terputus saat menyimpan; data tidak tersimpan, silakan ulangi.\n";
        QTest::newRow("committed, nothing to ask")
            << true << false
            << "Koneksi ke server terputus saat menyimpan; belum dapat dipastikan apakah data sudah tersimpan. "
               "Periksa datanya sebelum mengulang.\n";
    }
    void commitCutOff()
    {
        QFETCH(bool, committed);
        QFETCH(bool, asked);
        QFETCH(QString, says);
        QSqlDatabase db = Session::db();
        const QString id = scalar("SELECT CONNECTION_ID()");
        ConnectionSettings settings = m_db->settings();
        SecondConnection killer(settings, QStringLiteral("killer"));
        QVERIFY2(killer.isOpen(), qPrintable(killer.error()));

        int tries = 0;
        QString killError;
        const auto write = [&] {
            ++tries;
            Written w;
            if (!execSql(db, QStringLiteral("INSERT INTO Antrian (IDANTRIAN, NAMA, TANGGALWAKTU) VALUES ('X1', 'POTONG', now())"),
                         {}, &w.error))
                return w;
            if (committed)
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            // Cut, and gone from the server before the COMMIT is sent.
            if (!execSql(killer.db(), QStringLiteral("KILL CONNECTION %1").arg(id), {}, &killError))
                return w;
            const QDeadlineTimer deadline(10000);
            for (;;) {
                SqlStatement there(killer.db(), QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                               "WHERE ID = :id"));
                there.bind(QStringLiteral("id"), id);
                if (!there.execFirst() || there.query().value(0).toInt() == 0 || deadline.hasExpired())
                    break;
                QThread::msleep(20);
            }
            w.ok = true;
            return w;
        };
        const CommitCheck<Written> check = [&](const Written &) {
            return rowStored(db, QStringLiteral("SELECT 1 FROM Antrian WHERE IDANTRIAN = 'X1'"), {});
        };
        const Written result = asked ? inOneTransaction<Written>(db, write, check) : inOneTransaction<Written>(db, write);
        QVERIFY2(killError.isEmpty(), qPrintable(killError));
        QCOMPARE(tries, 1);
        if (says.isEmpty()) {
            QVERIFY2(result.ok, qPrintable(result.error));
        } else {
            QVERIFY(!result.ok);
            QVERIFY2(result.error.startsWith(says), qPrintable(result.error));
        }
        QCOMPARE(scalar("SELECT COUNT(*) FROM Antrian"), committed ? QStringLiteral("1") : QStringLiteral("0"));
        QVERIFY(scalar("SELECT CONNECTION_ID()") != id);
    }

    void cleanupTestCase() { m_db.reset(); }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OwnServer server;
    // Stopped however the test ends, failures included.
    const auto stop = qScopeGuard([&] { server.stop(); });
    TestServerRestart test(server);
    return QTest::qExec(&test, argc, argv);
}

#include "test_serverrestart.moc"
