#pragma once

#include "escp.h"
#include "renderedreport.h"
#include "textform.h"

#include <QString>

// Text forms as the dot-matrix printer prints them, as pages for the
// preview, the preview area inside a window and the PDF: one page per form
// (forms without lines left out, as the printer leaves them out), 9.5
// inches wide and formLength/6 inches high, each line at its 1/6-inch step,
// a monospaced font at 10 characters per inch (17 condensed) from the same
// left edge, bold runs bold, and every character the code page cannot
// print shown as "?", exactly as encodeEscp() sends it. text() gives the
// forms' lines (blank ones left out, forms separated by a form-feed line).
RenderedReport textFormsReport(const TextForms &forms, const QString &title, EscpCodePage codePage);

namespace TextFormPage {
constexpr qreal WidthMm = 9.5 * 25.4;   // the continuous form with its tractor strips
constexpr qreal LeftMm = 0.5 * 25.4;    // the first column, past the left strip
constexpr qreal LineMm = 25.4 / 6;      // one line at 6 lines per inch
constexpr qreal NormalColumnMm = 2.54;  // 10 characters per inch
constexpr qreal CondensedColumnMm = 25.4 / 17;
// Debian's fonts-dejavu-core; its advance is 1233/2048 of the em.
inline const char *fontFamily() { return "DejaVu Sans Mono"; }
constexpr qreal FontAdvance = 1233.0 / 2048.0;
} // namespace TextFormPage
