/*
 * Saves text grids as spreadsheet files. A name ending in .xlsx gets a workbook made by writeXlsx;
 * any other name gets BIFF bytes. The ledger exports share exportLedger, steered by a Layout that
 * says how each grid column becomes a cell and how wide each sheet column is. SheetBuilder
 * collects the cells and stops at the first value that does not suit its column, and that value's
 * message becomes the ExportResult. ExcelNeraca places two grids side by side, and SimpanGridXls
 * writes any grid as plain labels. Every file is written through saveBytes.
 */
#include "gridexport.h"

#include "numbertext.h"
#include "sheet.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <charconv>
#include <optional>
#include <string>

namespace Spreadsheet {

namespace {

ExportResult failure(const QString &text) { return ExportResult{false, text}; }

ExportResult fileFailure(const QString &fileName, const QString &reason)
{
    return failure(QStringLiteral("File %1 tidak dapat disimpan: %2")
                       .arg(QDir::toNativeSeparators(fileName), reason));
}

// The file appears under its name only once it is complete.
ExportResult saveBytes(const QString &fileName, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it only on commit, and cancelWriting
    // discards it, so a failure leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fileFailure(fileName, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fileFailure(fileName, reason);
    }
    if (!file.commit())
        return fileFailure(fileName, file.errorString());
    return ExportResult{true, {}};
}

bool wantsXlsx(const QString &fileName)
{
    // Any other ending, including none, gets BIFF bytes.
    return fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

ExportResult saveSheet(const Sheet &sheet, const QString &fileName)
{
    if (!wantsXlsx(fileName))
        return saveBytes(fileName, biff2Bytes(sheet));
    // The workbook is made in a scratch folder and then saved like any other
    // file, so a failure never touches the chosen name.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fileFailure(fileName, scratch.errorString());
    // The scratch folder and the workbook inside it are removed when scratch goes out of scope,
    // after the bytes have been read.
    const QString path = scratch.filePath(QStringLiteral("buku.xlsx"));
    QString error;
    if (!writeXlsx(sheet, path, &error))
        return fileFailure(fileName, error);
    QFile made(path);
    if (!made.open(QIODevice::ReadOnly))
        return fileFailure(fileName, made.errorString());
    return saveBytes(fileName, made.readAll());
}

// Column letters of a column counted from 0 ("A", "B", ... "AA").
QString columnName(int column)
{
    QString name;
    // For example, column 27 gives c = 28: (28-1)%26 = 1 gives 'B', then c = 27/26 = 1 gives 'A',
    // so the result is "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString cellName(int row, int column)
{
    return columnName(column) + QString::number(row + 1);
}

SheetFont sheetFont(const QFont &font)
{
    double points = font.pointSizeF();
    // A font sized in pixels is turned into points at three quarters of a pixel each (12 px gives
    // 9 points); a font with no size at all gets 8 points.
    if (points <= 0)
        points = font.pixelSize() > 0 ? font.pixelSize() * 0.75 : 8;
    return SheetFont{font.family(), points, font.bold()};
}

enum class Kind {
    Text,           // left-aligned as it stands
    TrimmedText,    // left-aligned, blanks around it removed
    Whole,          // must hold a whole number
    WholeOrBlank,   // empty: a blank cell with borders
    WholeOrNothing, // empty: nothing written
    Decimal,        // empty: a blank cell with borders
};

struct Layout
{
    QList<Kind> columns;  // from sheet column B
    QList<double> widths; // B, C, ...
    bool rowNumberFirst = false; // column 0 holds the grid's row number
};

// Font 0 is the title font and font 1 the body font, in the order SheetBuilder stores them; the
// last field turns the four border lines on.
const CellStyle kTitle{0, Align::Left, false};
const CellStyle kHeading{0, Align::Centre, true};
const CellStyle kText{1, Align::Left, true};
const CellStyle kNumber{1, Align::Right, true};

class SheetBuilder
{
public:
    SheetBuilder(const SheetFonts &fonts, const QList<double> &widths)
    {
        // The width list starts at sheet column 1, so column A keeps its default width.
        m_sheet.fonts = {sheetFont(fonts.judul), sheetFont(fonts.isi)};
        m_sheet.margin = 0.3;
        for (int i = 0; i < widths.size(); ++i)
            m_sheet.widths += ColumnWidth{i + 1, widths[i]};
    }

    void titles(const QStringList &lines)
    {
        // At most three title lines are written, in rows 0-2 of column B; exportLedger starts its
        // heading row at row 3.
        for (int i = 0; i < qMin<qsizetype>(lines.size(), 3); ++i)
            text(i, 1, lines[i], kTitle);
    }

    void text(int row, int column, const QString &value, const CellStyle &style)
    {
        Cell c{row, column, Cell::Kind::Label, 0, 0, value.left(255), style};
        // An empty value becomes a blank cell that keeps its style, so its borders still show.
        if (value.isEmpty())
            c.kind = Cell::Kind::Blank;
        m_sheet.cells += c;
    }

    // Returns false, with the message in error(), when the text is not
    // what the column needs.
    bool number(int row, int column, const QString &value, Kind kind)
    {
        const QString trimmed = value.trimmed();
        // For an empty value, WholeOrNothing writes nothing and Whole is refused. WholeOrBlank and
        // Decimal get a blank bordered cell.
        if (trimmed.isEmpty()) {
            if (kind == Kind::WholeOrNothing)
                return true;
            if (kind == Kind::Whole)
                return refuse(value, row, column, false);
            m_sheet.cells += Cell{row, column, Cell::Kind::Blank, 0, 0, {}, kNumber};
            return true;
        }
        const std::optional<Decimal> exact = NumberText::parse(trimmed);
        if (!exact)
            return refuse(value, row, column, false);
        // A value counts as whole when it equals itself rounded to 0 places: "12.00" is whole,
        // "12.5" is not.
        const bool whole = *exact == exact->rounded(0);
        if (kind != Kind::Decimal && !whole)
            return refuse(value, row, column, true);
        const double nearest = nearestDouble(*exact);
        Cell c{row, column, Cell::Kind::Number, 0, nearest, {}, kNumber};
        // INTEGER holds 0 to 65535 only; anything else is a NUMBER.
        if (kind != Kind::Decimal && nearest >= 0 && nearest <= 65535) {
            c.kind = Cell::Kind::Integer;
            c.integer = quint16(nearest);
        }
        m_sheet.cells += c;
        return true;
    }

    const Sheet &sheet() const { return m_sheet; }
    QString error() const { return m_error; }

private:
    // The double nearest to an exact value (from_chars rounds to nearest).
    static double nearestDouble(const Decimal &exact)
    {
        // The exact value goes through its database text so that the conversion rounds only once.
        const std::string s = exact.toDbText().toStdString();
        double value = 0;
        std::from_chars(s.data(), s.data() + s.size(), value);
        return value;
    }

    bool refuse(const QString &value, int row, int column, bool notWhole)
    {
        // The message names the cell as a spreadsheet address: row 4, column 1 gives B5.
        m_error = (notWhole ? QStringLiteral("Data '%1' pada sel %2 bukan bilangan bulat, file tidak disimpan!!!")
                            : QStringLiteral("Data '%1' pada sel %2 bukan angka, file tidak disimpan!!!"))
                      .arg(value, cellName(row, column));
        return false;
    }

    Sheet m_sheet;
    QString m_error;
};

bool rowIsEmpty(const TextGrid &grid, int row, int fromColumn)
{
    for (int c = fromColumn; c < grid.columnCount(); ++c)
        if (!grid.cell(row, c).isEmpty())
            return false;
    return true;
}

ExportResult exportLedger(const Layout &layout, const TextGrid &grid, const QString &fileName,
                          const QStringList &titles, const SheetFonts &fonts)
{
    SheetBuilder b(fonts, layout.widths);
    b.titles(titles);
    // rowNumberFirst only changes the emptiness test, so a row holding nothing but its row number
    // counts as empty.
    const int skip = layout.rowNumberFirst ? 1 : 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        // The export ends at the first empty row, and any rows after it are left out.
        if (rowIsEmpty(grid, r, skip))
            break;
        // Grid column c goes to sheet column c+1, and only as many grid columns as the layout
        // lists are read.
        const int row = r + 3; // row 0 into sheet row 4
        for (int c = 0; c < layout.columns.size(); ++c) {
            const QString value = grid.cell(r, c);
            const int column = c + 1;
            // The first grid row holds the headings and is written as centred text, whatever the
            // column's kind.
            if (r == 0) {
                b.text(row, column, value, kHeading);
                continue;
            }
            switch (layout.columns[c]) {
            case Kind::Text:
                b.text(row, column, value, kText);
                break;
            case Kind::TrimmedText:
                b.text(row, column, value.trimmed(), kText);
                break;
            default:
                // The remaining kinds are numbers, and the first value that does not fit aborts
                // the export before any file is written.
                if (!b.number(row, column, value, layout.columns[c]))
                    return failure(b.error());
            }
        }
    }
    return saveSheet(b.sheet(), fileName);
}

// This layout also serves ExcelBiayaAgen.
const Layout kBukuBesar{{Kind::WholeOrNothing, Kind::Text, Kind::Decimal, Kind::Decimal}, {8, 20, 10, 10}};
const Layout kHutangPiutang{{Kind::Whole, Kind::Text, Kind::Whole, Kind::Text, Kind::Decimal},
                            {8, 12, 8, 20, 12}, true};
const Layout kKas{{Kind::TrimmedText, Kind::WholeOrBlank, Kind::Text, Kind::Decimal, Kind::Decimal},
                  {15, 8, 20, 12, 12}};
const Layout kBiayaJurnal{{Kind::WholeOrBlank, Kind::WholeOrBlank, Kind::Text, Kind::Decimal, Kind::Decimal},
                          {6, 6, 20, 12, 12}};

bool isSectionHeading(const QString &text)
{
    return text.compare(QStringLiteral("Aktiva Lancar"), Qt::CaseInsensitive) == 0
           || text.compare(QStringLiteral("Aktiva Tidak Lancar"), Qt::CaseInsensitive) == 0;
}

// One side of the balance sheet: name in `column`, amount beside it.
bool neracaSide(SheetBuilder &b, const TextGrid &grid, int column, bool headings)
{
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (rowIsEmpty(grid, r, 0))
            break;
        const int row = r + 4; // row 0 into sheet row 5
        for (int c = 0; c < 2; ++c) {
            const QString value = grid.cell(r, c);
            // Only the Aktiva side looks for section headings; a heading found in either column is
            // written in heading style at its own column.
            if (headings && isSectionHeading(value))
                b.text(row, column + c, value, kHeading);
            else if (c == 0)
                b.text(row, column, value, kText);
            else if (!b.number(row, column + 1, value, Kind::Decimal))
                return false;
        }
    }
    return true;
}

} // namespace

