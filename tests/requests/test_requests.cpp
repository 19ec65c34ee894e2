/*
 * Tests the request queue against a real database: request numbers per day, saves from two
 * connections at once, the list filter, answers, and edits of a deleted request, then the request
 * and answer windows driven by keys. init pins the server clock to 2024-03-05 10:00 before each
 * test. Tests share one database and run in declaration order, so listingAndAnswers counts
 * requests that queueNumbers stored.
 */
#include "datagrid.h"
#include "formbalasrequest.h"
#include "formrequestpelanggan.h"
#include "requeststore.h"
#include "scriptedmessages.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QThread>

namespace {

// QVERIFY2 fails the current test but returns only from this helper, so the calling test keeps
// running after a failed statement.
void sql(const QSqlDatabase &db, const QString &statement)
{
    QString error;
    QVERIFY2(execSql(db, statement, {}, &error), qPrintable(statement + ": " + error));
}

QString one(const QString &statement)
{
    return TestDatabase::scalar(statement);
}

// Stores a request with an empty customer. A failure comes back as the error in angle brackets, so
// a QCOMPARE against a number shows the server's text.
QString add(const QSqlDatabase &db, const QString &nama, const QString &request = "minta katalog")
{
    QString error;
    const std::optional<QString> id = RequestStore::add(db, nama, QString(), request, &error);
    return id ? *id : "<" + error + ">";
}

// Runs the store's list query with the filter bound and returns the first column of each row. A
// failed query yields one bracketed error entry instead of ids.
QStringList listed(const RequestStore::Filter &filter)
{
    SqlStatement st(Session::db(), RequestStore::listSql());
    RequestStore::bindFilter(st, filter);
    QStringList ids;
    if (!st.exec())
        return {"<" + st.errorText() + ">"};
    while (st.query().next())
        ids << st.query().value(0).toString();
    return ids;
}

} // namespace

