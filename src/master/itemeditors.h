#pragma once

// The search dialog's editors for categories ("Kategori") and items
// ("Barang"): each reads the record's full row by its key and edits it the
// way its own window does. Called once, by registerMasterWindows().
void registerItemEditors();
