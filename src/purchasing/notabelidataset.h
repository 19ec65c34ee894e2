#pragma once

#include "templatereport.h"

#include <QString>

// The rows of a printed purchase note: one per line of the saved note, in
// the order entered with the returned goods (FlagBonus "1") last, each with
// the note's header, supplier and user beside the line, so a template
// prints the header from the first row and the totals once. Returned lines
// are marked as the sales note marks lines taken back: "**" before the
// item's name, `realqty` negated and `SubtotalSblmPajak` in parentheses.
// Lines whose item, unit, supplier or user row has gone since are still
// printed (with empty names), so the lines always add up to the total.
// Amounts are the server's DECIMAL text; the columns are listed in
// docs/REPORTS.md.
namespace NotaBeliDataset {

inline const QString kName = QStringLiteral("DbDsLapNotaBeli");

// The statement, with the one placeholder :IDPembelian.
QString sql();

// The report query for one note (dataset kName, the id bound).
ReportQuery query(const QString &idPembelian);

} // namespace NotaBeliDataset
