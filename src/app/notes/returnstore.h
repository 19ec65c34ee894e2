#pragma once

#include "decimal.h"
#include "noteside.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// A return on one line (item and unit) of a saved sales or purchase note:
// a ReturJual or ReturBeli row. The server moves the stock from the rows
// (each side's server.sql); the program writes only the row.
struct NoteReturn {
    // How the partner is compensated (JenisGanti), in the order of the
    // dialogs' choices.
    enum Kind { GoodsBack = 0, SameGoods = 1, OtherGoods = 2, Money = 3, OtherGoodsAndMoney = 4 };
    // The return dialogs' texts of the kinds, in Kind order.
    static QStringList kindChoices();

    int nomor = 0;              // the server's number; 0 for a new return
    QString idNota;             // the note's key (IDPenjualan / IDPembelian)
    int idTypeBarang = 0;       // the note line's item and unit
    int idSatuan = 0;
    QString idUser;
    QDate tanggal;
    QString pembawa;            // who brought the goods back (sales)
    Decimal jumlah;             // quantity returned, in the line's unit
    Decimal jumlahBaik;         // of it, still good (sales; purchases store 0)
    int jenisGanti = GoodsBack;
    int idTypeBarangGanti = -1; // replacement item and unit, -1 when none
    int idSatuanGanti = -1;
    Decimal jumlahGanti;        // replacement quantity in its unit
    Decimal uang;               // money paid back, rupiah
    QString keterangan;

    bool isNew() const { return nomor == 0; }
    bool takesReplacement() const { return jenisGanti == OtherGoods || jenisGanti == OtherGoodsAndMoney; }
    bool takesMoney() const { return jenisGanti == Money || jenisGanti == OtherGoodsAndMoney; }
    // The row as stored: what the kind does not use becomes -1, -1, 0, 0.
    NoteReturn normalised() const;
};

// Writes the returns of either side. Each call is one transaction: on any
// error nothing stays written and the result carries the refusal or the
// server's text. The dialogs, the tests and the benchmarks call the same
// code.
namespace ReturnStore {

inline const QString kNoReplacement = QStringLiteral("Barang pengganti belum dipilih!!!");
inline const QString kGoodAboveReturned = QStringLiteral("Jumlah baik melebihi jumlah retur!!!");

// The refusal before anything is written (kinds 2 and 4 without a chosen
// replacement; on the sales side a good quantity above the returned one),
// or an empty text.
QString check(const NoteSide &side, const NoteReturn &r);

struct Result {
    bool ok = false;
    int nomor = 0;   // the saved row's number
    QString error;
};

// Inserts a new return (nomor 0, the server issues its number) or updates
// the one identified by note, item, unit, date and number; refused by
// check() first. An update of a return deleted on another workstation
// meanwhile is refused, never reported as saved.
Result save(const QSqlDatabase &db, const NoteSide &side, const NoteReturn &r);
// Deletes the return identified by note, item, unit, date and number (the
// server reverses the stock it moved).
Result remove(const QSqlDatabase &db, const NoteSide &side, const NoteReturn &key);
// The row identified by note, item, unit, date and number; nullopt when
// there is none (no error) or on a server error (*error set).
std::optional<NoteReturn> read(const QSqlDatabase &db, const NoteSide &side, const NoteReturn &key, QString *error);

} // namespace ReturnStore
