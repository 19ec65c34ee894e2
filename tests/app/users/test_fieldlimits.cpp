// Every entry field of the core's windows takes at most what its column
// holds: 300 characters (more for a wider column) typed are cut by typing
// at the column's width and stored whole; a value the server still cannot
// store is named in Indonesian. Passwords keep their blanks.

#include "formcabang.h"
#include "formeditmasterjabatan.h"
#include "formeditmasteruser.h"
#include "formgantipassword.h"
#include "formjabatan.h"
#include "formlogin.h"
#include "formsettingawal.h"
#include "formuser.h"
#include "login.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<QWidget *()>;

// Maps each window name used in the data rows to a factory for a new window of that class. The
// hash is built once, on first use.
const QHash<QString, WindowMaker> &windows()
{
    static const QHash<QString, WindowMaker> makers = {
        {"TFormLogin", [] { return new TFormLogin; }},
        {"TFormGantiPassword", [] { return new TFormGantiPassword; }},
        {"TFormJabatan", [] { return new TFormJabatan; }},
        {"TFormEditMasterJabatan", [] { return new TFormEditMasterJabatan; }},
        {"TFormUser", [] { return new TFormUser; }},
        {"TFormEditMasterUser", [] { return new TFormEditMasterUser; }},
        {"TFormCabang", [] { return new TFormCabang; }},
        {"TFormSettingAwal", [] { return new TFormSettingAwal; }},
    };
    return makers;
}

