// Backup and restore on a three-node Galera cluster, through the windows and
// the scripts they run: a backup taken on node 2 of notes saved on node 1,
// restored on node 3 over changed data, leaves the same rows, routines and
// triggers on all three nodes; a restore that fails after its swap puts the
// old tables back on all three; a node that would keep schema changes to
// itself is refused; and the first-start restore on a node makes the
// database on every node. The cluster's client addresses come in
// DAGANG_TEST_CLUSTER ("host:port,host:port,host:port").

#include "backupname.h"
#include "formbackup.h"
#include "formrestore.h"
#include "formrestoreawal.h"
#include "masterdata.h"
#include "programfolder.h"
#include "restorefixture.h"
#include "salesfixture.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

const QString kDatabase = QStringLiteral("t_backupcluster");
// Not "t_backupcluster_...": the fingerprint counts such databases as a
// restore's leftovers.
const QString kFirstStart = QStringLiteral("t_bcawal");

QList<ConnectionSettings> clusterNodes()
{
    QList<ConnectionSettings> nodes;
    for (const QString &address : qEnvironmentVariable("DAGANG_TEST_CLUSTER").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ConnectionSettings node;
        node.host = address.section(QLatin1Char(':'), 0, 0);
        node.port = address.section(QLatin1Char(':'), 1).toInt();
        node.database = kDatabase;
        nodes << node;
    }
    return nodes;
}

// The client's output of `sql` on `node` (no database), or "failed: ...".
QString onNode(const ConnectionSettings &node, const QString &sql)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), node.password);
    client.setProcessEnvironment(env);
    client.start(QStringLiteral("mariadb"), {"--no-defaults", "-h", node.host, "-P", QString::number(node.port), "-u",
                                             node.user, "-N", "-B", "-e", sql});
    if (!client.waitForFinished(120000) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(client.readAllStandardError());
    return QString::fromLocal8Bit(client.readAllStandardOutput()).trimmed();
}

// Waits until the node has applied everything the cluster committed so far
// (a causal read), so that what is read on it next is the cluster's state.
bool caughtUp(const ConnectionSettings &node)
{
    return onNode(node, QStringLiteral("SET SESSION wsrep_sync_wait = 15; SELECT 1")) == QStringLiteral("1");
}

// RestoreFixture's fingerprint of `database` on `node` once it has caught
// up, with the database's own name taken out, so that two databases compare.
QStringList fingerprintOn(ConnectionSettings node, const QString &database)
{
    if (!caughtUp(node))
        return {QStringLiteral("node %1 did not catch up").arg(node.port)};
    node.database = database;
    return RestoreFixture::fingerprint(node).replaceInStrings(database + QLatin1Char('.'), QStringLiteral("db."));
}

// Without the counters of document numbers, partner and item keys, which
// function.sql raises past the keys stored whenever it is loaded (a restore
// loads it again even when it fails); on a cluster node the numbers drawn
// leave the shared counter behind (NomorDokumenNode), so it rises. Nor the
// schema version, which function.sql records again with its time, nor the
// audit record, which stays live through a restore and gains its row.
QStringList withoutCounters(QStringList lines)
{
    static const QRegularExpression counter(
        QStringLiteral("^table db\\.(nomordokumen|nomormitra|nomortypebarang|versiskema|logaudit) "));
    lines.removeIf([](const QString &line) { return counter.match(line).hasMatch(); });
    return lines;
}

} // namespace

class TestBackupCluster : public QObject
{
    Q_OBJECT
    QList<ConnectionSettings> m_nodes;
    std::unique_ptr<TestDatabase> m_db;
    QStringList m_atBackup;
    QString m_backupFile;
    std::unique_ptr<ProgramFolder> m_folder;

    // The program's session opened on one node, as a workstation whose
    // ip.txt names that node.
    void sessionOn(int node) { QVERIFY(Session::open(m_nodes.at(node))); }

