#pragma once

#include "decimal.h"

#include <QDate>
#include <QString>
#include <QVector>

// One purchase note as the purchase window yields it and the purchase store
// saves it: no widgets, every amount an exact decimal in rupiah, every
// quantity in the line's own unit.
struct PurchaseLine {
    int idTypeBarang = 0;
    QString kode;              // the item code as entered
    QString namaBarang;
    int idSatuan = 0;
    QString satuan;
    Decimal hargaSat;          // price per unit
    Decimal qty;
    Decimal diskonPersen;      // line discount in percent
    Decimal diskonRp;          // line discount per unit
    Decimal hargaStlhDiskon;   // derived: see PurchaseNote::recompute()
    Decimal subtotal;          // derived
    // Filled by recompute() from the fields above (NoteMath::line).
    void recompute();
};

struct PurchaseNote {
    QString idUser;
    QString idSupplier;        // "00000": the supplier without name
    QDate tanggal;
    QString noBuktiToko;       // "No. SPB"
    QString noBuktiSupplier;
    bool kredit = false;
    Decimal uangMuka;          // down payment (credit only)
    QDate batasTanggal;        // due date (credit only; cash: the note date)
    QString keterangan;        // saved for credit notes only
    Decimal diskonPersen;      // note discount in percent
    Decimal diskonRp;          // note discount as amount
    Decimal pajakPersen;
    // Derived by recomputeTotals() (the window shows the same figures).
    Decimal total;             // regular subtotals less returned subtotals
    Decimal totalPajak;
    Decimal grandTotal;

    QVector<PurchaseLine> lines;     // regular lines (FlagBonus '0')
    QVector<PurchaseLine> returned;  // returned-goods lines (FlagBonus '1')

    // Recomputes every line's derived values, then total, tax and grand
    // total from the lines, the discount amount and the tax percent.
    void recompute();
    // What the header stores: for credit, grand total minus down payment;
    // for cash 0.
    Decimal sisa() const;
    // The header's values for cash notes: no down payment, due on the note
    // date, no remark.
    Decimal storedUangMuka() const { return kredit ? uangMuka : Decimal(); }
    QDate storedBatasTanggal() const { return kredit ? batasTanggal : tanggal; }
    QString storedKeterangan() const { return kredit ? keterangan : QString(); }
};
