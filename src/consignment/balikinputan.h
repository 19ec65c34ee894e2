#pragma once

#include "consignmentlines.h"

#include <QVector>

// "Balik Inputan Barang Sisa dan yang tidak diiputkan" of a sold note:
// the user types what each agent still has; this turns it into what was
// sold. For every holding row (in the holding's order) the quantity sold
// is the holding less the typed remainder of the same item and unit: the
// whole holding where nothing was typed (a holding at 0 gives a line of
// 0), no line where the whole holding remains, a negative quantity where
// more remains than was held. Typed lines without a holding row are
// dropped. Prices and shares come from the holding (money text, number
// text as the list holds them). Quantities are read with HapusTitik.
namespace BalikInputan {

QVector<ConsignmentLines::Line> soldFromRemaining(const QVector<ConsignmentLines::Line> &typed,
                                                  const QVector<ConsignmentLines::Line> &holding);

} // namespace BalikInputan
