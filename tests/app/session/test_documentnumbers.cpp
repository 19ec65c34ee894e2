// Document numbers from the server: form, uniqueness under concurrent
// transactions, never behind the keys stored, no silent wrap-around.

#include "scriptedmessages.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QSqlDatabase>
#include <QTest>
#include <QThread>

namespace {

// Runs "SELECT f()" on the given connection and returns the first column as text. On failure it
// returns an empty string and, if asked, fills in the server's error text, so callers can tell a
// failed call by an empty result.
QString callOn(const QSqlDatabase &db, const QString &function, QString *error = nullptr)
{
    SqlStatement st(db, QStringLiteral("SELECT %1()").arg(function));
    if (!st.execFirst()) {
        if (error)
            *error = st.errorText();
        return {};
    }
    return st.query().value(0).toString();
}

} // namespace

class TestDocumentNumbers : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("documentnumbers")};

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    // One row per number-making function, named after it; the test below runs once for each.
    void everyKindGivesTenCharactersCountingUp_data()
    {
        QTest::addColumn<QString>("function");
        for (const char *f : {"BuatNotaJual", "BuatNotaBeli", "BuatNotaBayarPiutang", "BuatNotaBayarHutang",
                              "BuatNotaPecahStok", "BuatNotaTitipan", "BuatNotaTitipanTerjual",
                              "BuatNotaKembaliTitipan"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void everyKindGivesTenCharactersCountingUp()
    {
        QFETCH(QString, function);
        const QString first = callOn(Session::db(), function);
        const QString second = callOn(Session::db(), function);
        QCOMPARE(first.size(), 10);
        QCOMPARE(second.size(), 10);
        QVERIFY(first != second);
        // The comparison is on strings. It matches counting order only because both numbers have
        // the same kind's prefix and a fixed width of ten, e.g. "PB00000051" < "PB00000052".
        QVERIFY(second > first);
    }

    void kindsHaveTheirOwnPrefixes()
    {
        QSet<QString> prefixes;
        for (const char *f : {"BuatNotaJual", "BuatNotaBeli", "BuatNotaBayarPiutang", "BuatNotaBayarHutang",
                              "BuatNotaPecahStok", "BuatNotaTitipan", "BuatNotaTitipanTerjual",
                              "BuatNotaKembaliTitipan"})
            prefixes.insert(callOn(Session::db(), QString::fromLatin1(f)).left(2));
        // Takes the first two characters of one fresh number from each of the eight kinds; a set
        // of eight means no two kinds share a prefix. Each call also advances that kind's counter.
        QCOMPARE(prefixes.size(), 8);
    }

    // Two workstations saving at once: the second waits for the first's
    // counter lock and then gets the next number, never the same one.
    void overlappingTransactionsGetDifferentNumbers()
    {
        SecondConnection a(m_db.settings(), QStringLiteral("a"));
        QVERIFY2(a.isOpen(), qPrintable(a.error()));
        // a's transaction stays open until the commit below, so the counter lock taken by its call
        // is held meanwhile.
        QVERIFY(a.db().transaction());
        const QString numberA = callOn(a.db(), QStringLiteral("BuatNotaJual"));
        QVERIFY(!numberA.isEmpty());

        QString numberB, errorB;
        // b opens its own connection inside the thread, because a Qt SQL connection may only be
        // used from the thread that made it.
        QThread *other = QThread::create([&] {
            SecondConnection b(m_db.settings(), QStringLiteral("b"));
            b.db().transaction();
            numberB = callOn(b.db(), QStringLiteral("BuatNotaJual"), &errorB);
            b.db().commit();
        });
        other->start();
        QTest::qWait(300); // b is now waiting for a's lock
        // Still empty: b has not got its number while a holds the lock.
        QVERIFY(numberB.isEmpty());
        QVERIFY(a.db().commit());
        QVERIFY(other->wait(20000));
        // QThread::create returns a thread with no parent, so it is deleted here once it has
        // finished.
        delete other;
        QVERIFY2(errorB.isEmpty(), qPrintable(errorB));
        QVERIFY(!numberB.isEmpty());
        QVERIFY(numberA != numberB);
    }

    // After a restore the counter may be older than the keys in the
    // headers; the server code brings it past the largest one.
    void counterIsNeverBehindStoredKeys()
    {
        // The counter is set to 3 while the largest "PB" key is 50. "PB00000007" lies below that,
        // and "LAMA000999" has another prefix; the expected "PB00000051" shows that neither of
        // them sets the counter.
        QVERIFY(execSql(Session::db(), QStringLiteral(
            "INSERT INTO HPembelian (IDPembelian, Tanggal) VALUES ('PB00000050', CURDATE()), ('PB00000007', CURDATE()), "
            "('LAMA000999', CURDATE())")));
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE NomorDokumen SET Nomor=3 WHERE Jenis='Beli'")));
        QVERIFY(execSql(Session::db(), QStringLiteral("CALL SelaraskanNomorDokumen()")));
        const QString saved = callOn(Session::db(), QStringLiteral("BuatNotaBeli"));
        QCOMPARE(saved, QStringLiteral("PB00000051"));
        // Stores 51 so that the reload below must lift a counter of 0 past it, giving
        // "PB00000052".
        QVERIFY(execSql(Session::db(), QStringLiteral("INSERT INTO HPembelian (IDPembelian, Tanggal) VALUES (:id, CURDATE())"),
                        {{"id", saved}}));
        // Loading the server code again (as every restore does) keeps it so.
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE NomorDokumen SET Nomor=0 WHERE Jenis='Beli'")));
        QString error;
        QVERIFY2(m_db.runScript(TestDatabase::programDir() + QStringLiteral("/function.sql"), &error), qPrintable(error));
        QCOMPARE(callOn(Session::db(), QStringLiteral("BuatNotaBeli")), QStringLiteral("PB00000052"));
    }

    void exhaustedCounterIsAnErrorNotARepeat()
    {
        // 99999998 makes "TP99999999" next, the last eight-digit number; the call after it must
        // fail with an empty result and the server's message.
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE NomorDokumen SET Nomor=99999998 WHERE Jenis='Titipan'")));
        QCOMPARE(callOn(Session::db(), QStringLiteral("BuatNotaTitipan")), QStringLiteral("TP99999999"));
        QString error;
        QCOMPARE(callOn(Session::db(), QStringLiteral("BuatNotaTitipan"), &error), QString());
        QVERIFY2(error.contains(QStringLiteral("Nomor dokumen sudah habis")), qPrintable(error));
    }
};

// Runs the cases with no GUI application, since only database calls are made.
QTEST_GUILESS_MAIN(TestDocumentNumbers)
#include "test_documentnumbers.moc"
