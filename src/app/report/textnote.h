#pragma once

#include "reportresult.h"
#include "templatereport.h" // ReportQuery
#include "texttemplate.h"   // TextValues, TextForms

class QSqlRecord;

// A saved note laid out as text forms for the counter's dot-matrix printer,
// from a text template in the program's Laporan folder and the same rows the
// graphic layouts read.

// Every column of a row by its name, as text: numbers as stored (plain, ","
// decimal sign, no grouping: NumberText::plainFromDb), dates "yyyy-MM-dd",
// date-times "yyyy-MM-dd hh:mm:ss", NULL as empty text. Templates format
// them with the field formats.
TextValues textValuesOf(const QSqlRecord &record);

struct TextNoteRequest {
    ReportQuery query;          // the note's rows: one per note line, the header's columns beside
    TextValues values = {};     // extra header values; `nama` (the business name) is always added
    QString emptyMessage = {};  // the failure when the query gives no rows
    int formLength = 0;         // the workstation's form length in lines; 0 keeps the template's
};

// Loads the text template `templateName` below the program folder (as
// prepareTemplateReport finds "NotaJual.frf": ReportTemplate::pathIn(
// Session::programFolder(), name)), reads the rows on the session's
// connection, and lays the note out: header values from the first row (plus
// request.values, and `jumlah.<column>`, the sum of each number column over
// the rows), one line per row (each row's values plus `no`, the
// running number 1, 2, ...). A value of several lines (an address) prints
// its lines in a wrapping field ({Alamat:33:lipat}) and on one line, joined
// with ", ", in any other field. Every failure (missing/broken template, server
// error, no rows, a value that does not fit) is the ReportResult failure
// with the Indonesian text to show.
ReportResult<TextForms> prepareTextNote(const QString &templateName, const TextNoteRequest &request);