// The width of a column as the server has it.
int columnWidth(const QString &tableColumn)
{
    // Splits "Table.Column", e.g. "MasterUser.NamaUser", into the table and the column.
    const QString table = tableColumn.section(QLatin1Char('.'), 0, 0);
    const QString column = tableColumn.section(QLatin1Char('.'), 1, 1);
    // Reads the width the server declares for the column in the current database, so a column
    // widened on the server changes the expected width.
    SqlStatement st(Session::db(), "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                                   "WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=:t AND COLUMN_NAME=:c");
    // The table is matched lowercased and the column as written.
    st.bind({{"t", table.toLower()}, {"c", column}});
    // Gives -1 when no such column is found. A NULL length (a non-text column) reads as 0. Both
    // fail the width > 0 check.
    return st.execFirst() ? st.query().value(0).toInt() : -1;
}

// "abc...zab...", `count` letters.
QString letters(int count)
{
    // The letters cycle through the alphabet, so 28 gives "abc…zab". Typed text therefore has no
    // blanks or quotes.
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

// Types `count` characters, key by key, into a line edit or a text area.
QString typeInto(QWidget *field, int count)
{
    // Focus first, as a user's typing would have it.
    field->setFocus();
    QTest::keyClicks(field, letters(count));
    // Returns what the field kept, which can be shorter than what was typed. Any field that is not
    // a QLineEdit is read as a QPlainTextEdit.
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    return qobject_cast<QPlainTextEdit *>(field)->toPlainText();
}

} // namespace

class TestFieldLimits : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("fieldlimits")};

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    // The width is the column's (read from the server, so a changed table
    // shows here), or the fixed width of a field without a column of its
    // own (passwords are stored as hashes; the branch key word searches
    // the branch name).
    void typingStopsAtTheColumnWidth_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("fixed");
        QTest::newRow("login user") << "TFormLogin" << "EditUser" << "MasterUser.NamaUser" << 0;
        // The column is empty, so the fixed width of 20 is used for passwords.
        QTest::newRow("login password") << "TFormLogin" << "EditPassword" << "" << 20;
        for (const char *f : {"EditUserLama", "EditUserBaru"})
            QTest::addRow("password change %s", f) << "TFormGantiPassword" << f << "MasterUser.NamaUser" << 0;
        for (const char *f : {"EditPasswordLama", "EditPasswordBaru", "EditUlangPassword"})
            QTest::addRow("password change %s", f) << "TFormGantiPassword" << f << "" << 20;
        QTest::newRow("position") << "TFormJabatan" << "EditJabatan" << "MasterJabatan.Jabatan" << 0;
        QTest::newRow("position edit") << "TFormEditMasterJabatan" << "EditJabatan" << "MasterJabatan.Jabatan" << 0;
        for (const char *w : {"TFormUser", "TFormEditMasterUser"}) {
            QTest::addRow("%s name", w) << w << "EditNamaLengkap" << "MasterUser.NamaLengkap" << 0;
            QTest::addRow("%s address", w) << w << "EditAlamat" << "MasterUser.Alamat" << 0;
            QTest::addRow("%s phone", w) << w << "EditTelp" << "MasterUser.Telp" << 0;
            QTest::addRow("%s login", w) << w << "EditNamaUser" << "MasterUser.NamaUser" << 0;
            QTest::addRow("%s password", w) << w << "EditPassword" << "" << 20;
        }
        QTest::newRow("branch key word") << "TFormCabang" << "EditKataKunci" << "MasterCabang.namacabang" << 0;
        QTest::newRow("branch name") << "TFormCabang" << "EditCabang" << "MasterCabang.namacabang" << 0;
        QTest::newRow("branch address") << "TFormCabang" << "EditAlamat" << "MasterCabang.alamat" << 0;
        QTest::newRow("branch last close") << "TFormCabang" << "EditLastClose" << "MasterCabang.lastclose" << 0;
        QTest::newRow("business name") << "TFormSettingAwal" << "EditNama" << "settingawal.nama" << 0;
        // No column here, so the fixed width of 50 applies.
        QTest::newRow("designer template") << "TFormSettingAwal" << "EditNota" << "" << 50;
    }
    void typingStopsAtTheColumnWidth()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(int, fixed);
        ScriptedMessages messages;
        // A column name makes the server's width the expected one; an empty column uses the row's
        // fixed width.
        const int width = column.isEmpty() ? fixed : columnWidth(column);
        QVERIFY2(width > 0, qPrintable(column));
        std::unique_ptr<QWidget> w(windows().value(window)());
        Driver::open(w.get());
        auto *edit = Driver::find<QWidget>(w.get(), field);
        // Always types at least 50 characters past the width. For a width of 100, 300 are typed
        // and 100 must stay; for a width of 500, 550 are typed and 500 must stay.
        QCOMPARE(typeInto(edit, qMax(300, width + 50)).size(), width);
    }

    // A user typed at every field's full width is stored whole.
    void userAtFullWidthIsStoredWhole()
    {
        ScriptedMessages messages;
        TFormUser w;
        Driver::open(&w);
        // Each field keeps only its own width, and the text it kept is what the database row must
        // hold.
        const QString name = typeInto(Driver::find<QWidget>(&w, "EditNamaLengkap"), 300);
        // 600 letters for the address; at most its column's width stays.
        const QString address = typeInto(Driver::find<QWidget>(&w, "EditAlamat"), 600);
        const QString phone = typeInto(Driver::find<QWidget>(&w, "EditTelp"), 300);
        const QString login = typeInto(Driver::find<QWidget>(&w, "EditNamaUser"), 300);
        // The password field keeps the first 20 letters, so letters(20) must log in below.
        typeInto(Driver::find<QWidget>(&w, "EditPassword"), 300);
        Driver::find<QLineEdit>(&w, "EditNamaLengkap")->setFocus();
        // Return from the name field is expected to save the user with no message shown.
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        SqlStatement st(Session::db(), "SELECT NamaLengkap, Alamat, Telp FROM MasterUser WHERE NamaUser=:u");
        st.bind("u", login);
        QVERIFY(st.execFirst());
        QCOMPARE(st.value("NamaLengkap").toString(), name);
        QCOMPARE(st.value("Alamat").toString(), address);
        QCOMPARE(st.value("Telp").toString(), phone);
        QVERIFY(CekLogin(Session::db(), login, letters(20)).row);
    }

    void branchAndBusinessNameAtFullWidthAreStoredWhole()
    {
        ScriptedMessages messages;
        TFormCabang branch;
        Driver::open(&branch);
        const QString name = typeInto(Driver::find<QWidget>(&branch, "EditCabang"), 300);
        const QString address = typeInto(Driver::find<QWidget>(&branch, "EditAlamat"), 300);
        // Cleared first because typing appends to any text the window already put there.
        Driver::find<QLineEdit>(&branch, "EditLastClose")->clear();
        typeInto(Driver::find<QWidget>(&branch, "EditLastClose"), 300);
        Driver::press(&branch, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // The name is made only of letters, so it can go straight into the SQL text.
        QCOMPARE(TestDatabase::scalar("SELECT alamat FROM MasterCabang WHERE namacabang='" + name + "'"), address);

        TFormSettingAwal settings;
        Driver::open(&settings);
        Driver::find<QLineEdit>(&settings, "EditNama")->clear();
        const QString business = typeInto(Driver::find<QWidget>(&settings, "EditNama"), 300);
        Driver::find<QWidget>(&settings, "TombolSimpan")->setFocus();
        // The save button is clicked through the meta-object after it takes focus.
        QMetaObject::invokeMethod(Driver::find<QObject>(&settings, "TombolSimpan"), "click");
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(TestDatabase::scalar("SELECT nama FROM settingawal"), business);
    }

    // Text the program put there past the width (never by typing) is
    // refused by the server; the message names the field in Indonesian
    // and nothing is stored.
    void aValueTooLongIsNamedInIndonesian()
    {
        ScriptedMessages messages;
        TFormUser w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaLengkap"), "Terlalu Panjang");
        // setPlainText gets past the typing limit, putting 600 letters into the address.
        Driver::find<QPlainTextEdit>(&w, "EditAlamat")->setPlainText(letters(600));
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaUser"), "panjang");
        Driver::find<QLineEdit>(&w, "EditNamaLengkap")->setFocus();
        Driver::press(&w, Qt::Key_Return);
        // Exactly one error is expected, and it must start with the Indonesian sentence naming the
        // Alamat field.
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith("Isian Alamat terlalu panjang, tidak dapat disimpan.\n"),
                 qPrintable(messages.last()));
        // A count of 0 shows that the refused user was not stored at all.
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM MasterUser WHERE NamaUser='panjang'"), QStringLiteral("0"));
    }

    // Blanks around a password are part of it: stored, changed and checked
    // as typed.
    void passwordsKeepTheirBlanks()
    {
        ScriptedMessages messages;
        TFormUser w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaLengkap"), "Rani Spasi");
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaUser"), "rani");
        // The two leading and two trailing blanks are part of the password.
        Driver::type(Driver::find<QLineEdit>(&w, "EditPassword"), "  rahasia  ");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QVERIFY(CekLogin(Session::db(), "rani", "  rahasia  ").row);
        // The trimmed form must not log in, so the blanks were not stripped when stored or
        // checked.
        QVERIFY(!CekLogin(Session::db(), "rani", "rahasia").row);

        PasswordChange change{"rani", "  rahasia  ", "rani", " baru ", " baru "};
        // An empty string is the expected result of a successful change.
        QCOMPARE(changePassword(Session::db(), change, "rani"), QString());
        QVERIFY(CekLogin(Session::db(), "rani", " baru ").row);
        // Only the blank-padded " baru " works after the change.
        QVERIFY(!CekLogin(Session::db(), "rani", "baru").row);
    }
};

QTEST_MAIN(TestFieldLimits)
#include "test_fieldlimits.moc"
