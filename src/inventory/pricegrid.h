#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

class QKeyEvent;

// The cell texts behind the price grid: one header row of titles, then one
// row of texts per listed unit; every cell is editable. A plain list of
// strings, so 150,000 rows load at once.
class PriceGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeaders(const QStringList &headers) { m_headers = headers; }
    void setRows(QList<QStringList> rows);
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_headers.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

// The price table's text grid: every data cell takes the editor, typed keys
// pass PriceGridKeys (in the cell and in its editor alike), Delete clears a
// cell from "Harga Jual" on, and a price cell edited last is rewritten as
// money when the selection leaves it or the grid loses the focus. Each
// accepted key or Delete emits edited().
class PriceGrid : public QTableView
{
    Q_OBJECT
public:
    explicit PriceGrid(QWidget *parent = nullptr);

    PriceGridModel *cells() const { return m_model; }
    QString text(int row, int column) const { return m_model->text(row, column); }
    int rowCount() const { return m_model->rowCount(); }
    void setCurrentCell(int row, int column);
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }

    // The cell whose editor was opened last, (-1, -1) for none.
    int lastRow() const { return m_lastRow; }
    int lastColumn() const { return m_lastColumn; }
    void forgetLastEdited() { m_lastRow = m_lastColumn = -1; }

    // Applies the key rule to `event` aimed at a cell of `column` holding
    // `current`: true when the event was swallowed; a "." is turned into ",".
    bool filterKey(QKeyEvent *event, int column, const QString &current);
    void noteEditor(int row, int column);
    // Writes what an open editor holds into its cell and closes it (a save
    // counts the cell being typed in).
    void finishEditing();

Q_SIGNALS:
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void reformatLastPrice();
    PriceGridModel *m_model;
    int m_lastRow = -1;
    int m_lastColumn = -1;
};
