#pragma once

#include <QString>

// Every delivery route as the lists show it, as one derived table `rute`
// that callers filter and order by its own column names:
//   kode (= idrutepengiriman), the route's own columns, expedisi, kotaasal
//   and kotatujuan (each empty when the row it names is missing), hpk (the
//   price per kilogram without decimals, "12.500") and lama (the two delivery
//   times with two decimals joined by "-", "2,00-3,00").
// The numbers are formatted in the Indonesian form, as every other amount.
namespace RouteList {

QString sql();

} // namespace RouteList
