#pragma once

#include "pricetable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTableView>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;

// The rows behind the price grid: the keys of every listed unit in the
// list's order, and the names and figures of a row read only when a cell of
// it is asked for, a page of rows at a time; a bounded number of pages is
// kept, the least recently used going first. The text of a cell is made
// when it is shown. A row typed in keeps its texts and the figures it was
// listed with apart from the pages, so the save needs nothing else. With no
// keys the grid has one empty row; after release() none.
class PriceGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kPageRows = 250;
    static constexpr int kKeptPages = 64;
    using Loader = std::function<bool(const PriceTable::Key *, int, QList<PriceTable::Unit> *, QString *)>;

    explicit PriceGridModel(QObject *parent = nullptr);

    void setHeaders(const QStringList &headers) { m_headers = headers; }
    void setLoader(Loader loader) { m_loader = std::move(loader); }
    // A new reading: every page and every typed row goes.
    void setKeys(std::vector<PriceTable::Key> keys);
    // Gives every row back (the window hidden): no rows until setKeys().
    void release();
    int keyCount() const { return int(m_keys.size()); }
    const std::vector<PriceTable::Key> &keys() const { return m_keys; }

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    // Reads the pages of rows [from, from + count) not kept (as far as the
    // pages kept allow); false when a read failed.
    bool load(int from, int count) const;
    int pagesKept() const { return int(m_pages.size()); }
    // Holds rows [from, from + count) read at once, beside the pages, for a
    // walk over much of the list (finding, the spreadsheet), until
    // dropHeld(); false when the read failed.
    bool hold(int from, int count);
    void dropHeld();

    // The rows typed in, in the grid's order, as the save takes them.
    struct Pending {
        QList<PriceTable::Row> rows;
        QList<std::array<QString, PriceTable::FigureCount>> cells;
        QList<int> numbers; // grid row numbers, from 1
    };
    Pending pending() const;
    // After a save of `saved`: its cell values count as listed.
    void markSaved(const Pending &saved);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_headers.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // A page could not be read; once per reading.
    void readFailed(const QString &error) const;

private:
    struct Page {
        QList<PriceTable::Unit> units;
        quint64 used = 0;
    };
    struct Typed {
        std::array<QString, 13> texts;
        std::array<QString, 5> names; // as listed, for the save's messages
        std::array<QString, PriceTable::FigureCount> listed; // the server's text
    };
    const PriceTable::Unit *unitAt(int row) const;
    bool readPage(int page) const;
    QString listedText(int row, int column) const;

    QStringList m_headers;
    Loader m_loader;
    std::vector<PriceTable::Key> m_keys;
    bool m_released = true;
    mutable QHash<int, Page> m_pages;
    mutable quint64 m_clock = 0;
    mutable bool m_failed = false;
    QHash<int, Typed> m_typed;
    QList<PriceTable::Unit> m_held;
    int m_heldFrom = 0;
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
