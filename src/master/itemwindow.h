#pragma once

#include <QString>

#include <optional>

// How other windows open the item window (the one shared TFormBarang).
namespace ItemWindow {

// Shows it modally for the user to maintain items: the main window's entry
// and the "Tambah" of the item pick lists (TFormBrowse::showAddButton).
// Refused without the "Master" right (MasterAccess).
void open();

// Opened by the purchase window to add a new item: the window closes after
// the add; the new item's final code, or nothing when the user closed the
// window without adding. The caller fields are cleared again afterwards.
// The caller checks the "Master" right (MasterAccess) first.
std::optional<QString> addForPurchase();

} // namespace ItemWindow
