/*
 * Collects master rows in memory through chained calls and inserts them all in one transaction
 * when write() runs. Each named builder puts its fixed column names and values into a hash and
 * hands it to row(), which only appends, so nothing reaches the database before write(). write()
 * turns each row into one INSERT whose columns come from the hash keys and whose values are bound
 * under ":key". It stops at the first row the server refuses and reports that row's table with the
 * server's text.
 */
#include "masterdata.h"

#include "session.h"
#include "sqlstatement.h"

#include <QStringList>

MasterData &MasterData::unit(int id, const QString &name)
{
    return row(QStringLiteral("MasterSatuan"), {{QStringLiteral("IDSatuan"), id}, {QStringLiteral("Satuan"), name}});
}

MasterData &MasterData::category(int id, const QString &name)
{
    return row(QStringLiteral("MasterKategori"), {{QStringLiteral("IDKategori"), id}, {QStringLiteral("Kategori"), name}});
}

MasterData &MasterData::item(int id, int category, const QString &name, const QString &code, const QVariantHash &more)
{
    // The fixed columns are inserted after `more` is copied, so they replace any key of the same
    // name in `more`.
    QVariantHash values = more;
    values.insert(QStringLiteral("IDTypeBarang"), id);
    values.insert(QStringLiteral("IDKategori"), category);
    values.insert(QStringLiteral("TypeBarang"), name);
    // An empty code leaves KodeBarang out of the INSERT, so the table's default applies.
    if (!code.isEmpty())
        values.insert(QStringLiteral("KodeBarang"), code);
    return row(QStringLiteral("MasterTypeBarang"), values);
}

MasterData &MasterData::itemUnit(int item, int unit, const QVariantHash &values)
{
    QVariantHash all = values;
    all.insert(QStringLiteral("IDTypeBarang"), item);
    all.insert(QStringLiteral("IDSatuan"), unit);
    return row(QStringLiteral("DSatuan"), all);
}

MasterData &MasterData::customer(const QString &id, const QString &name, const QVariantHash &more)
{
    QVariantHash values = more;
    values.insert(QStringLiteral("IDCustomer"), id);
    values.insert(QStringLiteral("NamaLengkap"), name);
    return row(QStringLiteral("MasterCustomer"), values);
}

MasterData &MasterData::supplier(const QString &id, const QString &name, const QVariantHash &more)
{
    QVariantHash values = more;
    values.insert(QStringLiteral("IDSupplier"), id);
    values.insert(QStringLiteral("NamaLengkap"), name);
    return row(QStringLiteral("MasterSupplier"), values);
}

MasterData &MasterData::row(const QString &table, const QVariantHash &values)
{
    // Rows keep the order of the calls, and write() inserts them in that order, so a row that
    // refers to another can be added after it.
    m_rows.append({table, values});
    return *this;
}

bool MasterData::write(QString *error) const
{
    // The transaction is started before any insert; if it cannot start, no row is tried.
    SqlTransaction transaction(Session::db());
    if (!transaction.started()) {
        *error = transaction.errorText();
        return false;
    }
    for (const Row &r : m_rows) {
        // Column names are the test's own constants; the values are bound.
        QStringList columns;
        QStringList placeholders;
        // Columns and placeholders come from one pass over the same hash, so they stay aligned;
        // {IDSatuan: 1, Satuan: "PCS"} gives "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES
        // (:IDSatuan, :Satuan)", the pair order following the hash.
        for (auto it = r.values.cbegin(); it != r.values.cend(); ++it) {
            columns << it.key();
            placeholders << QLatin1Char(':') + it.key();
        }
        SqlStatement st(Session::db(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(r.table, columns.join(QStringLiteral(", ")),
                                                placeholders.join(QStringLiteral(", "))));
        // Values are bound by name, so the order of binding does not matter.
        for (auto it = r.values.cbegin(); it != r.values.cend(); ++it)
            st.bind(it.key(), it.value());
        if (!st.exec()) {
            *error = r.table + QStringLiteral(": ") + st.errorText();
            return false; // the transaction rolls back as it goes
        }
    }
    // A failed commit is reported too, with the transaction's text.
    if (transaction.commit())
        return true;
    *error = transaction.errorText();
    return false;
}
