/*
 * Checks and converts typed whole numbers, and builds the Indonesian messages for failed
 * conversions.
 */
#include "numberinput.h"

#include "keyfilters.h"

#include <QLineEdit>

namespace NumberInput {

void wholeNumberKeys(QLineEdit *edit)
{
    digitsOnly(edit);
}

std::optional<int> parseWholeNumber(const QString &text)
{
    const QString t = text.trimmed();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // A sign counts only as the first character of a longer text, so "-" alone and "3-" are
        // refused here.
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')) && t.size() > 1;
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return std::nullopt;
    }
    bool ok = false;
    // Only digits and a sign reach toInt, which still fails on values beyond int, such as
    // "9999999999", and on an empty text.
    const int value = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString notAWholeNumber(const QString &text)
{
    return QStringLiteral("'%1' bukan bilangan bulat yang sah").arg(text);
}

QString notANumber(const QString &text)
{
    return QStringLiteral("'%1' bukan angka yang sah").arg(text);
}

} // namespace NumberInput
