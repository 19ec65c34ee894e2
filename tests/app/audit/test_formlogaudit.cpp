// The audit window: its filters over a fixed record, the grid's texts, the
// print against its golden page, the spreadsheet read back, and the rights
// that show it (Utility and Special) and open it.
//
// The golden page lies in golden/LogAudit.txt; to write it again after a
// deliberate change of the layout, run with DAGANG_UPDATE_GOLDEN=1 and
// review the diff.

#include "activeuser.h"
#include "appwindows.h"
#include "auditlog.h"
#include "biffreader.h"
#include "datagrid.h"
#include "formlogaudit.h"
#include "formlogin.h"
#include "formutama.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two days of March 2024 and the first moment of the third.
const char *const kRecord =
    "INSERT INTO LogAudit (Waktu, IDUser, NamaUser, Workstation, AkunServer, Jenis, NamaTabel, Kunci, GrandTotal, Sisa,"
    " Jumlah, Keterangan) VALUES"
    " ('2024-03-01 08:00:00.250', '2', 'siti', 'KASIR-1', 'dagang_pakai@10.0.0.5', 'LOGIN', 'MasterUser', '', NULL, NULL, NULL, ''),"
    " ('2024-03-01 08:05:10', '', 'budi', 'KASIR-2', 'dagang_pakai@10.0.0.6', 'LOGIN GAGAL', 'MasterUser', '', NULL, NULL, NULL, ''),"
    " ('2024-03-01 09:30:00', '2', 'siti', 'KASIR-1', 'dagang_pakai@10.0.0.5', 'HAPUS', 'HPenjualan', 'PJ00000007',"
    "  1500000.50, 250000, 12.5, 'Nota PJ0007/03/24 dihapus'),"
    " ('2024-03-02 23:59:59.900', '3', 'budi', 'GUDANG', 'dagang_pakai@10.0.0.6', 'KOREKSI', 'HPembelian', 'PB00000002',"
    "  -1600, 0, 2, 'Koreksi pembelian'),"
    " ('2024-03-03 00:00:00', '2', 'siti', 'KASIR-1', 'dagang_pakai@10.0.0.5', 'UJI LAIN', '', '', NULL, NULL, NULL, 'sesudah')";

// A fixed print moment, set on the report before it renders, so the page compared with the golden
// file does not change with the day the test runs.
const QDateTime kPrinted(QDate(2024, 4, 2), QTime(9, 30));

// Builds a login row for user id 1 named admin that differs only in its wewenang string, so the
// rights test can switch between right sets on the same user.
LoginRow userWith(const QString &wewenang)
{
    LoginRow row;
    row.wewenang = wewenang;
    row.idUser = QStringLiteral("1");
    row.namaUser = QStringLiteral("admin");
    return row;
}

// The grid's rows as shown: every column's text joined by "|".
QStringList shownRows(DataGrid *grid)
{
    QStringList out;
    // Rows are counted with the grid's own rowCountAll, while columns and texts come from its
    // model; each cell is read as display text, so the check sees the formatting and not the
    // stored value.
    const int rows = grid->rowCountAll();
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        out << cells.join('|');
    }
    return out;
}

// Returns the expected lines for a golden file: with DAGANG_UPDATE_GOLDEN=1 it writes the actual
// lines and returns them, so that run always passes; otherwise it reads the file and splits it on
// newlines, matching the join used when writing.
QStringList golden(const QString &relative, const QStringList &actual)
{
    QFile file(QStringLiteral(DAGANG_SOURCE_DIR "/tests/app/audit/") + relative);
    if (qEnvironmentVariableIntValue("DAGANG_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(file).path());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(actual.join('\n').toUtf8());
        return actual;
    }
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing golden file %1: run with DAGANG_UPDATE_GOLDEN=1>").arg(relative)};
    return QString::fromUtf8(file.readAll()).split('\n');
}

} // namespace

