/*
 * Collects fixed-width text lines into forms and refuses any line that would not print as given.
 * Each add checks the form length first, then the line's width, then the room left on the current
 * form. The first form is opened by the first added line.
 */
#include "textform.h"

TextForms::TextForms(bool condensed, int formLength)
    : m_condensed(condensed), m_formLength(formLength)
{
}

QString TextForms::formLengthError() const
{
    // A length of 33 passes; 0 or 128 give the message.
    if (m_formLength >= 1 && m_formLength <= MaxFormLength)
        return {};
    return QStringLiteral("Panjang form %1 baris tidak dapat dipakai (1 sampai %2 baris).")
        .arg(m_formLength)
        .arg(MaxFormLength);
}

void TextForms::newForm()
{
    m_forms.append(QList<TextLine>());
}

int TextForms::columns(const TextLine &line)
{
    int n = 0;
    for (const TextFormRun &run : line) {
        const QString &t = run.text;
        for (qsizetype i = 0; i < t.size(); ++i) {
            // A surrogate pair counts as one column: a character outside the BMP, two UTF-16
            // units, adds 1. A lone surrogate also counts as one.
            if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
                ++i;
            ++n;
        }
    }
    return n;
}

bool TextForms::addLine(const TextLine &line, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // Checked on every add, so a bad length from the constructor refuses the first line and
    // nothing is ever added.
    if (const QString wrong = formLengthError(); !wrong.isEmpty())
        return fail(wrong);
    if (m_forms.isEmpty())
        newForm();
    QList<TextLine> &form = m_forms.last();
    const int cols = columns(line);
    // The line number given is the place the line would have taken on the form.
    if (cols > width())
        return fail(QStringLiteral("Baris %1 pada form %2 terlalu panjang: %3 karakter, lebar form %4.")
                        .arg(form.size() + 1)
                        .arg(m_forms.size())
                        .arg(cols)
                        .arg(width()));
    // With a length of 33 the 34th line is refused; the caller must start a new form.
    if (form.size() >= m_formLength)
        return fail(QStringLiteral("Form %1 sudah penuh: panjang form %2 baris.")
                        .arg(m_forms.size())
                        .arg(m_formLength));
    form.append(line);
    return true;
}

bool TextForms::addLine(const QString &text, QString *error)
{
    // Plain text becomes one non-bold run.
    return addLine(TextLine{TextFormRun{text, false}}, error);
}
