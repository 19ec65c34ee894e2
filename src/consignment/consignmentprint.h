#pragma once

#include "consignmentkind.h"
#include "report.h"
#include "reportresult.h"
#include "textform.h"

#include <QString>

// The printed consignment note, a layout kept in code (215 x 140 mm,
// margins 6.35 mm left, top and right, 6 mm bottom): the place of issue
// (the business name) with the note's date, "Kepada Yth :" the agent and
// "Alamat :" its address; one group per note, kept together on a page
// (a note longer than a page repeats the headings on each page), under
// "No.", "Kategori", "Artikel", "Qty", "Harga", "Subtotal"; the
// group footer "Total Pcs :", "TOTAL" and, where the kind has a discount,
// "Diskon" and "NETTO", then "TANDA TERIMA". Every kind prints through
// here with its own tables.
namespace ConsignmentPrint {

ReportTemplate layout(const ConsignmentKind &kind);

// The statement of the note's rows: one per line with the header, agent,
// user, item, category and unit beside it, a running number (`nomor`), and
// for the kinds with a discount `diskonrp`, `grandtotal` and `totmin`
// (= grandtotal + diskonrp), for :id.
QString dataSql(const ConsignmentKind &kind);

// The note `id` read now in the layout; a note without lines is refused.
ReportResult<Report> prepare(const ConsignmentKind &kind, const QString &id);

// The note `id` laid out on the kind's text template (kind.textTemplate)
// for the dot-matrix forms of `formLength` lines, from the same rows.
ReportResult<TextForms> prepareText(const ConsignmentKind &kind, const QString &id, int formLength);
// Shows the note's preview (maximised, printable and savable as PDF), or
// why it cannot be shown. True when the preview was shown. On a
// workstation whose note printer is in text mode the preview shows the
// text note, and its "Cetak" sends it raw to the workstation's queue.
bool show(const ConsignmentKind &kind, const QString &id);

} // namespace ConsignmentPrint
