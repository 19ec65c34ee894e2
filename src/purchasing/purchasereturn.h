#pragma once

#include "decimal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One return on one purchase-note line (a ReturBeli row) and its store. The
// server moves the stock of a return on a regular line (server.sql); the
// program writes only the row. No widgets.
struct PurchaseReturn {
    // How the supplier settles the return (JenisGanti).
    enum Kind { GoodsBack = 0, SameGoods = 1, OtherGoods = 2, Money = 3, OtherGoodsAndMoney = 4 };

    int nomor = -1;            // the server's number; -1 for a new return
    QString idUser;
    QString idPembelian;
    int idTypeBarang = 0;      // the note line's item and unit
    int idSatuan = 0;
    QDate tanggal;
    Decimal jumlah;            // quantity returned, in the line's unit
    int jenisGanti = GoodsBack;
    int idTypeBarangGanti = -1; // replacement item and unit, -1 when none
    int idSatuanGanti = -1;
    Decimal jumlahGanti;       // replacement quantity in its unit
    Decimal uang;              // money paid back, rupiah
    QString keterangan;

    bool takesReplacement() const { return jenisGanti == OtherGoods || jenisGanti == OtherGoodsAndMoney; }
    bool takesMoney() const { return jenisGanti == Money || jenisGanti == OtherGoodsAndMoney; }
    // Kinds 2 and 4 without a chosen replacement item and unit.
    bool missingReplacement() const { return takesReplacement() && (idTypeBarangGanti < 0 || idSatuanGanti < 0); }
    // The row as stored: what the kind does not use becomes -1, -1, 0, 0.
    PurchaseReturn normalised() const;
};

namespace PurchaseReturns {

struct Result {
    bool ok = false;
    int nomor = -1;   // the saved row's number
    QString error;
};

// The returns of one note line for the return dialog, bound IDPembelian,
// IDTypeBarang, IDSatuan: Tanggal ("dd-Month-yyyy"), TglAsli
// ("dd/mm/yyyy"), Nomor, ReturDengan, Keterangan; the "** Input Baru **"
// row first, then the returns by date and number.
QString listSql();
// The list text of a kind ("Kembali Barang", ...; any other value is
// "Retur dengan barang lain + uang").
QString kindText(int jenisGanti);

// The row identified by note, item, unit, date and number; nullopt when
// there is none (no error) or on a server error (*error set).
std::optional<PurchaseReturn> read(const QSqlDatabase &db, const PurchaseReturn &key, QString *error);

// Inserts a new return (nomor -1) or updates the one identified by its
// five key columns, in one transaction. Kinds 2 and 4 without a
// replacement are refused with "Barang pengganti belum dipilih!!!".
Result save(const QSqlDatabase &db, const PurchaseReturn &r);
// Deletes the return identified by its five key columns, in one
// transaction (the server reverses the stock it moved).
Result remove(const QSqlDatabase &db, const PurchaseReturn &key);

} // namespace PurchaseReturns
