// The maintenance account's password before maintenance work, on a server
// with a shop's two accounts: the prompt, and the data reset that runs as
// the maintenance account or not at all.

#include "datareset.h"
#include "maintenanceaccess.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sessionsetup.h"
#include "shopaccounts.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

namespace {

// Answers the next prompt: types `password` and presses OK, or (null)
// presses Batal.
void answerPrompt(const QString &password, QString *shownText = nullptr)
{
    Driver::onNextModal([password, shownText](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TFormPasswordPerawatan"));
        if (shownText)
            *shownText = Driver::find<QLabel>(d, "LabelKeterangan")->text();
        auto *edit = Driver::find<QLineEdit>(d, "EditPassword");
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        if (password.isNull()) {
            QTest::mouseClick(Driver::find<QWidget>(d, "TombolBatal"), Qt::LeftButton);
            return;
        }
        Driver::type(edit, password);
        QTest::mouseClick(Driver::find<QWidget>(d, "TombolOK"), Qt::LeftButton);
    });
}

} // namespace

class TestMaintenanceAccess : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("maintenanceaccess")};
    ShopAccounts m_shop;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        m_shop = makeShopAccounts(m_db, QStringLiteral("ma"));
        QVERIFY2(m_shop.error.isEmpty(), qPrintable(m_shop.error));
        QVERIFY(Session::open(m_shop.everyday));
        QVERIFY(SessionSetup::setUser(Session::db(), QStringLiteral("7"), QStringLiteral("KASIR")));
    }

    // The design defaults have no maintenance account: the everyday
    // connection does the work and nothing is asked.
    void designDefaultsAskNothing()
    {
        ScriptedMessages messages;
        const ConnectionSettings defaults = m_db.settings();
        const std::optional<ConnectionSettings> access = askMaintenanceAccess(defaults, QStringLiteral("Restore data"));
        QVERIFY(access);
        QCOMPARE(access->user, defaults.user);
        QCOMPARE(access->password, defaults.password);
        QVERIFY(messages.shown.isEmpty());
    }

    void prompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("right") << m_shop.maintenancePassword << true << QStringList{};
        QTest::newRow("wrong") << QStringLiteral("salah") << false
                               << QStringList{"Password perawatan salah.\nReset data tidak dijalankan; data tidak berubah."};
        QTest::newRow("everyday password") << m_shop.everyday.password << false
                               << QStringList{"Password perawatan salah.\nReset data tidak dijalankan; data tidak berubah."};
        QTest::newRow("empty") << QString("") << false
                               << QStringList{"Password perawatan salah.\nReset data tidak dijalankan; data tidak berubah."};
        QTest::newRow("cancelled") << QString() << false << QStringList{};
    }

    // The right password gives the maintenance account's connection (the
    // session's server, database and CA); anything else gives nothing. The
    // password is kept in no settings file.
    void prompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, granted);
        QFETCH(QStringList, shown);
        ScriptedMessages messages;
        QString text;
        answerPrompt(typed, &text);
        const std::optional<ConnectionSettings> access =
            askMaintenanceAccess(Session::connectionSettings(), QStringLiteral("Reset data"));
        QVERIFY(text.startsWith(QStringLiteral("Reset data memerlukan akun perawatan database (rawat_ma).")));
        QCOMPARE(bool(access), granted);
        QCOMPARE(messages.texts(), shown);
        if (granted) {
            QCOMPARE(access->user, QStringLiteral("rawat_ma"));
            QCOMPARE(access->password, m_shop.maintenancePassword);
            QCOMPARE(access->host, m_shop.everyday.host);
            QCOMPARE(access->port, m_shop.everyday.port);
            QCOMPARE(access->database, m_shop.everyday.database);
        }
        for (const QString &key : QSettings().allKeys())
            QVERIFY(!QSettings().value(key).toString().contains(m_shop.maintenancePassword));
    }

    // Refused: nothing deleted and no audit row. Granted: the confirmed
    // deletions as the maintenance account under the session's user, with
    // one RESET DATA row naming them and no row per note.
    void dataResetRunsAsTheMaintenanceAccountOnly()
    {
        QVERIFY(m_db.runSql("INSERT INTO HPenjualan (IDPenjualan, Tanggal) VALUES ('PJ00000001', NOW()),"
                            "  ('PJ00000002', NOW())"));
        const QString audits = "SELECT IFNULL(MAX(IDAudit), 0) FROM LogAudit";
        const QString before = TestDatabase::scalar(audits);
        ScriptedMessages messages;
        for (const QString &typed : {QStringLiteral("salah"), QString()}) {
            messages.clear();
            messages.answers << true << true << false << false;
            answerPrompt(typed);
            const DataResetResult refused = runDataReset(Session::db(), messages);
            QVERIFY(refused.cancelled);
            QCOMPARE(messages.texts("error"),
                     typed.isNull() ? QStringList{}
                                    : QStringList{"Password perawatan salah.\nReset data tidak dijalankan; data tidak berubah."});
            QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("2"));
            QCOMPARE(TestDatabase::scalar(audits), before);
        }

        messages.clear();
        messages.answers << true << true << false << false;
        answerPrompt(m_shop.maintenancePassword);
        const DataResetResult done = runDataReset(Session::db(), messages);
        QVERIFY2(done.error.isEmpty(), qPrintable(done.error));
        QVERIFY(!done.cancelled);
        QCOMPARE(done.summary, QStringLiteral("Data telah dihapus: semua transaksi jual, semua transaksi beli."));
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));
        QCOMPARE(TestDatabase::rows("SELECT Jenis, IDUser, NamaUser, SUBSTRING_INDEX(AkunServer, '@', 1), Keterangan "
                                    "FROM LogAudit WHERE IDAudit > :before",
                                    {{"before", before.toLongLong()}}),
                 QStringList{"RESET DATA|7|KASIR|rawat_ma|semua transaksi jual, semua transaksi beli"});
        // The session's own connection goes on as the everyday account.
        QCOMPARE(TestDatabase::scalar("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1)"), QStringLiteral("pakai_ma"));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("ResetData")));
    }
};

QTEST_MAIN(TestMaintenanceAccess)
#include "test_maintenanceaccess.moc"
