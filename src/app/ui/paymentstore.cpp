/*
 * Writes and removes payments for whichever side is passed in, each public function running its
 * statements inside inOneTransaction. save and settle take a new number from the side's number
 * function, insert the header under it, then the lines through insertLines, whose column order
 * follows side.lineNoteFirst. correct locks the existing header before rewriting it and all its
 * lines, and settle locks the note before reading its Sisa. Every failure becomes a Result built
 * by failed, carrying the error text. paymentAmount, outside the namespace, reduces a typed text
 * to the amount a line may take.
 */
#include "paymentstore.h"

#include "numbertext.h"
#include "sqlstatement.h"

// Example: a typed 150000 against a cap of 100000 gives 100000, and against a cap of 0 it gives
// nothing, because the capped value is checked again.
std::optional<Decimal> paymentAmount(const QString &typed, const Decimal &cap)
{
    const auto amount = NumberText::parse(typed.trimmed());
    if (!amount || amount->isZero() || amount->isNegative())
        return std::nullopt;
    // The cap can itself be zero or negative, for a note with nothing left open, so the smaller
    // value can fail even when the typed amount passed.
    const Decimal taken = *amount > cap ? cap : *amount;
    if (taken.isZero() || taken.isNegative())
        return std::nullopt;
    return taken;
}

