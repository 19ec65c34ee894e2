#pragma once

#include "tradetables.h"

#include <QString>

// What differs between sales and purchase notes where the pieces written
// once for both (the correction in notecorrection.h, the returns in
// returnstore.h) meet them. Each side states its value once, beside its
// store: salesNoteSide() in src/sales, purchaseNoteSide() in
// src/purchasing. Names and SQL here are code, never user text, except
// where a comment says it is a message.
struct NoteSide {
    // The side's tables: header, lines, returns, their keys and columns.
    const TradeTables *tables = nullptr;

    // --- Corrections ---
    // The message for a note no longer there (deleted on another
    // workstation); "%1" is its number.
    QString goneText;

    // --- Returns on a note's lines ---
    // Sales: the customer brings the goods (Pembawa) and part of them may
    // still be good (JumlahBaik, never above Jumlah). Purchases store
    // JumlahBaik 0.
    bool returnsGoodQuantity = false;
    // The return dialog's list of one line's returns, the "** Input Baru **"
    // row first, then the returns by date and number; bound by the note
    // key's name, IDTypeBarang and IDSatuan.
    QString returnListSql;
    // The list's column holding a return's date as dd/MM/yyyy, part of the
    // key the dialog reads the chosen return by.
    QString returnListKeyDate;

    QString gone(const QString &id) const { return goneText.arg(id); }
};
