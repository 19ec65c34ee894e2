#pragma once

#include "decimal.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// How many smaller units one larger unit holds, from RelasiSatuan
// (1 IDSatuanBesar = Konversi x IDSatuanKecil). No widgets. Two readings:
// - exact: the relation from one given unit to another, in that direction
//   only. Unit splitting uses it; without that relation a split is refused.
// - first from a unit: among the relations whose larger unit is the given
//   one, the one with the lowest IDRelasiSatuan; 1 when there is none.
//   Printed notes and reports use it to count a line in the next smaller
//   unit. A unit may be the larger unit of several relations: the lowest key
//   decides, so the lookup never fails with "Subquery returns more than 1 row".
namespace UnitConversion {

struct Lookup {
    enum class Outcome { Found, Missing, Failed };
    Outcome outcome = Outcome::Missing;
    Decimal konversi;  // when Found
    QString error;     // when Failed: the server's text
    bool found() const { return outcome == Outcome::Found; }
};

// The exact direction: Found with the relation's Konversi, Missing when
// no relation leads from idSatuanBesar to idSatuanKecil.
Lookup exact(const QSqlDatabase &db, const QVariant &idSatuanBesar, const QVariant &idSatuanKecil);

// What a stored Konversi of 0 counts as in the first-from reading: the
// printed note keeps it, the detailed sales report counts it as 1.
enum class Zero { AsStored, AsOne };

// The first-from reading as SQL text, for a statement's select list or an
// expression: a correlated subquery over `unitColumn`, an expression of the
// outer statement naming the unit ("d.IDSatuan", or a placeholder). It is
// written by the program, never taken from a user. The subquery's own alias
// is `relasi_konversi`, so it shadows no alias of the outer statement.
QString firstFromSql(const QString &unitColumn, Zero zero = Zero::AsStored);

// The same reading for one unit; Found (1 without a relation) or Failed.
Lookup firstFrom(const QSqlDatabase &db, const QVariant &idSatuan, Zero zero = Zero::AsStored);

} // namespace UnitConversion
