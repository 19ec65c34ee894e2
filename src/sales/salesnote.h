#pragma once

#include "decimal.h"
#include "notemath.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// One sales note as the sales window yields it and the sales store saves
// it: no widgets, every amount an exact decimal in rupiah, every quantity
// in the line's own unit.
struct SalesLine : NoteLineValue {
    SalesLine() = default;
    explicit SalesLine(const NoteLineValue &entered) : NoteLineValue(entered) {}

    // Derived by recompute() (NoteMath::line).
    Decimal hargaStlhDiskon;
    Decimal subtotal;          // with tax
    Decimal subtotalSblmPajak; // before tax
    void recompute();
};

struct SalesNote {
    // A tax note (flag "1"): tax on the note, no shipping; its FlagBonus "1"
    // lines are free goods given with the sale, stored with zero amounts,
    // outside the totals, and going out of stock like the sold lines.
    bool taxNote = false;
    QString idUser;
    QString idCustomer;        // "00000": the walk-in customer
    QDateTime tanggal;         // the note date with the time of the save
    int jenisNota = 0;
    QString noBuktiToko;
    bool kredit = false;
    Decimal uangMuka;
    QDate batasTanggal;        // credit only; cash: the note date
    QString keterangan;        // credit only, unless remarkForCash
    bool remarkForCash = false; // the tax note and the corrections keep it for cash too
    Decimal diskonPersen;
    Decimal diskonRp;
    Decimal totalPajak;
    Decimal pajakPersen;
    Decimal kaliExpedisi;      // shipping multiplier
    Decimal hargaExpedisiPer;  // shipping price per unit of the multiplier
    int idRutePengiriman = 0;
    QString keteranganExpedisi;
    // Derived by recomputeTotals().
    Decimal total;             // sold lines less lines taken back (before tax)
    Decimal totalExpedisi;
    Decimal grandTotal;        // total - discount + shipping (+ tax)

    QVector<SalesLine> lines;     // sold (FlagBonus '0')
    QVector<SalesLine> returned;  // taken back (FlagBonus '1'); a tax note's free goods

    // Every line's derived values, then total, tax (a tax note), shipping
    // and grand total.
    void recompute();
    // For credit, grand total minus down payment; for cash 0.
    Decimal sisa() const;
    Decimal storedUangMuka() const { return kredit ? uangMuka : Decimal(); }
    QDate storedBatasTanggal() const { return kredit ? batasTanggal : tanggal.date(); }
    QString storedKeterangan() const { return kredit || remarkForCash ? keterangan : QString(); }
    QString flag() const { return taxNote ? QStringLiteral("1") : QStringLiteral("0"); }
};
