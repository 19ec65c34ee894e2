#pragma once

#include "masterstore.h"

// The statements that write the partner tables (MasterCustomer,
// MasterSupplier, MasterAgen), run by MasterStore. A partner inserted with
// an empty key gets the next free number of its table on the server.
namespace PartnerStore {

MasterTable customers();
MasterTable suppliers();
MasterTable agents();

// What the search dialog's editor writes: only the fields that dialog
// shows (the name, address and contact fields, the settlement days and,
// for a customer, the buyer and the tax flag).
MasterTable customersFromSearch();
MasterTable suppliersFromSearch();

} // namespace PartnerStore
