#pragma once

#include <QString>

// The text of printed pages as the tests read it.

// The text of a PDF file as pdftotext -layout reads it (poppler-utils,
// installed by scripts/deps.sh): what a printed page says on paper. A null
// string, with the reason in *error, when it could not be read.
QString pdfFileText(const QString &path, QString *error = nullptr);

// The first line of `text` that holds `needle`, its blanks squeezed; empty
// when no line does.
QString lineWith(const QString &text, const QString &needle);
