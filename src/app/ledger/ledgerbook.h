#pragma once

#include "gridexport.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a ledger book is, stated once as data: its columns, which rows it
// stores, what it totals and searches, and which sheet layout its export
// uses. `LedgerSheet` does everything else from this description.
namespace Ledger {

enum class ColumnKind {
    RowNumber,   // fixed, shows "1 ", "2 ", ...; never edited or stored
    EntryNumber, // the entry number "No": digits; blank is stored as -1
    Day,         // day of the sheet's month, tidied and clamped to it
    Code,        // short text stored trimmed (account number, note number)
    Text,        // free text, stored as typed
    Amount,      // money text ("1.500,50"), stored as Decimal
};

// What typing may put into a cell of the column.
enum class KeyFilter {
    None,   // nothing is typed (the row-number column)
    Any,    // every key
    Digits, // 0 to 9 only
    Day,    // 0 to 9, at most two characters
    Amount, // 0 to 9 and one "," ("." typed becomes ","), at most 15 characters
};

struct Column
{
    QString title;
    int width = 80; // pixels in the sheet view
    ColumnKind kind = ColumnKind::Text;
    KeyFilter keys = KeyFilter::Any;
    int textLimit = 0; // a text or code column: the characters its table column holds

    bool editable() const { return kind != ColumnKind::RowNumber; }
    bool numeric() const
    {
        return kind == ColumnKind::Day || kind == ColumnKind::Amount || kind == ColumnKind::EntryNumber;
    }
    // Characters the cell may hold while typing (0: no limit).
    int maxLength() const;
};

using SheetExport = Spreadsheet::ExportResult (*)(const Spreadsheet::TextGrid &, const QString &,
                                                  const QStringList &, const Spreadsheet::SheetFonts &);

struct Book
{
    QString id;          // registry id of its window ("BukuKas")
    QString caption;     // window caption ("  Buku Kas")
    QString exportTitle; // first title line of the spreadsheet ("Buku Kas")
    QList<Column> columns;
    // The row test: a row is stored when none of these columns is blank.
    QList<int> requiredColumns;
    // A blank day takes the day of the nearest stored row above it that had
    // one (day 1 when there is none): one entry over several lines.
    bool inheritDay = false;
    // The row number and today's day go into a wholly empty row entered
    // below a numbered one (the expense book).
    bool autoEntryNumber = false;
    QList<int> totalColumns;  // summed below the sheet, in this order
    QList<int> searchColumns; // checked in this order on each row
    SheetExport exportSheet = nullptr;

    int columnCount() const { return int(columns.size()); }
    // The first column a cursor may stand in (1 when column 0 is the row
    // number).
    int firstEditableColumn() const;
    // First column of that kind, -1 when the book has none.
    int columnOf(ColumnKind kind) const;
    int titleColumn(const QString &title) const; // -1 when none
};

// The books, as they are kept. Column indexes are those of the sheet.
const Book &generalLedger();   // BukuBesar: Tgl, Keterangan, Debet, Kredit
const Book &cashBook();        // Kas: No.Perkiraan, Tgl, Keterangan, Debet, Kredit
const Book &expenseBook();     // Biaya: No, Tgl, Keterangan, Debet, Kredit
const Book &journal();         // Jurnal: No, Tgl, Keterangan, Debet, Kredit
const Book &payablesBook();    // BukuHutang: Nomor, No. Nota Beli, Tgl, Nama Supplier, Jumlah
const Book &receivablesBook(); // BukuPiutang: Nomor, No. Nota Jual, Tgl, Nama Pelanggan, Jumlah
const Book &agentCosts();      // BiayaAgen: Tgl, Keterangan, Debet, Kredit

} // namespace Ledger
