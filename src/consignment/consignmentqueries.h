#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The consignment windows' reads, without widgets. Each answers false /
// nullopt on a server error with the text in *error.
namespace ConsignmentQueries {

struct Agent {
    QString idAgen;
    QString nama;
    QString alamat;
    int batasPelunasan = 0;
    QString flag;              // "0" for the agents the pick lists offer
    Decimal tambahanRupiah;    // markup in rupiah
    Decimal tambahanPersen;    // markup in percent
};

// The agent with that code, whatever its Flag; an empty *found when none.
bool agent(const QSqlDatabase &db, const QString &code, std::optional<Agent> *found, QString *error);

// The agent that takes over a sale: the first (lowest code) whose
// NamaLengkap equals `name` (the server's comparison); when there is none,
// a new one with that name and address, Flag "0" and the next free code.
std::optional<Agent> agentForCustomer(const QSqlDatabase &db, const QString &name, const QString &address,
                                      QString *error);

// The price last charged to the agent for this item in this unit on a
// delivery (latest note date, then note number); nullopt when never (or
// on an error: *error set).
std::optional<Decimal> lastDeliveryPrice(const QSqlDatabase &db, const QString &idAgen, int idTypeBarang, int idSatuan,
                                         QString *error);

// What one agent holds: every DSatuanAgen column with the item's code
// (Kode), category (kategori), name (TypeBarang) and the unit's name
// (Satuan), for :idagen and names like :katakunci, by name. The agent-stock
// pick list shows it and the benchmarks time it.
QString holdingsSql();

} // namespace ConsignmentQueries
