#pragma once

#include "decimal.h"
#include "notemath.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// One consignment note (delivery, sold or returned) as its window yields it
// and ConsignmentStore writes it: no widgets, amounts exact in rupiah,
// quantities in the line's own unit. Line discounts and tax do not exist on
// these notes (they stay 0).
struct ConsignmentLine : NoteLineValue {
    Decimal persenBagi;   // the agent's share in percent ("% Bagi")

    // HargaSat x Qty to the hundredth (the share does not enter it).
    Decimal subtotal() const { return NoteMath::money(hargaSat * qty); }
    // HargaSat x Qty x PersenBagi / 100, unrounded.
    Decimal share() const { return hargaSat * qty * persenBagi / Decimal(100); }
};

struct ConsignmentNote {
    QString idUser;
    QString idAgen;
    QDateTime tanggal;        // the date alone, or with the time of the save
    QString noBuktiToko;
    QString noBuktiAgen;      // empty where the window has no input for it
    Decimal diskonRp;         // the note discount, to the hundredth
    QVector<ConsignmentLine> lines;

    // The sum of the lines' two-decimal subtotals: the value before the
    // discount.
    Decimal total() const;
    // total() - diskonRp: so every stored header has GrandTotal + DiskonRp
    // = the sum of its lines' Subtotal.
    Decimal grandTotal() const { return total() - NoteMath::money(diskonRp); }
};
