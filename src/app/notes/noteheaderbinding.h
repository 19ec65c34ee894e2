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

// After a save's COMMIT got no answer: whether this note is stored under the
// number the save drew, in `table` keyed by `key`. The number alone does not
// tell: a number whose commit never arrived went back, and may since be
// another note's (drawn again on this server, or by another node of a
// cluster once the lost node's share of the numbers passed to it), so the
// header's own values must be this note's too: the user, the store's number
// and the totals, stored as bound (the date and the remark are stored as the
// table's columns make them, and are not compared).
template <class Note>
std::optional<bool> noteHeaderStored(const QSqlDatabase &db, const QString &table, const QString &key,
                                     const QString &id, const Note &note)
{
    return rowStored(db,
                     QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :id AND IDUser = :IDUser "
                                    "AND NoBuktiToko = :NoBuktiToko AND Total = :Total AND GrandTotal = :GrandTotal")
                         .arg(table, key),
                     {{QStringLiteral("id"), id},
                      {QStringLiteral("IDUser"), note.idUser},
                      {QStringLiteral("NoBuktiToko"), note.noBuktiToko},
                      {QStringLiteral("Total"), note.total.toDb()},
                      {QStringLiteral("GrandTotal"), note.grandTotal.toDb()}});
}
