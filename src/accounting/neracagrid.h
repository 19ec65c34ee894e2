#pragma once

#include "balancesheet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QTableView>

// One side of the balance sheet on screen: a grid of two columns (name,
// amount) over the side's rows. Amount cells of lines take any text; the
// editor opens on the text without its "." separators. Heading rows are
// drawn bold and cannot be edited.
class NeracaModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit NeracaModel(QObject *parent = nullptr);

    void setRows(const QList<BalanceSheet::Row> &rows);
    const QList<BalanceSheet::Row> &rows() const { return m_rows; }
    // The rows with the text being typed in its cell (the totals follow
    // every key).
    QList<BalanceSheet::Row> rowsAsTyped() const;
    // The editor of `row` holds `text`; row -1: no cell is being typed.
    void setTyping(int row, const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    void amountEdited();

private:
    QList<BalanceSheet::Row> m_rows;
    int m_typingRow = -1;
    QString m_typingText;
};

class NeracaGrid : public QTableView
{
    Q_OBJECT
public:
    explicit NeracaGrid(QWidget *parent = nullptr);

    NeracaModel *sheetModel() const { return m_model; }
    // Writes the text being typed into its cell and closes the editor.
    void commitEdit();
    // Puts the cursor on a row's amount.
    void setCurrentRow(int row);

private:
    NeracaModel *m_model;
    QPointer<QWidget> m_editor;
};
