#pragma once

#include "returnstore.h"

// The purchase side of the returns (ReturBeli): goods sent back to the
// supplier on one line of a saved purchase note. The server moves the
// stock of a return on a regular line (server.sql); the row stores
// JumlahBaik 0.
const ReturnSide &purchaseReturnSide();
