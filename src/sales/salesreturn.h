#pragma once

#include "decimal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A return record (ReturJual): goods a customer brought back on one line
// (item and unit) of a saved sales note, and the compensation. No widgets;
// the return dialog and the tests call the same code. The server moves the
// stock from the rows (server.sql, GerakStokReturJual).
struct SalesReturn {
    // Compensation kinds, with the dialog's choice texts in this order.
    enum Kind { OnlyGoodsBack = 0, SameGoods = 1, OtherGoods = 2, Money = 3, OtherGoodsAndMoney = 4 };

    int nomor = 0;               // 0: not saved yet (the server issues it)
    QString idPenjualan;
    int idTypeBarang = 0;
    int idSatuan = 0;
    QString idUser;
    QDate tanggal;
    QString pembawa;
    Decimal jumlah;
    Decimal jumlahBaik;
    int jenisGanti = OnlyGoodsBack;
    int idTypeBarangGanti = -1;
    int idSatuanGanti = -1;
    Decimal jumlahGanti;
    Decimal uang;
    QString keterangan;

    bool usesReplacement() const { return jenisGanti == OtherGoods || jenisGanti == OtherGoodsAndMoney; }
    bool usesMoney() const { return jenisGanti == Money || jenisGanti == OtherGoodsAndMoney; }
    // The row as stored: the fields its kind does not use at -1 / 0.
    SalesReturn normalized() const;
};

namespace SalesReturnStore {

inline const QString kNoReplacement = QStringLiteral("Barang pengganti belum dipilih!!!");
inline const QString kGoodAboveReturned = QStringLiteral("Jumlah baik melebihi jumlah retur!!!");

// The refusal before anything is written, or an empty text.
QString check(const SalesReturn &r);

struct Result {
    bool ok = false;
    int nomor = 0;
    QString error;
};
// One transaction: a new record (nomor 0) is inserted by position with 0
// for the number the server issues; a saved one is updated by note, item,
// unit, date and number. Refused by check() first.
Result save(const QSqlDatabase &db, const SalesReturn &r);
// Deletes the record by note, item, unit, date and number, in one transaction.
Result remove(const QSqlDatabase &db, const SalesReturn &r);
// The stored record; nullopt when gone (or on an error: *error set).
std::optional<SalesReturn> read(const QSqlDatabase &db, const QString &idPenjualan, int idTypeBarang, int idSatuan,
                                int nomor, QString *error);

// The dialog's list of a line's returns: one first row "** Input Baru **"
// (Nomor "***", Pembawa "-"), then the records by date and number. Columns
// TanggalTampil ("dd-mm-yy"), Tanggal ("dd/mm/yyyy"), Nomor, Pembawa,
// JenisGanti (the list text), Keterangan. Parameters :IDPenjualan,
// :IDTypeBarang, :IDSatuan.
QString listSql();

} // namespace SalesReturnStore
