#pragma once

#include "report.h"
#include "templatereport.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The audit record as the audit window lists and prints it: the rows of a
// date range, optionally of one user name and one kind, oldest first.
namespace AuditLog {

struct Filter {
    QDate from;
    QDate to;         // whole days, both included
    QString userName; // empty: every user; else this name (the server's comparison)
    QString kind;     // empty: every kind; else this Jenis
};

// The statement (dataset "Data") with the filter's values bound.
ReportQuery query(const Filter &filter);

// The kinds to choose from: those the program writes and any other the
// table holds, sorted. The server's text in `error` when the table could
// not be read (the known kinds are still given).
QStringList kinds(const QSqlDatabase &db, QString *error = nullptr);

// The printed list (landscape A4) and the report with its rows.
ReportTemplate layout();
ReportResult<Report> prepare(const Filter &filter);

// One line naming the filter, as the print heads it.
QString filterText(const Filter &filter);

} // namespace AuditLog
