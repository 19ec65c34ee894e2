#pragma once

#include "paymentstore.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The pending lines of a payment (VDaftar of the payment and correction
// windows), one per note, every field the text the grid shows: Tanggal
// (the note date, "dd-mm-yy"), NoSistem (the note's key), NoBuktiToko, the
// side's own field (JenisNota, NoBuktiSupplier) and Dibayar (FormatUang).
// A note occurs at most once.
class PaymentLines : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Field { Tanggal, NoSistem, NoBuktiToko, SideField, Dibayar, FieldCount };
    // The header's field name under this role (LineGridReader reads it).
    static constexpr int FieldNameRole = Qt::UserRole;

    struct Line {
        QString tanggal;
        QString noSistem;
        QString noBuktiToko;
        QString sideField;
        Decimal dibayar;
    };

    PaymentLines(const QString &sideField, const QString &sideTitle, QObject *parent = nullptr);

    void clear();
    void append(const Line &line);
    void setAmount(int row, const Decimal &amount);
    void remove(int row);
    // The row of the note; -1 when it is not among the lines.
    int find(const QString &noSistem) const;
    const Line &line(int row) const { return m_lines.at(row); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The lines as the store writes them, in order.
    QList<PaymentLine> paymentLines() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString m_sideField;
    QString m_sideTitle;
    QList<Line> m_lines;
};