namespace PaymentStore {

namespace {

// ok stays false and id stays empty, so a failure carries only its text.
Result failed(const QString &error)
{
    Result r;
    r.error = error;
    return r;
}

// Columns are filled by position, so with lineNoteFirst the statement reads VALUES (:IDNota,
// :IDBayar, :Uang, ''), otherwise :IDBayar comes first; each line's Keterangan is written empty.
QString insertLineSql(const PaymentSide &side)
{
    return QStringLiteral("INSERT INTO %1 VALUES (%2, :Uang, '')")
        .arg(side.lineTable, side.lineNoteFirst ? QStringLiteral(":IDNota, :IDBayar") : QStringLiteral(":IDBayar, :IDNota"));
}

// One statement text for all lines, written in list order and stopped at the first failure, whose
// text execSql leaves in error; an empty list writes nothing and returns true.
bool insertLines(const QSqlDatabase &db, const PaymentSide &side, const QString &id, const QList<PaymentLine> &lines,
                 QString *error)
{
    const QString sql = insertLineSql(side);
    for (const PaymentLine &l : lines) {
        if (!execSql(db, sql, {{QStringLiteral("IDNota"), l.idNota}, {QStringLiteral("IDBayar"), id},
                           {QStringLiteral("Uang"), l.uang.toDb()}}, error))
            return false;
    }
    return true;
}

// Runs SELECT <function>() and takes the first column as the number; without a row, error gets the
// server's text or, when that is empty, a message naming the function.
std::optional<QString> newNumber(const QSqlDatabase &db, const PaymentSide &side, QString *error)
{
    SqlStatement number(db, QStringLiteral("SELECT %1()").arg(side.numberFunction));
    if (!number.execFirst()) {
        *error = number.errorText().isEmpty() ? side.numberFunction + QStringLiteral(" tidak memberi nomor")
                                              : number.errorText();
        return std::nullopt;
    }
    return number.query().value(0).toString();
}

// After a commit cut off: the payment is there under its number, for its
// partner and user.
CommitCheck<Result> paymentStored(const QSqlDatabase &db, const PaymentSide &side, const Payment &payment)
{
    // The check holds db, side and payment by reference, so it can only be used while the call
    // that created it is still running.
    return [&db, &side, &payment](const Result &written) -> std::optional<bool> {
        if (written.id.isEmpty())
            return true; // nothing was to be written
        // Only the header is looked for, matched on number, partner and user; the lines are not
        // checked.
        return rowStored(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2=:IDBayar AND %3=:IDPartner AND IDUser=:IDUser")
                                 .arg(side.headerTable, side.paymentKey, side.partnerKey),
                         {{QStringLiteral("IDBayar"), written.id}, {QStringLiteral("IDPartner"), payment.idPartner},
                          {QStringLiteral("IDUser"), payment.idUser}});
    };
}

} // namespace

// The number comes first because the header and every line are keyed by it; paymentStored is
// handed to inOneTransaction as the check for a commit that was cut off.
Result save(const QSqlDatabase &db, const PaymentSide &side, const Payment &payment)
{
    return inOneTransaction<Result>(db, [&]() -> Result {
        QString error;
        const auto id = newNumber(db, side, &error);
        if (!id)
            return failed(error);
        if (!execSql(db, QStringLiteral("INSERT INTO %1 VALUES (:IDBayar, :IDPartner, :IDUser, :Tanggal, :Keterangan)")
                         .arg(side.headerTable),
                 {{QStringLiteral("IDBayar"), *id}, {QStringLiteral("IDPartner"), payment.idPartner},
                  {QStringLiteral("IDUser"), payment.idUser}, {QStringLiteral("Tanggal"), payment.tanggal},
                  {QStringLiteral("Keterangan"), payment.keterangan}},
                 &error)
            || !insertLines(db, side, *id, payment.lines, &error))
            return failed(error);
        return Result{true, *id, QString()};
    }, paymentStored(db, side, payment));
}

Result correct(const QSqlDatabase &db, const PaymentSide &side, const Payment &payment)
{
    return inOneTransaction<Result>(db, [&]() -> Result {
        // The header first, locked until the end: a payment deleted on
        // another workstation meanwhile is not written again as lines
        // without their payment.
        SqlStatement header(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2=:IDBayar FOR UPDATE")
                                    .arg(side.headerTable, side.paymentKey));
        header.bind(QStringLiteral("IDBayar"), payment.id);
        if (!header.exec())
            return failed(header.errorText());
        if (!header.query().next())
            return failed(QStringLiteral("Pembayaran %1 tidak ditemukan (sudah dihapus)").arg(payment.id));
        QString error;
        // Order: the header is updated, every line of the payment is deleted, then the new lines
        // are inserted, so a note left out of the new list simply gets no line.
        if (!execSql(db, QStringLiteral("UPDATE %1 SET %2=:IDPartner, IDUser=:IDUser, Tanggal=:Tanggal, "
                                    "Keterangan=:Keterangan WHERE %3=:IDBayar")
                         .arg(side.headerTable, side.partnerKey, side.paymentKey),
                 {{QStringLiteral("IDBayar"), payment.id}, {QStringLiteral("IDPartner"), payment.idPartner},
                  {QStringLiteral("IDUser"), payment.idUser}, {QStringLiteral("Tanggal"), payment.tanggal},
                  {QStringLiteral("Keterangan"), payment.keterangan}},
                 &error)
            || !execSql(db, QStringLiteral("DELETE FROM %1 WHERE %2=:IDBayar").arg(side.lineTable, side.paymentKey),
                    {{QStringLiteral("IDBayar"), payment.id}}, &error)
            || !insertLines(db, side, payment.id, payment.lines, &error))
            return failed(error);
        return Result{true, payment.id, QString()};
    });
}

// ok follows from the DELETE running; no row count is read here.
Result remove(const QSqlDatabase &db, const PaymentSide &side, const QString &id)
{
    return inOneTransaction<Result>(db, [&]() -> Result {
        QString error;
        if (!execSql(db, QStringLiteral("DELETE FROM %1 WHERE %2=:IDBayar").arg(side.headerTable, side.paymentKey),
                 {{QStringLiteral("IDBayar"), id}}, &error))
            return failed(error);
        return Result{true, id, QString()};
    });
}

Result settle(const QSqlDatabase &db, const PaymentSide &side, const QString &idNota, const QString &idUser)
{
    return inOneTransaction<Result>(db, [&]() -> Result {
        // FOR UPDATE keeps the note locked until the transaction ends, so the Sisa read here is
        // the amount the line writes and then zeroes.
        SqlStatement note(db, QStringLiteral("SELECT Sisa, %1 FROM %2 WHERE %3=:IDNota FOR UPDATE")
                                  .arg(side.partnerKey, side.noteTable, side.noteKey));
        note.bind(QStringLiteral("IDNota"), idNota);
        if (!note.exec())
            return failed(note.errorText());
        // A note that is not there gives ok with an empty id, the same as a note with nothing
        // open.
        if (!note.query().next())
            return Result{true, QString(), QString()};
        const Decimal sisa = Decimal::fromDb(note.query().value(0));
        const QString partner = note.query().value(1).toString();
        if (sisa.isZero() || sisa.isNegative())
            return Result{true, QString(), QString()}; // nothing open: nothing written

        QString error;
        const auto id = newNumber(db, side, &error);
        if (!id)
            return failed(error);
        // The header takes the partner from the note itself, the server's now() as its date and an
        // empty Keterangan.
        if (!execSql(db, QStringLiteral("INSERT INTO %1 VALUES (:IDBayar, :IDPartner, :IDUser, now(), '')").arg(side.headerTable),
                 {{QStringLiteral("IDBayar"), *id}, {QStringLiteral("IDPartner"), partner},
                  {QStringLiteral("IDUser"), idUser}},
                 &error)
            || !insertLines(db, side, *id, {PaymentLine{idNota, sisa}}, &error)
            || !execSql(db, QStringLiteral(" update %1 set sisa=0 where %2=:IDNota ").arg(side.noteTable, side.noteKey),
                    {{QStringLiteral("IDNota"), idNota}}, &error))
            return failed(error);
        return Result{true, *id, QString()};
    });
}

} // namespace PaymentStore