ExportResult SimpanGridXls(const TextGrid &grid, const QString &fileName)
{
    if (wantsXlsx(fileName)) {
        // For .xlsx, every non-empty cell becomes a plain label at its grid position, empty rows
        // included in the numbering.
        Sheet sheet;
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (!grid.cell(r, c).isEmpty())
                    sheet.cells += Cell{r, c, Cell::Kind::Label, 0, 0, grid.cell(r, c).left(255), {}};
        return saveSheet(sheet, fileName);
    }

    QByteArray out;
    // Writes a two-byte little-endian value, keeping only the low 16 bits.
    auto u16 = [&out](int v) {
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    };
    u16(0x0809); // BOF
    // The BOF body is 8 bytes, the four values that follow.
    u16(8);
    u16(0x0000);
    u16(0x0010);
    u16(0x0000);
    u16(0x0000);
    for (int r = 0; r < grid.rowCount(); ++r) {
        // Empty rows are skipped, but later rows keep their grid row numbers. Inside a written row
        // every cell is emitted, with empty ones as zero-length labels.
        if (rowIsEmpty(grid, r, 0))
            continue;
        for (int c = 0; c < grid.columnCount(); ++c) {
            // A LABEL holds at most 255 characters.
            const QByteArray text = toWindows1252(grid.cell(r, c)).left(255);
            u16(0x0204);
            // The row, column, attribute and length fields take 8 bytes, to which the text is
            // added.
            u16(8 + int(text.size()));
            u16(r);
            u16(c);
            u16(0x0000);
            u16(int(text.size()));
            out += text;
        }
    }
    u16(0x000A); // EOF
    u16(0);
    return saveBytes(fileName, out);
}

