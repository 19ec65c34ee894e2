/*
 * Reads unit conversions from RelasiSatuan, either for an exact pair of units or as the first
 * relation from one unit. Both lookups build a statement and hand it to run, which turns the
 * execution and the first row into a Lookup. firstFrom reuses the text from firstFromSql, with a
 * placeholder as the unit column.
 */
#include "unitconversion.h"

#include "sqlstatement.h"

namespace UnitConversion {

namespace {

Lookup run(SqlStatement &st)
{
    Lookup result;
    if (!st.exec()) {
        result.outcome = Lookup::Outcome::Failed;
        result.error = st.errorText();
        return result;
    }
    // An executed statement that gives no row leaves the default Missing outcome.
    if (!st.query().first())
        return result;
    result.outcome = Lookup::Outcome::Found;
    result.konversi = Decimal::fromDb(st.query().value(0));
    return result;
}

} // namespace

Lookup exact(const QSqlDatabase &db, const QVariant &idSatuanBesar, const QVariant &idSatuanKecil)
{
    // Ordered, so that a database from before the one-relation-per-pair rule
    // still answers the same way every time.
    SqlStatement st(db, QStringLiteral("Select Konversi From RelasiSatuan Where IDSatuanBesar=:IDSatuanBesar and "
                                       "IDSatuanKecil=:IDSatuanKecil Order By IDRelasiSatuan Limit 1"));
    st.bind({{QStringLiteral("IDSatuanBesar"), idSatuanBesar}, {QStringLiteral("IDSatuanKecil"), idSatuanKecil}});
    return run(st);
}

QString firstFromSql(const QString &unitColumn, Zero zero)
{
    QString first = QStringLiteral("(select relasi_konversi.Konversi from RelasiSatuan relasi_konversi "
                                   "where relasi_konversi.IDSatuanBesar = %1 "
                                   "order by relasi_konversi.IDRelasiSatuan limit 1)")
                        .arg(unitColumn);
    // nullif turns a stored 0 into null, so the outer ifnull yields 1: a Konversi of 0 reads as 1
    // here, while AsStored returns 0.
    if (zero == Zero::AsOne)
        first = QStringLiteral("nullif(%1, 0)").arg(first);
    // With no relation the subquery is null and the reading is 1, so firstFrom finds a value
    // whenever the statement runs.
    return QStringLiteral("ifnull(%1, 1)").arg(first);
}

Lookup firstFrom(const QSqlDatabase &db, const QVariant &idSatuan, Zero zero)
{
    SqlStatement st(db, QStringLiteral("select ") + firstFromSql(QStringLiteral(":IDSatuan"), zero));
    st.bind(QStringLiteral("IDSatuan"), idSatuan);
    return run(st);
}

} // namespace UnitConversion
