#pragma once

#include "notereturndialog.h"

class QGroupBox;
class QPlainTextEdit;

// "  Edit Item Retur Barang Pembelian": the returns of one purchase-note
// line. The remark is a text area; the settlement kind (PilihanGanti)
// shows its group: other goods (EditKode2, EditSatuan2, EditQty2), money
// (EditJumlahUang1), other goods and money (EditKode3, EditSatuan3,
// EditQty3, EditJumlahUang3). A replacement item is found by its five-
// character code or the F3 list of item names.
class TFormEditItemReturBarangBeli : public NoteReturnDialog
{
    Q_OBJECT
public:
    explicit TFormEditItemReturBarangBeli(QWidget *parent = nullptr);

protected:
    void showReturn(const std::optional<NoteReturn> &stored) override;
    void enterReturn(NoteReturn &r) const override;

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
    const Group *goodsGroup(int kind) const;

    int m_replacement = -1;
    bool m_filling = false;

    QPlainTextEdit *m_remark;
    Group m_other;
    Group m_money;
    Group m_otherMoney;
};
