// The session on the nodes of a cluster (the ctest cluster fixture: three
// nodes on loopback, DAGANG_TEST_CLUSTER lists them, DAGANG_TEST_CLUSTER_DIR
// is their folder for scripts/cluster.sh): it opens on the first server of
// ip.txt's list that answers and belongs to the cluster, and when its node
// dies the next action carries on on another node, where every save made
// before is found. Every node is back in the cluster when a case ends.

#include "dbconnection.h"
#include "requeststore.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

QList<ServerAddress> clusterNodes()
{
    QList<ServerAddress> nodes;
    const QString list = qEnvironmentVariable("DAGANG_TEST_CLUSTER");
    for (const QString &node : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const IpFile line = parseIpLine(node);
        nodes << ServerAddress{line.host, line.port};
    }
    return nodes;
}

bool cluster(const QStringList &args, QString *error)
{
    QProcess p;
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral(DAGANG_SOURCE_DIR "/scripts/cluster.sh")} + args);
    p.waitForFinished(180000);
    *error = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString clusterDir() { return qEnvironmentVariable("DAGANG_TEST_CLUSTER_DIR"); }

// A port nothing listens on: the first line of an ip.txt naming a server
// that is switched off.
constexpr int kSwitchedOff = 1;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// What one node holds, read once that node has applied every change the
// cluster committed before the question.
QString onNode(const ConnectionSettings &base, const ServerAddress &node, const QString &sql)
{
    ConnectionSettings s = base;
    s.host = node.host;
    s.port = node.port;
    SecondConnection c(s, QStringLiteral("node_%1").arg(node.port));
    if (!c.isOpen())
        return c.error();
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("(tidak terbaca)");
    return q.value(0).toString();
}

std::optional<QString> addRequest(const QString &nama, QString *error)
{
    return RequestStore::add(Session::db(), nama, QString(), QStringLiteral("minta daftar harga"), error);
}

} // namespace

