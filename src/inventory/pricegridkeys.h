#pragma once

#include <QChar>
#include <QString>

// The price table's key rule for a character typed into a cell of
// `column` that holds `current`: the character the cell receives, or a
// null QChar when the key is refused. A blank is refused; in "Nama " and
// "Merk" everything is; a digit, "," or "." is refused once the cell holds
// more than 14 characters; "." becomes ","; backspace, Tab, "," and the
// digits pass, "," only while the cell has none; nothing else passes, so
// no negative number can be typed.
namespace PriceGridKeys {

QChar filter(int column, const QString &current, QChar key);
// Delete works from "Harga Jual" (column 6) on; to its left it is ignored.
bool deleteAllowed(int column);

} // namespace PriceGridKeys