// All cases share one test database whose audit rows are inserted once in initTestCase; Qt runs
// the slots in the order they are declared, and the last login test relies on that.
class TestFormLogAudit : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formlogaudit")};

    // An empty kind selects index 0, meaning no kind filter; a named kind must appear in the
    // combo, because findText returns -1 when it is absent.
    void setFilter(TFormLogAudit &w, const QDate &from, const QDate &to, const QString &user, const QString &kind)
    {
        Driver::find<QDateEdit>(&w, QStringLiteral("EditTanggalAwal"))->setDate(from);
        Driver::find<QDateEdit>(&w, QStringLiteral("EditTanggalAkhir"))->setDate(to);
        Driver::type(Driver::find<QLineEdit>(&w, QStringLiteral("EditUser")), user);
        auto *kinds = Driver::find<QComboBox>(&w, QStringLiteral("ComboJenis"));
        kinds->setCurrentIndex(kind.isEmpty() ? 0 : kinds->findText(kind));
        // A failed QVERIFY here only returns from this helper; QTest records the failure, but the
        // calling test still goes on to press its key.
        QVERIFY(kind.isEmpty() || kinds->currentIndex() > 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // The five rows are inserted once, and every filter case below reads these same rows.
        QVERIFY2(m_db.runSql(QString::fromLatin1(kRecord), &error), qPrintable(error));
    }

    void filters_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("times"); // the Waktu column of the rows shown
        const QDate d1(2024, 3, 1), d2(2024, 3, 2), d3(2024, 3, 3);
        // Shown times drop the fractions of a second: 2024-03-02 23:59:59.900 shows as 02/03/2024
        // 23:59:59.
        const QString t1 = "01/03/2024 08:00:00", t2 = "01/03/2024 08:05:10", t3 = "01/03/2024 09:30:00",
                      t4 = "02/03/2024 23:59:59", t5 = "03/03/2024 00:00:00";
        QTest::newRow("all of three days") << d1 << d3 << "" << "" << QStringList{t1, t2, t3, t4, t5};
        // From d2 to d2 must keep 23:59:59.900 and drop 2024-03-03 00:00:00, so the end bound
        // covers the whole last day but stops before the next midnight.
        QTest::newRow("the last day's last moment, not the next day's first") << d2 << d2 << "" << "" << QStringList{t4};
        QTest::newRow("one user, named in other case") << d1 << d3 << "BUDI" << "" << QStringList{t2, t4};
        QTest::newRow("one kind") << d1 << d3 << "" << "HAPUS" << QStringList{t3};
        // This row passes only if the combo offers UJI LAIN, which exists nowhere but in the
        // inserted rows.
        QTest::newRow("a kind only the table knows") << d1 << d3 << "" << "UJI LAIN" << QStringList{t5};
        QTest::newRow("user and kind") << d1 << d3 << "siti" << "LOGIN" << QStringList{t1};
        // Text that looks like SQL must match no name and raise no message; filters() checks that
        // no message appeared.
        QTest::newRow("a name that is SQL text") << d1 << d3 << "' OR '1'='1" << "" << QStringList{};
        // An empty range gives an empty grid with no message, unlike printing, which reports it.
        QTest::newRow("nothing in the range") << QDate(2024, 2, 1) << QDate(2024, 2, 29) << "" << "" << QStringList{};
    }
    void filters()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, user);
        QFETCH(QString, kind);
        QFETCH(QStringList, times);
        ScriptedMessages messages;
        TFormLogAudit w;
        Driver::open(&w);
        setFilter(w, from, to, user, kind);
        // F5 refreshes the list with the filter just set; any message it shows fails the case and
        // is printed.
        Driver::press(&w, Qt::Key_F5);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QStringList shown;
        for (const QString &row : shownRows(w.list()))
            shown << row.section('|', 0, 0);
        QCOMPARE(shown, times);
    }

    // Every column as the grid shows it: a login row without figures
    // shows none, a deletion its figures before.
    void gridTexts()
    {
        ScriptedMessages messages;
        TFormLogAudit w;
        Driver::open(&w);
        setFilter(w, QDate(2024, 3, 1), QDate(2024, 3, 1), "siti", "");
        QVERIFY(w.tampilkan());
        // Figures use "." for thousands and "," for decimals. GrandTotal and Sisa always show two
        // places: 1500000.50 shows as 1.500.000,50 and 250000 as 250.000,00. Jumlah shows only the
        // places it needs: 12.5 shows as 12,5. A login row leaves all four figure columns empty.
        QCOMPARE(shownRows(w.list()),
                 (QStringList{"01/03/2024 08:00:00|siti|KASIR-1|LOGIN|MasterUser|||||",
                              "01/03/2024 09:30:00|siti|KASIR-1|HAPUS|HPenjualan|PJ00000007|1.500.000,50|250.000,00|12,5|"
                              "Nota PJ0007/03/24 dihapus"}));
    }

    void printedPage()
    {
        // An empty user and an empty kind mean no filter, so the report holds all five rows of the
        // three days; the result converts to bool and carries error() when it fails.
        ReportResult<Report> report = AuditLog::prepare({QDate(2024, 3, 1), QDate(2024, 3, 3), QString(), QString()});
        QVERIFY2(report, qPrintable(report.error()));
        report->setPrintDate(kPrinted);
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        const QStringList text = rendered->text().split('\n');
        // After an update run, review the written file before trusting this comparison.
        QCOMPARE(text, golden(QStringLiteral("golden/LogAudit.txt"), text));
    }

    // "Cetak" previews the filtered list; nothing to print is said so.
    void printFromTheWindow()
    {
        ScriptedMessages messages;
        TFormLogAudit w;
        Driver::open(&w);
        setFilter(w, QDate(2024, 3, 1), QDate(2024, 3, 3), "budi", "KOREKSI");
        // F4 previews; the preview text must carry only the filtered rows plus a caption naming
        // the user and kind filters.
        Driver::press(&w, Qt::Key_F4);
        QCOMPARE(messages.previews.size(), 1);
        QVERIFY(messages.previews.at(0).contains("PB00000002"));
        QVERIFY(!messages.previews.at(0).contains("PJ00000007"));
        QVERIFY(messages.previews.at(0).contains("User: budi;  Jenis: KOREKSI"));
        setFilter(w, QDate(2024, 2, 1), QDate(2024, 2, 2), "", "");
        Driver::press(&w, Qt::Key_F4);
        // With nothing in range, F4 shows this error and no second preview, so the preview count
        // stays at 1.
        QCOMPARE(messages.texts("error"), QStringList{"Tidak ada catatan audit yang dapat ditampilkan!!!"});
        QCOMPARE(messages.previews.size(), 1);
    }

    // The spreadsheet holds the list as shown, column titles first.
    void exportReadBack()
    {
        ScriptedMessages messages;
        TFormLogAudit w;
        Driver::open(&w);
        setFilter(w, QDate(2024, 3, 1), QDate(2024, 3, 3), "budi", "");
        QVERIFY(w.tampilkan());
        QTemporaryDir dir;
        // Queues "audit" as the answer to the save dialog; the file appears as audit.xls, so
        // ".xls" is added to the chosen name.
        messages.files << dir.filePath("audit");
        Driver::press(&w, Qt::Key_F6);
        QVERIFY2(messages.texts("error").isEmpty(), qPrintable(messages.last()));
        const BiffReader::Sheet sheet = BiffReader::readFile(dir.filePath("audit.xls"));
        QVERIFY(sheet.ok);
        QStringList rows;
        // Four rows by ten columns: the titles, budi's two rows, and one more row that must be
        // wholly empty, which shows nothing was written after the data.
        for (int r = 0; r < 4; ++r) {
            QStringList cells;
            for (int c = 0; c < 10; ++c) {
                const BiffReader::Cell *cell = sheet.cell(r, c);
                cells << (cell ? QString::fromLatin1(cell->text) : QString());
            }
            rows << cells.join('|');
        }
        // Exported cells hold the grid's display texts, including -1.600,00 and 0,00, not raw
        // numbers.
        QCOMPARE(rows, (QStringList{"Waktu|User|Workstation|Jenis|Tabel|Kunci|Grand Total|Sisa|Jumlah|Keterangan",
                                    "01/03/2024 08:05:10|budi|KASIR-2|LOGIN GAGAL|MasterUser|||||",
                                    "02/03/2024 23:59:59|budi|GUDANG|KOREKSI|HPembelian|PB00000002|-1.600,00|0,00|2|"
                                    "Koreksi pembelian",
                                    "|||||||||"}));
    }

    // Through the real main window: the login recorded, the user named on
    // the server while it is open, F10 (the backup question answered No)
    // records the logout.
    void loginAndLogoutThroughTheMainWindow()
    {
        ScriptedMessages messages;
        // Clearing and re-registering the windows makes the login open the application's real
        // windows.
        WindowRegistry::clear();
        registerAppWindows();
        TFormUtama main;
        TFormLogin login;
        login.setMainWindow(&main);
        Driver::open(&login);
        QString serverUser;
        // The callback runs while the main window is modal, which is the moment the server session
        // variables should name the user. F10 there ends the session.
        Driver::onNextModal([&serverUser](QDialog *d) {
            serverUser = TestDatabase::scalar("SELECT CONCAT(@IDUserAktif, '|', @NamaUserAktif)");
            Driver::press(d, Qt::Key_F10);
        });
        Driver::type(Driver::find<QLineEdit>(&login, "EditUser"), "admin");
        Driver::type(Driver::find<QLineEdit>(&login, "EditPassword"), "admin");
        Driver::press(&login, Qt::Key_Return);
        // The backup question is asked once, answered No, and after it the main window is hidden
        // and the login window shows again.
        QCOMPARE(messages.texts("yesno"), QStringList{"Sebelum program ditutup, apakah data mau di-backup???"});
        QVERIFY(!main.isVisible());
        QVERIFY(login.isVisible());
        QCOMPARE(serverUser, activeUser().IDUserAktif + "|admin");
        // This expects exactly two admin rows in the table: this test's login and its logout. The
        // quit test, declared later, counts from an offset instead.
        QCOMPARE(TestDatabase::rows("SELECT Jenis, IDUser FROM LogAudit WHERE NamaUser = 'admin' ORDER BY IDAudit"),
                 (QStringList{"LOGIN|" + activeUser().IDUserAktif, "LOGOUT|" + activeUser().IDUserAktif}));
    }

    // The entry shows under Utility only with the Special right too, and
    // its opener refuses without it whatever calls it.
    void onlyWithTheSpecialRight()
    {
        ScriptedMessages messages;
        WindowRegistry::clear();
        registerAppWindows();
        TFormUtama main;
        main.openForUser(userWith("0000000010"));
        QAction *entry = main.entry("LogAudit");
        QVERIFY(entry);
        QVERIFY(!entry->isVisible());
        // The entry exists but stays hidden and unreachable with Utility alone, while a plain
        // Utility entry such as User stays reachable.
        QVERIFY(!main.reachable(entry));
        QVERIFY(main.reachable(main.entry("User")));
        main.openForUser(userWith("0000000011"));
        QVERIFY(main.reachable(entry));
        main.openForUser(userWith("0000000001"));
        QVERIFY(!main.reachable(entry)); // Special without Utility: the menu above is closed

        // Opening through the registry checks the active user's rights itself, so a menu that is
        // bypassed still refuses.
        activeUser().rights = Rights::fromWewenang("0000000010");
        WindowRegistry::open("LogAudit");
        QCOMPARE(messages.texts("error"), QStringList{"Anda tidak memiliki hak akses Special"});
        activeUser().rights = Rights::fromWewenang("0000000011");
        bool opened = false;
        Driver::onNextModal([&opened](QDialog *d) {
            opened = d->objectName() == QStringLiteral("TFormLogAudit");
            // Rejecting the modal dialog lets open() return so the test can continue.
            d->reject();
        });
        WindowRegistry::open("LogAudit");
        QVERIFY(opened);
    }

    // "Keluar" ends the program from inside the main window: the logout is
    // recorded all the same. Last, since it ends every event loop.
    void quitRecordsTheLogout()
    {
        ScriptedMessages messages;
        WindowRegistry::clear();
        registerAppWindows();
        TFormUtama main;
        TFormLogin login;
        login.setMainWindow(&main);
        Driver::open(&login);
        // The earlier login test left admin rows, so only rows after this count are compared.
        const int before = TestDatabase::scalar("SELECT COUNT(*) FROM LogAudit WHERE NamaUser = 'admin'").toInt();
        bool shown = false;
        Driver::onNextModal([&shown](QDialog *d) {
            shown = d->objectName() == QStringLiteral("TFormUtama");
            // Quitting from inside the modal main window raises no backup question, which the
            // empty message list checks.
            Driver::action(d, "MenuKeluar")->trigger();
        });
        Driver::type(Driver::find<QLineEdit>(&login, "EditUser"), "admin");
        Driver::type(Driver::find<QLineEdit>(&login, "EditPassword"), "admin");
        Driver::press(&login, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QVERIFY(shown);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT Jenis FROM LogAudit WHERE NamaUser = 'admin' ORDER BY IDAudit "
                                                   "LIMIT 10 OFFSET %1").arg(before)),
                 (QStringList{"LOGIN", "LOGOUT"}));
        // IFNULL turns NULL and empty alike into an empty string, so "|" means both session
        // variables were cleared at logout.
        QCOMPARE(TestDatabase::scalar("SELECT CONCAT(IFNULL(@IDUserAktif, ''), '|', IFNULL(@NamaUserAktif, ''))"),
                 QStringLiteral("|"));
    }
};

// QTEST_MAIN starts a full application object, which the windows driven above need.
QTEST_MAIN(TestFormLogAudit)
#include "test_formlogaudit.moc"
