#pragma once

#include "categorysales.h"

#include <QAbstractTableModel>

// The grid of the sales by category over a built table: "No", the
// customer's code, name and account, each category's sales and discount,
// the row's totals and each group's discount. Texts are made when a cell is
// shown, so a table of thousands of customers and hundreds of categories
// fills the grid at once.
class CategorySalesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `table`; an empty optional shows nothing.
    void setTable(std::optional<CategorySales::Table> table);
    const std::optional<CategorySales::Table> &table() const { return m_table; }
    // The width of column `column` in pixels.
    int columnWidth(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    static constexpr int kCustomerColumns = 4;
    QString numberAt(const CategorySales::Row &row, int column) const;

    std::optional<CategorySales::Table> m_table;
    QStringList m_headings;
};
