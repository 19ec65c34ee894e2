// The login's records on the server and its throttling, through the login
// window: every checked try recorded, the sixth wrong try in a row kept
// waiting unchecked, the user named on the server while logged in, and no
// login without its record.

#include "activeuser.h"
#include "formlogin.h"
#include "mainwindowhost.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sessionsetup.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

struct FakeMainWindow : MainWindowHost {
    QStringList calls;
    QString serverUser; // @IDUserAktif|@NamaUserAktif while shown
    void RzGroup1Items1Click() override { calls << QStringLiteral("lock"); }
    void openForUser(const LoginRow &) override { calls << QStringLiteral("open"); }
    void showModal() override
    {
        calls << QStringLiteral("modal");
        serverUser = TestDatabase::scalar(QStringLiteral("SELECT CONCAT(IFNULL(@IDUserAktif, ''), '|', IFNULL(@NamaUserAktif, ''))"));
    }
};

void tryLogin(TFormLogin &login, const QString &user, const QString &password)
{
    Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditUser")), user);
    Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditPassword")), password);
    Driver::press(&login, Qt::Key_Return);
}

// The audit rows of a name, oldest first: kind|IDUser|NamaUser|Workstation.
QStringList auditRows(const QString &name)
{
    return TestDatabase::rows(QStringLiteral("SELECT Jenis, IDUser, NamaUser, Workstation FROM LogAudit "
                                             "WHERE NamaUser = :n ORDER BY IDAudit"),
                              {{QStringLiteral("n"), name}});
}

} // namespace

