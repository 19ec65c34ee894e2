#pragma once

#include "textgrid.h"

#include <QFont>
#include <QString>
#include <QStringList>

// The grid exports of every window: a text grid in, a spreadsheet file out.
// The file name decides the format: a name ending in ".xlsx" (any case)
// gives an Excel workbook, any other name the legacy ".xls" worksheet.
//
// Every export builds the whole sheet first and writes the file through a
// temporary file: a cell that cannot be converted or a file that cannot be
// written leaves no file behind and an existing file of that name as it
// was. Only a complete file is reported as saved. The texts returned are
// for the caller to show; nothing here shows anything.
namespace Spreadsheet {

struct ExportResult
{
    bool saved = false;
    QString error; // empty when saved
    explicit operator bool() const { return saved; }
};

// The two fonts of the ledger sheets: titles and column titles in `judul`
// (bold), cells in `isi`. The session's FontJudul and FontIsi.
struct SheetFonts
{
    QFont judul;
    QFont isi;
};

// The price list: every cell as text, one LABEL record per cell of a row
// that is not wholly empty (a wholly empty row is skipped, the rows after it
// are written), at the grid's own row and column.
ExportResult SimpanGridXls(const TextGrid &grid, const QString &fileName);

// The ledger sheets. `titles` are the title lines written from B1 down
// (the book's title first, then its headings; at most three); row 0 of the
// grid gives the bold column titles in row 4, the data rows follow from
// row 5, and the first wholly empty row ends the sheet. Amount and number
// cells are read as number text ("1.234.567,50").
// General ledger and agent costs: Tgl, Keterangan, Debet, Kredit.
ExportResult ExcelBukuBesar(const TextGrid &grid, const QString &fileName,
                            const QStringList &titles, const SheetFonts &fonts);
ExportResult ExcelBiayaAgen(const TextGrid &grid, const QString &fileName,
                            const QStringList &titles, const SheetFonts &fonts);
// Payables and receivables: column 0 is the row number ("1 "); a row whose
// other columns are all empty ends the sheet.
ExportResult ExcelBukuHutangPiutang(const TextGrid &grid, const QString &fileName,
                                    const QStringList &titles, const SheetFonts &fonts);
// Cash book: No.Perkiraan, Tgl, Keterangan, Debet, Kredit.
ExportResult ExcelBukuKas(const TextGrid &grid, const QString &fileName,
                          const QStringList &titles, const SheetFonts &fonts);
// Expense book and journal: No, Tgl, Keterangan, Debet, Kredit.
ExportResult ExcelBukuBiayaJurnal(const TextGrid &grid, const QString &fileName,
                                  const QStringList &titles, const SheetFonts &fonts);
// Balance sheet: the asset grid (name, amount; rows "Aktiva Lancar" and
// "Aktiva Tidak Lancar" are section headings) in B and C, the liability
// grid in D and E, both from row 5 under "Aktiva" and "Passiva". Neither
// grid has a title row.
ExportResult ExcelNeraca(const TextGrid &aktiva, const TextGrid &passiva, const QString &fileName,
                         const QStringList &titles, const SheetFonts &fonts);

} // namespace Spreadsheet
