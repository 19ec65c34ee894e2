#pragma once

#include "loadlog.h"

#include <QList>

// Prints the figures of a load run from the workstations' logs: per kind
// the actions, ok, failed, median and 99th percentile milliseconds of the
// successful ones and the retries; then actions and saved documents per
// second over `spanSeconds`, the median and 99th percentile of every
// successful save, the failures by cause (lock conflict, server lost,
// other; deadlocks and lock wait timeouts among the conflicts), the
// conflicts retried and reconnects per workstation, the first failure of
// each kind and the failures grouped by reason.
void printLoadFigures(const QList<LoadLog> &logs, double spanSeconds);
