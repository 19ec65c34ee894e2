#pragma once

#include <QString>

// A small trade over the real triggers for the report tests.
//
// Units PCS (11), LUSIN (12, the larger unit of two relations: 12 PCS
// first, then 6 BIJI), BIJI (13). Items 201 "Sabun & <Wangi>" (A01), 202
// "Sikat" (B01), 203 "Lampu" (C01, never traded). Customer 00001 "Budi"
// (00002 has Flag '1'), supplier 00001 "CV Sumber", user 7 "kasir".
//
// Sales:
//   PJ00000001 01/03/2024 10:00 Budi: 201 LUSIN sold 10 and taken back 2
//   PJ00000004 01/03/2024 11:00 walk-in: 202 PCS sold 1 and 2, its lines
//              then deleted and written again (a correction)
//   PJ00000002 31/03/2024 23:59 walk-in: 201 LUSIN 3, 201 PCS 3
//   PJ00000003 01/04/2024 00:00 Budi: 201 PCS 5
// Purchases:
//   PB00000001 01/03/2024 CV Sumber: 201 PCS 5 bought, 1 returned-goods line
namespace TradeFixture {

// Loads the rows; false with the server's text in *error.
bool load(QString *error);

} // namespace TradeFixture
