// Login throttling counted on the server from the audit table, and the
// login records it counts.

#include "loginthrottle.h"
#include "session.h"
#include "sessionsetup.h"
#include "testdatabase.h"

#include <QTest>

namespace {

// The clock of the table's cases: the rows lie before it.
const QDateTime kNow(QDate(2030, 1, 15), QTime(12, 0));

struct Row {
    const char *kind; // "F" a failure, "L" a login
    int msBefore;     // before kNow
    const char *name = nullptr; // another name than the case's
};

} // namespace

Q_DECLARE_METATYPE(QList<Row>)

class TestLoginThrottle : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("loginthrottle")};
    int m_case = 0;

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    void throttle_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("typed"); // the name the next try types
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("secondsLeft");
        const auto fails = [](std::initializer_list<int> seconds) {
            QList<Row> rows;
            for (int s : seconds)
                rows << Row{"F", s * 1000};
            return rows;
        };
        QTest::newRow("four failures: no wait") << fails({300, 200, 100, 10}) << "" << 4 << 0;
        QTest::newRow("five failures: the rest of 30 s") << fails({300, 200, 100, 50, 10}) << "" << 5 << 20;
        QTest::newRow("a part second counts whole") << (fails({300, 200, 100, 50}) << Row{"F", 29500}) << "" << 5 << 1;
        QTest::newRow("30 s after the fifth: tries again") << fails({300, 200, 100, 50, 30}) << "" << 5 << 0;
        QTest::newRow("sixth failure waits again") << fails({400, 300, 200, 100, 50, 5}) << "" << 6 << 25;
        QTest::newRow("a login ends the run")
            << (fails({500, 400, 300}) << Row{"L", 250000} << fails({200, 100})) << "" << 2 << 0;
        QTest::newRow("five after a login wait")
            << (QList<Row>{{"L", 590000}} << fails({500, 400, 300, 200, 10})) << "" << 5 << 20;
        QTest::newRow("another name's failures and login")
            << (QList<Row>{{"F", 50000, "lain"}, {"F", 40000, "lain"}, {"F", 30000, "lain"}, {"F", 20000, "lain"},
                           {"F", 10000, "lain"}, {"L", 5000, "lain"}} << fails({300, 200, 100, 10}))
            << "" << 4 << 0;
        QTest::newRow("older than ten minutes lapses") << fails({601, 300, 200, 100, 10}) << "" << 4 << 0;
        QTest::newRow("typed in other case and with a blank") << fails({300, 200, 100, 50, 10}) << "upper+blank" << 5 << 20;
        QTest::newRow("rows after the clock do not count") << (fails({300, 200, 100, 10}) << Row{"F", -5000}) << "" << 4 << 0;
    }
    void throttle()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, typed);
        QFETCH(int, failures);
        QFETCH(int, secondsLeft);
        // Each case its own name: audit rows stay for good.
        const QString name = QStringLiteral("kasus%1").arg(++m_case);
        for (const Row &r : rows) {
            SqlStatement insert(Session::db(), QStringLiteral(
                "INSERT INTO LogAudit (Waktu, NamaUser, Jenis) VALUES (:now - INTERVAL :ms * 1000 MICROSECOND, :name, :kind)"));
            insert.bind({{"now", kNow}, {"ms", r.msBefore}, {"name", r.name ? QString::fromLatin1(r.name) + name : name},
                         {"kind", QString::fromLatin1(r.kind) == "F" ? LoginRecord::kFailed : LoginRecord::kLogin}});
            QVERIFY2(insert.exec(), qPrintable(insert.errorText()));
        }
        const QString asTyped = typed == "upper+blank" ? name.toUpper() + QStringLiteral(" ") : name;
        const LoginThrottle throttle({}, [] { return kNow; });
        const LoginThrottle::Verdict v = throttle.check(Session::db(), asTyped);
        QVERIFY2(v.read, qPrintable(v.error));
        QCOMPARE(v.failures, failures);
        QCOMPARE(v.secondsLeft, secondsLeft);
    }

    // The rules are the throttle's own: three failures within a minute,
    // then 10 s.
    void otherRules()
    {
        for (int s : {70, 40, 20, 3}) {
            QVERIFY(m_db.runSql(QStringLiteral("INSERT INTO LogAudit (Waktu, NamaUser, Jenis) VALUES "
                                               "('2030-01-15 12:00:00' - INTERVAL %1 SECOND, 'aturan', 'LOGIN GAGAL')").arg(s)));
        }
        const LoginThrottle throttle({3, 60, 10}, [] { return kNow; });
        const LoginThrottle::Verdict v = throttle.check(Session::db(), QStringLiteral("aturan"));
        QCOMPARE(v.failures, 3);
        QCOMPARE(v.secondsLeft, 7);
    }

    // The records the login writes, on the server's own clock: by the
    // name and id given, from this workstation and account; five failures
    // just written make the next try of the name wait about 30 s.
    void recordsOnTheServersClock()
    {
        // Quotes, LIKE signs, a backslash and an emoji are only text.
        const QString typed = QStringLiteral("Rina'%_\\\U0001F600");
        const QString stored = QStringLiteral("rina'%_\\\U0001F600");
        QVERIFY(SessionSetup::setUser(Session::db(), QString(), QString()));
        for (int i = 0; i < 5; ++i)
            QVERIFY(LoginRecord::write(Session::db(), LoginRecord::kFailed, typed, QString()));
        const LoginThrottle::Verdict v = LoginThrottle().check(Session::db(), stored);
        QCOMPARE(v.failures, 5);
        QVERIFY2(v.secondsLeft >= 29 && v.secondsLeft <= 30, qPrintable(QString::number(v.secondsLeft)));
        QVERIFY(LoginRecord::write(Session::db(), LoginRecord::kLogin, stored, QStringLiteral("7")));
        QCOMPARE(LoginThrottle().check(Session::db(), typed).secondsLeft, 0);

        const QStringList rows = TestDatabase::rows(QStringLiteral(
            "SELECT IDUser, NamaUser, Workstation, AkunServer <> '', Jenis, NamaTabel FROM LogAudit "
            "WHERE NamaUser = :n ORDER BY IDAudit DESC LIMIT 2"), {{"n", typed}});
        const QString ws = SessionSetup::identity().workstation;
        QCOMPARE(rows, (QStringList{"7|" + stored + "|" + ws + "|1|LOGIN|MasterUser", "|" + typed + "|" + ws + "|1|LOGIN GAGAL|MasterUser"}));
        QString error;
        QVERIFY(!LoginRecord::write(Session::db(), QString(60, 'X'), QStringLiteral("a"), QString(), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLoginThrottle)
#include "test_loginthrottle.moc"
