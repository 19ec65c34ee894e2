#pragma once

#include <QString>
#include <QStringList>

// The Indonesian month names, "Januari" to "Desember", as every monthly
// window lists them and every printed month heading spells them.
namespace MonthNames {

// Month 1 to 12; any other number gives an empty text.
QString name(int month);
// All twelve, January first: index + 1 is the month number.
const QStringList &all();

} // namespace MonthNames
