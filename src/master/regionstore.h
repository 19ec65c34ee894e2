#pragma once

#include "masterstore.h"

// The statements that write provinces, cities, expeditions and delivery
// routes, run by MasterStore. The server refuses a delete while rows still
// point at the record (a province with cities, a city or expedition on a
// route), with its own text.
namespace RegionStore {

MasterTable provinces();    // provinsi; the update's new name is :nprovinsi
MasterTable cities();       // kota, idprovinsi
MasterTable expeditions();  // expedisi, keterangan
// idexpedisi, idkotaasal, idkotatujuan, hargaperkilo, hargakhusus (Rupiah),
// lamapengiriman1, lamapengiriman2 (days), keterangan
MasterTable routes();

} // namespace RegionStore
