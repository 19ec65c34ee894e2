// The grid exports read back record by record: the price-list bytes, the
// ledger layouts (cells, empty-cell rules, fonts, borders, widths,
// margins), number cells, refused cells and what they leave on disk.

#include "biffreader.h"
#include "gridexport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Spreadsheet;
using Kind = BiffReader::Cell::Kind;

namespace {

using Export = std::function<ExportResult(const TextGrid &, const QString &)>;

// Bold then normal Verdana at 8 pt. ledgerLayout reads these back as the two font records, the
// first bold at 160 twips.
SheetFonts sessionFonts()
{
    return {QFont(QStringLiteral("Verdana"), 8, QFont::Bold), QFont(QStringLiteral("Verdana"), 8, QFont::Normal)};
}

// Maps a name to one callable signature, so data rows can choose the exporter by string. All
// ledger exporters get the same two title lines and fonts. An unknown name returns an empty
// std::function, and calling it throws std::bad_function_call.
Export ledger(const QString &name)
{
    const QStringList titles{"Buku", "Januari 2024"};
    const SheetFonts f = sessionFonts();
    if (name == "BukuBesar")
        return [=](const TextGrid &g, const QString &file) { return ExcelBukuBesar(g, file, titles, f); };
    if (name == "BiayaAgen")
        return [=](const TextGrid &g, const QString &file) { return ExcelBiayaAgen(g, file, titles, f); };
    if (name == "HutangPiutang")
        return [=](const TextGrid &g, const QString &file) { return ExcelBukuHutangPiutang(g, file, titles, f); };
    if (name == "Kas")
        return [=](const TextGrid &g, const QString &file) { return ExcelBukuKas(g, file, titles, f); };
    if (name == "BiayaJurnal")
        return [=](const TextGrid &g, const QString &file) { return ExcelBukuBiayaJurnal(g, file, titles, f); };
    // The price list takes no titles or fonts.
    if (name == "SimpanGridXls")
        return [](const TextGrid &g, const QString &file) { return SimpanGridXls(g, file); };
    return {};
}

// Title rows are used as grid row 0. They land on sheet row 4 from column B, so grid row r, column
// c becomes sheet row r+4, column c+1 (e.g. grid 1,3 → E5).
const QStringList kKasTitles{"No.Perkiraan", "Tgl", "Keterangan", "Debet", "Kredit"};
const QStringList kHutangTitles{"Nomor", "No. Nota Beli", "Tgl", "Nama Supplier", "Jumlah"};
const QStringList kBesarTitles{"Tgl", "Keterangan", "Debet", "Kredit"};

// Gives an empty array if the file cannot be opened, so a missing file never equals the non-empty
// expected bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestGridExport : public QObject
{
    Q_OBJECT
private:
    // One directory for the whole run, removed when the test object is destroyed. Tests reuse
    // fixed file names, so later data rows overwrite earlier files.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void priceListBytes_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QByteArray>("hex");
        // Every expected price-list file starts with this BOF and ends with this EOF.
        const QByteArray bof = "090808000000100000000000";
        const QByteArray eof = "0a000000";
        // An all-empty grid writes nothing between BOF and EOF.
        QTest::newRow("all empty: BOF and EOF, 16 bytes")
            << QList<QStringList>{{"", ""}, {"", ""}, {"", ""}} << bof + eof;
        // An empty cell of a written row is a LABEL of length 0; the empty
        // middle row is skipped and the row after it keeps its number.
        QTest::newRow("empty middle row skipped")
            << QList<QStringList>{{"A", ""}, {"", ""}, {"1.234.567,50", "x"}}
            << bof + "0402090000000000000001004104020800000001000000000004021400020000000000"
                     "0c00312e3233342e3536372c353004020900020001000000010078" + eof;
        QTest::newRow("Windows-1252, ? for the rest")
            << QList<QStringList>{{QString::fromUtf8("é€中")}}
            << bof + "04020b000000000000000300e9803f" + eof;
    }
    // Compares whole files as lowercase hex, so any change in record order, length or padding
    // fails.
    void priceListBytes()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QByteArray, hex);
        const QString file = path("harga.xls");
        // The bool result must be true before the bytes are read.
        QVERIFY(SimpanGridXls(TextGrid::fromRows(rows), file));
        QCOMPARE(fileBytes(file).toHex(), hex);
    }

    // A number or amount cell becomes an INTEGER (0..65535) or a NUMBER
    // holding the nearest double; the price list keeps every text.
    void numberCells_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        // Kinds are stored as ints so they fit a data column. -1 means no cell may exist at the
        // address.
        const auto I = int(Kind::Integer), N = int(Kind::Number), B = int(Kind::Blank), L = int(Kind::Label);
        // Debet is grid column 3 of row 1, which is E5. "1.234.567,50" reads with '.' as grouping
        // and ',' as decimal, giving 1234567.5.
        QTest::newRow("amount with grouping") << "Kas" << QList<QStringList>{kKasTitles, {"101", "3", "x", "1.234.567,50", ""}}
                                              << "E5" << N << 1234567.5 << QByteArray();
        // 0,1 has no exact binary value. The cell must hold the double nearest to it, which equals
        // the literal 0.1.
        QTest::newRow("amount 0,1 nearest double") << "Kas" << QList<QStringList>{kKasTitles, {"101", "3", "x", "", "0,1"}}
                                                   << "F5" << N << 0.1 << QByteArray();
        // The same row's empty Debet becomes a blank at E5.
        QTest::newRow("empty amount: blank") << "Kas" << QList<QStringList>{kKasTitles, {"101", "3", "x", "", "0,1"}}
                                             << "E5" << B << 0.0 << QByteArray();
        // Grid column 1 (the day) → C5. In the cash book an empty day still writes a blank.
        QTest::newRow("empty day in the cash book: blank") << "Kas" << QList<QStringList>{kKasTitles, {"101", "", "x", "", ""}}
                                                           << "C5" << B << 0.0 << QByteArray();
        // The account column stays a label with its outer spaces removed.
        QTest::newRow("account number trimmed") << "Kas" << QList<QStringList>{kKasTitles, {" 101 ", "", "x", "", ""}}
                                                << "B5" << L << 0.0 << QByteArray("101");
        // BiayaJurnal reads the first column as a number. 65535, the top of the INTEGER range,
        // stays INTEGER.
        QTest::newRow("65535 still an INTEGER") << "BiayaJurnal" << QList<QStringList>{kKasTitles, {"65535", "3", "x", "", ""}}
                                                << "B5" << I << 65535.0 << QByteArray();
        // Above 65535, or below 0 as in the next row, the same column becomes a NUMBER; "70.000"
        // is read with '.' as grouping.
        QTest::newRow("70000 a NUMBER") << "BiayaJurnal" << QList<QStringList>{kKasTitles, {"70.000", "3", "x", "", ""}}
                                        << "B5" << N << 70000.0 << QByteArray();
        QTest::newRow("-1 a NUMBER") << "BiayaJurnal" << QList<QStringList>{kKasTitles, {"-1", "3", "x", "", ""}}
                                     << "B5" << N << -1.0 << QByteArray();
        // "1 " is trimmed before parsing and gives the INTEGER 1.
        QTest::newRow("row number read trimmed") << "HutangPiutang"
                                                 << QList<QStringList>{kHutangTitles, {"1 ", "NB-1", "7", "Toko", "500,00"}}
                                                 << "B5" << I << 1.0 << QByteArray();
        // Unlike the cash book, the general ledger writes no record at all for an empty day.
        QTest::newRow("empty day in the general ledger: nothing")
            << "BukuBesar" << QList<QStringList>{kBesarTitles, {"", "Jumlah", "10,00", "2,00"}} << "B5" << -1 << 0.0 << QByteArray();
        // SimpanGridXls writes the amount exactly as typed.
        QTest::newRow("price list keeps amounts as text") << "SimpanGridXls" << QList<QStringList>{{"Harga"}, {"1.234.567,50"}}
                                                          << "A2" << L << 0.0 << QByteArray("1.234.567,50");
    }
    void numberCells()
    {
        QFETCH(QString, helper);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, cell);
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        const QString file = path("angka.xls");
        // ledger(helper) selects the exporter for the row.
        const ExportResult r = ledger(helper)(TextGrid::fromRows(rows), file);
        // ExportResult tests as bool, and its error text explains a failure.
        QVERIFY2(r, qPrintable(r.error));
        const BiffReader::Sheet s = BiffReader::readFile(file);
        QVERIFY(s.ok);
        const BiffReader::Cell *found = nullptr;
        // If several cells share an address, the last one read is checked.
        for (const BiffReader::Cell &c : s.cells)
            if (BiffReader::cellName(c.row, c.column) == cell)
                found = &c;
        // For a negative kind the test passes only when no cell was found.
        if (kind < 0) {
            QVERIFY2(!found, "no cell expected");
            return;
        }
        QVERIFY2(found, qPrintable(cell));
        QCOMPARE(int(found->kind), kind);
        QCOMPARE(found->number, value);
        QCOMPARE(found->text, text);
    }

    // The ledger sheets end at the first wholly empty row; in the payables
    // and receivables books the row number does not count.
    void stopsAtFirstEmptyRow_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("lastSheetRow"); // from 1
        // The title row is sheet row 4 and the first data row is row 5. The wholly empty third
        // grid row ends the sheet, so the 102 row is never written and the last used row is 5.
        QTest::newRow("cash book") << "Kas"
                                   << QList<QStringList>{kKasTitles, {"101", "3", "a", "1,00", ""}, {"", "", "", "", ""},
                                                         {"102", "4", "b", "2,00", ""}}
                                   << 5;
        // Row "3 " has only its number, so it counts as empty. Rows 5 and 6 are written, and "4 "
        // after the gap is not.
        QTest::newRow("payables: numbered empty rows")
            << "HutangPiutang"
            << QList<QStringList>{kHutangTitles, {"1 ", "NB-1", "7", "Toko", "500,00"}, {"2 ", "NB-2", "8", "Toko", ""},
                                  {"3 ", "", "", "", ""}, {"4 ", "NB-4", "9", "Toko", "1,00"}}
            << 6;
    }
    void stopsAtFirstEmptyRow()
    {
        QFETCH(QString, helper);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, lastSheetRow);
        const QString file = path("berhenti.xls");
        const ExportResult r = ledger(helper)(TextGrid::fromRows(rows), file);
        QVERIFY2(r, qPrintable(r.error));
        const BiffReader::Sheet s = BiffReader::readFile(file);
        int last = 0;
        // Cell rows count from 0, so +1 turns the highest into the 1-based sheet row.
        for (const BiffReader::Cell &c : s.cells)
            last = qMax(last, c.row + 1);
        QCOMPARE(last, lastSheetRow);
    }

    // A refused cell names the text and the cell; no file is made and an
    // existing file of that name stays as it was, in both formats.
    void refusedCells_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        // The third data row has "abc" as Debet: grid row 3 → sheet row 7, column 3 → E, hence E7.
        const QList<QStringList> abc{kKasTitles, {"101", "3", "a", "1,00", ""}, {"101", "3", "b", "1,00", ""},
                                     {"101", "3", "c", "abc", ""}};
        QTest::newRow("text in an amount") << "Kas" << abc << "kas.xls"
                                           << "Data 'abc' pada sel E7 bukan angka, file tidak disimpan!!!";
        // The same refusal and message for the xlsx format.
        QTest::newRow("text in an amount, xlsx") << "Kas" << abc << "kas.xlsx"
                                                 << "Data 'abc' pada sel E7 bukan angka, file tidak disimpan!!!";
        // In the payables book an empty day is refused: grid column 2 of the first data row is D5.
        QTest::newRow("payables need a day") << "HutangPiutang"
                                             << QList<QStringList>{kHutangTitles, {"1 ", "NB-1", "", "Toko", "5,00"}}
                                             << "hutang.xls" << "Data '' pada sel D5 bukan angka, file tidak disimpan!!!";
        // "1,5" parses as a number but not as a whole number, which a day must be.
        QTest::newRow("fraction in a day") << "BukuBesar" << QList<QStringList>{kBesarTitles, {"1,5", "x", "", ""}}
                                           << "besar.xls"
                                           << "Data '1,5' pada sel B5 bukan bilangan bulat, file tidak disimpan!!!";
    }
    void refusedCells()
    {
        QFETCH(QString, helper);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        // The "baru-" file does not exist beforehand; the "lama-" file gets known contents so the
        // test can tell whether it was touched.
        const QString fresh = path("baru-" + fileName);
        const QString existing = path("lama-" + fileName);
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("isi lama");
        }
        const TextGrid grid = TextGrid::fromRows(rows);
        const ExportResult a = ledger(helper)(grid, fresh);
        // A refused export returns false and writes no new file.
        QVERIFY(!a);
        QCOMPARE(a.error, message);
        QVERIFY(!QFile::exists(fresh));
        // The same grid sent to the existing file gives the same message and must leave its bytes
        // unchanged.
        QCOMPARE(ledger(helper)(grid, existing).error, message);
        QCOMPARE(fileBytes(existing), QByteArray("isi lama"));
        // Nothing half-written is left beside them either.
        QCOMPARE(QDir(m_dir.path()).entryList({"*-" + fileName + "*"}, QDir::Files | QDir::Hidden),
                 QStringList{"lama-" + fileName});
    }

    void unwritableFile_data()
    {
        QTest::addColumn<QString>("fileName");
        // The subdirectory is never created, so the file cannot be opened for writing.
        QTest::newRow("xls") << "tidak-ada/buku.xls";
        QTest::newRow("xlsx") << "tidak-ada/buku.xlsx";
    }
    void unwritableFile()
    {
        QFETCH(QString, fileName);
        const QString file = path(fileName);
        // The ledger's error starts with the path and "tidak dapat disimpan: ", and the reason
        // that follows is not checked.
        const ExportResult r = ExcelBukuKas(TextGrid::fromRows({kKasTitles}), file, {"Buku Kas"}, sessionFonts());
        QVERIFY(!r);
        QVERIFY2(r.error.startsWith("File " + file + " tidak dapat disimpan: "), qPrintable(r.error));
        // The price list's error only has to start with "File" and the path.
        const ExportResult p = SimpanGridXls(TextGrid::fromRows({{"a"}}), file);
        QVERIFY(!p);
        QVERIFY2(p.error.startsWith("File " + file), qPrintable(p.error));
    }

    // Fonts, alignment and borders live in the XF records the cells point
    // to; widths, margins and the code page in their own records.
    void ledgerLayout()
    {
        const QString file = path("kas-layout.xls");
        const ExportResult r = ExcelBukuKas(TextGrid::fromRows({kKasTitles, {"101", "3", QString::fromUtf8("Café"), "1,00", ""}}),
                                            file, {"Buku Kas", "Januari 2024"}, sessionFonts());
        QVERIFY2(r, qPrintable(r.error));
        const BiffReader::Sheet s = BiffReader::readFile(file);
        QVERIFY(s.ok);
        // The first record must be the BOF type and the last the EOF type.
        QCOMPARE(s.records.first().type, quint16(0x0009));
        QCOMPARE(s.records.last().type, quint16(0x000A));
        QCOMPARE(s.codePage, 1252);
        QCOMPARE(s.fonts.size(), 2);
        QCOMPARE(s.fonts[0].name, QByteArray("Verdana"));
        // 8 pt × 20 = 160 twips.
        QCOMPARE(s.fonts[0].twips, 160);
        QVERIFY(s.fonts[0].bold);
        QVERIFY(!s.fonts[1].bold);
        // Keys are 0-based columns from B (1) to F (5): e.g. C (Tgl) is 8 wide and D (Keterangan)
        // is 20.
        QCOMPARE(s.widths, (QMap<int, double>{{1, 15}, {2, 8}, {3, 20}, {4, 12}, {5, 12}}));
        // The four margin records all hold 0.3.
        QCOMPARE(s.margins, (QMap<quint16, double>{{0x26, 0.3}, {0x27, 0.3}, {0x28, 0.3}, {0x29, 0.3}}));

        struct Expect { const char *cell; const char *text; bool bold; int align; bool borders; };
        // Cells with no text to check are numbers or blanks: day 3 at C5, 1,00 at E5, the empty
        // Kredit at F5. "Café" is written in Windows-1252 as one byte per character.
        const Expect expected[] = {
            {"B1", "Buku Kas", true, 1, false},     {"B2", "Januari 2024", true, 1, false},
            {"B4", "No.Perkiraan", true, 2, true},  {"F4", "Kredit", true, 2, true},
            {"B5", "101", false, 1, true},          {"C5", nullptr, false, 3, true},
            {"D5", "Caf\xe9", false, 1, true},      {"E5", nullptr, false, 3, true},
            {"F5", nullptr, false, 3, true},
        };
        // As in numberCells, the last cell with each address is the one checked.
        for (const Expect &e : expected) {
            const BiffReader::Cell *c = nullptr;
            for (const BiffReader::Cell &x : s.cells)
                if (BiffReader::cellName(x.row, x.column) == QLatin1String(e.cell))
                    c = &x;
            QVERIFY2(c, e.cell);
            if (e.text)
                QCOMPARE(c->text, QByteArray(e.text));
            QCOMPARE(s.fontOf(*c).bold, e.bold);
            QCOMPARE(s.xfOf(*c).align, e.align);
            QCOMPARE(s.xfOf(*c).borders, e.borders);
        }
        // Two title cells, five headings and five data cells; the empty Kredit counts as a blank
        // cell.
        QCOMPARE(s.cells.size(), 2 + 5 + 5);
    }

    // The balance sheet: section headings in any letter case are bold and
    // centred in their own column; amounts are numbers beside the names.
    void neraca()
    {
        // Two headings in different letter case, "Gedung" with no amount, then an empty row before
        // "Lupa", which must not be written.
        const TextGrid aktiva = TextGrid::fromRows(
            {{"AKTIVA LANCAR", ""}, {"Kas", "1.000,00"}, {"aktiva tidak lancar", ""}, {"Gedung", ""}, {"", ""}, {"Lupa", "1"}});
        // The passiva go in columns D and E, starting at row 5 beside the aktiva.
        const TextGrid passiva = TextGrid::fromRows({{"Hutang", "2.500,50"}});
        const QString file = path("neraca.xls");
        const ExportResult r = ExcelNeraca(aktiva, passiva, file, {"Neraca", "Januari 2024"}, sessionFonts());
        QVERIFY2(r, qPrintable(r.error));
        const BiffReader::Sheet s = BiffReader::readFile(file);
        // Name columns are 25 wide and amount columns 12, for each side.
        QCOMPARE(s.widths, (QMap<int, double>{{1, 25}, {2, 12}, {3, 25}, {4, 12}}));
        struct Expect { const char *cell; int kind; const char *text; double value; bool bold; int align; };
        const int L = int(Kind::Label), N = int(Kind::Number), B = int(Kind::Blank);
        // B4 and D4 are headings added by the exporter. C5 and C8 are blanks for the empty amounts
        // of a heading and of Gedung.
        const Expect expected[] = {
            {"B1", L, "Neraca", 0, true, 1},        {"B4", L, "Aktiva", 0, true, 2},
            {"D4", L, "Passiva", 0, true, 2},       {"B5", L, "AKTIVA LANCAR", 0, true, 2},
            {"C5", B, "", 0, false, 3},             {"B6", L, "Kas", 0, false, 1},
            {"C6", N, "", 1000, false, 3},          {"B7", L, "aktiva tidak lancar", 0, true, 2},
            {"C8", B, "", 0, false, 3},             {"D5", L, "Hutang", 0, false, 1},
            {"E5", N, "", 2500.5, false, 3},
        };
        for (const Expect &e : expected) {
            const BiffReader::Cell *c = nullptr;
            for (const BiffReader::Cell &x : s.cells)
                if (BiffReader::cellName(x.row, x.column) == QLatin1String(e.cell))
                    c = &x;
            QVERIFY2(c, e.cell);
            QCOMPARE(int(c->kind), e.kind);
            QCOMPARE(c->text, QByteArray(e.text));
            QCOMPARE(c->number, e.value);
            QCOMPARE(s.fontOf(*c).bold, e.bold);
            QCOMPARE(s.xfOf(*c).align, e.align);
            // cell[1] is the row digit, so only row 1, the title, has no borders.
            QCOMPARE(s.xfOf(*c).borders, e.cell[1] != '1'); // the title has none
        }
        // Rows count from 0, so row < 8 means sheet row 8 at most. The empty aktiva row at sheet
        // row 9 stops the section, and "Lupa" is dropped.
        for (const BiffReader::Cell &x : s.cells)
            QVERIFY2(x.row < 8, qPrintable(BiffReader::cellName(x.row, x.column))); // stopped at the empty row
    }
};

// Same entry point and moc include as the other test files.
QTEST_MAIN(TestGridExport)
#include "test_gridexport.moc"
