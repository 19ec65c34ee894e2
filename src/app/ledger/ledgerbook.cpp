/*
 * Defines the ledger books as data. Small column builders fill each Column's fields in declaration
 * order, and three book builders share the layouts common to several books. Each public accessor
 * builds its Book once in a function-local static and hands out a reference to it. Column lookups
 * on a Book scan the columns left to right and answer the first match.
 */
#include "ledgerbook.h"

namespace Ledger {

int Column::maxLength() const
{
    // Day and Amount lengths come from the key filter, not textLimit. Every other column returns
    // textLimit, which stays 0 (no limit) for columns built without one, such as "No" or "Nomor".
    switch (keys) {
    case KeyFilter::Day: return 2;
    case KeyFilter::Amount: return 15;
    default: return textLimit;
    }
}

int Book::firstEditableColumn() const
{
    for (int c = 0; c < columnCount(); ++c)
        if (columns.at(c).editable())
            return c;
    // With no editable column, or no columns at all, the answer is 0, not -1.
    return 0;
}

int Book::columnOf(ColumnKind kind) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (columns.at(c).kind == kind)
            return c;
    return -1;
}

int Book::titleColumn(const QString &title) const
{
    // Exact, case-sensitive match on the shown title: "Debet" in the cash book gives 3.
    for (int c = 0; c < columnCount(); ++c)
        if (columns.at(c).title == title)
            return c;
    return -1;
}

namespace {

// The braced values fill title, width, kind and keys in that order, leaving textLimit 0.
Column rowNumber() { return {QStringLiteral("Nomor"), 60, ColumnKind::RowNumber, KeyFilter::None}; }
Column entryNumber() { return {QStringLiteral("No"), 50, ColumnKind::EntryNumber, KeyFilter::Digits}; }
Column day() { return {QStringLiteral("Tgl"), 40, ColumnKind::Day, KeyFilter::Day}; }
// `limit`: the width of the table column the text is stored in.
Column text(const char *title, int width, int limit)
{
    return {QString::fromLatin1(title), width, ColumnKind::Text, KeyFilter::Any, limit};
}
Column code(const char *title, int width, int limit)
{
    return {QString::fromLatin1(title), width, ColumnKind::Code, KeyFilter::Any, limit};
}
Column amount(const char *title) { return {QString::fromLatin1(title), 130, ColumnKind::Amount, KeyFilter::Amount}; }

// Tgl, Keterangan, Debet, Kredit: the general ledger and the agent costs.
Book dayDescriptionBook(const char *id, const char *caption, Spreadsheet::ExportResult (*exportSheet)(
                            const Spreadsheet::TextGrid &, const QString &, const QStringList &,
                            const Spreadsheet::SheetFonts &))
{
    Book b;
    b.id = QString::fromLatin1(id);
    b.caption = QString::fromLatin1(caption);
    b.exportTitle = QStringLiteral("Buku Besar");
    // Indexes below refer to this list: Tgl (0) and Keterangan (1) must be filled for a row to be
    // stored, Debet (2) and Kredit (3) are totalled, and only Keterangan is searched.
    b.columns = {day(), text("Keterangan", 420, 255), amount("Debet"), amount("Kredit")};
    b.requiredColumns = {0, 1};
    b.totalColumns = {2, 3};
    b.searchColumns = {1};
    b.exportSheet = exportSheet;
    return b;
}

// No, Tgl, Keterangan, Debet, Kredit: an entry over several lines.
Book numberedBook(const char *id, const char *caption, const char *title, bool autoNumber)
{
    Book b;
    b.id = QString::fromLatin1(id);
    b.caption = QString::fromLatin1(caption);
    b.exportTitle = QString::fromLatin1(title);
    b.columns = {entryNumber(), day(), text("Keterangan", 420, 255), amount("Debet"), amount("Kredit")};
    // Only Keterangan is required, so a row with a blank No or Tgl is still stored, its day taken
    // from the row above.
    b.requiredColumns = {2};
    b.inheritDay = true;
    b.autoEntryNumber = autoNumber;
    b.totalColumns = {3, 4};
    b.searchColumns = {2};
    b.exportSheet = &Spreadsheet::ExcelBukuBiayaJurnal;
    return b;
}

// Nomor, note number, Tgl, partner name, Jumlah.
Book noteBook(const char *id, const char *caption, const char *title, const char *note, const char *name)
{
    Book b;
    b.id = QString::fromLatin1(id);
    b.caption = QString::fromLatin1(caption);
    b.exportTitle = QString::fromLatin1(title);
    // The note number is a 20-character Code and the partner name free text of 100. Required 1 and
    // 2 are the note number and day, and Jumlah (4) is the only total.
    b.columns = {rowNumber(), code(note, 130, 20), day(), text(name, 260, 100), amount("Jumlah")};
    b.requiredColumns = {1, 2};
    b.totalColumns = {4};
    b.searchColumns = {1, 3};
    b.exportSheet = &Spreadsheet::ExcelBukuHutangPiutang;
    return b;
}

} // namespace

const Book &generalLedger()
{
    // The general ledger and agent costs differ only in id and export function; they share caption
    // and export title.
    static const Book b = dayDescriptionBook("BukuBesar", "  Buku Besar", &Spreadsheet::ExcelBukuBesar);
    return b;
}

const Book &agentCosts()
{
    static const Book b = dayDescriptionBook("BiayaAgen", "  Buku Besar", &Spreadsheet::ExcelBiayaAgen);
    return b;
}

const Book &cashBook()
{
    static const Book b = [] {
        Book k;
        k.id = QStringLiteral("BukuKas");
        k.caption = QStringLiteral("  Buku Kas");
        k.exportTitle = QStringLiteral("Buku Kas");
        // Column 0 is the account number, so required {0, 1, 2} means account, day and description
        // must all be set.
        k.columns = {code("No.Perkiraan", 110, 20), day(), text("Keterangan", 400, 255), amount("Debet"), amount("Kredit")};
        k.requiredColumns = {0, 1, 2};
        k.totalColumns = {3, 4};
        k.searchColumns = {2};
        k.exportSheet = &Spreadsheet::ExcelBukuKas;
        return k;
    }();
    return b;
}

const Book &expenseBook()
{
    // The expense book and the journal share one layout; only the expense book fills the number
    // and day into an empty row below a numbered one.
    static const Book b = numberedBook("BukuBiaya", "  Buku Biaya", "Buku Biaya", true);
    return b;
}

const Book &journal()
{
    static const Book b = numberedBook("BukuJurnal", "  Buku Jurnal", "Buku Jurnal", false);
    return b;
}

// "Buku Hiutang" is the title the payables sheet has always carried.
const Book &payablesBook()
{
    static const Book b = noteBook("BukuHutang", "  Buku Hutang", "Buku Hiutang", "No. Nota Beli", "Nama Supplier");
    return b;
}

const Book &receivablesBook()
{
    static const Book b = noteBook("BukuPiutang", "  Buku Piutang", "Buku Piutang", "No. Nota Jual", "Nama Pelanggan");
    return b;
}

} // namespace Ledger
