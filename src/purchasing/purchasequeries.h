#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// The purchase window's reads and its one write outside the save, without
// widgets. Each returns nullopt / false on a server error, with the text in
// *error.
namespace PurchaseQueries {

struct Supplier {
    QString nama;
    QString alamat;
    int batasPelunasan = 0;  // credit term in days
    bool named = false;      // Flag "0"; otherwise the supplier without name
};

// The supplier with that exact five-character code; an empty optional in
// *found when there is none (a code of another length never finds one).
bool supplier(const QSqlDatabase &db, const QString &code, std::optional<Supplier> *found, QString *error);

// The next "No. SPB" of the server's month: "PB" + four digits + "/MM/YY",
// one above the highest number of this month's notes, "PB0001/MM/YY" for
// the first. Not reserved: two workstations asking at once get the same.
std::optional<QString> nextNoBuktiToko(const QSqlDatabase &db, QString *error);

// What the supplier still owes: the units of its items with Gantung above 0.
struct HangingGood {
    QString kodeBarang;
    int idSatuan = 0;
    Decimal gantung;
};
std::optional<QVector<HangingGood>> hangingGoods(const QSqlDatabase &db, const QString &supplier, QString *error);

// The selling prices of a unit that a purchase line changed; a figure left
// as the unit has it is absent and not written.
struct SellingPrices {
    std::optional<Decimal> harga;
    std::optional<Decimal> hargaGrosir;
    std::optional<Decimal> diskon;
};

// Writes the changed selling prices of a purchase line, at once and outside
// any saving transaction; nothing when none changed.
bool writeSellingPrices(const QSqlDatabase &db, int idTypeBarang, int idSatuan, const SellingPrices &changed,
                        QString *error);

} // namespace PurchaseQueries
