#pragma once

#include "linetable.h"
#include "purchasenoteside.h"
#include "returnstore.h"

#include <QDialog>

class DataGrid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "  Edit Item Retur Barang Pembelian": the returns of one purchase-note
// line. The list ("** Input Baru **" first, then the returns by date and
// number) chooses what the fields show: the first row a new return, any
// other row that return (its date then fixed, as it is part of its key).
// "Simpan" inserts or updates, "Hapus" deletes after a question; both in
// one transaction through ReturnStore, then the list is read again at
// the same row position. The settlement kind shows its group: other goods
// (EditKode2, EditSatuan2, EditQty2), money (EditJumlahUang1), other goods
// and money (EditKode3, EditSatuan3, EditQty3, EditJumlahUang3).
class TFormEditItemReturBarangBeli : public QDialog
{
    Q_OBJECT
public:
    explicit TFormEditItemReturBarangBeli(QWidget *parent = nullptr);

    // The note and its line (ids and the texts the return window shows).
    void setLine(const QString &idPembelian, const NoteLine &line);

    DataGrid *list() const { return m_list; }
    // Shows the list's row (the first: a new return).
    void showRow(int row);
    bool saveReturn();
    bool deleteReturn();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One replacement group: code, name, units and quantity of the goods,
    // and the money field where the kind takes money.
    struct Group {
        QGroupBox *box = nullptr;
        QLineEdit *code = nullptr;
        QLineEdit *name = nullptr;
        QComboBox *units = nullptr;
        QLineEdit *qty = nullptr;
        QLineEdit *money = nullptr;
    };
    Group makeGroup(const QString &title, const QString &suffix, bool goods, const QString &moneyName);
    void kindChosen(int kind);
    // The replacement item by code (exactly five characters), F3 list,
    // or by its stored id.
    void codeChanged(Group &g);
    void pickReplacement(Group &g);
    bool showReplacement(Group &g, int idTypeBarang, const QString &code, const QString &name, int idSatuan);
    void clearReplacement(Group &g);
    Group *goodsGroup(int kind);
    void resetAsNew();
    bool readList(int row);
    NoteReturn entered() const;

    QString m_idPembelian;
    NoteLine m_line;
    int m_nomor = 0; // 0: a new return
    int m_replacement = -1;
    bool m_filling = false;

    QLineEdit *m_kode;
    QLineEdit *m_nama;
    QLineEdit *m_satuan;
    QLineEdit *m_harga;
    QLineEdit *m_qty;
    QLineEdit *m_discPersen;
    QLineEdit *m_discRp;
    QDateEdit *m_date;
    QLineEdit *m_jumlah;
    QPlainTextEdit *m_remark;
    QComboBox *m_kind;
    Group m_other;
    Group m_money;
    Group m_otherMoney;
    DataGrid *m_list;
    QPushButton *m_save;
    QPushButton *m_delete;
};
