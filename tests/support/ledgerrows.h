#pragma once

#include <QList>
#include <QStringList>

namespace Ledger {
class LedgerSheet;
}

// The rows of a book's sheet as the tests type and read them: row 0 is the
// heading, entries start at row 1.
namespace LedgerRows {

// Clears the sheet and types `rows` from row 1, one text per column.
void fill(Ledger::LedgerSheet &sheet, const QList<QStringList> &rows);

// The entry rows down to the first empty one, each as its columns joined
// by "|".
QStringList shownRows(Ledger::LedgerSheet &sheet);

} // namespace LedgerRows