    // The database's fingerprint, the same on every node.
    QStringList sameOnEveryNode(const QString &database)
    {
        const QStringList first = fingerprintOn(m_nodes.at(0), database);
        for (int i = 1; i < m_nodes.size(); ++i) {
            const QStringList other = fingerprintOn(m_nodes.at(i), database);
            if (other != first) {
                qWarning("node %d differs from node 1:\n%s\n---\n%s", i + 1, qPrintable(other.join('\n')),
                         qPrintable(first.join('\n')));
                return {QStringLiteral("nodes differ")};
            }
        }
        return first;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_nodes = clusterNodes();
        QCOMPARE(m_nodes.size(), 3);
        // A test before may have stopped or killed a node: all three must
        // be back in the cluster first.
        const QDeadlineTimer ready(90000);
        for (const ConnectionSettings &node : m_nodes) {
            while (onNode(node, "SHOW STATUS LIKE 'wsrep_local_state_comment'") != "wsrep_local_state_comment\tSynced" &&
                   !ready.hasExpired())
                QThread::msleep(500);
            QVERIFY2(!ready.hasExpired(), qPrintable(QStringLiteral("node %1 is not Synced").arg(node.port)));
        }
        qputenv("DAGANG_TEST_HOST", m_nodes.at(0).host.toUtf8());
        qputenv("DAGANG_TEST_PORT", QByteArray::number(m_nodes.at(0).port));
        m_db = std::make_unique<TestDatabase>(QStringLiteral("backupcluster"));
        REQUIRE_DATABASE(*m_db);
        QCOMPARE(m_db->settings().database, kDatabase);
        QVERIFY(onNode(m_nodes.at(0), "DROP DATABASE IF EXISTS " + kFirstStart).isEmpty());

        // Notes saved through the store on node 1: their lines' triggers
        // write the stock card and the stock.
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "MINUMAN")
                     .customer("00001", "TOKO BERKAH", {{"Alamat", "Jl. Pasar 3"}, {"BatasPelunasan", 14}, {"Flag", "0"}})
                     .item(7, 1, "AQUA 600", "A0001").item(8, 1, "TEH BOTOL", "T0001")
                     .itemUnit(7, 1, {{"Stok", 50}, {"Harga", 1500}})
                     .itemUnit(7, 2, {{"Stok", 50}, {"Harga", 36000}})
                     .itemUnit(8, 1, {{"Stok", 50}, {"Harga", 5000}})
                     .write(&error),
                 qPrintable(error));
        using SalesFixture::line;
        const QDateTime when(QDate(2026, 12, 10), QTime(9, 30));
        QVERIFY(!SalesFixture::saved(SalesFixture::note(when, "PJB0001/12/26", {line(7, 2, "36.000", "3")})).isEmpty());
        QVERIFY(!SalesFixture::saved(SalesFixture::note(when.addSecs(60), "PJB0002/12/26",
                                                        {line(7, 1, "1.500", "4"), line(8, 1, "5.000", "2")})).isEmpty());
        QVERIFY(!SalesFixture::saved(SalesFixture::note(when.addSecs(120), "PJB0003/12/26", {line(8, 1, "5.000", "6")}))
                     .isEmpty());
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("4"));
        m_folder = std::make_unique<ProgramFolder>();
        Session::setProgramFolder(m_folder->path());
    }

    // The backup window on node 2, right after the saves on node 1; then
    // changes of every kind on node 1; then the restore window on node 3.
    // Every node ends with the backup's rows, routines and triggers, and no
    // node keeps a scratch database.
    void backupOnOneNodeRestoredOnAnotherReachesAll()
    {
        ScriptedMessages messages;
        m_atBackup = sameOnEveryNode(kDatabase);
        QVERIFY(m_atBackup.filter(QRegularExpression("^trigger ")).size() > 50);
        QVERIFY(m_atBackup.filter(QRegularExpression("^routine ")).size() > 20);

        sessionOn(1);
        TFormBackUp backup;
        Driver::open(&backup);
        Driver::press(&backup, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-BackUp"});
        const QStringList files = QDir(m_folder->path("BackUp")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        m_backupFile = m_folder->path("BackUp/" + files.at(0));
        QFile file(m_backupFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dump = file.readAll();
        QVERIFY(dump.contains("INSERT INTO `kartustok` "));
        QVERIFY(!dump.contains("LOCK TABLES"));
        QVERIFY(!dump.contains("DISABLE KEYS"));

        QString error;
        QVERIFY2(m_db->runSql("UPDATE settingawal SET nama='SESUDAH'; DELETE FROM HPenjualan WHERE NoBuktiToko = 'PJB0002/12/26';"
                              "INSERT INTO MasterCabang (namacabang) VALUES ('Baru'); CREATE TABLE Sesudah (x INT PRIMARY KEY);"
                              "DROP TRIGGER MasterCustomer_KodeBaru",
                              &error),
                 qPrintable(error));
        QVERIFY(sameOnEveryNode(kDatabase) != m_atBackup);

        messages.clear();
        sessionOn(2);
        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(m_backupFile);
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-Restore"});
        QCOMPARE(withoutCounters(sameOnEveryNode(kDatabase)), withoutCounters(m_atBackup));
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("4"));
    }

    // function.sql fails on the live database after the swap: the swap back
    // reaches every node, and every node has the tables and server code it
    // had before.
    void restoreThatFailsAfterTheSwapIsUndoneOnAll()
    {
        QVERIFY(!m_backupFile.isEmpty());
        ScriptedMessages messages;
        ProgramFolder folder;
        Session::setProgramFolder(folder.path());
        QVERIFY(m_db->runSql("UPDATE settingawal SET nama='HIDUP'"));
        QVERIFY(RestoreFixture::appendToFile(folder.path("function.sql"),
            "\nDELIMITER $$\nBEGIN NOT ATOMIC\n"
            "  IF DATABASE() = 't_backupcluster' AND (SELECT nama FROM settingawal) <> 'HIDUP' THEN\n"
            "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gagal di database hidup';\n"
            "  END IF;\nEND $$\nDELIMITER ;\n"));
        const QStringList before = sameOnEveryNode(kDatabase);

        sessionOn(2);
        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(m_backupFile);
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith("Restore gagal!!!\nfunction.sql gagal pada database t_backupcluster; "
                                            "data lama dikembalikan:\nERROR 1644"),
                 qPrintable(messages.last()));
        QCOMPARE(withoutCounters(sameOnEveryNode(kDatabase)), withoutCounters(before));
        Session::setProgramFolder(m_folder->path());
    }

    // A node set to rolling schema upgrade would keep the restore's tables to
    // itself while its rows went to all nodes: the restore refuses to start
    // there, and no node changes.
    void restoreRefusedOnANodeKeepingSchemaChangesToItself()
    {
        QVERIFY(!m_backupFile.isEmpty());
        ScriptedMessages messages;
        const QStringList before = sameOnEveryNode(kDatabase);
        QVERIFY(onNode(m_nodes.at(2), "SET GLOBAL wsrep_OSU_method = 'RSU'").isEmpty());
        const auto backToTotalOrder = qScopeGuard([this] { onNode(m_nodes.at(2), "SET GLOBAL wsrep_OSU_method = 'TOI'"); });

        sessionOn(2);
        TFormRestore restore;
        Driver::open(&restore);
        Driver::find<QLineEdit>(&restore, "EditFile")->setText(m_backupFile);
        Driver::press(&restore, Qt::Key_Return);
        QCOMPARE(messages.texts("error"),
                 QStringList{"Restore gagal!!!\nNode cluster ini mengubah struktur tabel hanya pada dirinya sendiri "
                             "(wsrep_OSU_method bukan TOI);\nrestore tidak akan sampai ke node lain. Data tidak berubah."});
        QCOMPARE(sameOnEveryNode(kDatabase), before);
    }

    // The first-start restore on node 2 of a database that no node has: the
    // database appears on all three with the backup's contents.
    void firstStartRestoreMakesTheDatabaseOnEveryNode()
    {
        QVERIFY(!m_backupFile.isEmpty());
        ScriptedMessages messages;
        ConnectionSettings target = m_nodes.at(1);
        target.database = kFirstStart;
        TFormRestoreAwal window(m_folder->path(), target);
        Driver::open(&window);
        Driver::find<QLineEdit>(&window, "EditFile")->setText(m_backupFile);
        Driver::press(&window, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Data telah berhasil di-Restore\rTolong applikasi ini di-restart!!!"});
        QCOMPARE(window.outcome(), TFormRestoreAwal::Outcome::Restored);
        QCOMPARE(withoutCounters(sameOnEveryNode(kFirstStart)), withoutCounters(m_atBackup));
        QVERIFY(onNode(m_nodes.at(2), "DROP DATABASE " + kFirstStart).isEmpty());
    }
};

QTEST_MAIN(TestBackupCluster)
#include "test_backupcluster.moc"
