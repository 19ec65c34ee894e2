#pragma once

#include "decimal.h"
#include "notemath.h"
#include "numbertext.h"

#include <QString>

// An exact decimal written as a user types it ("1.234,5", "2500"): the
// tests' amounts and quantities, never through a double.
inline Decimal num(const char *text)
{
    return *NumberText::parse(QString::fromUtf8(text));
}

// A note line (SalesLine, PurchaseLine) of `qty` at `price` with its
// discounts in percent and rupiah, the numbers written as above.
template <class Line>
Line noteLine(int item, int unit, const char *price, const char *qty, const char *percent = "0",
              const char *amount = "0")
{
    Line l;
    l.idTypeBarang = item;
    l.idSatuan = unit;
    l.hargaSat = num(price);
    l.qty = num(qty);
    l.diskonPersen = num(percent);
    l.diskonRp = num(amount);
    return l;
}
