// The master-list window on a real server, through the position and user
// windows: add, duplicates, edit, delete, search and positioning.

#include "formeditmasterjabatan.h"
#include "formeditmasteruser.h"
#include "formjabatan.h"
#include "formpencarian.h"
#include "formuser.h"
#include "password.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A short form of the shared single-value query.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Returns the given field of the list's current row as text.
QString currentName(MasterListWindow &w, const QString &field)
{
    return w.list()->currentValue(field).toString();
}

} // namespace

// All tests share one database and run in declaration order. Manajer, Zeta, A1 to B3 and the users
// they add remain for the later tests, and the last test empties MasterCabang.
class TestMasterLists : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("masterlists")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // The first test expects three positions: these two plus one already present. Branch 2
        // "Selatan" is what the user tests choose.
        QVERIFY(m_db.runSql(QStringLiteral(
            "INSERT INTO MasterJabatan VALUES (2,'Kasir','0001000000','0'), (3,'Gudang','0100000000','0');"
            "INSERT INTO MasterCabang (idcabang, namacabang) VALUES (2,'Selatan')")));
    }

    void positionAddsWithRightsAndRefusesDuplicates()
    {
        ScriptedMessages messages;
        TFormJabatan w;
        Driver::open(&w);
        QCOMPARE(w.list()->rowCountAll(), 3);
        // The padded name is trimmed and stored as "Manajer".
        Driver::type(Driver::find<QLineEdit>(&w, "EditJabatan"), "  Manajer  ");
        // CheckWewenang1 and CheckWewenang10 set the first and last of the ten Wewenang
        // characters, giving 1000000001.
        Driver::find<QCheckBox>(&w, "CheckWewenang1")->setChecked(true);
        Driver::find<QCheckBox>(&w, "CheckWewenang10")->setChecked(true);
        Driver::press(&w, Qt::Key_Return);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(scalar("select Wewenang from MasterJabatan where Jabatan='Manajer'"), QStringLiteral("1000000001"));
        QCOMPARE(currentName(w, "Jabatan"), QStringLiteral("Manajer"));
        // The list shows "*" for a set rights character and an empty cell for an unset one.
        // Wewenang0 belongs to CheckWewenang1, and Wewenang1 to the unset second character.
        QCOMPARE(w.list()->currentValue("Wewenang0").toString(), QStringLiteral("*"));
        QCOMPARE(w.list()->currentValue("Wewenang1").toString(), QString());
        // A successful add clears the name and the checkboxes.
        QVERIFY(Driver::find<QLineEdit>(&w, "EditJabatan")->text().isEmpty());
        QVERIFY(!Driver::find<QCheckBox>(&w, "CheckWewenang1")->isChecked());

        // Same name in other case: refused, list moved to the existing one.
        w.list()->setCurrentRow(0);
        // After trimming, "kasir" matches the existing "Kasir" without regard to case.
        Driver::type(Driver::find<QLineEdit>(&w, "EditJabatan"), "kasir ");
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{"Nama Jabatan sudah ada!!!"});
        // Four rows: the three from before plus Manajer.
        QCOMPARE(scalar("select count(*) from MasterJabatan"), QStringLiteral("4"));
        QCOMPARE(currentName(w, "Jabatan"), QStringLiteral("Kasir"));

        // An empty name does nothing at all.
        messages.clear();
        // A name of only blanks trims to empty and is neither saved nor reported.
        Driver::type(Driver::find<QLineEdit>(&w, "EditJabatan"), "   ");
        Driver::press(&w, Qt::Key_Return);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(scalar("select count(*) from MasterJabatan"), QStringLiteral("4"));
    }

    void withoutAutoPositionTheListStaysOnTop()
    {
        ScriptedMessages messages;
        TFormJabatan w;
        Driver::open(&w);
        // A single trigger turns autoPosition off, so it starts switched on.
        Driver::action(&w, "MenuPosisiOtomatis")->trigger();
        QVERIFY(!w.autoPosition());
        Driver::type(Driver::find<QLineEdit>(&w, "EditJabatan"), "Zeta");
        Driver::press(&w, Qt::Key_Return);
        // Zeta is added, yet the current row stays at the top.
        QCOMPARE(w.list()->currentRow(), 0);
        // Triggers the action again so the setting ends as it began.
        Driver::action(&w, "MenuPosisiOtomatis")->trigger();
    }

    void positionEditRefusesAnotherRowsNameAndAcceptsACaseChange()
    {
        ScriptedMessages messages;
        TFormJabatan w;
        Driver::open(&w);
        const int row = w.list()->findRow("Jabatan", "Gudang");
        w.list()->setCurrentRow(row);
        const QString key = w.list()->currentValue("IDJabatan").toString();
        int attempts = 0;
        // The callback runs inside editCurrent's modal dialog. The first save, using another row's
        // name, is refused and the dialog stays open. The second save differs from the row's own
        // name only in case and is stored.
        Driver::onNextModal([&](QDialog *d) {
            auto *name = Driver::find<QLineEdit>(d, "EditJabatan");
            QCOMPARE(name->text(), QStringLiteral("Gudang"));
            name->setText("Kasir");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            // Shows that the callback ran exactly once and got past the first save.
            ++attempts;
            QVERIFY(d->isVisible()); // refused, still open
            name->setText("GUDANG");
            // CheckWewenang9 sets the ninth character, so 0100000000 becomes 0100000010.
            Driver::find<QCheckBox>(d, "CheckWewenang9")->setChecked(true);
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(attempts, 1);
        // The edit dialog's message has a blank before the exclamation marks, unlike the add
        // window's.
        QCOMPARE(messages.texts(), QStringList{"Jabatan sudah ada !!!"});
        QCOMPARE(scalar("select concat(Jabatan,'/',Wewenang) from MasterJabatan where IDJabatan=" + key),
                 QStringLiteral("GUDANG/0100000010"));
        // After the edit the list stays on the same key.
        QCOMPARE(w.list()->currentValue("IDJabatan").toString(), key);
    }

    void deleteAsksAndKeepsTheRowNumber()
    {
        ScriptedMessages messages;
        TFormJabatan w;
        Driver::open(&w);
        const int before = w.list()->rowCountAll();
        w.list()->setCurrentRow(1);
        const QString name = currentName(w, "Jabatan");
        // The queued answer declines the first confirmation, so nothing is deleted.
        messages.answers << false;
        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Delete);
        QCOMPARE(w.list()->rowCountAll(), before);
        messages.answers << true;
        QTest::keyClick(w.list(), Qt::Key_Delete);
        QCOMPARE(messages.texts("yesno"), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan dihapus?"}));
        QCOMPARE(w.list()->rowCountAll(), before - 1);
        // The current row stays at index 1, which now holds the row after the deleted one.
        QCOMPARE(w.list()->currentRow(), 1);
        QCOMPARE(scalar("select count(*) from MasterJabatan where Jabatan='" + name + "'"), QStringLiteral("0"));
        // Ctrl+Del never deletes.
        QTest::keyClick(w.list(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.list()->rowCountAll(), before - 1);
        QVERIFY(messages.unexpected.isEmpty());
    }

    void keysMoveTheListFromTheEntryField()
    {
        ScriptedMessages messages;
        // Twelve more rows make the list long enough for a full page move.
        QVERIFY(m_db.runSql("INSERT INTO MasterJabatan (Jabatan) VALUES ('A1'),('A2'),('A3'),('A4'),('A5'),"
                            "('A6'),('A7'),('A8'),('A9'),('B1'),('B2'),('B3')"));
        TFormJabatan w;
        Driver::open(&w);
        Driver::find<QLineEdit>(&w, "EditJabatan")->setFocus();
        // Navigation keys typed in the entry field move the list.
        Driver::press(&w, Qt::Key_Down);
        QCOMPARE(w.list()->currentRow(), 1);
        Driver::press(&w, Qt::Key_PageDown);
        // PageDown moves ten rows, from 1 to 11, and PageUp brings it back to 1.
        QCOMPARE(w.list()->currentRow(), 11);
        Driver::press(&w, Qt::Key_PageUp);
        QCOMPARE(w.list()->currentRow(), 1);
        Driver::press(&w, Qt::Key_Up);
        Driver::press(&w, Qt::Key_Up);
        // The second Up stops at row 0 instead of going past the top.
        QCOMPARE(w.list()->currentRow(), 0);
        // A delta of -120 moves one row down, while a zero delta leaves the row where it is.
        gridMouseWheel(w.list(), -120);
        QCOMPARE(w.list()->currentRow(), 1);
        gridMouseWheel(w.list(), 0);
        QCOMPARE(w.list()->currentRow(), 1);
    }

    // The search dialog finds by a trimmed keyword, treats quotes and
    // percent signs as text, and deletes through the window's statement.
    void searchFindsAndDeletes()
    {
        ScriptedMessages messages;
        TFormJabatan w;
        Driver::open(&w);
        // The doubled quote in the SQL literal stores the name Sopir's 100%.
        QVERIFY(m_db.runSql("INSERT INTO MasterJabatan (Jabatan) VALUES ('Sopir''s 100%')"));
        int listed = -1, quoted = -1;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TFormPencarian"));
            auto *keyword = Driver::find<QLineEdit>(d, "EditKataKunci");
            auto *grid = Driver::find<DataGrid>(d, "Daftar");
            // The padded keyword is trimmed. A1 to A9 alone give nine matches, hence at least 9
            // listed.
            keyword->setText("  A ");
            QTest::keyClick(keyword, Qt::Key_Return);
            listed = grid->rowCountAll();
            // The quote and the percent sign match only as text, so exactly the Sopir row is
            // listed.
            keyword->setText("'s 100%");
            QTest::keyClick(keyword, Qt::Key_Return);
            quoted = grid->rowCountAll();
            // Confirms the delete of the grid's current row, the single Sopir row.
            messages.answers << true;
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Delete);
            // Escape closes the dialog, so that the trigger returns.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        Driver::action(&w, "MenuPencarian")->trigger();
        QVERIFY(listed >= 9);
        QCOMPARE(quoted, 1);
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(scalar("select count(*) from MasterJabatan where Jabatan like 'Sopir%'"), QStringLiteral("0"));
    }

    // Each row fails at a different check, one after another: the name length, then the full name,
    // then the login.
    void userAddChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("message");
        // " X " trims to one character, below the minimum of 2, even though the login is free.
        QTest::newRow("too short") << " X " << "baru" << "Panjang nama User minimal 2 karakter!!!";
        // Relies on a user with this full name already being in the database.
        QTest::newRow("full name taken") << "administrator" << "baru" << "Nama lengkap sudah ada!!!";
        // Relies on an existing login ADMIN, matched without regard to case.
        QTest::newRow("login taken") << "Orang Baru" << "ADMIN" << "Login user sudah ada!!!";
    }
    void userAddChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, login);
        QFETCH(QString, message);
        ScriptedMessages messages;
        TFormUser w;
        Driver::open(&w);
        const QString before = scalar("select count(*) from MasterUser");
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaLengkap"), name);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaUser"), login);
        Driver::press(&w, Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{message});
        // A refused add inserts no row.
        QCOMPARE(scalar("select count(*) from MasterUser"), before);
    }

    void userAddStoresAHashAndTheChosenBranch()
    {
        ScriptedMessages messages;
        TFormUser w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaLengkap"), " Dewi Lestari ");
        Driver::find<QPlainTextEdit>(&w, "EditAlamat")->setPlainText("Jl. Kenanga 3\nSurabaya");
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaUser"), "dewi");
        Driver::type(Driver::find<QLineEdit>(&w, "EditPassword"), "Kata Sandi");
        auto *position = Driver::find<QComboBox>(&w, "ComboJabatan");
        position->setCurrentIndex(position->findText("Kasir"));
        auto *branch = Driver::find<QComboBox>(&w, "ComboCabang");
        branch->setCurrentIndex(branch->findText("Selatan"));
        // Index 1 of ComboLihatHarga is stored as "Disable".
        Driver::find<QComboBox>(&w, "ComboLihatHarga")->setCurrentIndex(1);
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Shows the name trimmed, the address newline kept, IDJabatan 2 from Kasir, idcabang 2
        // from Selatan, an empty Keterangan and Flag 0.
        QCOMPARE(scalar("select concat(NamaLengkap,'|',Alamat,'|',NamaUser,'|',IDJabatan,'|',idcabang,'|',lihatharga,"
                        "'|',Keterangan,'|',Flag) from MasterUser where NamaUser='dewi'"),
                 QStringLiteral("Dewi Lestari|Jl. Kenanga 3\nSurabaya|dewi|2|2|Disable||0"));
        // The stored value is a hash that verifies against the typed password.
        QVERIFY(Password::verify(scalar("select PasswordUser from MasterUser where NamaUser='dewi'"), "Kata Sandi"));
        QCOMPARE(currentName(w, "NamaLengkap"), QStringLiteral("Dewi Lestari"));
        // "Bersihkan Form" ran: texts gone, the position back to its first entry.
        QVERIFY(Driver::find<QLineEdit>(&w, "EditNamaLengkap")->text().isEmpty());
        QCOMPARE(position->currentIndex(), 0);
        // Clearing the form keeps the branch choice, while the position goes back to its first
        // entry.
        QCOMPARE(branch->currentText(), QStringLiteral("Selatan"));
    }

    void userEditKeepsAnEmptyPasswordAndStoresNoBranchAsNull()
    {
        ScriptedMessages messages;
        // The known hash is inserted directly and then serves as the key to find the row after it
        // is renamed.
        const QString hashBefore = Password::hash("Kata Sandi");
        QVERIFY(m_db.runSql("INSERT INTO MasterUser (IDJabatan, NamaLengkap, NamaUser, PasswordUser, idcabang) "
                            "VALUES (2, 'Eka Putri', 'eka', '" + hashBefore + "', 2)"));
        TFormUser w;
        Driver::open(&w);
        w.list()->setCurrentRow(w.list()->findRow("NamaLengkap", "Eka Putri"));
        Driver::onNextModal([&](QDialog *d) {
            auto *password = Driver::find<QLineEdit>(d, "EditPassword");
            // The edit dialog never shows the stored password: the field is empty and masked.
            QVERIFY(password->text().isEmpty());
            QCOMPARE(password->echoMode(), QLineEdit::Password);
            QCOMPARE(Driver::find<QComboBox>(d, "ComboCabang")->currentText(), QStringLiteral("Selatan"));
            // ADMIN belongs to another user, so the save is refused and the dialog stays open.
            Driver::find<QLineEdit>(d, "EditNamaUser")->setText("ADMIN");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            QVERIFY(d->isVisible());
            Driver::find<QLineEdit>(d, "EditNamaUser")->setText("EKA"); // only the case changes
            Driver::find<QLineEdit>(d, "EditNamaLengkap")->setText("eka putri");
            // Index -1 means no branch, which must be stored as NULL.
            Driver::find<QComboBox>(d, "ComboCabang")->setCurrentIndex(-1);
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        QCOMPARE(messages.texts(), QStringList{"Login user sudah ada !!!"});
        // Finding the row by its unchanged hash shows that the empty password field kept it.
        QCOMPARE(scalar("select concat(NamaLengkap,'|',NamaUser,'|',ifnull(idcabang,'NULL')) from MasterUser where "
                        "PasswordUser='" + hashBefore + "'"),
                 QStringLiteral("eka putri|EKA|NULL"));

        // A typed password replaces the hash.
        Driver::onNextModal([&](QDialog *d) {
            Driver::find<QLineEdit>(d, "EditPassword")->setText("Sandi Baru");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        w.editCurrent();
        // The lookup by 'eka' finds the row now named 'EKA'.
        QVERIFY(Password::verify(scalar("select PasswordUser from MasterUser where NamaUser='eka'"), "Sandi Baru"));
    }

    // Deletes every branch, so it runs last among the tests that choose a branch.
    void userWithoutAnyBranchIsStoredWithNull()
    {
        ScriptedMessages messages;
        QVERIFY(m_db.runSql("DELETE FROM MasterCabang"));
        TFormUser w;
        Driver::open(&w);
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaLengkap"), "Tanpa Cabang");
        Driver::type(Driver::find<QLineEdit>(&w, "EditNamaUser"), "tanpa");
        Driver::press(&w, Qt::Key_Return);
        // Saving without any branch available raises no message.
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(scalar("select ifnull(idcabang,'NULL') from MasterUser where NamaUser='tanpa'"), QStringLiteral("NULL"));
    }
};

// Runs the slots in declaration order, which the shared rows depend on.
QTEST_MAIN(TestMasterLists)
#include "test_masterlists.moc"
