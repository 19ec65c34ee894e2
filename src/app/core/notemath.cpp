/*
 * Computes a note's line values, discount, tax and totals on Decimal; only the returned results
 * are brought to two decimals by money().
 */
#include "notemath.h"

#include "numbertext.h"

namespace NoteMath {

namespace {
const Decimal kHundred(100);
}

Decimal money(const Decimal &value)
{
    // Example: 2,345 gives 2,34 and 2,355 gives 2,36.
    return value.rounded(2, Decimal::Rounding::HalfEven);
}

QString moneyText(const Decimal &value)
{
    return NumberText::moneyText(money(value));
}

Decimal netPrice(const Decimal &price, const Decimal &discountPercent, const Decimal &discountAmount)
{
    return price - price * discountPercent / kHundred - discountAmount;
}

LineValues line(const LineInput &in)
{
    // f keeps full precision, and tax is applied to f before the per-unit amount is taken off.
    // Example: price 10000, 10 percent, 500 off, qty 3, tax 11: f 9000, HargaStlhDiskon 8500,
    // SubtotalSblmPajak 25500, Subtotal 3*(9000+990-500) = 28470.
    const Decimal f = in.price - in.price * in.discountPercent / kHundred;
    LineValues out;
    out.hargaStlhDiskon = money(f - in.discountAmount);
    out.subtotalSblmPajak = money((f - in.discountAmount) * in.qty);
    out.subtotal = money(in.qty * (f + f * in.taxPercent / kHundred - in.discountAmount));
    return out;
}

Decimal discountFromPercent(const Decimal &total, const Decimal &percent)
{
    // A negative percent also gives 0.
    if (!(percent > Decimal()))
        return Decimal();
    return money(total * percent / kHundred);
}

std::optional<Decimal> percentFromDiscount(const Decimal &total, const Decimal &amount)
{
    // Checked before the total, so an amount of 0 on a total of 0 gives 0, not nullopt. Example:
    // 50000 of 200000 gives 25.
    if (amount.isZero())
        return Decimal();
    if (total.isZero())
        return std::nullopt;
    return money(amount / total * kHundred);
}

Decimal tax(const Decimal &total, const Decimal &discount, const Decimal &taxPercent)
{
    if (taxPercent.isZero())
        return Decimal();
    return money(taxPercent * (total - discount) / kHundred);
}

Decimal grandTotal(const Decimal &total, const Decimal &discount, const Decimal &tax, const Decimal &shipping)
{
    // Not rounded: the sum is only as exact as the values passed in.
    return total - discount + tax + shipping;
}

Decimal openAmount(bool credit, const Decimal &grandTotal, const Decimal &downPayment)
{
    return credit ? grandTotal - downPayment : Decimal();
}

} // namespace NoteMath
