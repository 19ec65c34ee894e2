/*
 * Derives a purchase note's figures from its entered values through NoteMath, line by line and
 * then for the whole note.
 */
#include "purchasenote.h"

#include "notemath.h"

void PurchaseLine::recompute()
{
    // The tax slot is left as an empty Decimal, and the subtotal is the before-tax one.
    const NoteMath::LineValues v = NoteMath::line({hargaSat, qty, diskonPersen, diskonRp, Decimal()}) /* purchases carry no line tax */;
    hargaStlhDiskon = v.hargaStlhDiskon;
    subtotal = v.subtotalSblmPajak;
}

void PurchaseNote::recompute()
{
    Decimal sum;
    for (PurchaseLine &l : lines) {
        l.recompute();
        sum += l.subtotal;
    }
    // Returned goods lower the total: regular subtotals of 100000 and returned ones of 20000 give
    // 80000.
    for (PurchaseLine &l : returned) {
        l.recompute();
        sum -= l.subtotal;
    }
    total = sum;
    totalPajak = NoteMath::tax(total, diskonRp, pajakPersen);
    grandTotal = NoteMath::grandTotal(total, diskonRp, totalPajak);
}

Decimal PurchaseNote::sisa() const
{
    return NoteMath::openAmount(kredit, grandTotal, uangMuka);
}
