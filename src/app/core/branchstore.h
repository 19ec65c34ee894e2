#pragma once

#include "masterstore.h"

// The statements that write the branches (MasterCabang: namacabang,
// alamat, lastclose), run by MasterStore.
namespace BranchStore {

MasterTable branches();

} // namespace BranchStore
