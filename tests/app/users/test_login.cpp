// Login, rights handed to the main window, and the password change.

#include "activeuser.h"
#include "formgantipassword.h"
#include "formlogin.h"
#include "login.h"
#include "mainwindowhost.h"
#include "password.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Records what the login does to the main window.
struct FakeMainWindow : MainWindowHost {
    // Holds the order of the host calls, which the tests compare against the sequence lock, open,
    // modal.
    QStringList calls;
    QString rights;
    // Starts true, so it reads false only when showModal ran while the login window was hidden.
    bool loginVisibleDuringModal = true;
    // Set by the test before the login runs. While it stays null, showModal records false.
    QWidget *login = nullptr;
    void RzGroup1Items1Click() override { calls << QStringLiteral("lock"); }
    void openForUser(const LoginRow &row) override
    {
        calls << QStringLiteral("open");
        rights = row.wewenang;
    }
    void showModal() override
    {
        calls << QStringLiteral("modal");
        // Samples the login window's visibility at the moment the main window goes modal.
        loginVisibleDuringModal = login && login->isVisible();
    }
};

// Reads the stored PasswordUser for a NamaUser. When no row matches, as after a rename, it returns
// a null QString.
QString storedPassword(const QString &user)
{
    SqlStatement st(Session::db(), QStringLiteral("select PasswordUser from MasterUser where NamaUser=:u"));
    st.bind(QStringLiteral("u"), user);
    return st.execFirst() ? st.value(QStringLiteral("PasswordUser")).toString() : QString();
}

} // namespace

