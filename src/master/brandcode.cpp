/*
 * Generates item codes from a brand. A code is the brand's first two characters, upper-cased,
 * followed by a three-digit number one above the highest such number used by other items. apply()
 * generates a code and stores it on the item.
 */
#include "brandcode.h"

#include "sqlstatement.h"

namespace BrandCode {

namespace {

// A LIKE pattern for the codes that start with `prefix` taken literally.
QString startingWithLiterally(const QString &prefix)
{
    // Each backslash, % and _ gets a backslash so it matches itself under LIKE's default escape;
    // prefix "A_" becomes the pattern A\_%.
    QString pattern;
    for (const QChar c : prefix) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

} // namespace

bool applies(const QString &brand)
{
    // Only a brand longer than two characters after trimming gets a generated code.
    return brand.trimmed().size() > 2;
}

std::optional<QString> next(const QSqlDatabase &db, const QString &brand, int idTypeBarang, QString *error)
{
    // next() does not check applies(); a one-character brand would give a one-character prefix.
    const QString prefix = brand.trimmed().left(2).toUpper();
    // Only endings of three digits count: a text ending would otherwise win
    // the maximum and the next code would repeat "001".
    SqlStatement st(db, QStringLiteral(
        "SELECT IFNULL(MAX(CAST(RIGHT(KodeBarang, 3) AS UNSIGNED)), 0) + 1 FROM MasterTypeBarang "
        "WHERE KodeBarang LIKE :Pola AND RIGHT(KodeBarang, 3) REGEXP '^[0-9]{3}$' AND IDTypeBarang <> :IDTypeBarang"));
    // The item's own code is excluded, so recoding it ignores its current number: if it holds
    // AB005 and other items hold AB001 and AB002, it gets AB003.
    st.bind({{QStringLiteral("Pola"), startingWithLiterally(prefix)}, {QStringLiteral("IDTypeBarang"), idTypeBarang}});
    if (!st.execFirst()) {
        *error = st.errorText();
        return std::nullopt;
    }
    const int number = st.query().value(0).toInt();
    // Once another item holds the number 999 the query gives 1000, and this error is returned
    // instead of a four-digit code.
    if (number > 999) {
        *error = QStringLiteral("Nomor kode barang untuk merek %1 sudah habis (%2)").arg(prefix, prefix + QStringLiteral("999"));
        return std::nullopt;
    }
    // Pads the number to three digits, e.g. prefix "AB" and 7 give "AB007".
    return prefix + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

bool apply(const QSqlDatabase &db, int idTypeBarang, const QString &brand, QString *code, QString *error)
{
    const std::optional<QString> made = next(db, brand, idTypeBarang, error);
    if (!made)
        return false;
    SqlStatement st(db, QStringLiteral(" update mastertypebarang set kodebarang = :kode where idtypebarang=:id "));
    st.bind({{QStringLiteral("kode"), *made}, {QStringLiteral("id"), idTypeBarang}});
    // On failure *code is left unchanged; it is set only after the update succeeds.
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    *code = *made;
    return true;
}

} // namespace BrandCode
