#pragma once

#include "paymentside.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>

class SqlStatement;

// A statement with its values, bound by name.
struct PaymentQuery {
    QString sql;
    QVariantHash params;
    void bindTo(SqlStatement &statement) const;
};

// The receivables or payables list's choices.
struct PaymentListFilter {
    bool allMonths = false;
    int month = 1;          // 1..12
    int year = 2000;
    bool openOnly = false;  // "Tampil Belum Lunas"
    int order = 0;          // 0 note date, 1 due date (latest first), 2 partner name
};

// The payment picker's choices.
struct PaymentPickerFilter {
    std::optional<QString> partner;  // none: every partner
    bool allDates = true;
    QDate from;
    QDate to;
    // One value per side.pickerSearches: the text typed, or the chooser's
    // index (0: all).
    QList<QVariant> searches;
};

// Every statement of the payment windows, built from a side, so that the
// windows and the benchmarks read the same. Fields the windows read:
// NoteKey (a note's key), SisaNota (its Sisa, exact), TanggalNota,
// NoBuktiNota and LineField (what a pending line shows of its note).
namespace PaymentQueries {

// The named partners (Flag "0") by name: IDPartner, NamaLengkap.
PaymentQuery partners(const PaymentSide &side);
// A partner's open notes (Sisa > 0); the payment window orders by date
// first, the correction window by the side's order alone.
PaymentQuery openNotes(const PaymentSide &side, const QString &partner, bool forCorrection);
// One note by its key, with every field the per-note dialog shows.
PaymentQuery note(const PaymentSide &side, const QString &idNota);
// A saved payment's lines with their notes, by note date: NoteKey, Uang.
PaymentQuery paymentLines(const PaymentSide &side, const QString &id);
// The payment picker's rows, one per paid note: the payment key, Tanggal
// ("dd-mm-yy"), TanggalBayar (the date), NamaLengkap, Keterangan,
// IDPartner.
PaymentQuery payments(const PaymentSide &side, const PaymentPickerFilter &filter);
// The list, its label's total (one row, Total) and the printed rows.
PaymentQuery list(const PaymentSide &side, const PaymentListFilter &filter);
PaymentQuery listTotal(const PaymentSide &side, const PaymentListFilter &filter);
PaymentQuery printRows(const PaymentSide &side, const PaymentListFilter &filter);

} // namespace PaymentQueries
