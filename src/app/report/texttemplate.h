#pragma once

#include "textform.h"

#include <QHash>
#include <QList>
#include <QString>

// A note's layout on the dot-matrix forms, written by the shop as plain
// text (program/Laporan/*.txt): settings, then sections of lines in which
// fields {name:width} or {name:width:format} take the note's values. The
// values come as text: numbers plain ("1250000,5"), dates "yyyy-MM-dd"
// (with " hh:mm:ss" for a date-time); a field's format turns them into the
// printed form, a field without one prints the text as given.
//
// A field {name:width:lipat} wraps its value over as many printed lines as
// it needs (at spaces, at the value's own line breaks); its continuation
// lines hold only the wrapped text, at the field's column. A line starting
// with {?name} is printed only when the value `name` is set and not zero.
// A section's height therefore depends on the values: pagination counts
// the printed lines, never splitting one note line over two forms.

using TextValues = QHash<QString, QString>;

class TextTemplate
{
public:
    // How a field prints its value.
    enum class Format {
        Text,      // as given
        Money,     // uang: "1.234.500,00"
        Number,    // angka: "1.234,5"
        Date,      // tanggal: "dd-MM-yyyy" from a date or date-time
        Time,      // jam: "hh:mm" from a date-time or time
        Words,     // terbilang: the amount in Indonesian words
    };

    // One piece of a template line: literal text, or a field of a fixed width.
    struct Piece
    {
        QString text;       // literal text, or the field's name
        bool field = false;
        int width = 0;      // columns of a field
        bool right = false; // a field aligned to the right
        bool bold = false;
        Format format = Format::Text;
        bool wrap = false;      // lipat: over as many lines as the value needs
        bool condition = false; // {?name} at a line's start: the line only when `name` is set and not zero
    };
    using Line = QList<Piece>;

    // Parses a template; on failure *error says which line and why.
    static bool parse(const QString &text, TextTemplate *out, QString *error = nullptr);
    static bool load(const QString &path, TextTemplate *out, QString *error = nullptr);

    bool condensed() const { return m_condensed; }
    int width() const { return m_condensed ? TextForms::CondensedWidth : TextForms::NormalWidth; }
    int formLength() const { return m_formLength; }
    // Lays the note out on forms of `lines` lines instead of the template's
    // `panjang` (the workstation's forms). Refused, with the template kept
    // as it was, when the length is outside 1 to 127 or the form is too
    // short for the template (the checks parse() makes).
    bool setFormLength(int lines, QString *error = nullptr);

    // A value printed in a format, or why it cannot be (*error, without the
    // place: "bukan angka"). An empty value stays empty in every format.
    static bool formatValue(const QString &value, Format format, QString *out, QString *error = nullptr);

    // Lays out a note: header and column headings on every form, the detail
    // block once per note line, "bersambung" at the foot of every form but
    // the last, totals and signatures on the last. A value wider than its
    // field, or holding a control character, or a field without a value, is
    // refused with a message; nothing is cut. A note line (or the header with
    // totals and signatures) taller than a form can hold is refused too.
    bool layout(const TextValues &header, const QList<TextValues> &lines, TextForms *out,
                QString *error = nullptr) const;

    // A value of several lines (an address from the rows) in a field that
    // does not wrap: joined into one line with ", " when on, refused as a
    // control character when off (the default). A wrapping field prints the
    // value's lines as lines either way.
    void setJoinLineBreaks(bool on) { m_joinLineBreaks = on; }

    // Note lines a form takes before the last one, and on the last one, when
    // every line of the template prints and no field wraps: the least a form
    // holds is fewer once values wrap (the pagination counts printed lines).
    int linesPerForm() const;
    int linesOnLastForm() const;

private:
    bool checkLength(QString *error) const;

    bool m_condensed = false;
    int m_formLength = TextForms::HalfLetterLines;
    bool m_joinLineBreaks = false;
    QList<Line> m_header, m_headings, m_detail, m_totals, m_signatures;
};
