/*
 * Checks the transfer of notes between stores against a real test database: sales exported to a
 * file and read back, sales and purchase files imported with their prices, stock and refusals, and
 * the HTML stock page. The slots run in declaration order on one database, and later slots rely on
 * what earlier ones left. The stock of item 10's units after the sales import and the names
 * purchaseImport gives items 10 and 12 both show on the stock page. Files go to temporary program
 * folders. State is written with sql() and read back through the session with one().
 */
#include "importednotes.h"
#include "purchaseimport.h"
#include "salesexport.h"
#include "salesimport.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockpage.h"
#include "testdatabase.h"
#include "transferfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "secondconnection.h"

namespace {

// Runs a statement on the shared session connection and fails the test with the statement and the
// server's text when it does not succeed; used for fixture data and for saving and restoring
// state.
void sql(const QString &statement)
{
    QString error;
    QVERIFY2(execSql(Session::db(), statement, {}, &error), qPrintable(statement + ": " + error));
}

// The first column of the first row as text, so checks compare the server's own formatting, such
// as "96.00" for a stock value.
QString one(const QString &statement)
{
    return TestDatabase::scalar(statement);
}

// An exact decimal from database-form text with a dot ("1.5"), unlike the file's "1,5"; the text
// must parse, as the result is dereferenced without a check.
Decimal d(const char *text)
{
    return *Decimal::fromDbText(QString::fromLatin1(text));
}

// A program folder with the three output folders.
struct Folder : QTemporaryDir {
    // Creates the three subfolders inside the temporary directory, which removes them with their
    // files when the Folder goes out of scope; exports write into them, and a test deletes one to
    // provoke the write error.
    Folder()
    {
        for (const char *name : {"export", "exportpenjualan", "exportpembelian"})
            QDir(path()).mkdir(QString::fromLatin1(name));
    }
};

// Reads a whole file; a file that cannot be opened yields a marker text instead of empty bytes, so
// a comparison against expected short or empty content fails visibly.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A sales-file line whose prices are all 99999: the importer prices from DSatuan, so these must
// not show up in the stored note, while SubTotalSblmPajak 123 is kept on ordinary lines. codeLine
// 20 is the line number the refusal messages quote as "(baris 20)".
SalesFileLine fileLine(const QString &code, int unit, const char *qty, const char *flag = "0")
{
    SalesFileLine l;
    l.idSatuan = unit;
    l.kodeBarang = code;
    l.hargaSat = d("99999"); // the sender's price: never used
    l.qty = d(qty);
    l.hargaStlhDiskon = d("99999");
    l.subtotal = d("99999");
    l.subTotalSblmPajak = d("123");
    l.flagBonus = QString::fromLatin1(flag);
    l.codeLine = 20;
    return l;
}

// A sales-file note from user 7 dated 2024-03-01, which also becomes the date of its stock cards.
// Its grand total 99999 is replaced by the one computed here, and customerLine 4 is quoted as
// "(baris 4)" when the customer is unknown.
SalesFileNote fileNote(const QString &id, const QString &noBukti, const QString &customer = "C0001")
{
    SalesFileNote n;
    n.idPenjualan = id;
    n.idUser = "7";
    n.idCustomer = customer;
    n.tanggal = QDate(2024, 3, 1);
    n.noBuktiToko = noBukti;
    n.grandTotal = d("99999");
    n.customerLine = 4;
    return n;
}

} // namespace

