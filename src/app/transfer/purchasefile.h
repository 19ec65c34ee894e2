#pragma once

#include "decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The purchase transfer file (".etb"): one purchase note for another
// installation to import, in the common form of TransferFile. Layout:
//
//   8 header lines: the note date ("dd/MM/yyyy"), "No. SPB", the
//   supplier's note number, the supplier code, the note discount percent,
//   the discount amount and the grand total (money text, as the purchase
//   window shows them), the number of lines;
//   13 lines per line: the item key at the sender, the item code, its
//   name, IDSatuan, the unit's name, HargaSat, Qty, discount percent,
//   discount amount, HargaStlhDiskon, Subtotal (as the line list shows
//   them: money text, quantity and percent as number text), the item's
//   IDKategori, and the unit's retail price DSatuan.Harga as plain number
//   text (read without removing ".").
struct PurchaseFileLine {
    qint64 idTypeBarang = 0; // the sender's key, not used by the importer
    QString kodeBarang;
    QString namaBarang;
    int idSatuan = 0;
    QString satuan;
    Decimal hargaSat;
    Decimal qty;
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal hargaStlhDiskon;
    Decimal subtotal;
    int idKategori = 0;
    Decimal harga;
    int firstLine = 0; // the file line where the line's block starts (set by the reader)
};

struct PurchaseFile {
    QDate tanggal;
    QString noBuktiToko;     // "No. SPB"
    QString noBuktiSupplier;
    QString idSupplier;
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal grandTotal;
    QVector<PurchaseFileLine> lines;

    QStringList fileLines() const;
    // A count of 0 or less means no lines. Nullopt with the reader's error
    // in *error.
    static std::optional<PurchaseFile> read(const QStringList &lines, QString *error = nullptr);
};
