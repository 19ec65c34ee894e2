/*
 * Derives a sales note's amounts through NoteMath: every line first, then the note totals from the
 * lines' pre-tax subtotals. sisa() reads grandTotal, so it needs recompute() first.
 */
#include "salesnote.h"

#include "notemath.h"

void SalesLine::recompute()
{
    const NoteMath::LineValues v = NoteMath::line({hargaSat, qty, diskonPersen, diskonRp, tax});
    hargaStlhDiskon = v.hargaStlhDiskon;
    subtotal = v.subtotal;
    subtotalSblmPajak = v.subtotalSblmPajak;
}

void SalesNote::recompute()
{
    Decimal sum;
    for (SalesLine &l : lines) {
        l.recompute();
        sum += l.subtotalSblmPajak;
    }
    for (SalesLine &l : returned) {
        l.recompute();
        // A tax note's returned list holds free goods, which are recomputed but kept out of the
        // total.
        if (!taxNote)
            sum -= l.subtotalSblmPajak;
    }
    total = sum;
    if (taxNote) {
        totalPajak = NoteMath::tax(total, diskonRp, pajakPersen);
        // Tax notes carry no shipping, so totalExpedisi comes out zero.
        kaliExpedisi = hargaExpedisiPer = Decimal();
    }
    totalExpedisi = NoteMath::money(kaliExpedisi * hargaExpedisiPer);
    grandTotal = NoteMath::grandTotal(total, diskonRp, totalPajak, totalExpedisi);
}

Decimal SalesNote::sisa() const
{
    return NoteMath::openAmount(kredit, grandTotal, uangMuka);
}
