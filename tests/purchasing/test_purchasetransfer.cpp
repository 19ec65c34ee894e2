// The purchase transfer file: its bytes against a golden file (CR LF,
// Windows-1252), the export checks, the file name, a file written whole or
// not at all, the reader getting back what was written, and the export as
// the window runs it on a real server (category and current retail price
// read there, the server's date in the name, the question before replacing).

#include "numbertext.h"
#include "purchasetransfer.h"
#include "session.h"
#include "testdatabase.h"
#include "testvalues.h"
#include "transferfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one note line: the numeric fields come from noteLine out of display texts such as
// "1.234.567,5", then code, name and unit name are set on the result. Percent and amount default
// to "0", which gives a line with neither discount.
PurchaseLine line(int item, const QString &kode, const QString &nama, int unit, const QString &satuan,
                  const char *price, const char *qty, const char *percent = "0", const char *amount = "0")
{
    PurchaseLine l = noteLine<PurchaseLine>(item, unit, price, qty, percent, amount);
    l.kode = kode;
    l.namaBarang = nama;
    l.satuan = satuan;
    return l;
}

// Two regular lines (grouping, a fractional quantity, both discounts, an
// "é" and an en dash that the code page holds in one byte each) and one
// returned-goods line, which the file leaves out.
PurchaseNote sampleNote()
{
    PurchaseNote n;
    n.idUser = "1";
    n.idSupplier = "00012";
    n.tanggal = QDate(2024, 3, 5);
    n.noBuktiToko = "PB0001/03/24";
    // The en dash between "INV" and "77" is one of the characters the golden file must hold as a
    // single byte.
    n.noBuktiSupplier = "INV\u201377";
    // The first line carries both discounts (10 percent and 250); the second has grouped
    // thousands, a decimal comma and a quantity of 2,5.
    n.lines = {line(101, "KOP001", "Kopi Caf\u00e9 Bubuk 200g", 3, "PAK", "12.500", "4", "10", "250"),
               line(2045, "GUL-01", "Gula Pasir", 7, "KG", "1.234.567,5", "2,5")};
    // The returned line has no entry in sampleFacts, so the export can succeed only if it leaves
    // returned goods out.
    n.returned = {line(300, "RET", "Retur", 1, "PCS", "50.000", "1")};
    n.diskonPersen = num("10");
    n.diskonRp = num("308.041,88");
    // recompute derives the totals from the lines and the two note discounts; goldenFile pins the
    // resulting grand total.
    n.recompute();
    return n;
}

// Facts are keyed by (item, unit) and hold the category and the current retail price for that
// unit. Both regular lines of sampleNote have a key here.
PurchaseTransfer::Facts sampleFacts()
{
    return {{{101, 3}, {4, *Decimal::fromDbText("14000.00")}},
            {{2045, 7}, {12, *Decimal::fromDbText("1300000.50")}}};
}

// An unreadable file gives a marker text instead of empty bytes, so a failed read shows up in the
// comparison output.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Succeeds only when the file opens and every byte is written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestPurchaseTransfer : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("purchasetransfer")};