// Every test shares one database seeded once, and later tests see earlier changes: budi's password
// is rehashed and siti is renamed. Qt Test runs the slots in declaration order, so the renaming
// test comes last.
class TestLogin : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("login")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Seeds plain-text passwords. yatim points at IDJabatan 99, which has no MasterJabatan
        // row, and budi's password equals his name.
        QVERIFY(m_db.runSql(QStringLiteral(
            "INSERT INTO MasterJabatan VALUES (2,'Kasir','1000000001','0'), (3,'Pendek','011','0');"
            "INSERT INTO MasterUser (IDUser,IDJabatan,NamaLengkap,NamaUser,PasswordUser,idcabang,koreksipenjualan,lihatharga)"
            " VALUES (2,2,'Siti','siti','Rahasia',1,'Tanggal Aktif','Disable'),"
            " (3,3,'Budi','budi','budi',1,'All','Enable'),"
            " (4,99,'Yatim','yatim','yatim',1,'All','Enable')")));
    }

    void cekLogin_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("found");
        QTest::newRow("plain password") << "siti" << "Rahasia" << true;
        QTest::newRow("name in other case") << "SITI" << "Rahasia" << true;
        QTest::newRow("password case counts") << "siti" << "rahasia" << false;
        QTest::newRow("wrong password") << "siti" << "salah" << false;
        QTest::newRow("name padded") << "siti " << "Rahasia" << true; // the server ignores trailing blanks
        QTest::newRow("no position row") << "yatim" << "yatim" << false;
        // SQL text must be matched as a literal name and password, so nothing is found.
        QTest::newRow("sql text is a name") << "' or '1'='1" << "' or '1'='1" << false;
        // A percent sign must not act as a LIKE wildcard.
        QTest::newRow("percent is a name") << "%" << "%" << false;
    }
    void cekLogin()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, found);
        const LoginCheck check = CekLogin(Session::db(), user, password);
        // Each row, a refused one included, must come back without an error: a wrong login is a
        // result, not an error.
        QVERIFY2(check.error.isEmpty(), qPrintable(check.error));
        QCOMPARE(check.row.has_value(), found);
    }

    // A plain password logs in once and is then stored as its hash, with
    // which the next login works.
    void plainPasswordIsReplacedByItsHash()
    {
        // Precondition: budi was seeded with a plain password.
        QVERIFY(!Password::isHash(storedPassword(QStringLiteral("budi"))));
        // The first successful login with the plain password rewrites the stored value.
        QVERIFY(CekLogin(Session::db(), QStringLiteral("budi"), QStringLiteral("budi")).row);
        const QString stored = storedPassword(QStringLiteral("budi"));
        QVERIFY(Password::isHash(stored));
        QVERIFY(CekLogin(Session::db(), QStringLiteral("budi"), QStringLiteral("budi")).row);
        // A further login leaves the stored hash as it was instead of hashing again.
        QCOMPARE(storedPassword(QStringLiteral("budi")), stored);
        QVERIFY(!CekLogin(Session::db(), QStringLiteral("budi"), stored).row); // the hash is no password
    }

    void loginWindowOpensTheMainWindowWithTheRights()
    {
        ScriptedMessages messages;
        FakeMainWindow main;
        TFormLogin login;
        // Must be set before the login runs, so that showModal can sample the window.
        main.login = &login;
        login.setMainWindow(&main);
        Driver::open(&login);
        Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditUser")), QStringLiteral("siti"));
        Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditPassword")), QStringLiteral("Rahasia"));
        Driver::press(&login, Qt::Key_Return);
        // Any message box raised would be caught by ScriptedMessages, so an empty list means the
        // login passed silently.
        QVERIFY(messages.shown.isEmpty());
        // The lock comes first, then the main window is opened and then shown modally.
        QCOMPARE(main.calls, (QStringList{"lock", "open", "modal"}));
        // The rights come from the Wewenang of siti's position 2, seeded as 1000000001.
        QCOMPARE(main.rights, QStringLiteral("1000000001"));
        QVERIFY(!main.loginVisibleDuringModal);
        // Each active-user field is taken as text from siti's MasterUser row: IDUser 2, idcabang
        // 1, and her koreksipenjualan and lihatharga.
        QCOMPARE(activeUser().IDUserAktif, QStringLiteral("2"));
        QCOMPARE(activeUser().NamaUserAktif, QStringLiteral("siti"));
        QCOMPARE(activeUser().IDCabangAktif, QStringLiteral("1"));
        QCOMPARE(activeUser().KoreksiPenjualanAktif, QStringLiteral("Tanggal Aktif"));
        QCOMPARE(activeUser().LihatHargaAktif, QStringLiteral("Disable"));
        // The windows read the position's rights from the session.
        QVERIFY(activeUser().rights.has(Rights::Master));
        QVERIFY(!activeUser().rights.has(Rights::Utility));
        // Back from the main window the login shows again, emptied.
        QVERIFY(login.isVisible());
        QVERIFY(Driver::find<QLineEdit>(&login, QStringLiteral("EditUser"))->text().isEmpty());
        QVERIFY(Driver::find<QLineEdit>(&login, QStringLiteral("EditPassword"))->text().isEmpty());
        QCOMPARE(Driver::find<QLabel>(&login, QStringLiteral("LabelNama"))->text(), QStringLiteral("TOKO DAGANG"));
    }

    // main.login stays unset here, which does not matter because no host call may happen at all.
    void wrongLoginKeepsTheFields()
    {
        ScriptedMessages messages;
        FakeMainWindow main;
        TFormLogin login;
        login.setMainWindow(&main);
        Driver::open(&login);
        Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditUser")), QStringLiteral("siti"));
        Driver::type(Driver::find<QLineEdit>(&login, QStringLiteral("EditPassword")), QStringLiteral("salah"));
        Driver::press(&login, Qt::Key_Return);
        // Exactly one error box, with the same text the throttled test expects.
        QCOMPARE(messages.texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("Login GAGAL!!! username atau password salah")});
        QVERIFY(main.calls.isEmpty());
        // A refused login keeps the typed user name.
        QCOMPARE(Driver::find<QLineEdit>(&login, QStringLiteral("EditUser"))->text(), QStringLiteral("siti"));
        QVERIFY(login.isVisible());
    }

    void passwordChange_data()
    {
        QTest::addColumn<QStringList>("fields"); // old user, old password, new user, new password, repeat
        QTest::addColumn<QString>("message");
        // Every row must be refused with exactly one message, and siti's stored password must stay
        // unchanged.
        QTest::newRow("wrong old password") << QStringList{"siti", "x", "siti", "a", "a"}
                                            << "Nama user / password lama salah!!!";
        // budi's credentials are valid, but the active user is siti, so the old login must be the
        // active user's own.
        QTest::newRow("another user's login") << QStringList{"budi", "budi", "budi", "a", "a"}
                                              << "Nama user / password lama salah!!!";
        // The old name is compared case-sensitively here, unlike the "name in other case" row that
        // CekLogin accepts.
        QTest::newRow("old name in other case") << QStringList{"SITI", "Rahasia", "siti", "a", "a"}
                                                << "Nama user / password lama salah!!!";
        QTest::newRow("no new name") << QStringList{"siti", "Rahasia", "", "a", "a"} << "Nama user baru belum diisi!!!";
        // The new password and its repetition are compared case-sensitively.
        QTest::newRow("repetition in other case")
            << QStringList{"siti", "Rahasia", "siti", "Baru", "baru"} << "Password baru dan ulangannya tidak sama!!!";
        // BUDI counts as taken, so the name check ignores case.
        QTest::newRow("name of another user") << QStringList{"siti", "Rahasia", "BUDI", "a", "a"}
                                              << "Nama user telah dipakai oleh orang lain!!!";
    }
    void passwordChange()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        ScriptedMessages messages;
        // The window works on the active user, which is set here so that the result does not
        // depend on which tests ran before.
        activeUser().NamaUserAktif = QStringLiteral("siti");
        const QString before = storedPassword(QStringLiteral("siti"));
        TFormGantiPassword window;
        Driver::open(&window);
        // The order matches the fields column: old user, old password, new user, new password,
        // repeat.
        const char *names[] = {"EditUserLama", "EditPasswordLama", "EditUserBaru", "EditPasswordBaru", "EditUlangPassword"};
        for (int i = 0; i < 5; ++i)
            Driver::type(Driver::find<QLineEdit>(&window, QString::fromLatin1(names[i])), fields.at(i));
        Driver::press(&window, Qt::Key_Return);
        // Exactly one message of any kind appears.
        QCOMPARE(messages.texts(), QStringList{message});
        // A refusal leaves the window open.
        QVERIFY(window.isVisible());
        QCOMPARE(storedPassword(QStringLiteral("siti")), before);
    }

    // Renames siti, so every test that logs in as siti has to run before it.
    void passwordChangeStoresTheNewNameAndHash()
    {
        ScriptedMessages messages;
        activeUser().NamaUserAktif = QStringLiteral("siti");
        TFormGantiPassword window;
        Driver::open(&window);
        const QStringList fields{"siti", "Rahasia", "sitirahayu", "Baru#1", "Baru#1"};
        const char *names[] = {"EditUserLama", "EditPasswordLama", "EditUserBaru", "EditPasswordBaru", "EditUlangPassword"};
        for (int i = 0; i < 5; ++i)
            Driver::type(Driver::find<QLineEdit>(&window, QString::fromLatin1(names[i])), fields.at(i));
        Driver::press(&window, Qt::Key_Return);
        QCOMPARE(messages.texts(QStringLiteral("information")),
                 QStringList{QStringLiteral("Nama user / Password baru telah disimpan!!!")});
        // A successful save closes the window.
        QVERIFY(!window.isVisible());
        // The active user follows the rename.
        QCOMPARE(activeUser().NamaUserAktif, QStringLiteral("sitirahayu"));
        QVERIFY(Password::isHash(storedPassword(QStringLiteral("sitirahayu"))));
        QVERIFY(CekLogin(Session::db(), QStringLiteral("sitirahayu"), QStringLiteral("Baru#1")).row);
        // The old name no longer logs in.
        QVERIFY(!CekLogin(Session::db(), QStringLiteral("siti"), QStringLiteral("Rahasia")).row);
    }
};

// Runs the slots in declaration order, which the shared database state depends on.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
