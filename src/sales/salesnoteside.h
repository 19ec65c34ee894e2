#pragma once

#include "noteside.h"

// The sales side of the pieces sales and purchases share (NoteSide): its
// tables; a corrected note gone meanwhile; returns (ReturJual) that record
// who brought the goods and how much is still good. The server moves the
// stock from the return rows (server.sql, GerakStokReturJual).
const NoteSide &salesNoteSide();
