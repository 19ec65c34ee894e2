#pragma once

#include "decimal.h"
#include "sqlstatement.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariantHash>
#include <QVector>

#include <optional>

// Which movements a stock card shows: one item in one unit, every moment
// of the days `from` through `to` (a row at 23:59:59 on `to` included, one
// at 00:00 of the day after not), and optionally one kind. A period whose
// end lies before its start has no rows. Quantities are in that unit.
struct StockCardFilter {
    int idTypeBarang = 0;
    int idSatuan = 0;
    QDate from;
    QDate to;
    int jenis = 0; // StockKind; 0: every kind (the derived view ignores it)
};

// One line of a card, as either statement gives it.
struct StockCardLine {
    int idKartuStok = 0;  // the card row; 0 on a derived line
    QDateTime tanggal;
    int jenis = 0;        // StockKind; 0 on a derived line
    QString jenisName;    // the kind's name ("?" for an unknown kind), or "Penjualan" / "Pembelian"
    QString noNota;
    QString keterangan;
    Decimal masuk;
    Decimal keluar;
    Decimal sisaStok;
};

// The statements of the stock card. Both give the same columns, so one grid
// shows either: IDKartuStok, Tanggal, _Tanggal2 (the date as "dd-mm-yy"),
// _TanggalCetak (as "dd/mm/yyyy"), Jenis, _Jenis (its name), NoNota, Keterangan, Masuk, Keluar, SisaStok.
namespace StockCardQuery {

// The card rows (KartuStok) of the filter, by day and within a day in the
// order written, with their quantities and the remaining stock worked out
// in that order back from the unit's stock now (so each row follows from
// the one above). _Tanggal2 and _TanggalCetak ("dd/mm/yyyy") carry the
// time where the moment is not 00:00.
QString cardSql();

// The movements derived from the notes instead of the card: one line per
// sales note (the signed sum of its lines of the item and unit: sold lines
// out, lines taken back in; remark the customer's name) and per purchase
// note (the sum of its lines; remark the supplier's name), by date (a
// purchase before a sale of the same moment, then by number), with a
// balance that starts at 0 on the first day of the period.
QString movementsSql();

// The values of either statement's placeholders.
QVariantHash params(const StockCardFilter &filter);
void bind(SqlStatement &statement, const StockCardFilter &filter);

// Runs a statement; nullopt on a server error, with its text in *error.
std::optional<QVector<StockCardLine>> readCard(const QSqlDatabase &db, const StockCardFilter &filter,
                                               QString *error = nullptr);
std::optional<QVector<StockCardLine>> readMovements(const QSqlDatabase &db, const StockCardFilter &filter,
                                                    QString *error = nullptr);

} // namespace StockCardQuery
