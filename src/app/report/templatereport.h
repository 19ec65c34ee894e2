#pragma once

#include "report.h"

#include <QString>
#include <QVariantHash>

#include <vector>

// The shape every report window shares: load the template, read the rows
// from the session's connection, refuse an empty result with the window's
// own text, bind the business name and the window's values. A window
// states only its template, statements and texts:
//
//   showReport(prepareTemplateReport(QStringLiteral("Stok.frf"), {
//       .queries = {{QStringLiteral("Data"), QStringLiteral("select ... where Tanggal between :dari and :sampai"),
//                    {{QStringLiteral("dari"), from}, {QStringLiteral("sampai"), to}}}},
//       .variables = {{QStringLiteral("periode"), periodText}},
//       .emptyMessage = QStringLiteral("Tidak ada data stok barang yang dapat ditampilkan!!!"),
//   }));
//
// Every failure is a ReportResult failure with the text to show; nothing is
// shown here (showReport() in reportpreview.h shows either).

// One dataset of a report: the name of the template's `dataset` block, a
// SELECT with named placeholders (":dari"), and the values bound to them
// by name, ignoring case (SqlStatement). User values travel only here,
// never as SQL text.
//
// (Here and in ReportRequest "= {}" lets a brace list leave a member out
// without a missing-initializer warning.)
struct ReportQuery {
    QString dataset;
    QString sql;
    QVariantHash params = {};
};

// What a report reads and prints besides its layout.
struct ReportRequest {
    // Read in this order; the first is the report's main rows.
    std::vector<ReportQuery> queries = {};
    // Printed as $name. Every report gets $nama, the business name of the
    // settings row; a value here replaces it.
    QVariantHash variables = {};
    // Shown instead of the report when the first query gives no rows.
    // Empty: a report without rows is printed as it comes out.
    QString emptyMessage = {};
};

// The business name of the settings row, as every report and note prints
// it ($nama). A settings row that cannot be read prints no name rather than
// holding the report back.
QString businessName();

// The rows of one query on the session's connection; the failure is the
// server's text (or the placeholder left without a value).
ReportResult<ReportDataset> readReportRows(const ReportQuery &query);

// A report from the template `templateName` below the program folder
// (ReportTemplate::pathIn(Session::programFolder(), templateName): "Stok.frf"
// or a stored form such as "/Laporan/NotaJual.frf"). The template is loaded
// before any row is read, so a missing or broken template is named even
// when the statements would fail or find rows. Then the queries in order
// (the first failure is the result), then the empty check.
ReportResult<Report> prepareTemplateReport(const QString &templateName, const ReportRequest &request);

// The same for a layout kept in code.
ReportResult<Report> prepareReport(ReportTemplate layout, const ReportRequest &request);
