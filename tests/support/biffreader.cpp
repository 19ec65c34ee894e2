/*
 * Splits a BIFF byte stream into type-and-length records, then decodes the cell, font, XF, column
 * width, margin and code page records into a Sheet. Other record types stay only in
 * Sheet::records. The little-endian helpers give 0 for a field that lies past the end of its
 * record, so a short record decodes to zeros instead of reading out of range.
 */
#include "biffreader.h"

#include <QFile>
#include <QtEndian>

namespace BiffReader {

namespace {

quint16 u16(const QByteArray &d, int at)
{
    return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + at) : 0;
}

quint8 u8(const QByteArray &d, int at)
{
    return at < d.size() ? quint8(d[at]) : 0;
}

double f64(const QByteArray &d, int at)
{
    return at + 8 <= d.size() ? qFromLittleEndian<double>(d.constData() + at) : 0;
}

} // namespace

QList<Record> records(const QByteArray &bytes, bool *ok)
{
    QList<Record> out;
    int at = 0;
    // Each record is a 4-byte header, type then data length, followed by the data.
    while (at + 4 <= bytes.size()) {
        const quint16 type = u16(bytes, at);
        const quint16 length = u16(bytes, at + 2);
        // A record whose data runs past the end stops the split. It and any 1 to 3 trailing bytes
        // leave `at` short of the end, so `ok` becomes false.
        if (at + 4 + length > bytes.size())
            break;
        out += Record{type, bytes.mid(at + 4, length)};
        at += 4 + length;
    }
    if (ok)
        *ok = at == bytes.size();
    return out;
}

const Cell *Sheet::cell(int row, int column) const
{
    // Linear search; when a cell was written twice, the earlier record wins.
    for (const Cell &c : cells)
        if (c.row == row && c.column == column)
            return &c;
    return nullptr;
}

Xf Sheet::xfOf(const Cell &c) const
{
    // An XF index outside the list gives a default Xf.
    return c.xf >= 0 && c.xf < xfs.size() ? xfs[c.xf] : Xf{};
}

Font Sheet::fontOf(const Cell &c) const
{
    int index = xfOf(c).font;
    // Font index 4 is not counted, so indices above it shift down: a cell whose XF names font 5
    // reads fonts[4].
    if (index > 4)
        --index;
    return index >= 0 && index < fonts.size() ? fonts[index] : Font{};
}

Sheet read(const QByteArray &bytes)
{
    Sheet s;
    s.records = records(bytes, &s.ok);
    for (const Record &r : s.records) {
        const QByteArray &d = r.data;
        switch (r.type) {
        // These cell records share a header: row, column, then three attribute bytes. The low six
        // bits of the first attribute byte are the XF. The value starts at byte 7; a label has its
        // length byte there and its text from byte 8.
        case 0x0001: case 0x0002: case 0x0003: case 0x0004: {
            Cell c;
            c.row = u16(d, 0);
            c.column = u16(d, 2);
            c.xf = u8(d, 4) & 0x3F;
            if (r.type == 0x0001)
                c.kind = Cell::Kind::Blank;
            else if (r.type == 0x0002) {
                c.kind = Cell::Kind::Integer;
                c.number = u16(d, 7);
            } else if (r.type == 0x0003) {
                c.kind = Cell::Kind::Number;
                c.number = f64(d, 7);
            } else {
                c.kind = Cell::Kind::Label;
                c.text = d.mid(8, u8(d, 7));
            }
            s.cells += c;
            break;
        }
        case 0x0204: { // LABEL with a 16-bit XF and length
            Cell c;
            c.row = u16(d, 0);
            c.column = u16(d, 2);
            c.xf = u16(d, 4);
            c.kind = Cell::Kind::Label;
            c.text = d.mid(8, u16(d, 6));
            s.cells += c;
            break;
        }
        case 0x0031:
            s.fonts += Font{u16(d, 0), (u16(d, 2) & 1) != 0, d.mid(5, u8(d, 4))};
            break;
        case 0x0043: {
            const quint8 flags = u8(d, 3);
            // Borders count only when all four border bits (0x78) are set.
            s.xfs += Xf{u8(d, 0), flags & 0x07, (flags & 0x78) == 0x78};
            break;
        }
        case 0x0024:
            // Covers the first to last column inclusive; the width is in 1/256 of a character, so
            // 2560 gives 10.0.
            for (int c = u8(d, 0); c <= u8(d, 1); ++c)
                s.widths[c] = u16(d, 2) / 256.0;
            break;
        case 0x0026: case 0x0027: case 0x0028: case 0x0029:
            s.margins[r.type] = f64(d, 0);
            break;
        case 0x0042:
            s.codePage = u16(d, 0);
            break;
        default:
            break;
        }
    }
    return s;
}

Sheet readFile(const QString &path)
{
    QFile f(path);
    // An unopenable file gives a default Sheet, whose `ok` is false.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return read(f.readAll());
}

QString cellName(int row, int column)
{
    QString name;
    // Bijective base 26: column 27 gives c = 28, whose last letter is 'B'; then c = 1 gives 'A',
    // so "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name + QString::number(row + 1);
}

} // namespace BiffReader
