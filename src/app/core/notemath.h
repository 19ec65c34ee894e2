#pragma once

#include "decimal.h"

#include <QString>

#include <optional>

// The arithmetic of a note (purchase, sale, correction, consignment), on
// exact decimals and without widgets. Line values are computed in full
// precision from the unrounded inputs and only the results are brought to
// two decimals, the way FormatUang shows them: the nearest hundredth, an
// exact half to the even hundredth ("money"). Totals sum the two-decimal
// values the lines hold.
// A note line as entered, exact: the item and unit with their shown code
// and names, and the figures its derived values come from. Every note's
// line type (purchase, sale, consignment) starts from it.
struct NoteLineValue {
    int idTypeBarang = 0;
    QString kode;              // the item code as entered
    QString namaBarang;
    int idSatuan = 0;
    QString satuan;
    Decimal hargaSat;          // price per unit
    Decimal qty;               // in the line's unit
    Decimal diskonPersen;      // line discount in percent
    Decimal diskonRp;          // line discount per unit
    Decimal tax;               // tax percent (0 where a note has none)
};

namespace NoteMath {

// A hundredth, an exact half to the even one: what FormatUang would show.
Decimal money(const Decimal &value);
// The value as money text ("1.234,50").
QString moneyText(const Decimal &value);

// One line: h = price per unit, q = quantity, p = discount percent,
// r = discount amount per unit, t = tax percent (0 for purchases and
// plain sales).
struct LineInput {
    Decimal price;
    Decimal qty;
    Decimal discountPercent;
    Decimal discountAmount;
    Decimal taxPercent;
};

// f = h - h*p/100; HargaStlhDiskon = f - r; SubtotalSblmPajak = (f - r)*q;
// Subtotal = q*(f + f*t/100 - r). Each rounded by money().
struct LineValues {
    Decimal hargaStlhDiskon;
    Decimal subtotalSblmPajak;
    Decimal subtotal;
};
LineValues line(const LineInput &in);

// The price after both discounts, unrounded (h - h*p/100 - r): what a
// below-cost check compares with the purchase price.
Decimal netPrice(const Decimal &price, const Decimal &discountPercent, const Decimal &discountAmount);

// The note discount from its percent: total*percent/100, 0 when the percent
// is not above 0; money().
Decimal discountFromPercent(const Decimal &total, const Decimal &percent);
// The percent that an amount typed as the note discount stands for:
// amount/total*100 to two decimals (half to even). 0 for an amount of 0.
// With a total of 0 the amount stands for no percent: nullopt, and the
// caller keeps its percent at "0" instead of dividing by zero.
std::optional<Decimal> percentFromDiscount(const Decimal &total, const Decimal &amount);
// Tax on the discounted total: percent*(total - discount)/100, 0 when the
// percent is 0; money().
Decimal tax(const Decimal &total, const Decimal &discount, const Decimal &taxPercent);
// total - discount + tax + shipping.
Decimal grandTotal(const Decimal &total, const Decimal &discount, const Decimal &tax,
                   const Decimal &shipping = Decimal());
// What a credit note still owes at saving: grand total minus down payment;
// 0 for a cash note.
Decimal openAmount(bool credit, const Decimal &grandTotal, const Decimal &downPayment);

} // namespace NoteMath
