/*
 * Turns typed remainders into sold quantities: each typed line is subtracted from the first
 * still-kept holding row of the same item and unit, and the surviving rows are reformatted for
 * display.
 */
#include "balikinputan.h"

#include "numbertext.h"

namespace BalikInputan {

QVector<ConsignmentLines::Line> soldFromRemaining(const QVector<ConsignmentLines::Line> &typed,
                                                  const QVector<ConsignmentLines::Line> &holding)
{
    QVector<ConsignmentLines::Line> result = holding;
    QVector<bool> keep(result.size(), true);
    for (const ConsignmentLines::Line &t : typed) {
        for (int i = 0; i < result.size(); ++i) {
            ConsignmentLines::Line &h = result[i];
            if (!keep[i] || h.idTypeBarang != t.idTypeBarang || h.idSatuan != t.idSatuan)
                continue;
            // For example, a holding of 10 with 3 typed leaves 7 sold; 10 typed leaves 0, and that
            // row is dropped.
            const Decimal sold = NumberText::parseOrZero(h.qty) - NumberText::parseOrZero(t.qty);
            if (sold.isZero())
                keep[i] = false;
            else
                h.qty = NumberText::numberText(sold);
            // Each typed line changes at most one row, the first that matches.
            break;
        }
    }
    QVector<ConsignmentLines::Line> out;
    for (int i = 0; i < result.size(); ++i) {
        if (!keep[i])
            continue;
        ConsignmentLines::Line l = result[i];
        l.hargaSat = NumberText::FormatUang(l.hargaSat);
        l.qty = NumberText::FormatAngka(l.qty);
        l.persenBagi = NumberText::FormatAngka(l.persenBagi);
        out.append(l);
    }
    return out;
}

} // namespace BalikInputan
