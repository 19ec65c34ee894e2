#pragma once

#include "textform.h"

#include <QHash>
#include <QList>
#include <QString>

// A note's layout on the dot-matrix forms, written by the shop as plain
// text (program/Laporan/*.txt): settings, then sections of lines in which
// fields {name:width} take the note's values. The values come already as
// text (numbers as the number rules give them); the layout only places them.

using TextValues = QHash<QString, QString>;

class TextTemplate
{
public:
    // One piece of a template line: literal text, or a field of a fixed width.
    struct Piece
    {
        QString text;       // literal text, or the field's name
        bool field = false;
        int width = 0;      // columns of a field
        bool right = false; // a field aligned to the right
        bool bold = false;
    };
    using Line = QList<Piece>;

    // Parses a template; on failure *error says which line and why.
    static bool parse(const QString &text, TextTemplate *out, QString *error = nullptr);
    static bool load(const QString &path, TextTemplate *out, QString *error = nullptr);

    bool condensed() const { return m_condensed; }
    int width() const { return m_condensed ? TextForms::CondensedWidth : TextForms::NormalWidth; }
    int formLength() const { return m_formLength; }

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
    bool m_condensed = false;
    int m_formLength = TextForms::HalfLetterLines;
    QList<Line> m_header, m_headings, m_detail, m_totals, m_signatures;
};
