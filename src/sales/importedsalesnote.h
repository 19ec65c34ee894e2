#pragma once

#include "decimal.h"
#include "salesnote.h"
#include "salesstore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// A sales note brought in from another installation's transfer file, its
// items found and priced here, as the transfer import hands it to the
// store. The texts the file carries (BayarKredit, flag, FlagBonus) are kept
// as the file has them.
struct ImportedSalesLine : SalesLine {
    QString flagBonus;         // "1": taken back, or a tax note's free goods
    Decimal hargaBeli;         // the unit's purchase price here
};

struct ImportedSalesNote {
    QString idUser;
    QString idCustomer;
    QDate tanggal;             // stored at midnight
    int jenisNota = 0;
    QString noBuktiToko;
    QString bayarKredit;       // "1": credit
    Decimal uangMuka;
    Decimal sisa;              // the sender's open amount
    QDate batasTanggal;        // null: none stored
    Decimal total;
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal totalPajak;
    Decimal pajakPersen;
    Decimal grandTotal;
    QString flag;
    QVector<ImportedSalesLine> lines; // in the file's order
};

namespace SalesStore {

// Writes an imported note within the caller's transaction under a new
// BuatNotaJual number: the header with Keterangan "" and no shipping, then
// the lines in the file's order in one statement (the server moves the
// stock and writes the card and daily report rows). A credit note
// (BayarKredit "1") then owes the sender's open amount, never below 0,
// since the payments made there travel in no file; a cash note keeps the
// server's 0. On an error the server's text, and the caller rolls back.
Result writeImported(const QSqlDatabase &db, const ImportedSalesNote &note);

} // namespace SalesStore
