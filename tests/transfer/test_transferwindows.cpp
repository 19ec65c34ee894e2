/*
 * Exercises the sales, purchase and stock transfer windows against a test database and then a
 * second database on the same server. initTestCase seeds units, a category, a customer, one item
 * and one sale at a fixed server time. QtTest runs the slots in declaration order, so the later
 * tests depend on this order: exportWindow writes the .etj file, importIntoAnotherDatabase loads
 * that file into a fresh receiving database, and wrongKind hands the same file to the purchase
 * import. stockPageEntry writes the stock HTML page and checks it by converting it to CSV with
 * LibreOffice.
 */
#include "transferwindows.h"
#include "formexportpenjualan.h"
#include "scriptedmessages.h"
#include "secondconnection.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QDateEdit>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the outcome of execSql so that QVERIFY can fail the test, and logs the statement with
// its error text first so the failing SQL is visible.
bool run(const QSqlDatabase &db, const QString &statement)
{
    QString error;
    const bool ok = execSql(db, statement, {}, &error);
    if (!ok)
        qWarning() << statement << error;
    return ok;
}

// Gives the first column of the first row as text; on failure it gives the error in angle
// brackets, so a QCOMPARE mismatch prints the reason rather than an empty value.
QString one(const QSqlDatabase &db, const QString &statement)
{
    SqlStatement st(db, statement);
    return st.execFirst() ? st.query().value(0).toString() : "<" + st.errorText() + ">";
}

// A second installation's database on the test server, loaded from the
// same assembled SQL.
bool makeDatabase(const ConnectionSettings &s, const QString &name, QString *error)
{
    // Runs the mariadb command-line client. The password travels in MYSQL_PWD instead of the
    // argument list, and --no-defaults ignores local option files. A non-empty input path becomes
    // standard input. Success requires a normal exit with code 0 within 120 seconds, and error
    // keeps the last run's stderr.
    auto client = [&](const QStringList &extra, const QString &input) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MYSQL_PWD", s.password);
        p.setProcessEnvironment(env);
        if (!input.isEmpty())
            p.setStandardInputFile(input);
        p.start("mariadb", QStringList{"--no-defaults", "-h", s.host, "-P", QString::number(s.port), "-u", s.user,
                                       "--default-character-set=utf8mb4"} + extra);
        p.waitForFinished(120000);
        *error = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // The && chain stops at the first failing step, so error holds that step's output; dropping
    // first lets reruns start from an empty database.
    return client({"-e", QString("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 "
                                 "COLLATE utf8mb4_general_ci").arg(name)}, {})
        && client({name}, QDir(TestDatabase::programDir()).filePath("init.sql"))
        && client({name}, QDir(TestDatabase::programDir()).filePath("function.sql"));
}

// Inserted into both databases so that unit 1, category 3 and customer C0001 carry the same ids on
// both sides.
const char *kMasters[] = {
    "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1, 'PCS')",
    "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (3, 'SABUN')",
    "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('C0001', 'Budi')",
};

} // namespace

