#pragma once

#include "notereturnswindow.h"

class QDateEdit;
class QLineEdit;

// "  Modul Retur Penjualan": one saved note with its sold lines (VDaftar,
// "Item Penjualan Barang :") and its FlagBonus "1" lines (VBonus, "Item
// Bonus Penjualan Barang :"); a sold line opens its returns
// (TFormEditItemReturBarangJual). The lines of goods taken back on the
// note open nothing: a physical return is entered once, either as such a
// line or as a return record. The note is read when the window shows; the
// arrow and page keys in EditKode move through the sold lines.
class TFormReturPenjualan : public NoteReturnsWindow
{
    Q_OBJECT
public:
    explicit TFormReturPenjualan(QWidget *parent = nullptr);

    bool loadNote(const QString &idPenjualan);
    void openNote(const QString &idPenjualan);
    QString idPenjualan() const { return idNota(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void openLine(int row) override;
    void clearNote() override;

private:
    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_jenisNota;
    QLineEdit *m_customerCode;
    QLineEdit *m_customerName;
    QLineEdit *m_customerAddress;
    QLineEdit *m_user;
    QLineEdit *m_code;
    LineTable *m_bonus = nullptr;
    LineTableView *m_bonusGrid = nullptr;
};
