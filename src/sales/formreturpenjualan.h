#pragma once

#include <QDialog>

class LineTable;
class LineTableView;
class QDateEdit;
class QLineEdit;

// "  Modul Retur Penjualan": one saved note with its sold lines (VDaftar,
// "Item Penjualan Barang :") and its FlagBonus "1" lines (VBonus, "Item
// Bonus Penjualan Barang :"); Ctrl+Enter or a double click on a sold line
// opens that line's returns (TFormEditItemReturBarangJual). The lines of
// goods taken back on the note open nothing: a physical return is entered
// once, either as such a line or as a return record.
class TFormReturPenjualan : public QDialog
{
    Q_OBJECT
public:
    explicit TFormReturPenjualan(QWidget *parent = nullptr);

    bool loadNote(const QString &idPenjualan);
    void openNote(const QString &idPenjualan);
    QString idPenjualan() const { return m_id; }
    LineTable *lines() const { return m_lines; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void editReturns(int row);

    QString m_id;
    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_jenisNota;
    QLineEdit *m_customerCode;
    QLineEdit *m_customerName;
    QLineEdit *m_customerAddress;
    QLineEdit *m_user;
    QLineEdit *m_code;
    LineTable *m_lines;
    LineTable *m_bonus;
    LineTableView *m_grid;
    LineTableView *m_bonusGrid;
};
