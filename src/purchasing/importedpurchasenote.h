#pragma once

#include "decimal.h"
#include "purchasenote.h"
#include "purchasestore.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// A purchase note brought in from a supplier's transfer file, its items
// found or created here, as the transfer import hands it to the store: a
// cash note without total or tax, its regular lines in the file's order
// with the file's amounts.
struct ImportedPurchaseNote {
    QString idUser;
    QString idSupplier;
    QDate tanggal;
    QString noBuktiToko;
    QString noBuktiSupplier;
    QDate batasTanggal;        // the importing workstation's date
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal grandTotal;
    QVector<PurchaseLine> lines;
};

namespace PurchaseStore {

// Writes an imported note within the caller's transaction under a new
// BuatNotaBeli number: the header (cash, no down payment, Keterangan "",
// Total, tax and Sisa 0), the lines in one statement (the server moves
// their stock), then GetHargaBeli once per line, after all of them. On an
// error the server's text, and the caller rolls back.
Result writeImported(const QSqlDatabase &db, const ImportedPurchaseNote &note);

} // namespace PurchaseStore
