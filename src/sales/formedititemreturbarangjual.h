#pragma once

#include "notereturndialog.h"

class ItemLineEntry;
class QGroupBox;

// "  Edit Item Retur Barang  Penjualan": the returns of one sold line of a
// note. Besides the returned quantity the customer's return records how
// much is still good (EditJumlahBaik) and who brought it (EditPembawa);
// the remark is one line. The compensation kind (EditJenisGanti) shows its
// group: a replacement item, unit and quantity through the line entry
// (found at five characters of its code or from the F3 item list), money.
class TFormEditItemReturBarangJual : public NoteReturnDialog
{
    Q_OBJECT
public:
    explicit TFormEditItemReturBarangJual(QWidget *parent = nullptr);

protected:
    void showReturn(const std::optional<NoteReturn> &stored) override;
    void enterReturn(NoteReturn &r) const override;

private:
    void kindChosen(int kind);
    ItemLineEntry *replacementEntry() const;

    QLineEdit *m_baik;
    QLineEdit *m_pembawa;
    QLineEdit *m_keterangan;
    QGroupBox *m_otherBox;
    QGroupBox *m_moneyBox;
    QGroupBox *m_bothBox;
    ItemLineEntry *m_other;
    ItemLineEntry *m_both;
    QLineEdit *m_money1;
    QLineEdit *m_money3;
};