class TestLoginAudit : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("loginaudit")};
    QString m_ws;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql(QStringLiteral(
            "INSERT INTO MasterJabatan VALUES (2,'Kasir','1000000001','0');"
            "INSERT INTO MasterUser (IDUser,IDJabatan,NamaLengkap,NamaUser,PasswordUser,idcabang,koreksipenjualan,lihatharga)"
            " VALUES (5,2,'Rina','rina','Benar#1',1,'All','Enable'), (6,2,'Joko','joko','joko',1,'All','Enable')")));
        m_ws = SessionSetup::identity().workstation;
        QVERIFY(!m_ws.isEmpty());
    }

    void sixWrongTriesTheSixthWaitsUnchecked()
    {
        // The throttle's clock is the server's, moved on by the test.
        SqlStatement now(Session::db(), QStringLiteral("SELECT NOW(3)"));
        QVERIFY(now.execFirst());
        const QDateTime base = now.query().value(0).toDateTime();
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 movedMs = 0;

        ScriptedMessages messages;
        FakeMainWindow main;
        TFormLogin login;
        login.setMainWindow(&main);
        login.setThrottle(LoginThrottle({}, [&] { return base.addMSecs(elapsed.elapsed() + movedMs); }));
        Driver::open(&login);
        auto *button = Driver::find<QPushButton>(&login, QStringLiteral("TombolLogin"));
        for (int i = 0; i < 5; ++i)
            tryLogin(login, QStringLiteral("rina"), QStringLiteral("salah%1").arg(i));
        QCOMPARE(messages.texts(), QStringList(5, QStringLiteral("Login GAGAL!!! username atau password salah")));
        QVERIFY(button->isEnabled());

        // The sixth, even with the right password, is not checked.
        messages.clear();
        tryLogin(login, QStringLiteral("RINA"), QStringLiteral("Benar#1"));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.at(0).kind, QStringLiteral("warning"));
        QVERIFY2(QRegularExpression(QStringLiteral(
                     "^Terlalu banyak percobaan login yang gagal untuk user RINA\\. Coba lagi dalam (29|30) detik\\.$"))
                     .match(messages.last()).hasMatch(),
                 qPrintable(messages.last()));
        QVERIFY(main.calls.isEmpty());
        QVERIFY(!button->isEnabled());
        QVERIFY(button->text().contains(QString::number(login.secondsLeft())));
        // Every try shows: the held one as such, not as a sixth failure.
        QCOMPARE(auditRows(QStringLiteral("rina")),
                 QStringList(5, "LOGIN GAGAL||rina|" + m_ws) << "LOGIN DITAHAN||RINA|" + m_ws);

        // Another name is not held up by rina's failures; back to rina, the
        // server's count decides again.
        Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditUser")), QStringLiteral("joko"));
        QVERIFY(button->isEnabled());
        messages.clear();
        tryLogin(login, QStringLiteral("rina"), QStringLiteral("Benar#1"));
        QVERIFY(messages.last().startsWith(QStringLiteral("Terlalu banyak percobaan login")));
        QVERIFY(!button->isEnabled());

        // When the 30 s are over the button is enabled and the right
        // password logs in: the record and the server's user variables.
        movedMs = 31000;
        const int left = login.secondsLeft();
        for (int i = 0; i < left; ++i)
            login.countDown();
        QVERIFY(button->isEnabled());
        messages.clear();
        tryLogin(login, QStringLiteral("rina"), QStringLiteral("Benar#1"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(main.calls, (QStringList{"lock", "open", "modal"}));
        QCOMPARE(main.serverUser, QStringLiteral("5|rina"));
        // The main window closed: the logout is recorded and the server's
        // rows name no user.
        QCOMPARE(auditRows(QStringLiteral("rina")).mid(5),
                 (QStringList{"LOGIN DITAHAN||RINA|" + m_ws, "LOGIN DITAHAN||rina|" + m_ws, "LOGIN|5|rina|" + m_ws,
                              "LOGOUT|5|rina|" + m_ws}));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT CONCAT(IFNULL(@IDUserAktif, ''), '|', IFNULL(@NamaUserAktif, ''))")),
                 QStringLiteral("|"));

        // The login ended the run: a wrong try is checked again.
        messages.clear();
        tryLogin(login, QStringLiteral("rina"), QStringLiteral("salah"));
        QCOMPARE(messages.texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Login GAGAL!!! username atau password salah")});
    }

    // A login whose record cannot be written does not stand; a count that
    // cannot be read lets no try through.
    void noLoginWithoutItsRecord()
    {
        ScriptedMessages messages;
        FakeMainWindow main;
        TFormLogin login;
        login.setMainWindow(&main);
        Driver::open(&login);
        activeUser().IDUserAktif = QStringLiteral("0");

        QVERIFY(m_db.runSql(QStringLiteral(
            "CREATE TRIGGER LogAudit_UjiTolak BEFORE INSERT ON LogAudit FOR EACH ROW "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'penuh'")));
        tryLogin(login, QStringLiteral("joko"), QStringLiteral("joko"));
        QCOMPARE(messages.texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Login dibatalkan: login tidak dapat dicatat di server.\npenuh")});
        tryLogin(login, QStringLiteral("joko"), QStringLiteral("salah"));
        QCOMPARE(messages.last(), QStringLiteral("Login GAGAL!!! username atau password salah\n\n"
                                                 "Percobaan login ini tidak dapat dicatat di server:\npenuh"));
        QVERIFY(m_db.runSql(QStringLiteral("DROP TRIGGER LogAudit_UjiTolak")));
        QVERIFY(main.calls.isEmpty());
        QCOMPARE(activeUser().IDUserAktif, QStringLiteral("0"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT CONCAT(IFNULL(@IDUserAktif, ''), '|', IFNULL(@NamaUserAktif, ''))")),
                 QStringLiteral("|"));
        QVERIFY(auditRows(QStringLiteral("joko")).isEmpty());

        messages.clear();
        QVERIFY(m_db.runSql(QStringLiteral("RENAME TABLE LogAudit TO LogAuditUji")));
        tryLogin(login, QStringLiteral("joko"), QStringLiteral("joko"));
        QVERIFY(m_db.runSql(QStringLiteral("RENAME TABLE LogAuditUji TO LogAudit")));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.last().endsWith(QStringLiteral("\n\nLogin tidak dapat diperiksa di server.")), qPrintable(messages.last()));
        QVERIFY(main.calls.isEmpty());
    }
};

QTEST_MAIN(TestLoginAudit)
#include "test_loginaudit.moc"
