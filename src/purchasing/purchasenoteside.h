#pragma once

#include "noteside.h"

// The purchase side of the pieces sales and purchases share (NoteSide): its
// tables; a corrected note gone meanwhile; returns (ReturBeli) that store
// JumlahBaik 0. The server moves the stock of a return on a regular line
// (server.sql).
const NoteSide &purchaseNoteSide();
