#pragma once

// The text forms of a test case written as lines: "\f" starts the next
// form; text between '*' is bold.

#include "textform.h"

#include <QStringList>

inline TextForms makeForms(bool condensed, int formLength, const QStringList &lines)
{
    TextForms forms(condensed, formLength);
    for (const QString &l : lines) {
        if (l == QLatin1String("\f")) {
            forms.newForm();
            continue;
        }
        TextLine line;
        bool bold = false;
        for (const QString &part : l.split(QLatin1Char('*'))) {
            if (!part.isEmpty())
                line.append(TextFormRun{part, bold});
            bold = !bold;
        }
        QString error;
        if (!forms.addLine(line, &error))
            qFatal("%s: %s", qPrintable(l), qPrintable(error));
    }
    return forms;
}