class TestTransferWindows : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("transferwindows")};
    // Stands in as the program folder; the export windows write into the subfolders created below.
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        registerTransferWindows();
        for (const char *name : {"export", "exportpenjualan", "exportpembelian"})
            QDir(m_folder.path()).mkdir(name);
        Session::setProgramFolder(m_folder.path());
        const QSqlDatabase db = Session::db();
        // Pins the session's server time, so the date in generated file names is 20240305 whatever
        // the real date is.
        QVERIFY(run(db, "SET timestamp = UNIX_TIMESTAMP('2024-03-05 10:00:00')"));
        QVERIFY(run(db, "UPDATE settingawal SET nama = 'Toko A'"));
        for (const char *s : kMasters)
            QVERIFY(run(db, s));
        // One item, code A01, with stock 50, price 10000 and purchase price 8000, then sale N1 of
        // 3 units on 4 March totalling 30000.
        QVERIFY(run(db, "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES (10, 3, 'Sabun', 'A01')"));
        QVERIFY(run(db, "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaBeli) VALUES (10, 1, 50, 10000, 8000)"));
        QVERIFY(run(db, "INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, GrandTotal) VALUES "
                        "('PJ00000001', '1', 'C0001', '2024-03-04 09:00:00', 'N1', 30000)"));
        QVERIFY(run(db, "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon, "
                        "Subtotal, SubTotalSblmPajak, FlagBonus) VALUES ('PJ00000001', 10, 1, 10000, 3, 10000, 30000, 30000, '0')"));
    }

    // The window's dates are today - 31 to today from creation on and after
    // each closing; "Export" writes the day's file and says where.
    void exportWindow()
    {
        ScriptedMessages messages;
        TFormExportPenjualan w;
        auto *awal = Driver::find<QDateEdit>(&w, "EditTanggalAwalJual");
        auto *akhir = Driver::find<QDateEdit>(&w, "EdittanggalAkhirJual");
        // Checked before open, so the default range must already be set by the constructor.
        QCOMPARE(awal->date(), QDate::currentDate().addDays(-31));
        QCOMPARE(akhir->date(), QDate::currentDate());
        Driver::open(&w);
        // The range 1 to 5 March includes the sale dated 4 March.
        awal->setDate(QDate(2024, 3, 1));
        akhir->setDate(QDate(2024, 3, 5));
        Driver::find<QPushButton>(&w, "TombolExport")->click();
        // Name built from the shop name set above, the etj tag and the pinned server date.
        const QString path = QDir(m_folder.path()).filePath("exportpenjualan/Toko A-etj-20240305.etj");
        QCOMPARE(messages.texts("information"),
                 QStringList{"Export Penjualan sebagai file di:  " + QDir::toNativeSeparators(path) + "  "});
        QVERIFY(QFile::exists(path));
        QVERIFY(!messages.busyShown);
        Driver::press(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        // After Escape closes the window, the dates are back at their defaults.
        QCOMPARE(awal->date(), QDate::currentDate().addDays(-31));
    }

    // The other installation imports the file through its main-window
    // entry: priced at its own 12.000, stock moved by its server; the same
    // file again is skipped; cancelling the dialog does nothing.
    void importIntoAnotherDatabase()
    {
        const QString path = QDir(m_folder.path()).filePath("exportpenjualan/Toko A-etj-20240305.etj");
        QVERIFY(QFile::exists(path));
        QString error;
        ConnectionSettings other = m_db.settings();
        // The receiving database lives on the same server with a _penerima suffix.
        other.database = m_db.settings().database + "_penerima";
        QVERIFY2(makeDatabase(other, other.database, &error), qPrintable(error));
        SecondConnection receiver(other, "penerima");
        QVERIFY2(receiver.isOpen(), qPrintable(receiver.error()));
        for (const char *s : kMasters)
            QVERIFY(run(receiver.db(), s));
        // Different item id (40) but the same code A01. The expected row shows matching by code: 3
        // × 12000 = 36000, purchase price 9000, stock 20 − 3 = 17.
        QVERIFY(run(receiver.db(), "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES (40, 3, 'Sabun', 'A01')"));
        QVERIFY(run(receiver.db(), "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaBeli) VALUES (40, 1, 20, 12000, 9000)"));

        const QString previous = Session::connectionName();
        // Windows opened through the registry use the session connection, so it is pointed at the
        // receiver and restored before the checks.
        Session::setConnectionName("penerima");
        ScriptedMessages messages;
        // Queued file answers in order: the empty one acts as a cancelled dialog, and the two
        // paths feed the second and third opens.
        messages.files << "" << path << path;
        QVERIFY(WindowRegistry::open("ImportPenjualan"));
        // After the cancel, no message was shown and no sale was written.
        QCOMPARE(messages.texts("information") + messages.texts("error"), QStringList{});
        QCOMPARE(one(receiver.db(), "SELECT COUNT(*) FROM HPenjualan"), "0");
        QVERIFY(WindowRegistry::open("ImportPenjualan"));
        QVERIFY(WindowRegistry::open("ImportPenjualan"));
        Session::setConnectionName(previous);
        QCOMPARE(messages.texts("information"),
                 (QStringList{"TErimport", "TErimport\r\nSudah pernah diimport, dilewati: N1"}));
        // A busy indicator appeared for each of the two real imports and was hidden afterwards.
        QVERIFY(messages.busyTexts.size() == 2 && !messages.busyShown);
        QCOMPARE(one(receiver.db(), "SELECT CONCAT_WS('|', h.NoBuktiToko, h.GrandTotal, d.IDTypeBarang, d.HargaSat, "
                                    "d.Subtotal, d.HargaBeli) FROM HPenjualan h JOIN DPenjualan d USING (IDPenjualan)"),
                 "N1|36000.00|40|12000.00|36000.00|9000.00");
        QCOMPARE(one(receiver.db(), "SELECT Stok FROM DSatuan WHERE IDTypeBarang = 40"), "17.00");
    }

    // A file of the wrong kind: the reader's error, nothing written.
    void wrongKind()
    {
        const QString path = QDir(m_folder.path()).filePath("exportpenjualan/Toko A-etj-20240305.etj");
        ScriptedMessages messages;
        messages.files << path;
        // The purchase import rejects the sales file at its first line, and HPembelian stays
        // empty.
        QVERIFY(WindowRegistry::open("ImportPembelian"));
        QCOMPARE(messages.texts("error"), QStringList{"File tidak dapat dibaca, baris 1: bukan tanggal"});
        QCOMPARE(one(Session::db(), "SELECT COUNT(*) FROM HPembelian"), "0");
    }

    // The stock page through its entry.
    void stockPageEntry()
    {
        ScriptedMessages messages;
        QVERIFY(WindowRegistry::open("ExportStokBarang"));
        // The stock page goes to the plain export folder, tagged st and dated from the pinned
        // server time.
        const QString path = QDir(m_folder.path()).filePath("export/Toko A-st-20240305.html");
        QCOMPARE(messages.texts("information"),
                 QStringList{"Laporan Penjualan sebagai html file di:  " + QDir::toNativeSeparators(path) + "  "});
        // LibreOffice (its spreadsheet, as the shop opens such pages) reads
        // the page: the unit's row comes out as cells.
        QTemporaryDir out;
        QProcess soffice;
        // A private profile directory lets soffice run headless without a user profile. The
        // StarCalc HTML filter reads the page as a spreadsheet, and the CSV keeps the input's base
        // name.
        soffice.start("soffice", {"--headless", "-env:UserInstallation=file://" + out.path() + "/profile",
                                  "--infilter=HTML (StarCalc)", "--convert-to", "csv", "--outdir", out.path(), path});
        QVERIFY(soffice.waitForFinished(180000));
        QFile text(QDir(out.path()).filePath("Toko A-st-20240305.csv"));
        // If no CSV appeared, soffice's stderr explains why.
        QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(soffice.readAllStandardError()));
        const QString content = QString::fromUtf8(text.readAll());
        // The numeric cells are quoted because they use a comma as the decimal separator.
        QVERIFY2(content.contains("Laporan STOK Toko A") && content.contains("A01 ,Sabun ,PCS ,\"10.000,00 \",\"47,00 \",\"0,00 \""),
                 qPrintable(content));
    }
};

QTEST_MAIN(TestTransferWindows)
#include "test_transferwindows.moc"
