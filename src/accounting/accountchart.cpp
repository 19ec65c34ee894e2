#include "accountchart.h"

#include "sqlstatement.h"

namespace AccountChart {

QStringList choiceTexts()
{
    return {QStringLiteral("[Tanpa Pilihan]"), QStringLiteral("Pilihan Per Pelanggan"),
            QStringLiteral("Pilihan Per Supplier")};
}

QStringList balancePlaceTexts()
{
    return {QStringLiteral("[Tidak Tampil]"), QStringLiteral("Tampil Sebagai Aktiva Lancar"),
            QStringLiteral("Tampil Sebagai Aktiva Tdk Lancar "), QStringLiteral("Tampil Sebagai Passiva")};
}

AccountByNumber findByNumber(const QSqlDatabase &db, const QString &number)
{
    AccountByNumber result;
    // Two rows are read to tell "exactly one" from "several"; the unique
    // index keeps it at one, but the rule is the lookup's own.
    SqlStatement st(db, QStringLiteral("Select IDPerkiraan, NamaPerkiraan From MasterPerkiraan "
                                       "Where NomorPerkiraan=:NomorPerkiraan Limit 2"));
    st.bind(QStringLiteral("NomorPerkiraan"), number.trimmed());
    if (!st.exec()) {
        result.failed = true;
        result.error = st.errorText();
        return result;
    }
    if (!st.query().next())
        return result;
    const int id = st.value(QStringLiteral("IDPerkiraan")).toInt();
    const QString name = st.value(QStringLiteral("NamaPerkiraan")).toString();
    if (st.query().next())
        return result;
    result.found = true;
    result.id = id;
    result.name = name;
    return result;
}

} // namespace AccountChart