// The member database is made before any slot runs and dropped with the test object; if it cannot
// be made, initTestCase fails and the other slots do not run.
class TestTransferData : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("transferdata")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Fixes the session's current time to 2024-03-05 10:00, so exported file names carry
        // 20240305 and the stock page is dated 05/03/2024 whenever the test runs.
        sql("SET timestamp = UNIX_TIMESTAMP('2024-03-05 10:00:00')");
        sql("UPDATE settingawal SET nama = 'Toko A'");
        sql("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1, 'PCS'), (2, 'LUSIN')");
        sql("INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (3, 'SABUN')");
        sql("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('C0001', 'Budi')");
        // A01 is shared by items 10 and 11: the lower key is used.
        sql("INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES "
            "(10, 3, 'Sabun & <Wangi>', 'A01'), (11, 3, 'Sabun kembar', 'A01'), (12, 3, 'Sikat', 'B01'), "
            "(13, 3, 'Tanpa kode', ''), (14, 3, 'Stok Nol', 'Z01')");
        // Unit rows the tests depend on: item 10's LUSIN starts at -3 and ends at -2 after one is
        // taken back in salesImportPrices. Item 14, with stock 0, must stay off the stock page,
        // and item 13's empty code makes the exports refuse.
        sql("INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaBeli, stokminimal) VALUES "
            "(10, 1, 100, 10000, 8000, 5), (10, 2, -3, 110000, 90000, 0), (11, 1, 50, 20000, 1, 0), "
            "(12, 1, 0, 5000, 4000, 0), (13, 1, 10, 1000, 500, 0), (14, 1, 0, 100, 50, 7)");
    }

    // Notes by date then number, lines by their key; an empty range gives
    // "0"; a note whose line has no item code stops the export and keeps
    // the file already there.
    void salesExport()
    {
        // Two notes in the range. PX00000002 is dated a day earlier, so it is written first
        // despite its larger number, and PX00000001 has no BatasTanggal.
        sql("INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, BayarKredit, BatasTanggal, "
            "Total, PajakPersen, GrandTotal, flag) VALUES "
            "('PX00000002', '1', 'C0001', '2024-03-02 09:00:00', 'N2', '0', '2024-03-02', 20000, 10, 20000, '0'), "
            "('PX00000001', '1', '00000', '2024-03-03 08:00:00', 'N1', '0', NULL, 5000, 0, 5000, '0')");
        // Within PX00000002 the B01 line is inserted first and gets the lower key, so it is
        // written first; the A01 line's quantity 1.5 checks the file's decimal comma.
        sql("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon, Subtotal, "
            "SubTotalSblmPajak, FlagBonus, HargaBeli) VALUES "
            "('PX00000002', 12, 1, 5000, 2, 5000, 10000, 10000, '0', 4000), "
            "('PX00000002', 10, 1, 10000, 1.5, 10000, 15000, 15000, '1', 8000), "
            "('PX00000001', 12, 1, 5000, 1, 5000, 5000, 5000, '0', 4000)");
        Folder folder;
        // Exports 2024-03-02 to 2024-03-03 into the folder's exportpenjualan, under a name made
        // from settingawal's store name and the fixed date.
        TransferOutcome r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 3, 2), QDate(2024, 3, 3));
        QVERIFY2(r.ok(), qPrintable(r.message));
        const QString path = QDir(folder.path()).filePath("exportpenjualan/Toko A-etj-20240305.etj");
        QCOMPARE(r.path, path);
        QCOMPARE(r.message, "Export Penjualan sebagai file di:  " + QDir::toNativeSeparators(path) + "  ");
        // The file starts with the note count, then each note as 18 lines and each of its detail
        // lines as 12. Index 0 is "2", 1 to 18 are PX00000002's header, 19 to 30 its B01 line and
        // 31 to 42 its A01 line.
        const QStringList lines = TransferFile::splitLines(fileBytes(path));
        QCOMPARE(lines.mid(0, 21),
                 (QStringList{"2", "PX00000002", "1", "C0001", "2024-03-02", "0", "N2", "0", "0", "0", "2024-03-02",
                              "20000", "0", "0", "0", "10", "20000", "0", "2", "1", "B01"}));
        QCOMPARE(lines.mid(31, 12), (QStringList{"1", "A01", "10000", "0", "1,5", "0", "0", "10000", "15000", "15000",
                                                 "1", "8000"}));
        // The second header starts at 43 = 1 + 18 + 2 × 12. Its BatasTanggal sits at 43 + 9 = 52,
        // the same offset as "2024-03-02" at index 10 in the first header.
        QCOMPARE(lines.mid(43, 3), (QStringList{"PX00000001", "1", "00000"}));
        QCOMPARE(lines.at(52), ""); // no BatasTanggal
        // 1 count line + 2 headers × 18 + 3 detail lines × 12 = 73 lines.
        QCOMPARE(lines.size(), 1 + 2 * 18 + 3 * 12);

        // A range with no notes still writes a file over the first export's, holding only the
        // count 0.
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 1, 1), QDate(2024, 1, 31));
        QVERIFY(r.ok());
        QCOMPARE(fileBytes(path), QByteArray("0\r\n"));

        // An old file is put in place to show that a refused export leaves it byte for byte and
        // creates no other file next to it.
        QFile(path).remove();
        QVERIFY(TransferFileWriter({"lama"}).write(path, TransferFileWriter::Existing::Replace));
        // The new note's only line is item 13, whose KodeBarang is empty; the refusal names the
        // note by NoBuktiToko and date.
        sql("INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko) VALUES "
            "('PX00000003', '00000', '2024-03-03 12:00:00', 'N3')");
        sql("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES ('PX00000003', 13, 1, 1)");
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 3, 2), QDate(2024, 3, 3));
        QCOMPARE(r.kind, TransferOutcome::Kind::Refused);
        QCOMPARE(r.message, "Terdapat Empty Kode pada nota: N3 Tgl: 2024-03-03");
        QCOMPARE(fileBytes(path), QByteArray("lama\r\n"));
        QCOMPARE(QDir(folder.path() + "/exportpenjualan").entryList(QDir::Files), QStringList{"Toko A-etj-20240305.etj"});

        // A missing folder: the file error, nothing written.
        QDir(folder.path() + "/exportpenjualan").removeRecursively();
        // With exportpenjualan deleted, even an empty range fails at writing, and the message
        // starts with the file error text.
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 1, 1), QDate(2024, 1, 2));
        QCOMPARE(r.kind, TransferOutcome::Kind::Refused);
        QVERIFY2(r.message.startsWith("File tidak dapat ditulis: "), qPrintable(r.message));
        // Clears the exported notes so the import slots count only their own.
        sql("DELETE FROM HPenjualan");
    }

    // Written as read: notes without lines in their place among the others,
    // more notes than one chunk of the file, and what the importer reads
    // back is what was stored. A value the file cannot hold refuses the
    // export and keeps the file there, a line without code before it, and
    // both before a missing folder.
    void salesExportStreamed()
    {
        // The session variable is set to 1 only around the bulk inserts and the cleanup, and set
        // back to 0 before the export runs.
        sql("SET @TanpaGerakStok = 1");
        // 3000 notes seven minutes apart from 2024-05-01. Note n falls n × 7 minutes later, so
        // note 2999 falls 20993 minutes later, on 2024-05-15. Every fifth note is a credit note
        // with BayarKredit '1'.
        sql("INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, BayarKredit, Sisa, GrandTotal) "
            "SELECT CONCAT('PS', LPAD(seq, 8, '0')), '1', 'C0001', '2024-05-01' + INTERVAL (seq * 7) MINUTE, "
            "CONCAT('S', seq), IF(seq % 5 = 0, '1', '0'), 0, 700 FROM seq_1_to_3000");
        // Every fifth note (a credit note) has no lines.
        sql("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon, Subtotal, "
            "SubTotalSblmPajak, FlagBonus, HargaBeli) "
            "SELECT CONCAT('PS', LPAD(n.seq, 8, '0')), IF(l.seq = 2, 12, 10), 1, 100, l.seq + 0.25, 100, 100, 100, '0', 80 "
            "FROM seq_1_to_3000 n, seq_1_to_3 l WHERE n.seq % 5 <> 0");
        sql("SET @TanpaGerakStok = 0");
        Folder folder;
        // Exports all of May in one run; the line insert above gives each note that is not a
        // multiple of five three lines.
        TransferOutcome r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 5, 1), QDate(2024, 5, 31));
        QVERIFY2(r.ok(), qPrintable(r.message));
        const QByteArray bytes = fileBytes(r.path);
        // Over 512 KiB, so the writer has to handle more than one chunk of the file.
        QVERIFY(bytes.size() > 512 * 1024);
        QString error;
        // Reads the file back with the importer's parser, which must accept it whole.
        const auto notes = SalesFile::read(TransferFile::splitLines(bytes), &error);
        QVERIFY2(notes, qPrintable(error));
        QCOMPARE(notes->size(), 3000);
        // Notes come back in number order, PS00000001 to PS00003000, every fifth with no lines.
        // The others hold three lines: the middle one is B01 (item 12), the rest A01 (item 10),
        // with quantities 1.25, 2.25 and 3.25.
        for (int i = 0; i < notes->size(); ++i) {
            const SalesFileNote &n = notes->at(i);
            QCOMPARE(n.idPenjualan, QStringLiteral("PS%1").arg(i + 1, 8, 10, QLatin1Char('0')));
            QCOMPARE(n.lines.size(), (i + 1) % 5 == 0 ? 0 : 3);
            QCOMPARE(n.bayarKredit, (i + 1) % 5 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(n.grandTotal.toDbText(), QStringLiteral("700"));
            for (int l = 0; l < n.lines.size(); ++l) {
                QCOMPARE(n.lines.at(l).kodeBarang, l == 1 ? QStringLiteral("B01") : QStringLiteral("A01"));
                QCOMPARE(n.lines.at(l).qty.toDbText(), QStringLiteral("%1.25").arg(l + 1));
            }
        }

        // Keeps the good file to show that each refusal below leaves it untouched.
        const QByteArray before = bytes;
        // Puts characters into note 2's NoBuktiToko that the file cannot hold; the refusal quotes
        // that text.
        sql("UPDATE HPenjualan SET NoBuktiToko = 'S\xE4\xB8\xAD' WHERE IDPenjualan = 'PS00000002'");
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 5, 1), QDate(2024, 5, 31));
        QCOMPARE(r.kind, TransferOutcome::Kind::Refused);
        QVERIFY2(r.message.startsWith(QString::fromUtf8("Teks \"S\xE4\xB8\xAD\" memuat huruf")), qPrintable(r.message));
        QCOMPARE(fileBytes(folder.path() + "/exportpenjualan/Toko A-etj-20240305.etj"), before);

        // Adds a line with item 13's empty code to note 2999, which comes after note 2 in the
        // file. The empty-code message still wins, so that check runs before the character check.
        sql("INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty) VALUES ('PS00002999', 13, 1, 1)");
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 5, 1), QDate(2024, 5, 31));
        QCOMPARE(r.message, QStringLiteral("Terdapat Empty Kode pada nota: S2999 Tgl: 2024-05-15"));
        QCOMPARE(fileBytes(folder.path() + "/exportpenjualan/Toko A-etj-20240305.etj"), before);

        // Without the folder both refusals still come before the write error: with the empty code
        // present its message is given, and once that line is removed, the character message.
        QDir(folder.path() + "/exportpenjualan").removeRecursively();
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 5, 1), QDate(2024, 5, 31));
        QCOMPARE(r.message, QStringLiteral("Terdapat Empty Kode pada nota: S2999 Tgl: 2024-05-15"));
        sql("DELETE FROM DPenjualan WHERE IDPenjualan = 'PS00002999' AND IDTypeBarang = 13");
        r = SalesExport::run(Session::db(), folder.path(), QDate(2024, 5, 1), QDate(2024, 5, 31));
        QVERIFY2(r.message.contains("memuat huruf"), qPrintable(r.message));
        // Removes the 3000 notes with the variable set, as they were inserted.
        sql("SET @TanpaGerakStok = 1");
        sql("DELETE FROM HPenjualan WHERE IDPenjualan LIKE 'PS%'");
        sql("SET @TanpaGerakStok = 0");
    }

    // Priced here whatever the file says (3 at 10.000: 10000, 10000, 30000),
    // goods taken back subtracted, a tax note's free goods at zero, the
    // shared code's lower item; stock through the server's triggers.
    void salesImportPrices()
    {
        // The regular note sells 3 PCS of A01, resolved to item 10, the lower key of the two A01
        // items. At 10000 that is 30000, and 1 LUSIN is taken back at 110000, so the grand total
        // is 30000 − 110000 = −80000. The tax note (flag '1') sells 2 B01 at 5000 for 10000 and
        // gives 1 A01 free at 0.
        SalesFileNote regular = fileNote("PJX1", "R1");
        regular.lines << fileLine("A01", 1, "3") << fileLine("A01", 2, "1", "1");
        SalesFileNote tax = fileNote("PJX2", "T1");
        tax.flag = "1";
        tax.lines << fileLine("B01", 1, "2") << fileLine("A01", 1, "1", "1");
        const TransferOutcome r = SalesImport::importNotes(Session::db(), {regular, tax});
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.message, "TErimport");

        const QString id = one("SELECT IDPenjualan FROM HPenjualan WHERE NoBuktiToko = 'R1'");
        QCOMPARE(one("SELECT CONCAT_WS('|', IDUser, IDCustomer, Tanggal, Keterangan, kaliexpedisi, idrutepengiriman, "
                     "keteranganexpedisi, GrandTotal) FROM HPenjualan WHERE IDPenjualan = '" + id + "'"),
                 "7|C0001|2024-03-01 00:00:00||0.00|0||-80000.00");
        // HargaBeli is copied from DSatuan (8000, 90000) and SubTotalSblmPajak 123 from the file;
        // the file's 99999 prices appear nowhere.
        QCOMPARE(one("SELECT GROUP_CONCAT(CONCAT_WS('|', IDTypeBarang, HargaSat, HargaStlhDiskon, Subtotal, "
                     "SubTotalSblmPajak, HargaBeli) ORDER BY IDDPenjualan) FROM DPenjualan WHERE IDPenjualan = '" + id + "'"),
                 "10|10000.00|10000.00|30000.00|123.00|8000.00,10|110000.00|110000.00|110000.00|123.00|90000.00");
        const QString taxId = one("SELECT IDPenjualan FROM HPenjualan WHERE NoBuktiToko = 'T1'");
        QCOMPARE(one("SELECT GrandTotal FROM HPenjualan WHERE IDPenjualan = '" + taxId + "'"), "10000.00");
        QCOMPARE(one("SELECT CONCAT_WS('|', HargaSat, Subtotal, SubTotalSblmPajak, Qty) FROM DPenjualan "
                     "WHERE IDPenjualan = '" + taxId + "' AND FlagBonus = '1'"),
                 "0.00|0.00|0.00|1.00");
        // Kind 2 out for sold lines and free goods, kind 4 in for goods taken back, dated by the note.
        QCOMPARE(one("SELECT GROUP_CONCAT(CONCAT_WS('|', Jenis, Masuk, Keluar, DATE(Tanggal)) ORDER BY IDKartuStok) "
                     "FROM KartuStok WHERE NoNota IN ('" + id + "', '" + taxId + "')"),
                 "2|0.00|3.00|2024-03-01,4|1.00|0.00|2024-03-01,2|0.00|2.00|2024-03-01,2|0.00|1.00|2024-03-01");
        // One daily-report row per stored line: two on each note.
        QCOMPARE(one("SELECT COUNT(*) FROM LaporanPenjualanHarian WHERE NotaJual IN ('" + id + "', '" + taxId + "')"), "4");
        // Item 10's PCS stock: 100 − 3 sold − 1 given free = 96.
        QCOMPARE(one("SELECT Stok FROM DSatuan WHERE IDTypeBarang = 10 AND IDSatuan = 1"), "96.00");
    }

    // A note imported before is skipped by its NoBuktiToko; once its note
    // is deleted here it comes in again.
    void salesImportAgain()
    {
        // Note b has no lines, so it is stored with grand total 0.
        SalesFileNote a = fileNote("PJY1", "Y1");
        a.lines << fileLine("B01", 1, "1");
        SalesFileNote b = fileNote("PJY2", "Y2");
        QVERIFY(SalesImport::importNotes(Session::db(), {a}).ok());
        TransferOutcome r = SalesImport::importNotes(Session::db(), {a, b});
        QVERIFY(r.ok());
        QCOMPARE(r.message, "TErimport\r\nSudah pernah diimport, dilewati: Y1");
        QCOMPARE(one("SELECT COUNT(*) FROM HPenjualan WHERE NoBuktiToko IN ('Y1', 'Y2')"), "2");
        QCOMPARE(one("SELECT GrandTotal FROM HPenjualan WHERE NoBuktiToko = 'Y2'"), "0.00");

        // Deleting the stored note lets its file note come in again, while Y2, still present, is
        // now the one skipped.
        sql("DELETE FROM HPenjualan WHERE NoBuktiToko = 'Y1'");
        r = SalesImport::importNotes(Session::db(), {a, b});
        QCOMPARE(r.message, "TErimport\r\nSudah pernah diimport, dilewati: Y2");
        QCOMPARE(one("SELECT COUNT(*) FROM HPenjualan WHERE NoBuktiToko = 'Y1'"), "1");
        // Compares the NotaImport row for PJY1 with the ID of the note just made; the expression
        // gives "1" when they match.
        QCOMPARE(one("SELECT IDNota = (SELECT IDPenjualan FROM HPenjualan WHERE NoBuktiToko = 'Y1') FROM NotaImport "
                     "WHERE Asal1 = 'PJY1'"), "1");

        // An empty file imports nothing and says so.
        QCOMPARE(SalesImport::importNotes(Session::db(), {}).message, "TErimport");
    }

    // Two branches' files may hold notes alike in every value: the store
    // that sent a file (its name, "<nama>-etj-<date>.etj") is part of what
    // makes a note imported before, so both come in, and each again is
    // skipped. A credit note keeps the open amount the file gives (the
    // sender's, after the payments made there), not this database's grand
    // total less the down payment; a cash note owes nothing.
    void salesImportKnowsTheSenderAndItsOpenAmount()
    {
        SalesFileNote credit = fileNote("PJV1", "V1");
        credit.bayarKredit = "1";
        credit.uangMuka = d("10000");
        credit.grandTotal = d("50000");
        credit.sisa = d("15000"); // 25.000 paid at the sender
        credit.batasTanggal = QDate(2024, 3, 31);
        credit.lines << fileLine("A01", 1, "3"); // 30.000 here
        SalesFileNote cash = fileNote("PJV2", "V2");
        cash.sisa = d("500");
        cash.lines << fileLine("B01", 1, "1");
        Folder folder;
        const QStringList lines = SalesFile::lines({credit, cash});
        // The same lines under three names. The part before "-etj-" tells the sender, so Toko A
        // and Toko B each import both notes, and a second Toko B file with another date is skipped
        // entirely.
        for (const char *name : {"Toko A-etj-20240301.etj", "Toko B-etj-20240301.etj", "Toko B-etj-20240302.etj"}) {
            QString error;
            QVERIFY2(TransferFileWriter(lines).write(folder.filePath(name), TransferFileWriter::Existing::Replace, &error),
                     qPrintable(error));
        }
        TransferOutcome r = SalesImport::run(Session::db(), folder.filePath("Toko A-etj-20240301.etj"));
        QCOMPARE(r.message, "TErimport");
        r = SalesImport::run(Session::db(), folder.filePath("Toko B-etj-20240301.etj"));
        QCOMPARE(r.message, "TErimport");
        r = SalesImport::run(Session::db(), folder.filePath("Toko B-etj-20240302.etj"));
        QCOMPARE(r.message, "TErimport\r\nSudah pernah diimport, dilewati: V1, V2");
        // By ID, each sender's credit note has grand total 3 × 10000 = 30000 computed here, the
        // file's down payment 10000 and open amount 15000, not 30000 − 10000 = 20000. Each cash
        // note has 5000 for one B01 and owes 0, although the file says 500.
        QCOMPARE(one("SELECT GROUP_CONCAT(CONCAT_WS('|', BayarKredit, GrandTotal, UangMuka, Sisa) ORDER BY IDPenjualan) "
                     "FROM HPenjualan WHERE NoBuktiToko IN ('V1', 'V2')"),
                 "1|30000.00|10000.00|15000.00,0|5000.00|0.00|0.00,1|30000.00|10000.00|15000.00,0|5000.00|0.00|0.00");
    }

    // A missing customer or item stops the whole file, naming the line:
    // the notes before it are not kept.
    void salesImportRefusals_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("message");
        QTest::newRow("customer") << "C0099" << "B01" << 1 << " Pelanggan dengan kode C0099 Tidak terdapat (baris 4)";
        QTest::newRow("item") << "C0001" << "ZZ" << 2 << "Kode Barang ZZ Tidak terdapat atau satuan id: 2 LUSIN (baris 20)";
        QTest::newRow("unit") << "C0001" << "B01" << 9 << "Kode Barang B01 Tidak terdapat atau satuan id: 9 (baris 20)";
    }

    void salesImportRefusals()
    {
        QFETCH(QString, customer);
        QFETCH(QString, code);
        QFETCH(int, unit);
        // Counts taken before the import, to show that the refused file adds neither notes nor
        // stock cards, although its first note is valid.
        const QString notes = one("SELECT COUNT(*) FROM HPenjualan");
        const QString cards = one("SELECT COUNT(*) FROM KartuStok");
        SalesFileNote first = fileNote("PJZ1", "Z1");
        first.lines << fileLine("B01", 1, "1");
        // The second note carries the row's customer, and its line the row's code and unit. The
        // message quotes customerLine 4 or codeLine 20, and names the unit LUSIN only where unit 2
        // exists.
        SalesFileNote second = fileNote("PJZ2", "Z2", customer);
        second.lines << fileLine(code, unit, "1");
        const TransferOutcome r = SalesImport::importNotes(Session::db(), {first, second});
        QCOMPARE(r.kind, TransferOutcome::Kind::Refused);
        QTEST(r.message, "message");
        QCOMPARE(one("SELECT COUNT(*) FROM HPenjualan"), notes);
        QCOMPARE(one("SELECT COUNT(*) FROM KartuStok"), cards);
        // No import record for the first note either: it went back with the rest.
        QCOMPARE(one("SELECT COUNT(*) FROM NotaImport WHERE Asal1 = 'PJZ1'"), "0");
    }

    // Two workstations importing one file at once: every note once, both
    // imports succeed.
    void salesImportTwiceAtOnce()
    {
        QVector<SalesFileNote> notes;
        for (int i = 0; i < 20; ++i) {
            SalesFileNote n = fileNote(QStringLiteral("PJW%1").arg(i), QStringLiteral("W%1").arg(i));
            n.lines << fileLine("B01", 1, "1");
            notes << n;
        }
        TransferOutcome other;
        // The other import runs in a thread on its own connection and captures by reference;
        // `other` is read only after wait() returns.
        QThread *thread = QThread::create([&] {
            SecondConnection second(m_db.settings(), QStringLiteral("kedua"));
            other = SalesImport::importNotes(second.db(), notes);
        });
        thread->start();
        const TransferOutcome mine = SalesImport::importNotes(Session::db(), notes);
        thread->wait();
        delete thread;
        QVERIFY2(mine.ok(), qPrintable(mine.message));
        QVERIFY2(other.ok(), qPrintable(other.message));
        // Twenty W notes, one per file note, whichever import stored each of them.
        QCOMPARE(one("SELECT COUNT(*) FROM HPenjualan WHERE NoBuktiToko LIKE 'W%'"), "20");
    }

    // A new code creates the item (taxed, the file's category, one unit row
    // with stock 0 and the file's retail price); a known code renames the
    // item and prices or adds its unit. The note is a cash note of the
    // user; the server writes kind 1 and sets HargaBeli.
    void purchaseImport()
    {
        PurchaseFile f;
        f.tanggal = QDate(2024, 3, 4);
        f.noBuktiToko = "PB0009/03/24";
        f.noBuktiSupplier = "SJ-1";
        f.idSupplier = "S0001";
        f.diskonRp = d("500");
        f.grandTotal = d("64500");
        f.lines << PurchaseFileLine{77, "N01", "Barang Baru", 1, "PCS", d("3000"), d("5"), d("0"), d("0"), d("3000"),
                                    d("15000"), 3, d("4500"), 9}
                << PurchaseFileLine{78, "B01", "Sikat Baru", 2, "LUSIN", d("50000"), d("1"), d("0"), d("0"), d("50000"),
                                    d("50000"), 3, d("60000"), 22}
                << PurchaseFileLine{79, "A01", "Sabun Baru", 1, "PCS", d("0"), d("0"), d("0"), d("0"), d("0"),
                                    d("0"), 3, d("12500"), 35};
        // User "5" and the due date 2024-03-06 come from the caller, not from the file.
        const TransferOutcome r = PurchaseImport::importFile(Session::db(), f, "5", QDate(2024, 3, 6));
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.message, "TErimport");
        const QString id = one("SELECT IDPembelian FROM HPembelian WHERE NoBuktiToko = 'PB0009/03/24'");
        // Stored as a cash note that owes nothing, with the file's discount 500 and grand total
        // 64500.
        QCOMPARE(one("SELECT CONCAT_WS('|', IDUser, IDSupplier, Tanggal, NoBuktiSupplier, BayarKredit, UangMuka, Sisa, "
                     "BatasTanggal, Total, DiskonRp, TOTALPAJAK, GrandTotal) FROM HPembelian WHERE IDPembelian = '" + id + "'"),
                 "5|S0001|2024-03-04|SJ-1|0|0.00|0.00|2024-03-06|0.00|500.00|0.00|64500.00");
        // N01 becomes a taxed item in category 3. Its unit row shows stock 5 from this purchase,
        // retail 4500 and purchase price 3000.
        QCOMPARE(one("SELECT CONCAT_WS('|', m.IDKategori, m.TypeBarang, m.KenaPajak, d.Stok, d.Harga, d.HargaBeli) "
                     "FROM MasterTypeBarang m JOIN DSatuan d ON d.IDTypeBarang = m.IDTypeBarang WHERE m.KodeBarang = 'N01'"),
                 "3|Barang Baru|1|5.00|4500.00|3000.00");
        // Item 12 is renamed and gains a LUSIN row priced 60000 with stock 1, while its PCS price
        // of 5000 stays.
        QCOMPARE(one("SELECT CONCAT_WS('|', TypeBarang, (SELECT GROUP_CONCAT(CONCAT(IDSatuan, ':', Harga) "
                     "ORDER BY IDSatuan) FROM DSatuan WHERE IDTypeBarang = 12)) FROM MasterTypeBarang WHERE IDTypeBarang = 12"),
                 "Sikat Baru|1:5000.00,2:60000.00");
        QCOMPARE(one("SELECT Stok FROM DSatuan WHERE IDTypeBarang = 12 AND IDSatuan = 2"), "1.00");
        QCOMPARE(one("SELECT CONCAT_WS('|', TypeBarang, (SELECT Harga FROM DSatuan WHERE IDTypeBarang = 10 AND IDSatuan = 1)) "
                     "FROM MasterTypeBarang WHERE IDTypeBarang = 10"),
                 "Sabun Baru|12500.00");
        // Only item 10, the lower key for A01, is renamed; item 11 keeps its name.
        QCOMPARE(one("SELECT TypeBarang FROM MasterTypeBarang WHERE IDTypeBarang = 11"), "Sabun kembar");
        // Every stock card of this purchase is kind 1, and there is one daily-report row for each
        // of the three lines.
        QCOMPARE(one("SELECT GROUP_CONCAT(DISTINCT Jenis) FROM KartuStok WHERE NoNota = '" + id + "'"), "1");
        QCOMPARE(one("SELECT COUNT(*) FROM LaporanPembelianHarian WHERE NotaBeli = '" + id + "'"), "3");

        // Again: skipped.
        QCOMPARE(PurchaseImport::importFile(Session::db(), f, "5", QDate(2024, 3, 6)).message,
                 "TErimport\r\nSudah pernah diimport, dilewati: PB0009/03/24");
        QCOMPARE(one("SELECT COUNT(*) FROM HPembelian WHERE NoBuktiToko = 'PB0009/03/24'"), "1");
    }

    // Keys no list here shows stop the import at that line, nothing written.
    void purchaseImportRefusals_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("unit") << 9 << 3 << "B01" << "Satuan id: 9 tidak terdapat (baris 22)";
        QTest::newRow("new item's category") << 1 << 8 << "NEW" << "Kategori id: 8 untuk Kode Barang NEW tidak terdapat (baris 22)";
    }

    void purchaseImportRefusals()
    {
        QFETCH(int, unit);
        QFETCH(int, category);
        QFETCH(QString, code);
        PurchaseFile f;
        f.tanggal = QDate(2024, 3, 4);
        f.noBuktiToko = "PB-REF";
        f.lines << PurchaseFileLine{1, "B01", "Sikat", 1, "PCS", d("1"), d("1"), d("0"), d("0"), d("1"), d("1"), 8, d("1"), 9}
                << PurchaseFileLine{2, code, "X", unit, "X", d("1"), d("1"), d("0"), d("0"), d("1"), d("1"), category, d("1"), 22};
        // The item count shows that no new item was created for the refused file.
        const QString items = one("SELECT COUNT(*) FROM MasterTypeBarang");
        const TransferOutcome r = PurchaseImport::importFile(Session::db(), f, "5", QDate(2024, 3, 6));
        QCOMPARE(r.kind, TransferOutcome::Kind::Refused);
        QTEST(r.message, "message");
        QCOMPARE(one("SELECT COUNT(*) FROM HPembelian WHERE NoBuktiToko = 'PB-REF'"), "0");
        QCOMPARE(one("SELECT COUNT(*) FROM MasterTypeBarang"), items);
    }

    // Every unit with stock other than 0 (negative too), escaped, money
    // text; a page the HTML parser reads without a complaint.
    void stockPage()
    {
        Folder folder;
        // A store name with quotes and an ampersand: the quotes become underscores in the file
        // name and are escaped in the page. The name is restored right after the run, so a failing
        // check cannot leave it for later.
        sql("UPDATE settingawal SET nama = 'Toko \"A\" & B'");
        const TransferOutcome r = StockPage::run(Session::db(), folder.path());
        sql("UPDATE settingawal SET nama = 'Toko A'");
        QVERIFY2(r.ok(), qPrintable(r.message));
        const QString path = QDir(folder.path()).filePath("export/Toko _A_ & B-st-20240305.html");
        QCOMPARE(r.message, "Laporan Penjualan sebagai html file di:  " + QDir::toNativeSeparators(path) + "  ");
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.endsWith("</html>\r\n"));
        // Every line ends in CRLF and none is empty.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
        const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
        QCOMPARE(lines.mid(0, 11),
                 (QStringList{"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">",
                              "<title>Laporan STOK Toko &quot;A&quot; &amp; B</title>", "</head>", "<body>",
                              "<center><B> Laporan STOK <BIG>Toko &quot;A&quot; &amp; B</BIG> : 05/03/2024 </b></center> ",
                              "<table width=100% border=1 cellspacing=0 >",
                              " <tr bgcolor=#DDDDFF> <td> Kode </td> <td> Nama </td> <td> Satuan </td>  <td> Harga </td> <td> Stok </td> <td> Stok Minimal </td> ",
                              " </tr>"}));
        const QString rows = lines.mid(11).join('\n');
        // Item 13's unit with an empty code, then item 10's LUSIN. Money and stock use a dot for
        // thousands and a comma for decimals, with the stock −2 left by salesImportPrices and the
        // name Sabun Baru given by purchaseImport.
        QVERIFY2(rows.contains(" <tr>\n <td>  </td>\n <td> Tanpa kode </td>\n <td> PCS </td>\n"
                               " <td align=right> 1.000,00 </td>\n <td align=right> 10,00 </td>\n <td align=right> 0,00 </td>\n </tr>\n"
                               " <tr>\n <td> A01 </td>\n <td> Sabun Baru </td>\n <td> LUSIN </td>\n"
                               " <td align=right> 110.000,00 </td>\n <td align=right> -2,00 </td>"),
                 qPrintable(rows));
        // Item 14 has stock 0, so it gets no row, whatever its minimum stock.
        QVERIFY(!rows.contains("Stok Nol"));
        // The CRLF after </html> leaves an empty last piece after the split.
        QVERIFY(lines.mid(lines.size() - 4) == (QStringList{"</table>", "</body>", "</html>", ""}));

        // xmllint in HTML mode with --noout prints only problems, so any output fails the check;
        // the wait is bounded at 30 seconds.
        QProcess lint;
        lint.start("xmllint", {"--html", "--noout", path});
        QVERIFY(lint.waitForFinished(30000));
        QCOMPARE(lint.readAllStandardError() + lint.readAllStandardOutput(), QByteArray());

        // No unit with stock: the message, no file.
        sql("CREATE TEMPORARY TABLE StokLama AS SELECT IDTypeBarang, IDSatuan, Stok FROM DSatuan");
        // The saved stock is put back before the checks, so a failing comparison cannot leave
        // every unit at zero.
        sql("UPDATE DSatuan SET Stok = 0");
        Folder empty;
        const TransferOutcome none = StockPage::run(Session::db(), empty.path());
        sql("UPDATE DSatuan d JOIN StokLama s USING (IDTypeBarang, IDSatuan) SET d.Stok = s.Stok");
        QCOMPARE(none.message, "Tidak ada data stok barang yang dapat ditampilkan!!!");
        // With nothing to show, the export folder stays empty.
        QCOMPARE(QDir(empty.path() + "/export").entryList(QDir::Files), QStringList{});
    }
};

// Runs the slots in declaration order under a core application, without a window library.
QTEST_GUILESS_MAIN(TestTransferData)
#include "test_transferdata.moc"
