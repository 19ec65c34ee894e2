/*
 * Holds the twelve Indonesian month names in one static list, built on first use and shared by
 * every caller.
 */
#include "monthnames.h"

namespace MonthNames {

const QStringList &all()
{
    static const QStringList names = {
        QStringLiteral("Januari"), QStringLiteral("Februari"),  QStringLiteral("Maret"),
        QStringLiteral("April"),   QStringLiteral("Mei"),       QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("Agustus"),   QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"),  QStringLiteral("Desember")};
    return names;
}

QString name(int month)
{
    // Months outside 1 to 12 give an empty text instead of reaching at(); month 3 reads index 2,
    // "Maret".
    return month >= 1 && month <= 12 ? all().at(month - 1) : QString();
}

} // namespace MonthNames
