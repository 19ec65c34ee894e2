#pragma once

#include "decimal.h"
#include "paymentside.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// One note paid in a payment: the note's key and the amount (rupiah).
struct PaymentLine {
    QString idNota;
    Decimal uang;
};

// A payment as the windows hand it to the store.
struct Payment {
    QString id;          // the payment's number; empty for a new payment
    QString idPartner;   // the customer or supplier ("00000": without name)
    QString idUser;      // IDUserAktif of the user who saves it
    QDate tanggal;
    QString keterangan;
    QList<PaymentLine> lines;
};

// The amount a line takes: the typed text read as an amount, capped at
// `cap` (what the note can still take); nothing for an empty, unreadable
// or zero amount, or when the capped amount is not above 0.
std::optional<Decimal> paymentAmount(const QString &typed, const Decimal &cap);

// Writes payments of either side. Each call is one transaction: on any
// error nothing stays written and the result carries the server's text
// (the server refuses a line above its note's open amount). The windows,
// the tests and the benchmarks call the same code.
namespace PaymentStore {

struct Result {
    bool ok = false;
    QString id;      // the payment's number (empty when nothing was written)
    QString error;
};

// A new payment: its number from the side's function, the header, the
// lines in order.
Result save(const QSqlDatabase &db, const PaymentSide &side, const Payment &payment);
// A saved payment changed: the header updated by payment.id (partner, user,
// date, remark), its lines deleted (the server gives the notes their
// amounts back) and written again. A payment deleted meanwhile (on another
// workstation) is refused, nothing written.
Result correct(const QSqlDatabase &db, const PaymentSide &side, const Payment &payment);
// Deletes a payment's header; the server deletes its lines first.
Result remove(const QSqlDatabase &db, const PaymentSide &side, const QString &id);
// Settles a note at once: reads its Sisa and partner (locking the note),
// writes a payment dated now with one line for that Sisa and sets Sisa to
// 0. Earlier payments of the note stay. A note with nothing open, or one
// that is not there, writes nothing (ok, empty id).
Result settle(const QSqlDatabase &db, const PaymentSide &side, const QString &idNota, const QString &idUser);

} // namespace PaymentStore