class TestClusterFailover : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QList<ServerAddress> m_nodes;

    // The session as a workstation whose ip.txt lists `first`, then the nodes.
    bool openSession(const ServerAddress &first)
    {
        ConnectionSettings s = m_db->settings();
        s.host = first.host;
        s.port = first.port;
        s.moreServers = m_nodes;
        return Session::open(s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_nodes = clusterNodes();
        QVERIFY2(m_nodes.size() == 3, "DAGANG_TEST_CLUSTER harus berisi tiga node");
        QVERIFY(!clusterDir().isEmpty());
        qputenv("DAGANG_TEST_HOST", m_nodes.first().host.toUtf8());
        qputenv("DAGANG_TEST_PORT", QByteArray::number(m_nodes.first().port));
        m_db = std::make_unique<TestDatabase>(QStringLiteral("clusterfailover"));
        REQUIRE_DATABASE(*m_db);
    }

    // A switched-off server first in ip.txt: the session opens on the
    // first node that answers.
    void opensOnTheFirstServerThatAnswers()
    {
        QVERIFY(openSession({QStringLiteral("127.0.0.1"), kSwitchedOff}));
        QCOMPARE(Session::db().port(), m_nodes.at(0).port);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Antrian"), QStringLiteral("0"));
    }

    // A node cut off from the others answers but refuses work: it is
    // passed over for the next node of the list.
    void passesOverANodeOutsideTheCluster()
    {
        const ServerAddress isolated = m_nodes.at(2);
        ConnectionSettings s = m_db->settings();
        s.host = isolated.host;
        s.port = isolated.port;
        SecondConnection admin(s, QStringLiteral("isolate"));
        QVERIFY2(admin.isOpen(), qPrintable(admin.error()));
        QSqlQuery q(admin.db());
        QVERIFY(q.exec(QStringLiteral("SET GLOBAL wsrep_provider_options = 'gmcast.isolate=1'")));
        const auto rejoin = qScopeGuard([&] {
            QSqlQuery back(admin.db());
            back.exec(QStringLiteral("SET GLOBAL wsrep_provider_options = 'gmcast.isolate=0'"));
            QString out;
            for (QDeadlineTimer t(60000); !t.hasExpired(); QThread::msleep(500))
                if (cluster({QStringLiteral("status"), clusterDir()}, &out))
                    break;
        });
        // The node notices it is alone within the cluster's suspect time.
        bool outside = false;
        for (QDeadlineTimer t(30000); !t.hasExpired() && !outside; QThread::msleep(300)) {
            QSqlQuery ready(admin.db());
            outside = ready.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'wsrep_ready'")) && ready.next()
                && ready.value(1).toString() == QLatin1String("OFF");
        }
        QVERIFY(outside);

        QVERIFY(openSession(isolated));
        QVERIFY(Session::db().port() != isolated.port);
        QCOMPARE(scalar("SELECT COUNT(*) FROM Antrian"), QStringLiteral("0"));
    }

    // The node of the session dies: the next statement and the next save
    // run on another node, which holds what was saved before; the node
    // comes back and holds what was saved while it was down.
    void carriesOnOnAnotherNodeWhenItsNodeDies()
    {
        QVERIFY(openSession(m_nodes.at(0)));
        QCOMPARE(Session::db().port(), m_nodes.at(0).port);
        QString error;
        QVERIFY2(addRequest(QStringLiteral("BUDI"), &error), qPrintable(error));

        QVERIFY2(cluster({QStringLiteral("kill-node"), clusterDir(), QStringLiteral("1")}, &error), qPrintable(error));
        const auto restart = qScopeGuard([&] {
            QString out;
            cluster({QStringLiteral("start-node"), clusterDir(), QStringLiteral("1")}, &out);
        });
        const qint64 reconnects = DbConnection::reconnects();
        QCOMPARE(scalar("SELECT GROUP_CONCAT(NAMA) FROM Antrian"), QStringLiteral("BUDI"));
        QCOMPARE(DbConnection::reconnects() - reconnects, 1);
        QCOMPARE(Session::db().port(), m_nodes.at(1).port);
        QVERIFY2(addRequest(QStringLiteral("SITI"), &error), qPrintable(error));
        QCOMPARE(onNode(m_db->settings(), m_nodes.at(2), QStringLiteral("SELECT GROUP_CONCAT(NAMA ORDER BY IDANTRIAN) "
                                                                         "FROM %1.Antrian")
                                                            .arg(m_db->settings().database)),
                 QStringLiteral("BUDI,SITI"));

        QVERIFY2(cluster({QStringLiteral("start-node"), clusterDir(), QStringLiteral("1")}, &error), qPrintable(error));
        QCOMPARE(onNode(m_db->settings(), m_nodes.at(0), QStringLiteral("SELECT GROUP_CONCAT(NAMA ORDER BY IDANTRIAN) "
                                                                         "FROM %1.Antrian")
                                                            .arg(m_db->settings().database)),
                 QStringLiteral("BUDI,SITI"));
    }

    // Each node draws sales numbers from a row of its own: saves on two
    // nodes at once do not meet on a shared counter. Numbers drawn on the
    // nodes in turn are distinct and rise; one drawn in a save that rolls
    // back is drawn again by that node's next save.
    void documentNumbersOnEveryNode()
    {
        QStringList drawn;
        QList<std::shared_ptr<SecondConnection>> nodes;
        for (const ServerAddress &node : m_nodes) {
            ConnectionSettings s = m_db->settings();
            s.host = node.host;
            s.port = node.port;
            nodes << std::make_shared<SecondConnection>(s, QStringLiteral("nomor_%1").arg(node.port));
            QVERIFY2(nodes.last()->isOpen(), qPrintable(nodes.last()->error()));
        }
        const auto draw = [](QSqlDatabase &db, bool keep) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
            db.transaction();
            const QString number = q.exec(QStringLiteral("SELECT BuatNotaJual()")) && q.next() ? q.value(0).toString()
                                                                                            : q.lastError().text();
            keep ? db.commit() : db.rollback();
            return number;
        };
        for (int round = 0; round < 2; ++round)
            for (const auto &node : nodes)
                drawn << draw(node->db(), true);
        for (int i = 0; i < drawn.size(); ++i) {
            QVERIFY2(drawn.at(i).startsWith(QLatin1String("PJ")) && drawn.at(i).size() == 10, qPrintable(drawn.at(i)));
            if (i > 0)
                QVERIFY2(drawn.at(i) > drawn.at(i - 1), qPrintable(drawn.join(QLatin1Char(' '))));
        }
        const QString rolledBack = draw(nodes.first()->db(), false);
        QCOMPARE(draw(nodes.first()->db(), true), rolledBack);
        QVERIFY(!drawn.contains(rolledBack));
    }

    void cleanupTestCase() { m_db.reset(); }
};

QTEST_GUILESS_MAIN(TestClusterFailover)

#include "test_clusterfailover.moc"