ExportResult ExcelBukuBesar(const TextGrid &grid, const QString &fileName,
                            const QStringList &titles, const SheetFonts &fonts)
{
    return exportLedger(kBukuBesar, grid, fileName, titles, fonts);
}

ExportResult ExcelBiayaAgen(const TextGrid &grid, const QString &fileName,
                            const QStringList &titles, const SheetFonts &fonts)
{
    return exportLedger(kBukuBesar, grid, fileName, titles, fonts);
}

ExportResult ExcelBukuHutangPiutang(const TextGrid &grid, const QString &fileName,
                                    const QStringList &titles, const SheetFonts &fonts)
{
    return exportLedger(kHutangPiutang, grid, fileName, titles, fonts);
}

ExportResult ExcelBukuKas(const TextGrid &grid, const QString &fileName,
                          const QStringList &titles, const SheetFonts &fonts)
{
    return exportLedger(kKas, grid, fileName, titles, fonts);
}

ExportResult ExcelBukuBiayaJurnal(const TextGrid &grid, const QString &fileName,
                                  const QStringList &titles, const SheetFonts &fonts)
{
    return exportLedger(kBiayaJurnal, grid, fileName, titles, fonts);
}

ExportResult ExcelNeraca(const TextGrid &aktiva, const TextGrid &passiva, const QString &fileName,
                         const QStringList &titles, const SheetFonts &fonts)
{
    // The names go in columns B and D, at 25 characters, and the amounts in C and E, at 12.
    SheetBuilder b(fonts, {25, 12, 25, 12});
    // Only two title lines are written, so row 2 stays empty above the Aktiva and Passiva headings
    // in row 3.
    b.titles(titles.mid(0, 2));
    b.text(3, 1, QStringLiteral("Aktiva"), kHeading);
    b.text(3, 3, QStringLiteral("Passiva"), kHeading);
    // Aktiva fills columns B-C and Passiva columns D-E, both from sheet row 4. Because of the ||,
    // Passiva is skipped once Aktiva has failed.
    if (!neracaSide(b, aktiva, 1, true) || !neracaSide(b, passiva, 3, false))
        return failure(b.error());
    return saveSheet(b.sheet(), fileName);
}

} // namespace Spreadsheet
