#pragma once

#include <QList>
#include <QString>

// A note laid out as fixed-width text for the counter's dot-matrix
// printers: continuous forms, one printed line per text line, each line a
// few runs of text, some of them bold.

struct TextFormRun
{
    QString text;
    bool bold = false;
};

using TextLine = QList<TextFormRun>;

class TextForms
{
public:
    static constexpr int NormalWidth = 80;     // 10 cpi across a 9.5-inch form
    static constexpr int CondensedWidth = 136; // 17 cpi across the same form
    static constexpr int HalfLetterLines = 33; // a 5.5-inch form at 6 lines per inch
    static constexpr int MaxFormLength = 127;  // what the printer's form length takes

    // formLength is in lines of 1/6 inch; 1 to MaxFormLength.
    explicit TextForms(bool condensed = false, int formLength = HalfLetterLines);

    bool condensed() const { return m_condensed; }
    int width() const { return m_condensed ? CondensedWidth : NormalWidth; }
    int formLength() const { return m_formLength; }
    // Why the form length cannot be used; empty when it can.
    QString formLengthError() const;

    // Starts a new form (page); the next lines go on it. A form left
    // without lines is never printed, so a caller may start one after
    // each page without feeding a blank form at the end.
    void newForm();

    // Adds a line to the current form (the first one if none was started).
    // A line wider than width() or beyond the form's length is refused with
    // an Indonesian message in *error and nothing is added: a line is never
    // cut, nor pushed over the perforation.
    bool addLine(const TextLine &line, QString *error = nullptr);
    bool addLine(const QString &text, QString *error = nullptr);

    const QList<QList<TextLine>> &forms() const { return m_forms; }

    // Printed columns of a line: one per character (code point), as each
    // becomes one byte on the printer.
    static int columns(const TextLine &line);

private:
    bool m_condensed;
    int m_formLength;
    QList<QList<TextLine>> m_forms;
};
