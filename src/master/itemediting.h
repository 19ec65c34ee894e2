#pragma once

#include <QSqlRecord>

// The edit of one item, from the item window's list and from the search
// dialog alike: TFormEditMasterBarang on the item's list row (ItemList),
// then the item and its unit changes in one transaction (ItemWriter), and
// the chosen picture copied only once that has committed. True when the
// item was written; a failure is shown and leaves the item as it was.
namespace ItemEditing {

bool edit(const QSqlRecord &itemRow);

} // namespace ItemEditing
