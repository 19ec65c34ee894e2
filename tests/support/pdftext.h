#pragma once

#include <QString>

// The text of a PDF file as pdftotext -layout reads it (poppler-utils,
// installed by scripts/deps.sh): what a printed page says on paper. A null
// string, with the reason in *error, when it could not be read.
QString pdfFileText(const QString &path, QString *error = nullptr);
