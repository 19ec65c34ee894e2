#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The sales window's reads, without widgets. Each answers false / nullopt
// on a server error with the text in *error.
namespace SalesQueries {

struct Customer {
    QString nama;
    QString alamat;
    int batasPelunasan = 0;   // credit term in days
    bool named = false;       // flag "0"; otherwise the walk-in customer
    int idRutePengiriman = 0;
    QString namaKasir;        // shown by the tax note when NamaLengkap is empty
};
// The customer with that code; an empty *found when there is none.
bool customer(const QSqlDatabase &db, const QString &code, std::optional<Customer> *found, QString *error);

// A delivery route as the note shows it: "expedition destination-city" and
// its price per kilo. id 0 when the route is missing.
struct Route {
    int id = 0;
    QString expedisi;
    QString kotaTujuan;
    Decimal hargaPerKilo;
};
bool route(const QSqlDatabase &db, int idRute, Route *found, QString *error);

// `prefix` ("PJB"; the tax note's "PJA") + four digits + "/MM/YY" of the
// server's month: one above the highest of this month's numbers of that
// form, "0001" for the first.
std::optional<QString> monthNoBukti(const QSqlDatabase &db, QString *error, const QString &prefix = QStringLiteral("PJB"));
// The branch rule: "P" + branch id + "-" + the branch's closing label + "-"
// + four digits, one above the highest among the notes of the branch's
// customers that carry that label. nullopt without error when the customer
// has no branch.
std::optional<QString> branchNoBukti(const QSqlDatabase &db, const QString &customer, QString *error);

// What the customer paid per unit (after discounts) for this item in this
// unit on its latest note; nullopt when never (or on an error: *error set).
std::optional<Decimal> lastPrice(const QSqlDatabase &db, const QString &customer, int idTypeBarang, int idSatuan,
                                 QString *error);

// The unit's purchase price, 0 without a row.
std::optional<Decimal> cost(const QSqlDatabase &db, int idTypeBarang, int idSatuan, QString *error);

} // namespace SalesQueries
