#pragma once

#include "splitnote.h"

#include <QAbstractTableModel>

// The lines of a split note as a Qt model (the windows' VTPecah): one
// column per field, the quantities as grouped number text. The grid shows
// "Nama Barang", "Satuan Asal", "Qty", "Satuan Pecah", "Qty Pecah"; each
// column also names its field under FieldNameRole, so a reader of the grid
// finds it by name.
class SplitLineModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Field {
        IDTypeBarang,
        KategoriBarang,
        TypeBarang,
        NamaBarang,
        IDSatuan,
        Satuan,
        Jumlah,
        IDSatuanPecah,
        SatuanPecah,
        JumlahPecah,
        FieldCount
    };
    static constexpr int FieldNameRole = Qt::UserRole;
    // Whether the grid shows the field.
    static bool isShown(Field field);

    explicit SplitLineModel(QObject *parent = nullptr);

    const SplitNote &note() const { return m_note; }
    void setNote(const SplitNote &note);
    bool isEmpty() const { return m_note.isEmpty(); }
    int count() const { return m_note.count(); }

    // As SplitNote::put and SplitNote::setJumlah; the row is returned.
    int put(const SplitLine &line, const Decimal &jumlah, const Decimal &konversi, SplitNote::Existing existing);
    void setJumlah(int row, const Decimal &jumlah, const Decimal &konversi);
    void removeLine(int row);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // A line was stored or changed: the grid makes it the current one.
    void lineStored(int row);

private:
    SplitNote m_note;
};
