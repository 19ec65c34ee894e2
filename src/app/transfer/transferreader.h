#pragma once

#include "decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Walks the lines of a transfer file value by value for the readers of the
// sales and purchase files. The first value that cannot be read stops the
// walk: every later call answers an empty value, and error() names the line
// ("File tidak dapat dibaca, baris 12: bukan angka").
class TransferReader
{
public:
    explicit TransferReader(const QStringList &lines) : m_lines(lines) {}

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The number (1-based) of the line the next value comes from.
    int nextLine() const { return m_next + 1; }

    QString text();
    // A whole number (a count or a key); "bukan angka" otherwise.
    qint64 whole();
    // A number: "." removed (when `dotsGroup`), "," as decimal sign.
    // Without `dotsGroup` a "." makes it no number.
    Decimal number(bool dotsGroup = true);
    // A date in `format`; "bukan tanggal" otherwise. With `emptyAllowed` an
    // empty line is a null date (a column that may hold none).
    QDate date(const QString &format, bool emptyAllowed = false);
    // After the last value: any non-blank line left is "baris berlebih".
    void expectEnd();

private:
    bool take(QString *value);
    void fail(int line, const QString &reason);

    QStringList m_lines;
    int m_next = 0;
    QString m_error;
};