class TestRequests : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("requests")};

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    // SET timestamp holds for this session only. It fixes the clock that stored dates and numbers
    // read, until a test sets it again.
    void init() { sql(Session::db(), "SET timestamp = UNIX_TIMESTAMP('2024-03-05 10:00:00')"); }

    // "yyMMdd" + the day's sequence; a new day starts at 000001; never
    // behind the day's largest stored number.
    void queueNumbers()
    {
        QCOMPARE(add(Session::db(), "Ani"), "240305000001");
        QCOMPARE(add(Session::db(), "Budi"), "240305000002");
        // A new day's first request restarts the sequence at 000001.
        sql(Session::db(), "SET timestamp = UNIX_TIMESTAMP('2024-03-06 08:00:00')");
        QCOMPARE(add(Session::db(), "Citra"), "240306000001");
        // A row stored by hand as 000050 makes the next number 000051, not 000002, because
        // numbering follows the day's largest number.
        sql(Session::db(), "INSERT INTO Antrian (IDANTRIAN, NAMA, REQUEST, TANGGALWAKTU) "
                           "VALUES ('240306000050', 'Pulih', 'dari cadangan', now())");
        QCOMPARE(add(Session::db(), "Dedi"), "240306000051");
        // CONCAT_WS skips NULLs, so the doubled separator shows the customer stored as an empty
        // string.
        QCOMPARE(one("SELECT CONCAT_WS('|', NAMA, IDCUSTOMER, REQUEST, TANGGALWAKTU, STATUS) FROM Antrian "
                     "WHERE IDANTRIAN = '240305000001'"),
                 "Ani||minta katalog|2024-03-05 10:00:00|Check");
    }

    // Two workstations saving at once: distinct numbers, every save stored.
    void twoWorkstationsAtOnce()
    {
        QStringList theirs;
        // The thread opens its own connection rather than sharing Session::db() across threads.
        // theirs is read only after wait().
        QThread *thread = QThread::create([&] {
            SecondConnection second(m_db.settings(), QStringLiteral("kedua"));
            // The pinned clock is per session, so the second connection pins its own clock to the
            // same day.
            QSqlQuery(second.db()).exec("SET timestamp = UNIX_TIMESTAMP('2024-03-07 09:00:00')");
            for (int i = 0; i < 15; ++i)
                theirs << add(second.db(), "Kasir2");
        });
        sql(Session::db(), "SET timestamp = UNIX_TIMESTAMP('2024-03-07 09:00:00')");
        thread->start();
        QStringList mine;
        for (int i = 0; i < 15; ++i)
            mine << add(Session::db(), "Kasir1");
        thread->wait();
        delete thread;
        const QStringList all = mine + theirs;
        // Thirty distinct ids from thirty saves means no number was handed out twice.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 30);
        for (const QString &id : all)
            QVERIFY2(id.startsWith("240307"), qPrintable(id));
        QCOMPARE(one("SELECT COUNT(*) FROM Antrian WHERE IDANTRIAN LIKE '240307%'"), "30");
        // With 30 distinct numbers on a day that started empty, a largest number of 000030 means
        // the sequence ran 1 to 30 with no gap.
        QCOMPARE(one("SELECT MAX(IDANTRIAN) FROM Antrian WHERE IDANTRIAN LIKE '240307%'"), "240307000030");
    }

    // The filter: keyword in name or request, status ("Semua" all,
    // "Selesai" none here), the days; an answer given twice overwrites.
    void listingAndAnswers()
    {
        const QDate day(2024, 3, 5);
        QString error;
        QVERIFY(RequestStore::answer(Session::db(), "240305000002", "Rina", "sudah dikirim", &error));
        // The clock moves to 11:30 before the second answer, so TANGGALWAKTUB shows that the
        // second answer replaced the first.
        sql(Session::db(), "SET timestamp = UNIX_TIMESTAMP('2024-03-05 11:30:00')");
        QVERIFY(RequestStore::answer(Session::db(), "240305000002", "Sari", "dikirim ulang", &error));
        QCOMPARE(one("SELECT CONCAT_WS('|', STATUS, PEMBERIBALASAN, KETERANGANBALASAN, TANGGALWAKTUB) FROM Antrian "
                     "WHERE IDANTRIAN = '240305000002'"),
                 "Dibalas|Sari|dikirim ulang|2024-03-05 11:30:00");
        // Budi's request is now Dibalas, so only Ani's remains in Check.
        QCOMPARE(listed({"", "Check", day, day}), QStringList{"240305000001"});
        QCOMPARE(listed({"", "Dibalas", day, day}), QStringList{"240305000002"});
        // Five rows: two on the 5th, plus Citra, Pulih and Dedi on the 6th.
        QCOMPARE(listed({"", "Semua", day, day.addDays(1)}).size(), 5);
        QCOMPARE(listed({"", "Selesai", day, day.addDays(2)}), QStringList{});
        QCOMPARE(listed({"bud", "Semua", day, day}), QStringList{"240305000002"});
        // Citra and Dedi carry the default "minta katalog"; Pulih's request does not match.
        QCOMPARE(listed({"katalog", "Semua", day.addDays(1), day.addDays(1)}).size(), 2);
    }

    // A request deleted on another workstation: its edit and its answer
    // are refused with a message and write nothing. Saving a request again
    // unchanged is no failure.
    void editOfADeletedRequestIsRefused()
    {
        const QString id = add(Session::db(), "Hadi");
        QString error;
        // The second call stores the same values again and must still report success.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(RequestStore::update(Session::db(), id, "Hadi", "minta brosur", "00001", &error), qPrintable(error));
        // Deleted directly, as another workstation would delete it.
        sql(Session::db(), "DELETE FROM Antrian WHERE IDANTRIAN = '" + id + "'");
        error.clear();
        QVERIFY(!RequestStore::update(Session::db(), id, "Hadi", "minta katalog", "00001", &error));
        QVERIFY2(error.contains("tidak ditemukan"), qPrintable(error));
        error.clear();
        QVERIFY(!RequestStore::answer(Session::db(), id, "Rina", "sudah dikirim", &error));
        QVERIFY2(error.contains("tidak ditemukan"), qPrintable(error));
        QCOMPARE(one("SELECT COUNT(*) FROM Antrian WHERE IDANTRIAN = '" + id + "'"), "0");
    }

    // The window: empty name or request refused; a walk-in request stored
    // with no customer and its number shown; a picked customer's long name
    // stored whole; F4 deletes after the question; answering from the
    // answer window.
    void windows()
    {
        sql(Session::db(), "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('C0001', 'Toko Sumber Rejeki Abadi')");
        // The window lists the workstation's today: the server's clock as it is.
        sql(Session::db(), "SET timestamp = DEFAULT");
        const QString today = QDate::currentDate().toString("yyMMdd");
        const QString first = today + "000001";
        const QString second = today + "000002";
        ScriptedMessages messages;
        TFormRequestPelanggan w;
        Driver::open(&w);
        auto *nama = Driver::find<QLineEdit>(&w, "EditNama");
        auto *keterangan = Driver::find<QLineEdit>(&w, "EditKeterangan");
        Driver::press(&w, Qt::Key_F2);
        QCOMPARE(messages.texts(), QStringList{"Nama Kosong"});
        QCOMPARE(QApplication::focusWidget(), nama);
        Driver::type(nama, "Pak Joko");
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.last(), "Ketereangan Kosong");
        Driver::type(keterangan, "cari lem kayu");
        Driver::press(&w, Qt::Key_F2);
        QCOMPARE(Driver::find<QLabel>(&w, "LabelIDAntri")->text(), first);
        QCOMPARE(one("SELECT CONCAT_WS('|', NAMA, IDCUSTOMER, REQUEST) FROM Antrian WHERE IDANTRIAN = '" + first + "'"),
                 "Pak Joko||cari lem kayu");
        QCOMPARE(nama->text(), "");
        QCOMPARE(QApplication::focusWidget(), nama);

        // Accepting the browse dialog fills the name and customer code from its chosen row.
        Driver::onNextModal([](QDialog *browse) { browse->accept(); });
        Driver::press(&w, Qt::Key_F3);
        QCOMPARE(nama->text(), "Toko Sumber Rejeki Abadi");
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditKodeCustomer")->text(), "C0001");
        Driver::type(keterangan, "pesan 10 dus");
        // Activates the window again after the modal list closed, so the F2 press reaches it.
        w.activateWindow(); // back over the closed list, as the desktop does
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Driver::press(&w, Qt::Key_F2);
        QCOMPARE(one("SELECT CONCAT_WS('|', NAMA, IDCUSTOMER) FROM Antrian WHERE IDANTRIAN = '" + second + "'"),
                 "Toko Sumber Rejeki Abadi|C0001");

        auto *grid = Driver::find<DataGrid>(&w, "Daftar");
        QCOMPARE(grid->sourceModel()->rowCount(), 2); // today's "Check" requests
        grid->setCurrentRow(grid->findRow("IDANTRIAN", first));
        // Answers yes to the F4 delete question.
        messages.answers << true;
        Driver::press(&w, Qt::Key_F4);
        QCOMPARE(messages.texts("okcancel"), QStringList{"Menghapus Antrian dengan nomor " + first + " ?"});
        QCOMPARE(one("SELECT COUNT(*) FROM Antrian WHERE IDANTRIAN = '" + first + "'"), "0");
        QCOMPARE(grid->sourceModel()->rowCount(), 1);

        TFormBalasRequest answers;
        Driver::open(&answers);
        auto *list = Driver::find<DataGrid>(&answers, "Daftar");
        list->setCurrentRow(list->findRow("IDANTRIAN", second));
        // The answer dialog is scripted before the double click opens it: it types the giver and
        // remark, then saves with F9.
        Driver::onNextModal([](QDialog *dialog) {
            Driver::type(Driver::find<QLineEdit>(dialog, "EditPemberiBalasan"), "Sari");
            Driver::type(Driver::find<QLineEdit>(dialog, "EditKeteranganBalasan"), "stok ada");
            Driver::press(dialog, Qt::Key_F9);
        });
        QMetaObject::invokeMethod(&answers, [&] { answers.DaftarDblClick(); });
        // QTRY_COMPARE keeps processing events and retries until the answer is stored or the wait
        // times out.
        QTRY_COMPARE(one("SELECT CONCAT_WS('|', STATUS, PEMBERIBALASAN, KETERANGANBALASAN) FROM Antrian "
                         "WHERE IDANTRIAN = '" + second + "'"),
                     "Dibalas|Sari|stok ada");
    }
};

QTEST_MAIN(TestRequests)
#include "test_requests.moc"
