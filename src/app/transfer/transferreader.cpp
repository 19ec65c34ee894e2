/*
 * Reads a file's values in order: take() hands out the next line and advances the cursor, and
 * whole(), number() and date() convert that line. On bad text they record the error against that
 * line through fail(), which keeps only the first message, so after any failure every accessor
 * returns an empty value.
 */
#include "transferreader.h"

#include "numbertext.h"

void TransferReader::fail(int line, const QString &reason)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("File tidak dapat dibaca, baris %1: %2").arg(line).arg(reason);
}

bool TransferReader::take(QString *value)
{
    if (failed())
        return false;
    if (m_next >= m_lines.size()) {
        fail(m_next + 1, QStringLiteral("file terpotong"));
        return false;
    }
    *value = m_lines.at(m_next++);
    return true;
}

QString TransferReader::text()
{
    QString value;
    take(&value);
    return value;
}

qint64 TransferReader::whole()
{
    QString value;
    if (!take(&value))
        return 0;
    bool ok = false;
    const qint64 n = value.trimmed().toLongLong(&ok);
    // take() has already advanced m_next, so here it is the 1-based number of the line just read.
    if (!ok)
        fail(m_next, QStringLiteral("bukan angka"));
    return ok ? n : 0;
}

Decimal TransferReader::number(bool dotsGroup)
{
    QString value;
    if (!take(&value))
        return Decimal();
    std::optional<Decimal> n;
    // Without dotsGroup any "." refuses the value outright, so "1.500" fails instead of being read
    // with the dot as grouping.
    if (dotsGroup || !value.contains(QLatin1Char('.')))
        n = NumberText::parse(value);
    if (!n)
        fail(m_next, QStringLiteral("bukan angka"));
    return n.value_or(Decimal());
}

QDate TransferReader::date(const QString &format, bool emptyAllowed)
{
    QString value;
    if (!take(&value))
        return {};
    value = value.trimmed();
    if (emptyAllowed && value.isEmpty())
        return {};
    const QDate d = QDate::fromString(value, format);
    if (!d.isValid())
        fail(m_next, QStringLiteral("bukan tanggal"));
    return d;
}

void TransferReader::expectEnd()
{
    if (failed())
        return;
    // Only lines after the last value read are checked, and blank ones are allowed, so trailing
    // empty lines pass.
    for (int i = m_next; i < m_lines.size(); ++i)
        if (!m_lines.at(i).trimmed().isEmpty()) {
            fail(i + 1, QStringLiteral("baris berlebih"));
            return;
        }
}
