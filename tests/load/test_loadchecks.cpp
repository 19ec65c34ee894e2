// The load run's checks as they must read a cluster's database: a unit's
// card in the order written (Urut), which on a cluster is not the order of
// IDKartuStok (each node hands out its own numbers); each run checks the
// marks of its own saves only; a failure is counted by its cause.

#include "dbconnection.h"
#include "loadchecks.h"
#include "masterdata.h"
#include "session.h"
#include "testdatabase.h"

#include <QTest>

namespace {

qint64 offending(const QList<LoadCheck> &checks, const QString &name)
{
    for (const LoadCheck &c : checks)
        if (c.name == name) {
            if (!c.error.isEmpty())
                qWarning("%s: %s", qPrintable(name), qPrintable(c.error));
            return c.offending;
        }
    qWarning("no check named %s", qPrintable(name));
    return -2;
}

const QString kStock = QStringLiteral("units whose stock differs from their card's last balance");
const QString kChain = QStringLiteral("card rows not following from the row before");

} // namespace

class TestLoadChecks : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("loadchecks")};

    QList<LoadCheck> checks(const QList<LoadNote> &notes = {}, const QString &mark = QStringLiteral("LAAAAA"))
    {
        return runLoadChecks(Session::db(), notes, QDateTime::currentDateTime().addSecs(-3600), mark);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS")
                     .category(1, "Minuman")
                     .item(7, 1, "AQUA 600", "A001")
                     .itemUnit(7, 1, {{"Stok", 10}})
                     .write(&error),
                 qPrintable(error));
    }

    // One unit's card as three nodes write it: the opening row, then three
    // movements in the order written (Urut 1..3) whose numbers came from
    // different nodes (8, 4, 6). In number order the chain breaks and the
    // last row holds 7; in the order written it holds, ending at the stock.
    void cardReadInTheOrderWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<qint64>("stockOff");
        QTest::addColumn<qint64>("chainOff");
        QTest::newRow("as written") << QString() << qint64(0) << qint64(0);
        QTest::newRow("stock off the last balance") << "UPDATE DSatuan SET Stok = 11" << qint64(1) << qint64(0);
        QTest::newRow("a balance off the row before")
            << "UPDATE KartuStok SET SisaStok = 13 WHERE IDKartuStok = 4" << qint64(0) << qint64(2);
        QTest::newRow("the last row off") << "UPDATE KartuStok SET SisaStok = 9 WHERE IDKartuStok = 6" << qint64(1)
                                          << qint64(1);
    }
    void cardReadInTheOrderWritten()
    {
        QFETCH(QString, change);
        QFETCH(qint64, stockOff);
        QFETCH(qint64, chainOff);
        QString error;
        QVERIFY2(m_db.runSql("DELETE FROM KartuStok; UPDATE DSatuan SET Stok = 10;"
                             "INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, Masuk, Keluar, "
                             "SisaStok, Urut) VALUES (1, 7, 1, NOW(), 11, 10, 0, 10, 0), (8, 7, 1, NOW(), 2, 0, 3, 7, 1), "
                             "(4, 7, 1, NOW(), 1, 5, 0, 12, 2), (6, 7, 1, NOW(), 2, 0, 2, 10, 3)",
                             &error),
                 qPrintable(error));
        if (!change.isEmpty())
            QVERIFY2(m_db.runSql(change, &error), qPrintable(error));
        const QList<LoadCheck> found = checks();
        QCOMPARE(offending(found, kStock), stockOff);
        QCOMPARE(offending(found, kChain), chainOff);
    }

    // A failed save's mark found stored is a fault of this run; the same
    // worker and count under another run's mark is that run's note.
    void failedSaveFoundByThisRunsMarkOnly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("left");
        QTest::newRow("another run's note") << "LBBBBB-1-000001" << qint64(0);
        QTest::newRow("this run's failed save") << "LAAAAA-1-000001" << qint64(1);
    }
    void failedSaveFoundByThisRunsMarkOnly()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, left);
        QString error;
        QVERIFY2(m_db.runSql("DELETE FROM HPenjualan", &error), qPrintable(error));
        QVERIFY2(MasterData().row("HPenjualan", {{"IDPenjualan", "PJ1"}, {"Tanggal", QDateTime::currentDateTime()},
                                                {"NoBuktiToko", stored}})
                     .write(&error),
                 qPrintable(error));
        LoadNote failed;
        failed.table = QStringLiteral("jual");
        failed.ref = QStringLiteral("LAAAAA-1-000001");
        failed.lines = 3;
        QCOMPARE(offending(checks({failed}), QStringLiteral("jual: failed saves that left a row")), left);
    }

    // Split notes carry no mark: one stored since the run began that no
    // save reported is a fault, unless another run saved notes meanwhile,
    // whose split notes it may be.
    void unreportedSplitNote_data()
    {
        QTest::addColumn<QString>("saleMark");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("count");
        QTest::newRow("alone") << "LAAAAA-1-000002" << "pecah: notes stored that no save reported" << qint64(1);
        QTest::newRow("another run at the same time")
            << "LBBBBB-2-000001"
            << "pecah: notes stored that no save reported (not counted: another driver saved at the same time)"
            << qint64(0);
    }
    void unreportedSplitNote()
    {
        QFETCH(QString, saleMark);
        QFETCH(QString, name);
        QFETCH(qint64, count);
        QString error;
        QVERIFY2(m_db.runSql("DELETE FROM HPenjualan; DELETE FROM HPecahStok", &error), qPrintable(error));
        QVERIFY2(MasterData()
                     .row("HPenjualan", {{"IDPenjualan", "PJ2"}, {"Tanggal", QDateTime::currentDateTime()},
                                         {"NoBuktiToko", saleMark}})
                     .row("HPecahStok", {{"IDPecahStok", "PC1"}, {"Tanggal", QDate::currentDate()},
                                         {"Jam", QTime::currentTime()}})
                     .write(&error),
                 qPrintable(error));
        QCOMPARE(offending(checks(), name), count);
    }

    // The figures count a failure by its cause: a lock conflict the store
    // gave up on, the server lost (a node down or not yet synced), or any
    // other refusal.
    void failureCause_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("cause");
        QTest::newRow("deadlock") << "Data sedang dipakai komputer lain, silakan ulangi sebentar lagi.\n"
                                     "Deadlock found when trying to get lock; try restarting transaction"
                                  << int(LoadFailure::Conflict);
        QTest::newRow("lock wait") << "Lock wait timeout exceeded; try restarting transaction"
                                   << int(LoadFailure::Conflict);
        QTest::newRow("connection lost") << DbConnection::lostMessage() + "\nLost connection to server during query"
                                         << int(LoadFailure::ServerLost);
        QTest::newRow("node not synced") << "WSREP has not yet prepared node for application use"
                                         << int(LoadFailure::ServerLost);
        QTest::newRow("refused") << "Pembayaran melebihi sisa piutang nota PJ1" << int(LoadFailure::Other);
    }
    void failureCause()
    {
        QFETCH(QString, error);
        QFETCH(int, cause);
        LoadAction a;
        a.error = error;
        QCOMPARE(int(failureOf(a)), cause);
        a.ok = true;
        QCOMPARE(int(failureOf(a)), int(LoadFailure::None));
    }
};

QTEST_GUILESS_MAIN(TestLoadChecks)
#include "test_loadchecks.moc"
