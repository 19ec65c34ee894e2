#pragma once

// The golden files of byte streams (ESC/P for the dot-matrix printers):
// sixteen bytes a line, offset, hex, then the printable ASCII, so a diff
// of a golden file shows which bytes changed.

#include <QByteArray>

inline QByteArray hexDump(const QByteArray &bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += 16) {
        const QByteArray row = bytes.mid(at, 16);
        QByteArray hex = row.toHex(' ');
        hex = hex.leftJustified(16 * 3 - 1, ' ');
        QByteArray ascii;
        for (const char c : row)
            ascii.append(uchar(c) >= 0x20 && uchar(c) < 0x7f ? c : '.');
        out += QByteArray::number(at, 16).rightJustified(4, '0') + "  " + hex + "  |" + ascii + "|\n";
    }
    return out;
}
