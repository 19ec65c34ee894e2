/*
 * Maps the numbered books' sheet rows to their six-column tables and back through BookMonthStore,
 * and gives NumberedBookWindow the store and read hooks its LedgerWindow base calls. On save each
 * StoredRow becomes a value list in table column order: NomorUrut from the row's order, Nomor from
 * the No cell, then Tanggal, Keterangan, and Debet and Kredit as database decimals. On read the
 * lists are unpacked the same way into five-cell rows. The window keeps its BookTable from
 * construction and passes the base's current year and month on every call.
 */
#include "expensebooks.h"

#include "decimal.h"
#include "formbukubiaya.h"
#include "formbukujurnal.h"
#include "session.h"
#include "sharedwindow.h"
#include "windowregistry.h"


using Ledger::StoredRow;

namespace {

// The sheet columns of both books.
constexpr int kNo = 0;
constexpr int kTgl = 1;
constexpr int kKeterangan = 2;
constexpr int kDebet = 3;
constexpr int kKredit = 4;
constexpr int kColumns = 5;

} // namespace

namespace NumberedBookStore {

BookTable table(const QString &name)
{
    // No filter beyond the month: the third field is empty, which matches the empty scope that
    // replace and read pass to BookMonthStore.
    return {name,
            {QStringLiteral("NomorUrut"), QStringLiteral("Nomor"), QStringLiteral("Tanggal"),
             QStringLiteral("Keterangan"), QStringLiteral("Debet"), QStringLiteral("Kredit")},
            QString(),
            QStringLiteral("NomorUrut")};
}

BookMonthStore::Result replace(const QSqlDatabase &db, const BookTable &table, int year, int month,
                               const QList<StoredRow> &rows)
{
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const StoredRow &row : rows)
        values.append({row.order, row.number(kNo), row.date, row.text(kKeterangan), row.amount(kDebet).toDb(),
                       row.amount(kKredit).toDb()});
    // The value lists must follow the column order of table(): NomorUrut, Nomor, Tanggal,
    // Keterangan, Debet, Kredit.
    return BookMonthStore::replace(db, table, year, month, {}, values);
}

std::optional<QList<StoredRow>> read(const QSqlDatabase &db, const BookTable &table, int year, int month,
                                     QString *error)
{
    const std::optional<QList<QVariantList>> values = BookMonthStore::read(db, table, year, month, {}, error);
    if (!values)
        return std::nullopt;
    QList<StoredRow> rows;
    rows.reserve(values->size());
    for (const QVariantList &v : *values) {
        // One cell per sheet column; the No cell holds the entry number as a number rather than
        // text.
        StoredRow row(kColumns);
        row.order = v.at(0).toInt();
        row.setNumber(kNo, v.at(1).toInt());
        row.date = v.at(2).toDate();
        row.setText(kKeterangan, v.at(3).toString());
        row.setAmount(kDebet, Decimal::fromDb(v.at(4)));
        row.setAmount(kKredit, Decimal::fromDb(v.at(5)));
        rows.append(row);
    }
    return rows;
}

} // namespace NumberedBookStore

NumberedBookWindow::NumberedBookWindow(const Ledger::Book &book, const QString &table, QWidget *parent)
    : LedgerWindow(book, Loading::OnShowAndMonthChange, parent), m_table(NumberedBookStore::table(table))
{
}

Ledger::LedgerWindow::SaveOutcome NumberedBookWindow::storeMonth(const QList<StoredRow> &rows)
{
    // The base's year() and month() pick which month of the table is replaced.
    const BookMonthStore::Result result = NumberedBookStore::replace(Session::db(), m_table, year(), month(), rows);
    if (result.ok)
        return {true, {}, {}};
    // The base's failure text comes first, then the store's own error on a new line.
    return {false, failedSaveText() + QLatin1Char('\n') + result.error, {}};
}

std::optional<QList<StoredRow>> NumberedBookWindow::readMonth(QString *error)
{
    return NumberedBookStore::read(Session::db(), m_table, year(), month(), error);
}

// Both books open through the same sharedWindow call, one per form type.
void registerExpenseBooks()
{
    using WindowRegistry::add;
    add(QStringLiteral("BukuBiaya"), [] { sharedWindow<TFormBukuBiaya>().exec(); });
    add(QStringLiteral("BukuJurnal"), [] { sharedWindow<TFormBukuJurnal>().exec(); });
}
