#pragma once

#include "linetable.h"
#include "salesnoteside.h"
#include "returnstore.h"

#include <QDialog>

class DataGrid;
class ItemLineEntry;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "  Edit Item Retur Barang  Penjualan": the returns of one sold line of a
// note (item and unit): the list with "** Input Baru **" first, the
// selected return's fields, the compensation kind with its group
// (replacement item, unit and quantity; money), "Simpan" (insert or
// update), "Hapus". Writes through ReturnStore.
class TFormEditItemReturBarangJual : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEditItemReturBarangJual(QWidget *parent = nullptr);

    // Shows the returns of `line` of the note modally.
    void editReturns(const QString &idPenjualan, const NoteLine &line);

    DataGrid *list() const { return m_list; }
    // The return as the fields describe it (the selected row's number).
    NoteReturn entered() const;
    void saveReturn();
    void deleteReturn();
    void showSelected();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool readList();
    void kindChosen(int kind);
    ItemLineEntry *replacementEntry() const;

    QString m_id;
    NoteLine m_line;
    int m_nomor = 0;
    QList<QLineEdit *> m_lineFields;
    QDateEdit *m_date;
    QLineEdit *m_jumlah;
    QLineEdit *m_baik;
    QLineEdit *m_pembawa;
    QLineEdit *m_keterangan;
    QComboBox *m_kind;
    QGroupBox *m_otherBox;
    QGroupBox *m_moneyBox;
    QGroupBox *m_bothBox;
    ItemLineEntry *m_other;
    ItemLineEntry *m_both;
    QLineEdit *m_money1;
    QLineEdit *m_money3;
    DataGrid *m_list;
    QPushButton *m_delete;
};
