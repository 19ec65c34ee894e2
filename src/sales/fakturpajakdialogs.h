#pragma once

#include "salesstore.h"

#include <optional>

// The tax invoice data of a tax note, asked before its save: "Apakah
// Menggunakan faktur pajak?" with "Faktur Standart" (kind "1"), "Faktur
// Sederhana" (kind "2") and "Tidak Pakai", then per kind the dialog "Isi
// Data Faktur Pajak" (date, serial through its mask, NPPKP) or "Isi Data
// Faktur Pajak Sederhana" (date, serial). A correction shows the stored
// values.
namespace FakturPajakDialogs {

struct Answer {
    bool proceed = false;                    // false: the user cancelled, nothing is saved
    std::optional<SalesStore::Invoice> invoice; // none: "Tidak Pakai"
};

Answer ask(const std::optional<SalesStore::Invoice> &stored);

// The serial mask: one letter or digit per place ("AAA.AAA-AA.AAAAAAAA").
inline const QString kSerialMask = QStringLiteral("NNN.NNN-NN.NNNNNNNN;_");

} // namespace FakturPajakDialogs
