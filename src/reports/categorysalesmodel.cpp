/*
 * Presents a built CategorySales::Table as a read-only grid model. setTable stores the table and
 * rebuilds the headings inside one model reset, and data() formats each number only when a cell is
 * asked for. Columns run as four customer columns, a sales and discount pair per category, two
 * totals, then one column per group.
 */
#include "categorysalesmodel.h"

#include "numbertext.h"

using namespace CategorySales;

void CategorySalesModel::setTable(std::optional<Table> table)
{
    // The reset spans both the table and the headings, so a view never sees the new headings with
    // the old row count.
    beginResetModel();
    m_table = std::move(table);
    m_headings.clear();
    if (m_table) {
        m_headings << QStringLiteral("No") << QStringLiteral("idcustomer") << QStringLiteral("namalengkap")
                   << QStringLiteral("nomorrekening");
        for (const Category &c : m_table->categories)
            m_headings << c.name << c.discountCaption();
        m_headings << QStringLiteral("Total") << QStringLiteral("Total Disc");
        // The category groups show what they grant.
        for (const Group &g : m_table->groups)
            m_headings << QStringLiteral("H ") + g.name;
    }
    endResetModel();
}

int CategorySalesModel::columnWidth(int column) const
{
    // Example: with 3 categories, the totals sit at columns 10 and 11 and get 160 pixels; other
    // number columns get 120, and the customer columns 40, 80, 180 and 120.
    static const int customer[kCustomerColumns] = {20, 40, 90, 60};
    if (column < kCustomerColumns)
        return customer[column] * 2;
    const int totals = kCustomerColumns + 2 * int(m_table ? m_table->categories.size() : 0);
    return (column == totals || column == totals + 1 ? 80 : 60) * 2;
}

int CategorySalesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_table ? 0 : int(m_table->rows.size());
}

int CategorySalesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

// Example with 3 categories: column 7 gives c = 3, odd, so the discount of category 1; c = 6 is
// total sales, c = 7 total discount, and c = 8 the discount of group 0.
QString CategorySalesModel::numberAt(const Row &row, int column) const
{
    const Table &t = *m_table;
    const int categories = int(t.categories.size());
    const int c = column - kCustomerColumns;
    Decimal value;
    if (c < 2 * categories)
        value = c % 2 ? row.discount.at(c / 2) : row.sales.at(c / 2);
    else if (c == 2 * categories)
        value = row.totalSales();
    else if (c == 2 * categories + 1)
        value = row.totalDiscount();
    else
        value = t.groupDiscount(row, c - 2 * categories - 2);
    return NumberText::moneyText(value);
}

QVariant CategorySalesModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index beyond the table, which can be asked for while a view is catching up
    // with a reset.
    if (!m_table || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column < kCustomerColumns ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const Row &row = m_table->rows.at(index.row());
    switch (column) {
    case 0:
        return QString::number(index.row() + 1);
    case 1:
        return row.idCustomer;
    case 2:
        return row.name;
    case 3:
        return row.account;
    default:
        return numberAt(row, column);
    }
}

QVariant CategorySalesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headings.size())
        return m_headings.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
