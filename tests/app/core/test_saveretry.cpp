// A save that meets a lock conflict is run again from the start: a real
// deadlock against a second workstation (the save chosen as the victim), a
// lock held past the wait limit on every try, and an error of another kind
// that is never run again.

#include "dbconnection.h"
#include "numbertext.h"
#include "salesstore.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

struct Written {
    bool ok = false;
    QString error;
};

SalesNote oneLineNote()
{
    SalesLine l;
    l.idTypeBarang = 7;
    l.idSatuan = 1;
    l.hargaSat = *NumberText::parse(QStringLiteral("1.500"));
    l.qty = *NumberText::parse(QStringLiteral("3"));
    SalesNote n;
    n.idUser = QStringLiteral("1");
    n.idCustomer = QStringLiteral("00001");
    n.tanggal = QDateTime(QDate(2026, 12, 10), QTime(9, 0));
    n.lines = {l};
    n.recompute();
    return n;
}

bool run(QSqlDatabase &db, const QString &sql, QString *error)
{
    SqlStatement st(db, sql);
    if (st.exec())
        return true;
    *error += sql + QStringLiteral(": ") + st.errorText() + QLatin1Char('\n');
    return false;
}

} // namespace

class TestSaveRetry : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("saveretry")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterCabang (idcabang, namacabang, lastclose) VALUES (12,'CABANG 12','TUTUP');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, BatasPelunasan, Flag, idcabang) "
            "  VALUES ('00001','TOKO BERKAH','',14,'0',12);"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES (7,1,'AQUA 600','A001');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES (7,1,'',0,10,900,1500,0,1400,0,0,0);"
            // The weight a second workstation's transaction carries, and a
            // table whose trigger refuses a negative value.
            "CREATE TABLE Beban (n INT NOT NULL) ENGINE=InnoDB;"
            "CREATE TABLE Coba (n INT NOT NULL) ENGINE=InnoDB;",
            &error), qPrintable(error));
        QSqlQuery trigger(Session::db());
        QVERIFY2(trigger.exec("CREATE TRIGGER Coba_tolak BEFORE INSERT ON Coba FOR EACH ROW "
                              "IF NEW.n < 0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nilai negatif ditolak'; END IF"),
                 qPrintable(trigger.lastError().text()));
    }

    // The save waits for the unit row another workstation holds, and that
    // workstation then waits for the sales number the save holds. The
    // server rolls back the lighter one, the save; it runs again, draws the
    // same number again (the counter went back with the try) and is stored
    // once, under the number it returns.
    void deadlockVictimSucceedsOnRetry()
    {
        const qint64 retriesBefore = DbConnection::retries();
        const int counterBefore = scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Jual'").toInt();

        std::atomic<bool> unitLocked{false};
        QString otherError;
        QThread *other = QThread::create([&] {
            SecondConnection b(m_db.settings(), QStringLiteral("deadlock_b"));
            if (!b.isOpen()) {
                otherError = b.error();
                unitLocked = true;
                return;
            }
            b.db().transaction();
            // Many rows written: the server rolls back the smaller party.
            run(b.db(), QStringLiteral("INSERT INTO Beban (n) WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL "
                                       "SELECT n + 1 FROM s WHERE n < 1000) "
                                       "SELECT a.n FROM s a, (SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) b"),
                &otherError);
            run(b.db(), QStringLiteral("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1 FOR UPDATE"),
                &otherError);
            unitLocked = true;
            QThread::msleep(800); // the save is now waiting for the unit row
            run(b.db(), QStringLiteral("SELECT Nomor FROM NomorDokumen WHERE Jenis='Jual' FOR UPDATE"), &otherError);
            QThread::msleep(300); // the save's retry now waits for the number row
            b.db().rollback();
        });
        other->start();
        while (!unitLocked)
            QThread::msleep(10);

        const SalesStore::Result saved = SalesStore::save(Session::db(), oneLineNote());
        QVERIFY(other->wait(60000));
        delete other;
        QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(DbConnection::retries() - retriesBefore, 1);

        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDPenjualan) FROM HPenjualan"), saved.idPenjualan);
        QCOMPARE(scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Jual'").toInt(), counterBefore + 1);
        QCOMPARE(saved.idPenjualan, QStringLiteral("PJ%1").arg(counterBefore + 1, 8, 10, QLatin1Char('0')));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPenjualan"), QStringLiteral("1"));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("7.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Beban"), QStringLiteral("0"));
    }

    // A lock held past the wait limit on every try: four tries, then the
    // failure with the window's text, and nothing of any try stored.
    void lockHeldOnEveryTryFailsAfterFourTries()
    {
        SecondConnection b(m_db.settings(), QStringLiteral("holder"));
        QVERIFY2(b.isOpen(), qPrintable(b.error()));
        QVERIFY(b.db().transaction());
        QString error;
        QVERIFY2(run(b.db(), QStringLiteral("SELECT Nomor FROM NomorDokumen WHERE Jenis='Beli' FOR UPDATE"), &error),
                 qPrintable(error));
        QSqlDatabase db = Session::db();
        QVERIFY(execSql(db, QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
        const auto restore = qScopeGuard([&] {
            b.db().rollback();
            execSql(db, QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT"));
        });

        const qint64 retriesBefore = DbConnection::retries();
        const QString counterBefore = scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Beli'");
        int tries = 0;
        const Written result = inOneTransaction<Written>(db, [&] {
            ++tries;
            Written w;
            if (!execSql(db, QStringLiteral("INSERT INTO Coba (n) VALUES (1)"), {}, &w.error))
                return w;
            SqlStatement number(db, QStringLiteral("SELECT BuatNotaBeli()"));
            if (!number.execFirst()) {
                w.error = number.errorText();
                return w;
            }
            w.ok = true;
            return w;
        });
        QVERIFY(!result.ok);
        QCOMPARE(tries, 1 + SaveTries::kMoreTries);
        QCOMPARE(DbConnection::retries() - retriesBefore, SaveTries::kMoreTries);
        QVERIFY2(result.error.startsWith(QStringLiteral("Data sedang dipakai komputer lain, silakan ulangi sebentar "
                                                        "lagi.\nLock wait timeout")),
                 qPrintable(result.error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Coba"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT Nomor FROM NomorDokumen WHERE Jenis='Beli'"), counterBefore);
    }

    // Once a statement of the try met a deadlock (or a cluster's conflict),
    // the server has rolled the whole transaction back: a write that went on
    // regardless (a failed read taken for "no row") would store its rows on
    // their own, outside any transaction, and a COMMIT of nothing would
    // answer OK. The rest of the try is refused instead, the commit fails,
    // and the save runs again whole.
    void statementsAfterTheServersRollbackAreRefused()
    {
        QSqlDatabase db = Session::db();
        int tries = 0;
        QString refused;
        const Written result = inOneTransaction<Written>(db, [&] {
            Written w;
            if (++tries == 1) {
                DbConnection::describe(db, QSqlError(QString(), QStringLiteral("Deadlock found when trying to get lock"),
                                                     QSqlError::StatementError, QStringLiteral("1213")));
                if (!execSql(db, QStringLiteral("INSERT INTO Coba (n) VALUES (1)"), {}, &refused))
                    w.ok = true; // the write takes no notice and carries on
                return w;
            }
            w.ok = execSql(db, QStringLiteral("INSERT INTO Coba (n) VALUES (2)"), {}, &w.error);
            return w;
        });
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(tries, 2);
        QVERIFY2(refused.startsWith(QStringLiteral("Data sedang dipakai komputer lain")), qPrintable(refused));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(n) FROM Coba"), QStringLiteral("2"));
        QVERIFY(DbConnection::abortedBy(db).isEmpty());
        QVERIFY(execSql(db, QStringLiteral("DELETE FROM Coba")));
    }

    // A duplicate key is run again only on a cluster node (two nodes may
    // draw one number while the cluster changes), and only a few times; on
    // a single server it fails at once.
    void duplicateKeyRunsAgainOnlyOnAClusterNode_data()
    {
        QTest::addColumn<bool>("clusterNode");
        QTest::addColumn<int>("tries");
        QTest::newRow("single server") << false << 1;
        QTest::newRow("cluster node") << true << 1 + 2; // twice more
    }
    void duplicateKeyRunsAgainOnlyOnAClusterNode()
    {
        QFETCH(bool, clusterNode);
        QFETCH(int, tries);
        QSqlDatabase db = Session::db();
        DbConnection::setClusterNode(db, clusterNode);
        const auto restore = qScopeGuard([&] { DbConnection::setClusterNode(db, false); });
        const QString kinds = scalar("SELECT COUNT(*) FROM NomorDokumen");
        int run = 0;
        const Written result = inOneTransaction<Written>(db, [&] {
            ++run;
            Written w;
            w.ok = execSql(db, QStringLiteral("INSERT INTO NomorDokumen (Jenis, Awalan, NamaTabel, KolomKunci) "
                                              "VALUES ('Jual', 'PJ', 'HPenjualan', 'IDPenjualan')"),
                           {}, &w.error);
            return w;
        });
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("Duplicate entry")), qPrintable(result.error));
        QCOMPARE(run, tries);
        QCOMPARE(scalar("SELECT COUNT(*) FROM NomorDokumen"), kinds);
    }

    // Any other error fails at once: a trigger's refusal is tried once.
    void otherErrorsAreNotRetried()
    {
        const qint64 retriesBefore = DbConnection::retries();
        int tries = 0;
        QSqlDatabase db = Session::db();
        const Written result = inOneTransaction<Written>(db, [&] {
            ++tries;
            Written w;
            w.ok = execSql(db, QStringLiteral("INSERT INTO Coba (n) VALUES (1)"), {}, &w.error)
                && execSql(db, QStringLiteral("INSERT INTO Coba (n) VALUES (-1)"), {}, &w.error);
            return w;
        });
        QVERIFY(!result.ok);
        QCOMPARE(tries, 1);
        QCOMPARE(DbConnection::retries(), retriesBefore);
        QCOMPARE(result.error, QStringLiteral("Nilai negatif ditolak"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Coba"), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestSaveRetry)
#include "test_saveretry.moc"
