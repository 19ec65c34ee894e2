#pragma once

#include "returnstore.h"

// The sales side of the returns (ReturJual): goods a customer brought back
// on one line of a saved sales note, with who brought them and how much is
// still good. The server moves the stock from the rows (server.sql,
// GerakStokReturJual).
const ReturnSide &salesReturnSide();
