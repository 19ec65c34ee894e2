#pragma once

#include <QString>

// The kinds of stock movement on the stock card (KartuStok.Jenis) and the
// names the system shows for them. Kinds 1 to 11 are purchases, sales,
// returns, splitting, their corrections and adjustments; 94 to 99 (counted
// down from 99) are consignment to agents. A stored value outside the table
// is kept as it is and shown as "?".
namespace StockKind {

enum Kind : int {
    Beli = 1,
    Jual = 2,
    ReturBeli = 3,
    ReturJual = 4,
    PecahStok = 5,
    EditBeli = 6,
    EditJual = 7,
    EditReturBeli = 8,
    EditReturJual = 9,
    EditPecahStok = 10,
    PenyesuaianStok = 11,
    EditTitipanTerjual = 94,
    TitipanTerjual = 95,
    EditTitipanKembali = 96,
    TitipanKembali = 97,
    EditTitipan = 98,
    Titipan = 99,
};

// "Beli", "Edit Titipan", ...; "?" for any other value.
QString name(int kind);

// The same names as an SQL expression over `column` (code, never user
// text), for the statements that list card rows with their kind's name.
QString nameSql(const QString &column);

} // namespace StockKind
