/*
 * Writes one stock movement by calling a stored procedure, then reads back the card row that call
 * inserted to return its id and the stock after the movement.
 */
#include "stockledger.h"

#include "sqlstatement.h"

namespace StockLedger {

std::optional<StockCardRow> write(const QSqlDatabase &db, const StockMovement &m, QString *error)
{
    // A valid tanggalAsal marks a reversal: BalikGerakStok is called and tanggalAsal, not tanggal,
    // is bound to :Tanggal.
    const bool reversal = m.tanggalAsal.isValid();
    SqlStatement call(db, QStringLiteral("CALL %1(:IDTypeBarang, :IDSatuan, :Tanggal, :Jenis, "
                                         ":NoNota, :Keterangan, :Masuk, :Keluar)")
                              .arg(reversal ? QStringLiteral("BalikGerakStok") : QStringLiteral("CatatGerakStok")));
    const QDateTime tanggal = reversal ? m.tanggalAsal : m.tanggal;
    call.bind({{QStringLiteral("IDTypeBarang"), m.idTypeBarang},
               {QStringLiteral("IDSatuan"), m.idSatuan},
               {QStringLiteral("Tanggal"), tanggal.isValid() ? QVariant(tanggal) : QVariant()},
               {QStringLiteral("Jenis"), m.jenis},
               {QStringLiteral("NoNota"), m.noNota},
               {QStringLiteral("Keterangan"), m.keterangan},
               {QStringLiteral("Masuk"), m.masuk.toDb()},
               {QStringLiteral("Keluar"), m.keluar.toDb()}});
    if (!call.exec()) {
        if (error)
            *error = call.errorText();
        return std::nullopt;
    }
    // The procedure's insert is this session's last one.
    SqlStatement row(db, QStringLiteral("SELECT IDKartuStok, SisaStok FROM KartuStok WHERE IDKartuStok = LAST_INSERT_ID()"));
    // execFirst fails on a server error or when no row comes back; only the second leaves the
    // error text empty, hence the fixed message.
    if (!row.execFirst()) {
        if (error)
            *error = row.errorText().isEmpty() ? QStringLiteral("Baris kartu stok tidak ditemukan") : row.errorText();
        return std::nullopt;
    }
    // SisaStok is the unit's stock as the procedure stored it right after this movement.
    return StockCardRow{row.value(QStringLiteral("IDKartuStok")).toInt(),
                        Decimal::fromDb(row.value(QStringLiteral("SisaStok")))};
}

} // namespace StockLedger
