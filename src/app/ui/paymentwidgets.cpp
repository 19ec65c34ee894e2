/*
 * Helpers shared by the payment windows of both sides: a side's column descriptions turned into
 * grid columns, a grid opened over a PaymentQuery on the session's database, and a partner list
 * filled and read. Each list item keeps its partner key under Qt::UserRole, which chosenPartner
 * reads back.
 */
#include "paymentwidgets.h"

#include "runstatement.h"
#include "session.h"

#include <QListWidget>
#include <QSignalBlocker>

QList<GridColumn> paymentGridColumns(const QList<PaymentColumn> &columns)
{
    QList<GridColumn> out;
    for (const PaymentColumn &c : columns) {
        // Money columns come from GridColumn::money; Text and Figure both start as text columns,
        // and Figure is then right-aligned.
        GridColumn column = c.kind == PaymentColumn::Kind::Money ? GridColumn::money(c.field, c.title, c.width)
                                                                 : GridColumn::text(c.field, c.title, c.width);
        if (c.kind == PaymentColumn::Kind::Figure)
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
        out << column;
    }
    return out;
}

bool openPaymentQuery(DataGrid *grid, const PaymentQuery &query)
{
    SqlStatement statement(Session::db(), query.sql);
    query.bindTo(statement);
    return openOrShow(grid, statement);
}

bool fillPartnerList(QListWidget *list, const PaymentSide &side, const QList<QPair<QString, QVariant>> &fixed)
{
    // Signals stay blocked through the clear, the refill and setCurrentRow(0), so
    // currentRowChanged handlers do not run for each item.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto &entry : fixed) {
        auto *item = new QListWidgetItem(entry.first, list);
        item->setData(Qt::UserRole, entry.second);
    }
    const PaymentQuery q = PaymentQueries::partners(side);
    SqlStatement st(Session::db(), q.sql);
    const bool ok = runOrShow(st);
    // When the partners cannot be read, the fixed entries stay and the first one is still chosen.
    while (ok && st.query().next()) {
        auto *item = new QListWidgetItem(st.value(QStringLiteral("NamaLengkap")).toString(), list);
        item->setData(Qt::UserRole, st.value(QStringLiteral("IDPartner")).toString());
    }
    list->setCurrentRow(0);
    return ok;
}

QVariant chosenPartner(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->data(Qt::UserRole) : QVariant();
}
