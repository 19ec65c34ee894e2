/*
 * Types rows into a LedgerSheet and reads them back, both from row 1, below the heading.
 */
#include "ledgerrows.h"

#include "ledgersheet.h"

namespace LedgerRows {

void fill(Ledger::LedgerSheet &sheet, const QList<QStringList> &rows)
{
    sheet.clear();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            sheet.setText(r + 1, c, rows.at(r).at(c));
}

QStringList shownRows(Ledger::LedgerSheet &sheet)
{
    QStringList rows;
    // Reading stops at the first empty row or at kLastRow, so rows after a gap are not returned.
    for (int r = 1; r <= Ledger::kLastRow && !sheet.isRowEmpty(r); ++r) {
        QStringList cells;
        for (int c = 0; c < sheet.columnCount(); ++c)
            cells << sheet.text(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace LedgerRows
