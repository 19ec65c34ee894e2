#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The rules a unit relation is held to, on add and on edit alike, checked in
// this order with the unit window's messages: two different units; no other
// relation for the same pair in either direction; a conversion other than 0.
// The server holds every row to the same rules (server.sql); checking here
// first lets the window name the fault, focus the field at fault and move the
// list to the relation that is already there. No widgets.
struct UnitRelationCheck {
    enum class Outcome { Accepted, SameUnit, Exists, Zero, Failed };

    Outcome outcome = Outcome::Accepted;
    QVariant existingKey;  // Exists: the IDRelasiSatuan already there
    QString message;       // the text to show; empty when accepted

    bool accepted() const { return outcome == Outcome::Accepted; }

    // `editedKey` is the relation being edited (none for a new one): it never
    // counts as the other relation of its own pair.
    static UnitRelationCheck run(const QSqlDatabase &db, const QVariant &idSatuanBesar, const QVariant &idSatuanKecil,
                                 const Decimal &konversi, const QVariant &editedKey = QVariant());
};
