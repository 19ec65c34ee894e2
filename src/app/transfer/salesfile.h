#pragma once

#include "decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The sales transfer file (".etj"): the sales notes of a date range for
// another installation to import, in the common form of TransferFile.
// Layout: the number of notes, then per note 17 header lines (IDPenjualan,
// IDUser, IDCustomer, Tanggal "yyyy-MM-dd", JenisNota, NoBuktiToko,
// BayarKredit, UangMuka, Sisa, BatasTanggal "yyyy-MM-dd", Total,
// DiskonPersen, DiskonRp, TotalPajak, PajakPersen, GrandTotal, flag), the
// number of its lines, and 12 lines per line (IDSatuan, KodeBarang,
// HargaSat, Tax, Qty, DiskonPersen, DiskonRp, HargaStlhDiskon, Subtotal,
// SubTotalSblmPajak, FlagBonus, HargaBeli). Numbers are plain number text
// ("," decimal sign, no grouping); the reader also takes grouped text.
struct SalesFileLine {
    int idSatuan = 0;
    QString kodeBarang;
    Decimal hargaSat;
    Decimal tax;
    Decimal qty;
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal hargaStlhDiskon;
    Decimal subtotal;
    Decimal subTotalSblmPajak;
    QString flagBonus = QStringLiteral("0");
    Decimal hargaBeli;
    int codeLine = 0; // the file line of the item code (set by the reader)
};

struct SalesFileNote {
    QString idPenjualan; // the sender's key
    QString idUser;
    QString idCustomer;
    QDate tanggal;
    int jenisNota = 0;
    QString noBuktiToko;
    QString bayarKredit = QStringLiteral("0");
    Decimal uangMuka;
    Decimal sisa;
    QDate batasTanggal; // null: none stored
    Decimal total;
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal totalPajak;
    Decimal pajakPersen;
    Decimal grandTotal;
    QString flag = QStringLiteral("0");
    QVector<SalesFileLine> lines;
    int customerLine = 0; // the file line of the customer code (set by the reader)
};

namespace SalesFile {

QString dateFormat(); // "yyyy-MM-dd"

// The file's lines. An empty item code is written as it is: the export
// checks codes before it writes anything.
QStringList lines(const QVector<SalesFileNote> &notes);

// The notes of a file's lines; nullopt with the reader's error
// ("File tidak dapat dibaca, baris n: ...") in *error.
std::optional<QVector<SalesFileNote>> read(const QStringList &lines, QString *error = nullptr);

} // namespace SalesFile
