/*
 * Turns a Sheet into the bytes of a single-worksheet Excel file in the BIFF record format, with
 * all text converted to Windows-1252. biff2Bytes first sorts the cells by row and then by column,
 * and gives each distinct CellStyle its own XF index. It then emits records through RecordStream
 * in a fixed order: BOF, code page, margins, fonts, one number format, column widths, XFs,
 * dimensions, one record per cell, and EOF. Each record's data is built in the scratch array d,
 * which is cleared before every record.
 */
#include "sheet.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace Spreadsheet {

namespace {

// The characters of 0x80..0x9F in Windows-1252; 0 where the code page has
// none.
constexpr char16_t kHighHalf[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char windows1252(char32_t c)
{
    // Below 0x80, and from 0xA0 to 0xFF, the code page agrees with Unicode, so the code point is
    // the byte itself. U+0080..U+009F fall through to the table search, which never matches them.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // For example, U+20AC is found at index 0 and becomes 0x80. A character missing from the
    // table, such as any CJK character, becomes '?'.
    for (int i = 0; i < 32; ++i)
        if (kHighHalf[i] != 0 && kHighHalf[i] == c)
            return char(0x80 + i);
    return '?';
}

enum : quint16 {
    kDimensions = 0x0000, kBlank = 0x0001, kInteger = 0x0002, kNumber = 0x0003,
    kLabel = 0x0004, kBof = 0x0009, kEof = 0x000A, kFormat = 0x001E,
    kColWidth = 0x0024, kLeftMargin = 0x0026, kRightMargin = 0x0027,
    kTopMargin = 0x0028, kBottomMargin = 0x0029, kFont = 0x0031,
    kXf = 0x0043, kCodePage = 0x0042,
};

class RecordStream
{
public:
    // A record is its type and its data length, both two bytes little-endian, followed by the
    // data; the length field holds only 16 bits.
    void record(quint16 type, const QByteArray &data)
    {
        u16(m_out, type);
        u16(m_out, quint16(data.size()));
        m_out += data;
    }
    QByteArray bytes() const { return m_out; }

    static void u8(QByteArray &b, quint8 v) { b += char(v); }
    static void u16(QByteArray &b, quint16 v)
    {
        b += char(v & 0xFF);
        b += char(v >> 8);
    }
    static void f64(QByteArray &b, double v)
    {
        char raw[8];
        qToLittleEndian(v, raw);
        b.append(raw, 8);
    }

private:
    QByteArray m_out;
};

quint8 alignBits(Align a)
{
    switch (a) {
    case Align::General: return 0;
    case Align::Left: return 1;
    case Align::Centre: return 2;
    case Align::Right: return 3;
    }
    return 0;
}

// Byte 3 of an XF record and byte 2 of a cell's attributes: alignment in
// bits 0-2, the left, right, top and bottom lines in bits 3-6.
quint8 formatBits(const CellStyle &s)
{
    // For example, right alignment with borders gives 3 | 0x78 = 0x7B.
    return quint8(alignBits(s.align) | (s.borders ? 0x78 : 0));
}

// Font indexes as a BIFF reader counts them: the fifth FONT record is
// index 5, index 4 is never used.
int fontIndex(int font)
{
    // A negative font falls back to index 0. Fonts 0 to 3 keep their number and font 4 becomes 5,
    // skipping the unused index.
    if (font < 0)
        return 0;
    return font >= 4 ? font + 1 : font;
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character outside the Basic Multilingual Plane yields one
    // '?', not two.
    for (char32_t c : text.toUcs4())
        out += windows1252(c);
    return out;
}

QByteArray biff2Bytes(const Sheet &sheet)
{
    // XF 0 is the plain style; every other style used gets its own.
    QList<CellStyle> styles{CellStyle{}};
    QList<Cell> cells = sheet.cells;
    // The sort is stable, so two cells at the same position stay in the order the sheet lists
    // them.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    QList<int> xfOf(cells.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // Styles are matched with ==, so cells with identical styles share one XF.
        qsizetype at = styles.indexOf(cells[i].style);
        if (at < 0) {
            styles += cells[i].style;
            at = styles.size() - 1;
        }
        xfOf[i] = int(at);
    }
    Q_ASSERT(styles.size() <= 63); // six bits in a cell's attributes

    RecordStream out;
    QByteArray d;
    RecordStream::u16(d, 0x0002);
    RecordStream::u16(d, 0x0010); // worksheet
    out.record(kBof, d);

    d.clear();
    RecordStream::u16(d, 1252);
    out.record(kCodePage, d);

    // A negative margin leaves out all four margin records; any other value is written to every
    // side.
    if (sheet.margin >= 0) {
        for (quint16 type : {kLeftMargin, kRightMargin, kTopMargin, kBottomMargin}) {
            d.clear();
            RecordStream::f64(d, sheet.margin);
            out.record(type, d);
        }
    }

    QList<SheetFont> fonts = sheet.fonts;
    if (fonts.isEmpty())
        fonts += SheetFont{QStringLiteral("Arial"), 10, false};
    for (const SheetFont &f : fonts) {
        d.clear();
        // Height is in twentieths of a point, clamped to 1..409 points: 10 pt gives 200, and 8.5
        // pt gives 170.
        RecordStream::u16(d, quint16(qBound(1.0, f.points, 409.0) * 20 + 0.5));
        RecordStream::u16(d, f.bold ? 0x0001 : 0x0000);
        // The name is cut to 255 bytes because its length is stored in one byte.
        const QByteArray name = toWindows1252(f.family).left(255);
        RecordStream::u8(d, quint8(name.size()));
        d += name;
        out.record(kFont, d);
    }

    d.clear();
    const QByteArray general("General");
    RecordStream::u8(d, quint8(general.size()));
    d += general;
    out.record(kFormat, d);

    for (const ColumnWidth &w : sheet.widths) {
        d.clear();
        // The first and last column are the same, so each record sets one column. The width is in
        // 1/256 of a character: 8 characters gives 2048.
        RecordStream::u8(d, quint8(w.column));
        RecordStream::u8(d, quint8(w.column));
        RecordStream::u16(d, quint16(qBound(0.0, w.characters, 255.0) * 256 + 0.5));
        out.record(kColWidth, d);
    }

    for (const CellStyle &s : styles) {
        d.clear();
        RecordStream::u8(d, quint8(fontIndex(s.font)));
        RecordStream::u8(d, 0);
        RecordStream::u8(d, 0x40); // General format, locked as usual
        RecordStream::u8(d, formatBits(s));
        out.record(kXf, d);
    }

    // With no cells, all four dimension fields are 0. The sort puts the first row at the front,
    // but the first column still needs the scan.
    int lastRow = -1, firstRow = 0, lastColumn = -1, firstColumn = 0;
    if (!cells.isEmpty()) {
        firstRow = cells.front().row;
        firstColumn = cells.front().column;
        for (const Cell &c : cells) {
            lastRow = qMax(lastRow, c.row);
            firstColumn = qMin(firstColumn, c.column);
            lastColumn = qMax(lastColumn, c.column);
        }
    }
    d.clear();
    RecordStream::u16(d, quint16(firstRow));
    // The last row and column are written one past: cells in rows 3..10 and columns 1..4 give 3,
    // 11, 1, 5.
    RecordStream::u16(d, quint16(lastRow + 1));
    RecordStream::u16(d, quint16(firstColumn));
    RecordStream::u16(d, quint16(lastColumn + 1));
    out.record(kDimensions, d);

    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &c = cells[i];
        d.clear();
        RecordStream::u16(d, quint16(c.row));
        RecordStream::u16(d, quint16(c.column));
        // The attributes repeat the XF for readers that ignore XF records.
        RecordStream::u8(d, quint8(xfOf[i]));
        // The font index goes into the top two bits of the second attribute byte.
        RecordStream::u8(d, quint8(fontIndex(c.style.font) << 6));
        RecordStream::u8(d, formatBits(c.style));
        switch (c.kind) {
        case Cell::Kind::Blank:
            out.record(kBlank, d);
            break;
        case Cell::Kind::Integer:
            // INTEGER holds its value in two bytes, so the builder must keep it within 0..65535.
            RecordStream::u16(d, c.integer);
            out.record(kInteger, d);
            break;
        case Cell::Kind::Number:
            RecordStream::f64(d, c.number);
            out.record(kNumber, d);
            break;
        case Cell::Kind::Label: {
            // The text is cut to 255 bytes because its length is one byte.
            const QByteArray text = toWindows1252(c.text).left(255);
            RecordStream::u8(d, quint8(text.size()));
            d += text;
            out.record(kLabel, d);
            break;
        }
        }
    }

    out.record(kEof, {});
    return out.bytes();
}

} // namespace Spreadsheet
