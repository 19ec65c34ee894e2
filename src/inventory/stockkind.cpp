/*
 * Maps stock kind numbers to display names from one static table. name() searches it in C++ and
 * nameSql() turns the same table into an SQL CASE expression, so both give the same names.
 */
#include "stockkind.h"

#include <QList>
#include <QPair>

namespace StockKind {

namespace {

const QList<QPair<int, QString>> &names()
{
    // Built once on first use; each number appears once, so the order only sets the order of the
    // search and of the WHEN branches.
    static const QList<QPair<int, QString>> table = {
        {Beli, QStringLiteral("Beli")},
        {Jual, QStringLiteral("Jual")},
        {ReturBeli, QStringLiteral("Retur Beli")},
        {ReturJual, QStringLiteral("Retur Jual")},
        {PecahStok, QStringLiteral("Pecah Stok")},
        {EditBeli, QStringLiteral("Edit Beli")},
        {EditJual, QStringLiteral("Edit Jual")},
        {EditReturBeli, QStringLiteral("Edit Retur Beli")},
        {EditReturJual, QStringLiteral("Edit Retur Jual")},
        {EditPecahStok, QStringLiteral("Edit Pecah Stok")},
        {PenyesuaianStok, QStringLiteral("Penyesuaian Stok")},
        {Titipan, QStringLiteral("Titipan")},
        {EditTitipan, QStringLiteral("Edit Titipan")},
        {TitipanKembali, QStringLiteral("Titipan Kembali")},
        {EditTitipanKembali, QStringLiteral("Edit Titipan Kembali")},
        {TitipanTerjual, QStringLiteral("Titipan Terjual")},
        {EditTitipanTerjual, QStringLiteral("Edit Titipan Terjual")},
    };
    return table;
}

} // namespace

QString name(int kind)
{
    for (const auto &[number, text] : names())
        if (number == kind)
            return text;
    // Any value not in the table, 0 included, gives "?".
    return QStringLiteral("?");
}

QString nameSql(const QString &column)
{
    // For column "k" this yields "CASE k WHEN 1 THEN 'Beli' WHEN 2 THEN 'Jual' ... ELSE '?' END";
    // names go between single quotes as they are, and none in the table holds a quote.
    QString sql = QStringLiteral("CASE ") + column;
    for (const auto &[number, text] : names())
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(number).arg(text);
    return sql + QStringLiteral(" ELSE '?' END");
}

} // namespace StockKind
