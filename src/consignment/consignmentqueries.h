#pragma once

#include "consignmentkind.h"
#include "decimal.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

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

// A stored line, or a holding row, with the item's code and name and the
// unit's name.
struct NoteRow {
    int idTypeBarang = 0;
    int idSatuan = 0;
    QString kode;
    QString namaBarang;
    QString satuan;
    Decimal hargaSat;     // a holding's Harga
    Decimal qty;          // a holding's Stok
    Decimal persenBagi;
};

struct StoredNote {
    QString idAgen;
    QDateTime tanggal;
    QString noBuktiToko;
    QString noBuktiAgen;
    Decimal diskonRp;     // 0 for the kinds without discount columns
    QVector<NoteRow> lines; // by item name
};

// The note `id` of `kind` with its lines by item name; nullopt when it is
// not there (*error empty) or on an error.
std::optional<StoredNote> storedNote(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &id,
                                     QString *error);

// The agent's whole holding, one row per DSatuanAgen row (those at 0
// included) in the order of its key. With `addBackSold` the quantities of
// that sold note are added back where it is the agent's: the holding as it
// would be without the note (a sold note's correction reverses from it).
// False on an error.
bool holding(const QSqlDatabase &db, const QString &idAgen, const QString &addBackSold, QVector<NoteRow> *rows,
             QString *error);

} // namespace ConsignmentQueries
