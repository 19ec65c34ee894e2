/*
 * Opens the customer pick list and copies the chosen row's Kode and NamaLengkap into the two
 * edits; with no row chosen both stay unchanged.
 */
#include "customerpick.h"

#include "picklists.h"

#include <QLineEdit>

void pickCustomer(QLineEdit *code, QLineEdit *name)
{
    const std::optional<QSqlRecord> row = PickLists::customer(false);
    if (!row)
        return;
    code->setText(row->value(QStringLiteral("Kode")).toString());
    name->setText(row->value(QStringLiteral("NamaLengkap")).toString());
}
