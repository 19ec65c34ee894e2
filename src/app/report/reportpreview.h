#pragma once

#include "report.h"

// The step from a report to the user's screen: the print preview through
// messages().preview() (the preview prints and saves PDF), or the failure
// through messages().error(). Needs appui; the report core does not.

// Opens the print preview of a rendered report.
void previewReport(const RenderedReport &rendered);

// Opens the print dialog (messages().print()) and prints a rendered report
// on the printer chosen; false when the user cancelled.
bool printReport(const RenderedReport &rendered);

// Renders and opens the preview. A failure to render (the template and the
// bound data do not match) is shown through messages().error() and gives
// false.
bool previewReport(const Report &report);

// Shows a prepared report (prepareTemplateReport(), prepareReport()): its
// preview, or the failure it carries through messages().error(). True
// when the preview was opened.
bool showReport(const ReportResult<Report> &report);
