#pragma once

#include "textform.h"

#include <QByteArray>
#include <QString>

// The byte stream a 9-pin ESC/P dot-matrix printer takes for text forms.

enum class EscpCodePage
{
    PC437,
    PC850,
};

struct EscpOutput
{
    QByteArray bytes;
    // Characters the code page cannot hold (and control characters in the
    // text), each printed as "?". The caller tells the user when not zero.
    int replaced = 0;
    QString error; // Indonesian; bytes are empty when set
    bool ok() const { return error.isEmpty(); }
};

// Whether the printer prints `c` as itself in the code page: printable
// ASCII and the page's upper half. Anything else (control characters
// included) prints as "?".
bool escpPrints(char32_t c, EscpCodePage codePage);

// `text` as the printer prints it in the code page: every character it
// cannot print replaced by "?", counted in *replaced when given. The
// preview of a text form shows this, so it never promises what the paper
// will not show.
QString escpPrintedText(const QString &text, EscpCodePage codePage, int *replaced = nullptr);

// Encodes the forms: initialise, the code page, 1/6-inch line spacing and
// the form length, condensed when the forms are, then each form's lines
// (bold runs between bold on and off) and one form feed per form. Forms
// without lines are left out; no lines at all is an error.
EscpOutput encodeEscp(const TextForms &forms, EscpCodePage codePage);

// The code page as the settings store it and the windows show it: "PC437",
// "PC850".
QString escpCodePageName(EscpCodePage codePage);
