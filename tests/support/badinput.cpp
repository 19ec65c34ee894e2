/*
 * Builds the awkward texts a user might type, turns them into QTest data rows for each field under
 * test, and judges one save against them. cases() builds its list afresh on every call. addRows()
 * declares its two columns before adding rows, so it belongs in a test's data function. verdict()
 * looks at the shown texts first, then the stored value, then whether anything was said at all.
 */
#include "badinput.h"

#include <QTest>

namespace BadInput {

QList<Case> cases()
{
    QString long300;
    // Each piece is nine characters, so 34 pieces (306 characters) are the first to reach 300.
    for (int i = 0; long300.size() < 300; ++i)
        long300 += QStringLiteral("Panjang%1 ").arg(i % 10);
    // Cutting to 299 and ending with 'Z' makes exactly 300 characters, so a cut store loses the
    // 'Z'.
    long300.truncate(299);
    long300 += QLatin1Char('Z');
    return {
        {QStringLiteral("kutip"), QStringLiteral("'\"`O'Brien \"Jaya\"")},
        {QStringLiteral("persen_garis"), QStringLiteral("%_10% _A_")},
        {QStringLiteral("garis_miring"), QStringLiteral("\\'\\n C:\\data\\")},
        {QStringLiteral("300_huruf"), long300},
        {QStringLiteral("emoji"), QStringLiteral("\U0001F600\u2615 Kopi \U0001F4E6")},
        {QStringLiteral("teks_sql"), QStringLiteral("');DROP TABLE MasterBarang;--")},
        {QStringLiteral("teks_sql_2"), QStringLiteral("' OR '1'='1")},
    };
}

void addRows(const QStringList &fields)
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // The row's "field" value is the position in `fields`, so the sweep can pick the widget by
    // index; every field gets every case.
    for (int i = 0; i < fields.size(); ++i)
        for (const Case &c : cases())
            QTest::newRow(qPrintable(fields.at(i) + QLatin1Char('/') + c.label)) << i << c.text;
}

QString verdict(const QString &typed, const std::optional<QString> &stored, const QStringList &shown)
{
    // Shown texts are judged before the stored value, so a server error fails the case even when a
    // row was written.
    for (const QString &text : shown) {
        // A server parse error means the text reached the server as code.
        if (text.contains(QLatin1String("SQL syntax"), Qt::CaseInsensitive))
            return QStringLiteral("the text reached the server as SQL: %1").arg(text);
        // A server text alone, with no sentence of the program's own first.
        if (text.startsWith(QLatin1String("Data too long")) || text.startsWith(QLatin1String("Incorrect string value")))
            return QStringLiteral("the server's text shown alone: %1").arg(text);
    }
    if (stored) {
        // The comparison is exact: any trimming, cutting or changed character fails.
        if (*stored != typed)
            return QStringLiteral("stored as \"%1\" (%2 characters), typed \"%3\" (%4 characters)")
                .arg(*stored)
                .arg(stored->size())
                .arg(typed)
                .arg(typed.size());
        return {};
    }
    // No row and no message is the silent case; a refusal with any message passes.
    if (shown.isEmpty())
        return QStringLiteral("nothing stored and nothing said for \"%1\"").arg(typed);
    return {};
}

} // namespace BadInput
