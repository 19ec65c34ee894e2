#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Reads the worksheet files of the spreadsheet exports back record by
// record, so that tests compare what a spreadsheet program would find: the
// records, the cells with their XF, the fonts, the XF records, the column
// widths and the margins. Knows the BIFF2 records and the LABEL of the
// price-list file (0x0204).
namespace BiffReader {

struct Record
{
    quint16 type = 0;
    QByteArray data;
};

// The records in file order; `ok` false when the bytes end inside a record.
QList<Record> records(const QByteArray &bytes, bool *ok = nullptr);

struct Cell
{
    enum class Kind { Blank, Integer, Number, Label };
    int row = 0;    // from 0
    int column = 0; // from 0
    Kind kind = Kind::Blank;
    int xf = 0;
    double number = 0; // Integer and Number
    QByteArray text;   // Label, as stored
};

struct Font
{
    int twips = 0;
    bool bold = false;
    QByteArray name;
};

struct Xf
{
    int font = 0; // as the cells count it (index 4 unused)
    int align = 0; // 0 general, 1 left, 2 centre, 3 right
    bool borders = false; // all four lines
};

struct Sheet
{
    bool ok = false;
    QList<Record> records;
    QList<Cell> cells;
    QList<Font> fonts;
    QList<Xf> xfs;
    QMap<int, double> widths; // column -> characters
    QMap<quint16, double> margins; // record type (0x26 left .. 0x29 bottom) -> inches
    int codePage = 0;

    // The cell at row and column (from 0); nullptr when none was written.
    const Cell *cell(int row, int column) const;
    // The font and XF of a cell (by its XF record).
    Xf xfOf(const Cell &c) const;
    Font fontOf(const Cell &c) const;
};

Sheet read(const QByteArray &bytes);
Sheet readFile(const QString &path);

// "A1", "B4", ... for a row and column from 0.
QString cellName(int row, int column);

} // namespace BiffReader
