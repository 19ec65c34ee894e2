#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

// The master rows a test starts from (units, categories, items with their
// units, customers, suppliers), named by the values the test cares about;
// every other column keeps the table's default. Written in the order given,
// in one transaction, on the session's connection, each value bound.
//
//   QVERIFY2(MasterData().unit(1, "PCS").category(1, "Minuman").item(7, 1, "AQUA 600", "A001")
//                .itemUnit(7, 1, {{"Stok", 10}}).write(&error), qPrintable(error));
class MasterData
{
public:
    MasterData &unit(int id, const QString &name);
    MasterData &category(int id, const QString &name);
    // An item of `category`; an empty code leaves KodeBarang out.
    MasterData &item(int id, int category, const QString &name, const QString &code = {},
                     const QVariantHash &more = {});
    // A unit of an item (DSatuan) with the columns in `values`.
    MasterData &itemUnit(int item, int unit, const QVariantHash &values = {});
    MasterData &customer(const QString &id, const QString &name, const QVariantHash &more = {});
    MasterData &supplier(const QString &id, const QString &name, const QVariantHash &more = {});
    // Any other row.
    MasterData &row(const QString &table, const QVariantHash &values);

    // False, with the server's text and the table in *error, when a row was
    // refused; then nothing is written.
    bool write(QString *error) const;

private:
    struct Row {
        QString table;
        QVariantHash values;
    };
    QList<Row> m_rows;
};
