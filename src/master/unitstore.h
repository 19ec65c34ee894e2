#pragma once

#include "masterstore.h"

// The statements that write the units (MasterSatuan: Satuan) and their
// relations (RelasiSatuan: IDSatuanBesar, IDSatuanKecil, Konversi), run by
// MasterStore. The server holds every relation to the unit window's rules
// (CekRelasiSatuan) and refuses to delete a unit still in use.
namespace UnitStore {

MasterTable units();
MasterTable relations();

} // namespace UnitStore
