// The ledger sheet without widgets: the editing cycle (days clamped to the
// month, amounts as money text), the key filters, each book's row test, the
// continuation rows of the expense book and journal, insert and delete on a
// full sheet, totals, search, and the grid the spreadsheet export reads.

#include "ledgersheet.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Ledger;

namespace {

// Looks up one of the seven books by its id and returns the first match. An unknown id stops the
// whole run through qFatal, which does not return, so a mistyped book name in a data row cannot
// pass unnoticed.
const Book &bookNamed(const QString &id)
{
    for (const Book *b : {&generalLedger(), &cashBook(), &expenseBook(), &journal(), &payablesBook(),
                          &receivablesBook(), &agentCosts()})
        if (b->id == id)
            return *b;
    qFatal("no book %s", qPrintable(id));
}

// Types a row's cells as the user would: each cell edited and left.
void typeRow(LedgerSheet &sheet, int row, const QStringList &cells)
{
    // Cells are indexed by column, so the list must not be longer than the book's column count. An
    // empty string leaves the cell untouched, as does a non-editable column such as a row-number
    // column. Each cell goes through beginEdit, setText and finishEdit, so the tidying done on
    // leaving applies; a plain setText skips it.
    for (int c = 0; c < cells.size(); ++c) {
        if (!sheet.book().columns.at(c).editable() || cells.at(c).isEmpty())
            continue;
        sheet.beginEdit(row, c);
        sheet.setText(row, c, cells.at(c));
        sheet.finishEdit();
    }
}

} // namespace

class TestLedgerSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Column 0 is the day, clamped to the month's length: 29 in February 2024, 28 in February 2023
    // and 30 in April. Both "0" and "00" become 1, and a leading zero is dropped. Column 2 is an
    // amount, shown with dot thousands and two comma decimals. "0,125" gives "0,12" because the
    // half rounds to the even digit 2.
    void tidiesCellOnLeaving_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("column"); // general ledger: 0 Tgl, 2 Debet
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Feb 2024: 31 -> 29") << 2024 << 2 << 0 << "31" << "29";
        QTest::newRow("Feb 2024: 0 -> 1") << 2024 << 2 << 0 << "0" << "1";
        QTest::newRow("Feb 2024: 00 -> 1") << 2024 << 2 << 0 << "00" << "1";
        QTest::newRow("Feb 2023: 29 -> 28") << 2023 << 2 << 0 << "29" << "28";
        QTest::newRow("April: 31 -> 30") << 2024 << 4 << 0 << "31" << "30";
        QTest::newRow("January keeps 31") << 2024 << 1 << 0 << "31" << "31";
        QTest::newRow("leading zero") << 2024 << 1 << 0 << "07" << "7";
        QTest::newRow("empty day stays empty") << 2024 << 2 << 0 << "" << "";
        QTest::newRow("1500,5") << 2024 << 2 << 2 << "1500,5" << "1.500,50";
        QTest::newRow("whole amount") << 2024 << 2 << 2 << "1234567" << "1.234.567,00";
        QTest::newRow(",5") << 2024 << 2 << 2 << ",5" << "0,50";
        QTest::newRow("half to even") << 2024 << 2 << 2 << "0,125" << "0,12";
        QTest::newRow("empty amount stays empty") << 2024 << 2 << 2 << "" << "";
    }
    // Row 3 goes through the full edit cycle. The isEditing checks confirm that finishEdit closes
    // the editor, and that closing it is what produces the tidied text.
    void tidiesCellOnLeaving()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        LedgerSheet sheet(generalLedger());
        sheet.setMonth(year, month);
        sheet.beginEdit(3, column);
        QVERIFY(sheet.isEditing());
        sheet.setText(3, column, typed);
        sheet.finishEdit();
        QVERIFY(!sheet.isEditing());
        QCOMPARE(sheet.text(3, column), shown);
    }

    // Opening the editor takes the separators out; leaving puts them back.
    // A description keeps its dots.
    void editingRemovesAndRestoresSeparators()
    {
        LedgerSheet sheet(generalLedger());
        sheet.setText(1, 1, "Jl. Merdeka No. 1.200");
        sheet.setText(1, 2, "1.500,50");
        // Opening the editor on the amount strips the thousands dot, so "1.500,50" becomes
        // "1500,50".
        sheet.beginEdit(1, 2);
        QCOMPARE(sheet.text(1, 2), QString("1500,50"));
        sheet.finishEdit();
        QCOMPARE(sheet.text(1, 2), QString("1.500,50"));
        // The description column keeps its dots through an edit, so only amount cells lose their
        // separators.
        sheet.beginEdit(1, 1);
        sheet.finishEdit();
        QCOMPARE(sheet.text(1, 1), QString("Jl. Merdeka No. 1.200"));
        // A second finishEdit with no open edit has nothing remembered and changes no cell.
        sheet.finishEdit(); // nothing remembered: no change
        QCOMPARE(sheet.text(1, 2), QString("1.500,50"));
    }

    // An empty received string means the key is refused. A day takes digits only, two at most. An
    // amount takes digits and one separator, with "." turned into ","; it refuses a minus, a space
    // and a 16th character, since the row's before text already has 15. An entry number takes
    // digits only, while the account and note numbers take any key. The payables row-number column
    // refuses every key.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("received"); // "" refused
        QTest::newRow("day digit") << "BukuBesar" << 0 << "" << "3" << "3";
        QTest::newRow("day third digit") << "BukuBesar" << 0 << "12" << "3" << "";
        QTest::newRow("day letter") << "BukuBesar" << 0 << "" << "a" << "";
        QTest::newRow("day space") << "BukuBesar" << 0 << "1" << " " << "";
        QTest::newRow("text any") << "BukuBesar" << 1 << "ab" << " " << " ";
        QTest::newRow("amount digit") << "BukuBesar" << 2 << "150" << "0" << "0";
        QTest::newRow("amount dot becomes comma") << "BukuBesar" << 2 << "1500" << "." << ",";
        QTest::newRow("amount second comma") << "BukuBesar" << 2 << "1500,5" << "," << "";
        QTest::newRow("amount second dot") << "BukuBesar" << 2 << "1500,5" << "." << "";
        QTest::newRow("amount minus") << "BukuBesar" << 2 << "" << "-" << "";
        QTest::newRow("amount space") << "BukuBesar" << 2 << "1" << " " << "";
        QTest::newRow("amount 16th character") << "BukuBesar" << 2 << "123456789012345" << "1" << "";
        QTest::newRow("entry number digit") << "BukuBiaya" << 0 << "1" << "2" << "2";
        QTest::newRow("entry number comma") << "BukuJurnal" << 0 << "1" << "," << "";
        QTest::newRow("account number any") << "BukuKas" << 0 << "1-" << "A" << "A";
        QTest::newRow("row number column") << "BukuHutang" << 0 << "" << "1" << "";
        QTest::newRow("note number any") << "BukuPiutang" << 1 << "" << "P" << "P";
    }
    void keyFilters()
    {
        QFETCH(QString, book);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, received);
        LedgerSheet sheet(bookNamed(book));
        // A refused key comes back as a null QChar. It is turned into an empty string so it
        // compares with the data's "" marker.
        const QChar got = sheet.filterKey(column, key.at(0), before);
        QCOMPARE(got.isNull() ? QString() : QString(got), received);
    }

    // Each book's row test: the full row is stored, leaving out any one of
    // the required cells refuses it.
    void rowTests_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("stored");
        // The general ledger and agent costs both type four cells: day, description and two
        // amounts. This one row therefore serves as the full row for both books.
        const QStringList gl{"5", "Setoran", "1.000,00", ""};
        // The required cells follow from these rows. The ledger and agent costs need a day and a
        // description, and a whitespace-only description counts as blank. Cash needs an account, a
        // day and a description. The expense book and the journal need only the description.
        // Payables need a note and a day, and receivables need a note.
        QTest::newRow("ledger: full") << "BukuBesar" << gl << true;
        QTest::newRow("ledger: no day") << "BukuBesar" << QStringList{"", "Setoran", "1.000,00", ""} << false;
        QTest::newRow("ledger: blank description") << "BukuBesar" << QStringList{"5", "  ", "1.000,00", ""} << false;
        QTest::newRow("agent: full") << "BiayaAgen" << gl << true;
        QTest::newRow("agent: no day") << "BiayaAgen" << QStringList{"", "Ongkos", "", "5,00"} << false;
        QTest::newRow("cash: full") << "BukuKas" << QStringList{"1-100", "5", "Kas", "", "10,00"} << true;
        QTest::newRow("cash: no account") << "BukuKas" << QStringList{"", "5", "Kas", "", "10,00"} << false;
        QTest::newRow("cash: no day") << "BukuKas" << QStringList{"1-100", "", "Kas", "", "10,00"} << false;
        QTest::newRow("cash: blank description") << "BukuKas" << QStringList{"1-100", "5", "", "", "10,00"} << false;
        QTest::newRow("expense: description only") << "BukuBiaya" << QStringList{"", "", "Listrik", "", ""} << true;
        QTest::newRow("expense: no description") << "BukuBiaya" << QStringList{"3", "5", "", "9,00", ""} << false;
        QTest::newRow("journal: description only") << "BukuJurnal" << QStringList{"", "", "Koreksi", "", ""} << true;
        QTest::newRow("journal: no description") << "BukuJurnal" << QStringList{"3", "5", " ", "", "9,00"} << false;
        QTest::newRow("payables: full") << "BukuHutang" << QStringList{"", "SUP-1", "5", "", ""} << true;
        QTest::newRow("payables: no note") << "BukuHutang" << QStringList{"", "", "5", "Toko A", "10,00"} << false;
        QTest::newRow("payables: no day") << "BukuHutang" << QStringList{"", "SUP-1", "", "Toko A", "10,00"} << false;
        QTest::newRow("receivables: full") << "BukuPiutang" << QStringList{"", "PJ-1", "5", "Budi", "10,00"} << true;
        QTest::newRow("receivables: no note") << "BukuPiutang" << QStringList{"", " ", "5", "Budi", "10,00"} << false;
    }
    void rowTests()
    {
        QFETCH(QString, book);
        QFETCH(QStringList, row);
        QFETCH(bool, stored);
        LedgerSheet sheet(bookNamed(book));
        sheet.setMonth(2024, 2);
        // The row is typed into grid row 4. A stored row keeps gridRow 4, but its order counts
        // stored rows from 1, so it is 1 here.
        typeRow(sheet, 4, row);
        const StoreRows out = sheet.rowsToStore();
        QVERIFY(out.ok());
        QCOMPARE(out.rows.size(), stored ? 1 : 0);
        if (stored) {
            QCOMPARE(out.rows.first().gridRow, 4);
            QCOMPARE(out.rows.first().order, 1);
            QVERIFY(out.rows.first().date.isValid());
        }
    }

    // Typed values as a store binds them: days as dates of the month
    // (clamped even when the cell was never left), amounts exact, an empty
    // amount 0, a code trimmed.
    void storedValuesAreTyped()
    {
        LedgerSheet sheet(cashBook());
        sheet.setMonth(2024, 2);
        sheet.setText(1, 0, " 1-100 ");
        // The day is set without leaving the cell, yet the stored date below is still February 29.
        // The clamping is therefore done by rowsToStore itself, not only on leaving the cell.
        sheet.setText(1, 1, "31"); // still being typed: Ctrl+Enter before leaving
        sheet.setText(1, 2, "Kas masuk");
        // A displayed "1.234.567,89" becomes the text "1234567.89" for storage. Column 4 is left
        // empty and stores zero.
        sheet.setText(1, 3, "1.234.567,89");
        sheet.setText(3, 0, "2-200");
        // A day of 0 stores the 1st of the month, and row 2 is empty and skipped. The second
        // stored row is therefore order 2 at grid row 3, and "0,5" stores as "0.5" without
        // padding.
        sheet.setText(3, 1, "0");
        sheet.setText(3, 2, "Kas keluar");
        sheet.setText(3, 4, "0,5");
        const StoreRows out = sheet.rowsToStore();
        QVERIFY(out.ok());
        QCOMPARE(out.rows.size(), 2);
        const StoredRow &a = out.rows.at(0);
        QCOMPARE(a.date, QDate(2024, 2, 29));
        QCOMPARE(a.text(0), QString("1-100"));
        QCOMPARE(a.amount(3).toDbText(), QString("1234567.89"));
        QVERIFY(a.amount(4).isZero());
        const StoredRow &b = out.rows.at(1);
        QCOMPARE(b.order, 2);
        QCOMPARE(b.gridRow, 3);
        QCOMPARE(b.date, QDate(2024, 2, 1));
        QCOMPARE(b.amount(4).toDbText(), QString("0.5"));
    }

    // A number cell holding other text (pasted) stops the save on that cell.
    void unreadableNumberStopsTheSave()
    {
        LedgerSheet sheet(journal());
        sheet.setText(1, 2, "Baris baik");
        sheet.setText(2, 2, "Baris buruk");
        // setText bypasses the key filter, as a paste would, and puts letters into the journal's
        // Kredit column. Row 1 is valid, but the whole save is refused. The problem names the grid
        // cell, and its message gives the row and the column title.
        sheet.setText(2, 4, "abc");
        const StoreRows out = sheet.rowsToStore();
        QVERIFY(!out.ok());
        QCOMPARE(out.problem->cell, (CellPos{2, 4}));
        QCOMPARE(out.problem->message, QString("Data 'abc' pada baris 2 kolom Kredit bukan angka, data tidak disimpan!!!"));
    }

    // An entry over several lines: "No" blank stores -1, "Tgl" blank the day
    // of the nearest stored row above with a day (1 when none); reloaded, the
    // continuation rows show neither, and a second save stores the same.
    void continuationRows()
    {
        // Trace of the rows below. Row 1 has no day and nothing above it, so it stores number -1
        // and day 1. Row 2 stores 1 and 5. Row 3 takes -1 and day 5 from row 2. Row 4 is empty and
        // skipped, and row 5 again takes 5. Row 6 stores -1 with its own 7, and row 7 stores
        // number 2 with day 7 from above.
        LedgerSheet sheet(expenseBook());
        sheet.setMonth(2024, 2);
        typeRow(sheet, 1, {"", "", "Tanpa tanggal", "", ""});
        // The amount "150000" is typed through the editor, so it is tidied to "150.000,00" before
        // being stored.
        typeRow(sheet, 2, {"1", "5", "Listrik", "150000", ""});
        typeRow(sheet, 3, {"", "", "bulan Januari", "", ""});
        typeRow(sheet, 5, {"", "", "dan Februari", "", ""}); // row 4 empty: skipped
        typeRow(sheet, 6, {"", "7", "Air, hari lain", "", ""});
        typeRow(sheet, 7, {"2", "", "Telepon", "", "25,5"});
        const StoreRows first = sheet.rowsToStore();
        QVERIFY(first.ok());
        struct Want { int number; int day; };
        const QList<Want> want{{-1, 1}, {1, 5}, {-1, 5}, {-1, 5}, {-1, 7}, {2, 7}};
        QCOMPARE(first.rows.size(), want.size());
        for (int i = 0; i < want.size(); ++i) {
            QCOMPARE(first.rows.at(i).order, i + 1);
            QCOMPARE(first.rows.at(i).number(0), want.at(i).number);
            QCOMPARE(first.rows.at(i).date, QDate(2024, 2, want.at(i).day));
        }

        LedgerSheet loaded(expenseBook());
        loaded.setMonth(2024, 2);
        // load returns the number of rows placed, 6, and places them one after another from row 1.
        // The empty gap closes, so loaded row 6 holds what was typed in row 7.
        QCOMPARE(loaded.load(first.rows), 6);
        // After loading, continuation rows show neither number nor a day equal to the one above.
        // Row 5 shows its own 7, and the numbered row 6 shows its day.
        const QList<QStringList> shown{{"", "", "Tanpa tanggal"}, {"1", "5", "Listrik"}, {"", "", "bulan Januari"},
                                       {"", "", "dan Februari"}, {"", "7", "Air, hari lain"}, {"2", "7", "Telepon"}};
        for (int i = 0; i < shown.size(); ++i)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(loaded.text(i + 1, c), shown.at(i).at(c));
        QCOMPARE(loaded.text(2, 3), QString("150.000,00"));
        // A stored zero amount is shown as an empty cell, not as "0,00".
        QCOMPARE(loaded.text(2, 4), QString()); // 0 is shown empty
        QCOMPARE(loaded.text(6, 4), QString("25,50"));

        // Saving the reloaded sheet must give back the same dates, numbers and descriptions. This
        // shows the hidden numbers and days are rebuilt the same way each time.
        const StoreRows again = loaded.rowsToStore();
        QCOMPARE(again.rows.size(), first.rows.size());
        for (int i = 0; i < again.rows.size(); ++i) {
            QCOMPARE(again.rows.at(i).date, first.rows.at(i).date);
            QCOMPARE(again.rows.at(i).number(0), first.rows.at(i).number(0));
            QCOMPARE(again.rows.at(i).text(2), first.rows.at(i).text(2));
        }
    }

    // The expense book numbers a new row entered below a numbered one, with
    // today's day clamped to the month; a row already written is left alone,
    // and the journal never numbers.
    void automaticEntryNumber()
    {
        LedgerSheet sheet(expenseBook());
        sheet.setMonth(2024, 2);
        typeRow(sheet, 1, {"1", "3", "Sewa", "", ""});
        // Row 2 gets the number above plus one, 1 + 1 = 2. Its day is today's 31, clamped to
        // February 2024's 29; only the day of the passed date is used, not its month.
        QVERIFY(sheet.enterRow(2, QDate(2024, 3, 31)));
        QCOMPARE(sheet.text(2, 0), QString("2"));
        QCOMPARE(sheet.text(2, 1), QString("29"));
        typeRow(sheet, 4, {"", "", "lanjutan", "", ""});
        typeRow(sheet, 3, {"3", "3", "Gaji", "", ""});
        // Row 4 already holds text, so enterRow leaves it unnumbered and returns false, even
        // though row 3 above it is numbered.
        QVERIFY(!sheet.enterRow(4, QDate(2024, 2, 10)));
        QCOMPARE(sheet.text(4, 0), QString());
        // Row 1 is already written and has no row above it, so it is not numbered.
        QVERIFY(!sheet.enterRow(1, QDate(2024, 2, 10)));

        LedgerSheet other(journal());
        typeRow(other, 1, {"1", "3", "Sewa", "", ""});
        // The journal has the same row layout, but enterRow never numbers a row there.
        QVERIFY(!other.enterRow(2, QDate(2024, 2, 10)));
    }

    // Insert on a full sheet drops row 9,999; delete empties it; the
    // row-number column stays in place; totals follow.
    void insertAndDeleteOnFullSheet()
    {
        // Column 4 is filled with 1 through 9999, which sums to 9999 × 10000 / 2 = 49995000. Notes
        // are set on the last two rows to follow them through the shift.
        LedgerSheet sheet(payablesBook());
        for (int r = 1; r <= kLastRow; ++r)
            sheet.setText(r, 4, QString::number(r) + ",00");
        sheet.setText(kLastRow - 1, 1, "N9998");
        sheet.setText(kLastRow, 1, "N9999");
        const Decimal all = sheet.totals().first(); // 1 + ... + 9999
        QCOMPARE(all.toDbText(), QString("49995000"));

        // Inserting at row 2 pushes every row down by one. The last row, with N9999 and its 9999
        // amount, falls off, so the total drops to 49985001. The row-number column does not move,
        // so row 2 still reads "2 ".
        sheet.insertRow(2);
        QVERIFY(sheet.isRowEmpty(2));
        QCOMPARE(sheet.text(2, 0), QString("2 "));
        QCOMPARE(sheet.text(3, 4), QString("2,00"));
        QCOMPARE(sheet.text(kLastRow, 1), QString("N9998"));
        QVERIFY(!sheet.find("N9999"));
        QCOMPARE(sheet.totals().first().toDbText(), QString("49985001")); // less 9999

        // Deleting the inserted empty row moves everything back up and leaves the last row empty.
        // The last row keeps its number "9999 ", and the total is unchanged.
        sheet.deleteRow(2);
        QCOMPARE(sheet.text(2, 4), QString("2,00"));
        QVERIFY(sheet.isRowEmpty(kLastRow));
        QCOMPARE(sheet.text(kLastRow, 0), QString("9999 "));
        QCOMPARE(sheet.totals().first().toDbText(), QString("49985001"));
    }

    void totals()
    {
        LedgerSheet sheet(generalLedger());
        sheet.setText(1, 2, "1.500,50");
        sheet.setText(2, 2, "0,00");
        sheet.setText(3, 3, "2,25");
        sheet.setText(9999, 3, "1.000.000,00");
        // totalText takes the index of an amount column, not a grid column. Index 0 sums Debet
        // (grid column 2) and index 1 sums Kredit (column 3). Row 9999 is counted, and a "0,00"
        // cell adds nothing.
        QCOMPARE(sheet.totalText(0), QString("1.500,50"));
        QCOMPARE(sheet.totalText(1), QString("1.000.002,25"));
        sheet.setText(1, 2, "0,1");
        sheet.setText(4, 2, "0,2");
        // 0,1 + 0,2 is summed as a decimal and compared to exactly 0.3, so the total uses no
        // binary floating point.
        QCOMPARE(sheet.totals().first(), Decimal::fromDbText("0.3").value()); // exact, not 0.30000000000000004
        // After clear, a total is shown as "0,00", not as an empty string.
        sheet.clear();
        QCOMPARE(sheet.totalText(0), QString("0,00"));
    }

    void search()
    {
        // find trims the query and ignores case, and a match inside a cell counts, so "budi" finds
        // "budiman".
        LedgerSheet sheet(receivablesBook());
        sheet.setText(2, 1, "PJ-001");
        sheet.setText(2, 3, "Toko Budi");
        sheet.setText(5, 1, "PJ-002");
        sheet.setText(5, 3, "budiman");
        QCOMPARE(sheet.find("  BUDI "), (std::optional<CellPos>{{2, 3}}));
        // Searching from row 3 skips the match at row 2. Within row 5, the note column 1 comes
        // before column 3, and there is no wrap-around back to the top.
        QCOMPARE(sheet.find("budi", 3), (std::optional<CellPos>{{5, 3}}));
        QCOMPARE(sheet.find("pj-00", 3), (std::optional<CellPos>{{5, 1}})); // note number first
        QVERIFY(!sheet.find("budi", 6));
        // A query that is only spaces finds nothing.
        QVERIFY(!sheet.find("   "));
        QVERIFY(!sheet.find("Nomor")); // the titles are not searched
    }

    // The grid the writer reads: titles, the cells as shown, the row
    // numbers on every row of the payables book; each book's export takes
    // it.
    void textGridForExport()
    {
        QTemporaryDir dir;
        for (const Book *book : {&generalLedger(), &cashBook(), &expenseBook(), &journal(), &payablesBook(),
                                 &receivablesBook(), &agentCosts()}) {
            // Each book gets one row of values suited to its column kinds. typeRow skips any
            // non-editable column, so grid row 1 is compared with what the sheet shows, not with
            // what was typed.
            LedgerSheet sheet(*book);
            QStringList row;
            for (const Column &c : book->columns)
                row << (c.kind == ColumnKind::Amount ? "1.500,50"
                        : c.kind == ColumnKind::Day || c.kind == ColumnKind::EntryNumber ? "5"
                                                                                          : "Teks");
            typeRow(sheet, 1, row);
            // Row 0 of the grid holds the column titles, and the following rows hold the cells
            // exactly as shown.
            const Spreadsheet::TextGrid grid = sheet.toTextGrid();
            QCOMPARE(grid.rowCount(), kSheetRows);
            QCOMPARE(grid.columnCount(), book->columnCount());
            for (int c = 0; c < book->columnCount(); ++c) {
                QCOMPARE(grid.cell(0, c), book->columns.at(c).title);
                QCOMPARE(grid.cell(1, c), sheet.text(1, c));
            }
            // For a book whose first column is the row number, that column is filled even on the
            // empty last row.
            if (book->columns.first().kind == ColumnKind::RowNumber)
                QCOMPARE(grid.cell(kLastRow, 0), QString("9999 "));
            // Each book writes its own file inside the temporary directory, which is removed when
            // dir goes out of scope. The header passed is the export title and a month line, and
            // success is reported through saved.saved.
            const auto saved = book->exportSheet(grid, dir.filePath(book->id + ".xls"),
                                                 {book->exportTitle, "Februari 2024"}, {});
            QVERIFY2(saved.saved, qPrintable(book->id + ": " + saved.error));
        }
    }

    // Agent costs "Excel": the sums down to the first row without a day go
    // into that row; a save afterwards does not store it.
    void agentCostsTotalsRow()
    {
        // Rows 1 and 2 have days and row 3 is empty. Row 4 comes after the gap and is not summed.
        LedgerSheet sheet(agentCosts());
        typeRow(sheet, 1, {"2", "Ongkos", "1.000,00", ""});
        typeRow(sheet, 2, {"3", "Setoran", "", "250,5"});
        typeRow(sheet, 4, {"4", "Sesudah baris kosong", "9,00", ""});
        // The totals go into row 3: 1.000,00 and 250,5, shown as 250,50. Row 3 has no day, so the
        // row test refuses it and the save stores only rows 1, 2 and 4.
        QCOMPARE(sheet.putTotalsInFirstRowWithoutDay(), 3);
        QCOMPARE(sheet.text(3, 2), QString("1.000,00"));
        QCOMPARE(sheet.text(3, 3), QString("250,50"));
        QCOMPARE(sheet.rowsToStore().rows.size(), 3);
    }
};

// Runs without a QApplication, since this sheet test creates no widgets.
QTEST_GUILESS_MAIN(TestLedgerSheet)
#include "test_ledgersheet.moc"
