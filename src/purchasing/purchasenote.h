#pragma once

#include "decimal.h"
#include "notemath.h"

#include <QDate>
#include <QString>
#include <QVector>

// One purchase note as the purchase window yields it and the purchase store
// saves it: no widgets, every amount an exact decimal in rupiah, every
// quantity in the line's own unit.
struct PurchaseLine : NoteLineValue {
    PurchaseLine() = default;
    explicit PurchaseLine(const NoteLineValue &entered) : NoteLineValue(entered) {}

    Decimal hargaStlhDiskon;   // derived: see recompute()
    Decimal subtotal;          // derived
    // Filled by recompute() from the fields above (NoteMath::line, no tax).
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
