/*
 * Checks a proposed unit relation against the database before saving and reports the first rule it
 * breaks, with the message to show.
 */
#include "unitrelationcheck.h"

#include "sqlstatement.h"

UnitRelationCheck UnitRelationCheck::run(const QSqlDatabase &db, const QVariant &idSatuanBesar,
                                         const QVariant &idSatuanKecil, const Decimal &konversi,
                                         const QVariant &editedKey)
{
    UnitRelationCheck check;
    // Units are compared as text, so the same key given as an int and as a string still counts as
    // the same unit.
    if (idSatuanBesar.toString() == idSatuanKecil.toString()) {
        check.outcome = Outcome::SameUnit;
        check.message = QStringLiteral("Tidak boleh berrelasi pada satuan yang sama !!!");
        return check;
    }
    SqlStatement pair(db, QStringLiteral(
        "Select IDRelasiSatuan From RelasiSatuan Where ((IDSatuanBesar=:IDSatuan1 AND IDSatuanKecil=:IDSatuan2) OR "
        "(IDSatuanBesar=:IDSatuan2 AND IDSatuanKecil=:IDSatuan1)) AND IDRelasiSatuan<>:IDRelasiSatuan"));
    pair.bind({{QStringLiteral("IDSatuan1"), idSatuanBesar},
               {QStringLiteral("IDSatuan2"), idSatuanKecil},
               {QStringLiteral("IDRelasiSatuan"), editedKey.isValid() ? editedKey : QVariant(0)}});
    if (!pair.exec()) {
        check.outcome = Outcome::Failed;
        check.message = pair.errorText();
        return check;
    }
    // Any existing row in either direction blocks the relation; its key lets the window move to
    // it.
    if (pair.query().first()) {
        check.outcome = Outcome::Exists;
        check.existingKey = pair.query().value(0);
        check.message = QStringLiteral("Relasi Satuan sudah ada!!!");
        return check;
    }
    // Zero is checked last, so a duplicate pair is reported even when the conversion is also 0.
    if (konversi.isZero()) {
        check.outcome = Outcome::Zero;
        check.message = QStringLiteral("Isi Satuan Besar tidak boleh nol !!!");
    }
    return check;
}
