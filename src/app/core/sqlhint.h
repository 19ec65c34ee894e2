#pragma once

#include <QString>

// Hints for the server's optimiser, each for a shape of statement it is
// known to misjudge, stated once.
namespace SqlHint {

// `select` with the split ("LATERAL DERIVED") materialisation off, for a
// grouped derived table of note lines LEFT JOINed to every item unit. Note
// lines carry no date, so over a long period the optimiser may choose to
// group the lines again for each unit, reading every line the unit ever had
// with its note, 150,000 times over, instead of grouping the period's lines
// once: a year's price list took 10.3 s that way and 1.8 s with the hint.
// (Where the grouped table has an index with its period, as the stock card
// has, the split plan is the better one: no hint there.)
inline QString groupDerivedOnce(const QString &select)
{
    return QStringLiteral("SET STATEMENT optimizer_switch='split_materialized=off' FOR ") + select;
}

} // namespace SqlHint
