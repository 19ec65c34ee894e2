#pragma once

#include "sqlstatement.h"

// Binds the header values a sales note (HPenjualan) and a purchase note
// (HPembelian) store alike: who, when, the store's number, credit or cash
// with its down payment, remainder, due date and remark, and the totals.
// Each store binds its own key, partner and side's columns beside it.
// `Note` is a SalesNote or a PurchaseNote.
template <class Note>
void bindNoteHeader(SqlStatement &header, const Note &note)
{
    header.bind({{QStringLiteral("IDUser"), note.idUser},
                 {QStringLiteral("Tanggal"), note.tanggal},
                 {QStringLiteral("NoBuktiToko"), note.noBuktiToko},
                 {QStringLiteral("BayarKredit"), note.kredit ? QStringLiteral("1") : QStringLiteral("0")},
                 {QStringLiteral("UangMuka"), note.storedUangMuka().toDb()},
                 {QStringLiteral("Sisa"), note.sisa().toDb()},
                 {QStringLiteral("BatasTanggal"), note.storedBatasTanggal()},
                 {QStringLiteral("Keterangan"), note.storedKeterangan()},
                 {QStringLiteral("Total"), note.total.toDb()},
                 {QStringLiteral("DiskonPersen"), note.diskonPersen.toDb()},
                 {QStringLiteral("DiskonRp"), note.diskonRp.toDb()},
                 {QStringLiteral("TotalPajak"), note.totalPajak.toDb()},
                 {QStringLiteral("PajakPersen"), note.pajakPersen.toDb()},
                 {QStringLiteral("GrandTotal"), note.grandTotal.toDb()}});
}
