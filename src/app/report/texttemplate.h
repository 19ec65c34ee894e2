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
    // refused with a message; nothing is cut.
    bool layout(const TextValues &header, const QList<TextValues> &lines, TextForms *out,
                QString *error = nullptr) const;

    // Note lines a form takes before the last one, and on the last one.
    int linesPerForm() const;
    int linesOnLastForm() const;

private:
    bool checkLength(QString *error) const;

    bool m_condensed = false;
    int m_formLength = TextForms::HalfLetterLines;
    QList<Line> m_header, m_headings, m_detail, m_totals, m_signatures;
};
