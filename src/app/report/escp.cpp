#include "escp.h"

#include <QHash>

namespace {

constexpr char ESC = 0x1b;
constexpr char SI = 0x0f;  // condensed on
constexpr char DC2 = 0x12; // condensed off
constexpr char CR = 0x0d;
constexpr char LF = 0x0a;
constexpr char FF = 0x0c;

// The upper halves (0x80-0xFF) of the code pages, as Unicode code points.
// The lower half is ASCII in both.
constexpr char16_t pc437Upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char16_t pc850Upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

QHash<char32_t, char> upperHalf(const char16_t (&table)[128])
{
    QHash<char32_t, char> map;
    for (int i = 0; i < 128; ++i)
        map.insert(table[i], char(0x80 + i));
    // The micro sign and the Greek mu are one glyph on the printer; text
    // (and converters) give either.
    map.insert(0x03BC, map.value(0x00B5));
    return map;
}

const QHash<char32_t, char> &upperHalf(EscpCodePage page)
{
    static const QHash<char32_t, char> pc437 = upperHalf(pc437Upper);
    static const QHash<char32_t, char> pc850 = upperHalf(pc850Upper);
    return page == EscpCodePage::PC850 ? pc850 : pc437;
}

// The code page's number in "assign character table" (ESC ( t).
char codePageNumber(EscpCodePage page)
{
    return page == EscpCodePage::PC850 ? 3 : 1;
}

// One byte per code point. Control characters would reach the printer as
// commands (a form feed, an escape sequence), so they print as "?" too.
void appendText(QByteArray &out, const QString &text, const QHash<char32_t, char> &upper, int &replaced)
{
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f) {
            out.append(char(c));
            continue;
        }
        const auto it = upper.constFind(c);
        if (it != upper.constEnd()) {
            out.append(it.value());
        } else {
            out.append('?');
            ++replaced;
        }
    }
}

} // namespace

bool escpPrints(char32_t c, EscpCodePage codePage)
{
    return (c >= 0x20 && c < 0x7f) || upperHalf(codePage).contains(c);
}

QString escpPrintedText(const QString &text, EscpCodePage codePage, int *replaced)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (escpPrints(c, codePage)) {
            out.append(QString::fromUcs4(&c, 1));
        } else {
            out.append(QLatin1Char('?'));
            if (replaced)
                ++*replaced;
        }
    }
    return out;
}

EscpOutput encodeEscp(const TextForms &forms, EscpCodePage codePage)
{
    EscpOutput result;
    result.error = forms.formLengthError();
    if (!result.error.isEmpty())
        return result;
    QByteArray &out = result.bytes;
    out.append(ESC).append('@');
    // Table 1 gets the code page and is selected: the printer's own
    // setting for table 1 may be another page.
    out.append(ESC).append("(t", 2).append(char(3)).append(char(0));
    out.append(char(1)).append(codePageNumber(codePage)).append(char(0));
    out.append(ESC).append('t').append(char(1));
    // The form length counts lines of the spacing in force: 1/6 inch.
    out.append(ESC).append('2');
    out.append(ESC).append('C').append(char(forms.formLength()));
    if (forms.condensed())
        out.append(SI);

    const auto &upper = upperHalf(codePage);
    int printed = 0;
    for (const QList<TextLine> &form : forms.forms()) {
        if (form.isEmpty())
            continue;
        ++printed;
        for (qsizetype i = 0; i < form.size(); ++i) {
            bool bold = false;
            for (const TextFormRun &run : form.at(i)) {
                if (run.text.isEmpty())
                    continue;
                if (run.bold != bold) {
                    out.append(ESC).append(run.bold ? 'E' : 'F');
                    bold = run.bold;
                }
                appendText(out, run.text, upper, result.replaced);
            }
            if (bold)
                out.append(ESC).append('F');
            out.append(CR);
            // The form feed moves to the next form itself. A line feed
            // before it on a full form would already stand on the next
            // form's first line, and the feed would then pass a blank form.
            if (i + 1 < form.size())
                out.append(LF);
        }
        out.append(FF);
    }
    if (printed == 0) {
        result.bytes.clear();
        result.replaced = 0;
        result.error = QStringLiteral("Tidak ada baris untuk dicetak.");
        return result;
    }
    if (forms.condensed())
        out.append(DC2);
    return result;
}

QString escpCodePageName(EscpCodePage codePage)
{
    return codePage == EscpCodePage::PC437 ? QStringLiteral("PC437") : QStringLiteral("PC850");
}
