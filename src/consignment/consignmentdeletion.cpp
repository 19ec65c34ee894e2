/*
 * Lists the holding notes first and removes them only when the listing succeeded; a failed listing
 * returns -1 at once.
 */
#include "consignmentdeletion.h"

namespace ConsignmentStore {

qint64 deleteRange(RangeDeletion &steps)
{
    const QString header = QStringLiteral("HTitipan");
    const QString key = QStringLiteral("IDTitipan");
    const QString noun = QStringLiteral("nota titipan");
    if (!TradeRangeDeletion::listNotes(steps, header, key, noun))
        return -1;
    return TradeRangeDeletion::removeNotes(steps, header, key, noun);
}

} // namespace ConsignmentStore
