#pragma once

#include "consignmentnote.h"
#include "linetable.h"

#include <QObject>
#include <QString>
#include <QVector>

// The lines of a consignment note while they are entered (the windows'
// VDaftar), on the shared LineTable: every field the text the window shows,
// amounts as FormatUang text, quantities and shares as FormatAngka text.
// The table computes Subtotal = HargaSat x Qty to the hundredth on every
// post (the line discounts and tax of a LineTable stay 0 here); the share
// ("% Bagi", PersenBagi) is kept beside each line and follows it through
// every removal (also the grid's Ctrl+Del) and reordering.
class ConsignmentLines : public QObject
{
    Q_OBJECT
public:
    // A line as VDaftar holds it.
    struct Line {
        int idTypeBarang = 0;
        QString kode;
        QString namaBarang;
        int idSatuan = 0;
        QString satuan;
        QString hargaSat;     // money text
        QString qty;          // number text
        QString persenBagi;   // number text
    };

    explicit ConsignmentLines(QObject *parent = nullptr);

    // The shared line table the grid (LineTableView) shows; its Subtotal
    // field is the line's value.
    LineTable *table() const { return m_table; }

    // Appends and posts a line; returns its row.
    int append(const Line &line);
    // Writes the three editable texts back (the line dialog) and posts.
    void setFigures(int row, const QString &hargaSat, const QString &qty, const QString &persenBagi);
    void removeLine(int row);
    void clear();

    int count() const { return m_table->count(); }
    bool isEmpty() const { return m_table->isEmpty(); }
    Line line(int row) const;
    QString subtotal(int row) const { return m_table->text(row, LineTable::Subtotal); }
    // The row that holds this item in this unit; -1 when none.
    int findLine(int idTypeBarang, int idSatuan) const { return m_table->findLine(idTypeBarang, idSatuan); }

    // The three sums: quantities; values (the two-decimal subtotals, so a
    // note's grand total plus its discount is the sum of its stored
    // subtotals); shares (HargaSat x Qty x PersenBagi / 100, unrounded).
    Decimal quantitySum() const;
    Decimal valueSum() const;
    Decimal shareSum() const;

    // "Set 1 Harga": the answer as the price of every line, each posted.
    // An answer that is not a number, or 0, changes nothing; false then.
    bool setOnePrice(const QString &answer);

    // Orders the lines by item name (ignoring letter case, as the server
    // compares), keeping the order of equal names.
    void sortByName();

    // The lines as a note stores them, in list order.
    QVector<ConsignmentLine> values() const;

Q_SIGNALS:
    // After every change of the lines or their shares: the window's sums.
    void changed();

private:
    LineTable *m_table;
    QVector<QString> m_shares;
    bool m_batch = false;
};
