#pragma once

#include <QString>

#include <functional>

// What both sales correction windows do alike with F8 and Prev/Next.
namespace SalesCorrectionKeys {

// "Apakah yakin akan dihapus?"; Yes deletes the note (SalesCorrection::remove),
// showing "Gagal dihapus!!!" with the server's reason when refused. True
// when it was deleted.
bool deleteNote(const QString &idPenjualan);

// Moves the chooser's list by `step`. The note there belongs to this
// window when its Flag is "0" (`taxWindow` false) or not "0" (`taxWindow`
// true): `load` is called with it; otherwise `switchTo` (close this window,
// show the other one on it). Nothing at either end of the list.
void step(int step, bool taxWindow, const std::function<void(const QString &)> &load,
          const std::function<void(const QString &)> &switchTo);

} // namespace SalesCorrectionKeys
