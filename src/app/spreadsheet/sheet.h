#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace Spreadsheet {

// One worksheet, complete before anything is written: every cell already
// converted, so a writer cannot fail on the data. Rows and columns count
// from 0 (row 0, column 1 is cell B1).
enum class Align { General, Left, Centre, Right };

struct CellStyle
{
    int font = -1;       // index into Sheet::fonts; -1: the reader's default
    Align align = Align::General;
    bool borders = false; // thin lines on all four sides
    friend bool operator==(const CellStyle &, const CellStyle &) = default;
};

struct Cell
{
    enum class Kind { Blank, Integer, Number, Label };
    int row = 0;
    int column = 0;
    Kind kind = Kind::Blank;
    quint16 integer = 0; // Kind::Integer
    double number = 0;   // Kind::Number
    QString text;        // Kind::Label, at most 255 characters
    CellStyle style;
};

struct SheetFont
{
    QString family;
    double points = 10;
    bool bold = false;
};

struct ColumnWidth
{
    int column = 0;
    double characters = 8;
};

struct Sheet
{
    QList<SheetFont> fonts;
    QList<ColumnWidth> widths;
    double margin = -1; // inches on all four sides; negative: the reader's default
    QList<Cell> cells;
};

// Text as one byte per character in Windows-1252; a character it cannot
// hold becomes "?".
QByteArray toWindows1252(const QString &text);

// The sheet as a BIFF2 worksheet stream (a legacy ".xls" file): fonts,
// one XF record per style used (the cells point to them), column widths,
// margins and the cells in row order.
QByteArray biff2Bytes(const Sheet &sheet);

// Writes the sheet as an Excel workbook (".xlsx") to `path`. Returns false
// with the library's error text in `error`.
bool writeXlsx(const Sheet &sheet, const QString &path, QString *error);

} // namespace Spreadsheet