private Q_SLOTS:
    void goldenFile()
    {
        const PurchaseNote n = sampleNote();
        // The grand total as displayed; the same value must come back from field 6 of the written
        // file.
        QCOMPARE(NumberText::FormatUang(NumberText::plain(n.grandTotal)), QString("2.772.376,87"));
        QString error;
        const auto lines = PurchaseTransfer::lines(n, sampleFacts(), &error);
        QVERIFY2(lines, qPrintable(error));

        QTemporaryDir program;
        // The writer does not create the folder; exportFromDatabase shows that a missing folder
        // fails the write.
        QVERIFY(QDir(program.path()).mkdir("exportpembelian"));
        const QString path = PurchaseTransfer::filePath(program.path(), "TOKO", n.tanggal);
        // Keep is enough here because the temporary folder is new and holds no file of that name.
        QVERIFY2(TransferFileWriter(*lines).write(path, TransferFileWriter::Existing::Keep, &error),
                 qPrintable(error));
        const QString golden = DAGANG_SOURCE_DIR "/tests/purchasing/golden/TOKO-etb-20240305.etb";
        QCOMPARE(QFileInfo(path).fileName(), QFileInfo(golden).fileName());
        // A byte-for-byte comparison, so line ends, the code page and every field's text layout
        // all have to match the golden file.
        QCOMPARE(fileBytes(path), fileBytes(golden));

        // What the importer reads back: the lines as written, the date, and
        // the displayed numbers once "." is removed.
        const auto read = TransferFile::readLines(path, &error);
        QVERIFY2(read, qPrintable(error));
        // Reading the file back yields exactly the list that was written, with no values added,
        // dropped or changed.
        QCOMPARE(*read, *lines);
        QCOMPARE(TransferFile::readPurchaseDate(read->at(0)), n.tanggal);
        QCOMPARE(NumberText::parse(read->at(6)), n.grandTotal);
        // The layout is 8 header values followed by 13 per regular line, so 8 + 13 + 6 is field 6
        // of the second line, its quantity 2,5.
        QCOMPARE(NumberText::parse(read->at(8 + 13 + 6)), num("2,5"));
    }

    void exportChecks_data()
    {
        QTest::addColumn<QString>("spb");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<int>("regular");
        QTest::addColumn<int>("returned");
        QTest::addColumn<QString>("message");
        // The checks run in order: an empty receipt number is reported first, even when everything
        // else is missing too.
        QTest::newRow("all missing") << "" << "" << "" << 0 << 0 << "No Bukti Kosong";
        QTest::newRow("no supplier code") << "PB1" << "" << "Sinar" << 1 << 0 << "Kode Supplier Kosong";
        // A code whose supplier name came back empty gets the same message as an empty code.
        QTest::newRow("code not found") << "PB1" << "00099" << "" << 1 << 0 << "Kode Supplier Kosong";
        // With no lines as well, the supplier message still wins, so the supplier is checked
        // before the lines.
        QTest::newRow("supplier before lines") << "PB1" << "" << "" << 0 << 0 << "Kode Supplier Kosong";
        // Returned lines alone do not count as details.
        QTest::newRow("returned goods only") << "PB1" << "00001" << "Sinar" << 0 << 2 << "Detail Kosong";
        // An empty message means the note may be exported.
        QTest::newRow("complete") << "PB1" << "00001" << "Sinar" << 1 << 0 << "";
    }
    void exportChecks()
    {
        QFETCH(QString, spb);
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(int, regular);
        QFETCH(int, returned);
        PurchaseNote n;
        n.noBuktiToko = spb;
        n.idSupplier = kode;
        // Only the number of lines matters to these checks, so default-constructed lines are
        // enough.
        n.lines.resize(regular);
        n.returned.resize(returned);
        QTEST(PurchaseTransfer::exportProblem(n, nama), "message");
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Toko A" << QDate(2024, 3, 5) << "Toko A-etb-20240305.etb";
        QTest::newRow("year end") << "TOKO DAGANG" << QDate(2025, 12, 31) << "TOKO DAGANG-etb-20251231.etb";
        // "/", "\" and ":" each become "_"; the dots stay, but with no separator left the name
        // cannot leave the export folder.
        QTest::newRow("separators stay inside the folder")
            << "../A/B\\C:D" << QDate(2024, 1, 9) << ".._A_B_C_D-etb-20240109.etb";
    }
    void fileNames()
    {
        QFETCH(QString, nama);
        QFETCH(QDate, date);
        QTEST(PurchaseTransfer::fileName(nama, date), "name");
        QFETCH(QString, name);
        // filePath puts the name under "exportpembelian" in the program folder.
        QCOMPARE(PurchaseTransfer::filePath("/prog", nama, date), "/prog/exportpembelian/" + name);
    }

    void doneMessage()
    {
        const QString path = QDir::current().absoluteFilePath("exportpembelian/T-etb-20240305.etb");
        // The path appears with native separators, framed by two spaces on each side.
        QCOMPARE(PurchaseTransfer::doneMessage(path),
                 "Export Pembelian sebagai file di:  " + QDir::toNativeSeparators(path) + "  ");
    }

    // A line whose item or unit is gone has no category or retail price to
    // send: no file rather than a wrong one.
    void missingUnitRefused()
    {
        PurchaseTransfer::Facts facts = sampleFacts();
        // Dropping the facts for the second line's item and unit has to fail the whole list. The
        // error names that line's code and unit name.
        facts.remove({2045, 7});
        QString error;
        QVERIFY(!PurchaseTransfer::lines(sampleNote(), facts, &error));
        QCOMPARE(error, QString("Kode Barang GUL-01 dengan satuan KG tidak terdapat"));
    }

    void codePage()
    {
        // Every byte but the line ends reads and writes back unchanged.
        QByteArray all;
        // CR and LF are left out because splitLines treats them as separators.
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                all.append(char(b));
        QString refused;
        // A round trip through decode and encode must give back every byte and refuse no
        // character.
        QCOMPARE(TransferFile::encode(TransferFile::decode(all), &refused), all);
        QVERIFY(refused.isEmpty());

        QByteArray high;
        // Bytes 0x80 to 0x9F are compared one by one, in order, against the expected characters.
        for (int b = 0x80; b < 0xA0; ++b)
            high.append(char(b));
        const char16_t expected[] = u"\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039"
                                    u"\u0152\u008d\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014"
                                    u"\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178";
        QCOMPARE(TransferFile::decode(high), QString::fromUtf16(expected));

        // One "?" per character the page lacks, a character outside 16 bits
        // included; each refused character named once.
        QCOMPARE(TransferFile::encode(QString::fromUtf8("a\u4e2db\U0001F600\u4e2d\u00e9"), &refused),
                 QByteArray("a?b??\xe9"));
        QCOMPARE(refused, QString::fromUtf8("\u4e2d\U0001F600"));
        // Encoding works without a refused list. U+0080 is not in the page even though byte 0x80
        // exists, so it turns into "?".
        QCOMPARE(TransferFile::encode(QString(QChar(0x0080))), QByteArray("?")); // 0x80 is the euro sign
    }

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        // A missing final line end loses nothing, and a final line end adds no empty value.
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty values") << QByteArray("\r\na\r\n\r\n") << QStringList{"", "a", ""};
        // Empty content yields no lines, while a lone CR LF yields one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        // Bytes above 0x7F are decoded through the code page.
        QTest::newRow("8-bit") << QByteArray("Caf\xe9\r\n\x80") << QStringList{"Caf\u00e9", "\u20ac"};
    }
    void splitLines()
    {
        QFETCH(QByteArray, content);
        QTEST(TransferFile::splitLines(content), "lines");
    }

    // A value the file cannot hold refuses the whole file, and the file of
    // the day written before stays as it was.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("outside the code page")
            << "Kopi \u4e2d" << "Teks \"Kopi \u4e2d\" memuat huruf yang tidak dapat ditulis ke file: \u4e2d";
        QTest::newRow("line break")
            << "Kopi\r\nBubuk" << "Teks \"Kopi  Bubuk\" memuat pindah baris dan tidak dapat ditulis ke file.";
        QTest::newRow("bare LF") << "a\nb" << "Teks \"a b\" memuat pindah baris dan tidak dapat ditulis ke file.";
    }
    void refusedValues()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.etb");
        // This earlier file must survive a refused write, even with Replace.
        QVERIFY(writeBytes(path, "earlier\r\n"));
        TransferFileWriter writer;
        writer.add("first");
        writer.add(value);
        writer.add(qint64(3));
        QString error;
        QVERIFY(!writer.write(path, TransferFileWriter::Existing::Replace, &error));
        QTEST(error, "error");
        QCOMPARE(fileBytes(path), QByteArray("earlier\r\n"));
        // Hidden files are listed too, so a leftover temporary file from the refused write would
        // fail this check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.etb"});
    }

    void writeFailures()
    {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("afile"), "x"));
        // The first path fails because its folder is missing; the second because its parent is a
        // regular file.
        const QStringList paths = {dir.filePath("exportpembelian/x.etb"), dir.filePath("afile/x.etb")};
        for (const QString &path : paths) {
            QString error;
            QVERIFY(!TransferFileWriter({"a"}).write(path, TransferFileWriter::Existing::Replace, &error));
            QVERIFY2(error.startsWith("File tidak dapat ditulis: " + QDir::toNativeSeparators(path) + " ("),
                     qPrintable(error));
            // The reason inside the parentheses must not be empty.
            QVERIFY(error.size() > ("File tidak dapat ditulis: " + path + " ()").size());
            QVERIFY(!QFileInfo::exists(path));
        }
        // Neither failed write leaves behind a file, a folder or a hidden temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"afile"});

        QString error;
        // Reading a missing file fails with its own message rather than returning an empty list.
        QVERIFY(!TransferFile::readLines(dir.filePath("missing.etb"), &error));
        QVERIFY2(error.startsWith("File tidak dapat dibaca: "), qPrintable(error));
    }

    void existingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.etb");
        QVERIFY(TransferFile::exists(path) == false);
        QVERIFY(writeBytes(path, "old\r\n"));
        QVERIFY(TransferFile::exists(path));
        // The same writer is used twice; each value becomes its own CR LF line.
        const TransferFileWriter writer({"new", "2"});
        QString error;
        // Keep refuses any existing file and leaves its bytes untouched.
        QVERIFY(!writer.write(path, TransferFileWriter::Existing::Keep, &error));
        QCOMPARE(error, "File sudah ada: " + QDir::toNativeSeparators(path));
        QCOMPARE(fileBytes(path), QByteArray("old\r\n"));
        QVERIFY2(writer.write(path, TransferFileWriter::Existing::Replace, &error), qPrintable(error));
        QCOMPARE(fileBytes(path), QByteArray("new\r\n2\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.etb"});
    }

    // The export as the window runs it: category and current retail price
    // from the server, the business name and the server's date in the name,
    // the question before the file of the day is replaced.
    void exportFromDatabase()
    {
        REQUIRE_DATABASE(m_db);
        // The seed gives the business name for the file name, item 101 in category 7, and a retail
        // price for each of units 3 and 7.
        QVERIFY(m_db.runSql(
            "UPDATE settingawal SET nama='Toko A';"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (7,'SEMBAKO');"
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (3,'PAK'),(7,'KG');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (101,7,'Kopi','KOP001');"
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Harga) VALUES (101,3,14000),(101,7,2500.50);"));
        PurchaseNote n;
        n.idSupplier = "00001";
        n.tanggal = QDate(2024, 3, 5);
        n.noBuktiToko = "PB0001/03/24";
        // Two lines share item 101 with unit 3; the facts are looked up for every line, and each
        // line gets its own 13 fields.
        n.lines = {line(101, "KOP001", "Kopi", 3, "PAK", "12.000", "1"),
                   line(101, "KOP001", "Kopi", 7, "KG", "2.000", "1,5"),
                   line(101, "KOP001", "Kopi", 3, "PAK", "12.000", "2")};
        n.recompute();

        QTemporaryDir program;
        QStringList asked;
        bool answer = true;
        // Records each question and answers with whatever answer currently holds.
        const auto confirm = [&](const QString &q) { asked << q; return answer; };
        // The file name carries the server's date, so the expected name is built from a query to
        // the server.
        const QString today = TestDatabase::scalar("SELECT DATE_FORMAT(CURRENT_DATE(), '%Y%m%d')");
        const QString path = program.filePath("exportpembelian/Toko A-etb-" + today + ".etb");

        // Without the folder: the file error, nothing written.
        auto r = PurchaseTransfer::exportNote(Session::db(), program.path(), n, "Sinar", confirm);
        QCOMPARE(r.kind, PurchaseTransfer::Outcome::Kind::Failed);
        QVERIFY2(r.message.startsWith("File tidak dapat ditulis: "), qPrintable(r.message));
        QVERIFY(!QFileInfo::exists(path));

        QVERIFY(QDir(program.path()).mkdir("exportpembelian"));
        r = PurchaseTransfer::exportNote(Session::db(), program.path(), n, "Sinar", confirm);
        QCOMPARE(r.kind, PurchaseTransfer::Outcome::Kind::Written);
        QCOMPARE(QFileInfo(r.path).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(r.message, PurchaseTransfer::doneMessage(path));
        // With no file of the day, nothing is asked.
        QVERIFY(asked.isEmpty());
        auto read = TransferFile::readLines(path);
        QVERIFY(read);
        QCOMPARE(read->size(), 8 + 3 * 13);
        QCOMPARE(read->mid(8 + 11, 2), (QStringList{"7", "14000"}));
        // The retail price 2500.50 is written as "2500,5": a decimal comma, no grouping and no
        // trailing zero.
        QCOMPARE(read->mid(8 + 13 + 11, 2), (QStringList{"7", "2500,5"}));
        QCOMPARE(read->mid(8 + 26 + 11, 2), (QStringList{"7", "14000"}));

        // The file of the day exists: No keeps it as it is.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Harga=15000 WHERE IDTypeBarang=101 AND IDSatuan=3;"));
        const QByteArray before = fileBytes(path);
        answer = false;
        r = PurchaseTransfer::exportNote(Session::db(), program.path(), n, "Sinar", confirm);
        QCOMPARE(r.kind, PurchaseTransfer::Outcome::Kind::Cancelled);
        // A cancelled export has no message to show.
        QVERIFY(r.message.isEmpty());
        QCOMPARE(asked, QStringList{"File export hari ini sudah ada, ditimpa?"});
        QCOMPARE(fileBytes(path), before);

        // Yes replaces it, with the unit's retail price as it is now.
        answer = true;
        r = PurchaseTransfer::exportNote(Session::db(), program.path(), n, "Sinar", confirm);
        QCOMPARE(r.kind, PurchaseTransfer::Outcome::Kind::Written);
        QCOMPARE(asked.size(), 2);
        read = TransferFile::readLines(path);
        QVERIFY(read);
        // Field 12 of the first line, its unit's retail price, now has the updated 15000.
        QCOMPARE(read->at(8 + 12), QString("15000"));
        const QByteArray written = fileBytes(path);

        // A unit without its row, and a failed check: nothing asked or written.
        asked.clear();
        PurchaseNote gone = n;
        // Unit 9 has no DSatuan row, so the export fails before it asks any question.
        gone.lines << line(101, "KOP001", "Kopi", 9, "DUS", "1", "1");
        r = PurchaseTransfer::exportNote(Session::db(), program.path(), gone, "Sinar", confirm);
        QCOMPARE(r.kind, PurchaseTransfer::Outcome::Kind::Failed);
        QCOMPARE(r.message, QString("Kode Barang KOP001 dengan satuan DUS tidak terdapat"));
        // An empty supplier name fails the checks, which is reported as Refused rather than
        // Failed.
        r = PurchaseTransfer::exportNote(Session::db(), program.path(), n, "", confirm);
        QCOMPARE(r.kind, PurchaseTransfer::Outcome::Kind::Refused);
        QCOMPARE(r.message, QString("Kode Supplier Kosong"));
        QVERIFY(asked.isEmpty());
        QCOMPARE(fileBytes(path), written);
        // Only the one file of the day exists in the folder; no temporary files are left.
        QCOMPARE(QDir(program.filePath("exportpembelian")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

// The tests create no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestPurchaseTransfer)
#include "test_purchasetransfer.moc"
