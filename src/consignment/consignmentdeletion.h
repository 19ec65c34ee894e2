#pragma once

#include "rangedeletion.h"

// The maintenance deletion of holding notes (HTitipan), within the
// caller's transaction.
namespace ConsignmentStore {

// The holding notes dated in the range; their delete trigger takes the
// lines along and reverses the stock unless @TanpaGerakStok is set. The
// notes removed, or -1 with steps.error().
qint64 deleteRange(RangeDeletion &steps);

} // namespace ConsignmentStore
