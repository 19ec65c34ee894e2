/*
 * Sums the lines' two-decimal subtotals, not the unrounded products.
 */
#include "consignmentnote.h"

Decimal ConsignmentNote::total() const
{
    Decimal sum;
    for (const ConsignmentLine &l : lines)
        sum += l.subtotal();
    return sum;
}
