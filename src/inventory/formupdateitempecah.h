#pragma once

#include "editdialog.h"

class QLabel;
class QLineEdit;
class SplitLineModel;

// Changes the quantity of one line of a split note: the item, category and
// both units shown, "Jumlah :" (EditJumlah, whole numbers up to
// 9999999999); Enter confirms, Esc ("Batalkan [Esc]") cancels. One
// instance serves every split window, each call with the caller's lines.
class TFormUpdateItemPecah : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormUpdateItemPecah(QWidget *parent = nullptr);

    // Shows line `row` of `lines`; confirmed, its Jumlah becomes the value
    // and JumlahPecah that value times the Konversi of the line's two units
    // read now. Without that relation the line stays and the relation
    // message is shown. True when the line changed.
    bool editLine(SplitLineModel *lines, int row);

protected:
    // Empty or 0: "Jumlah tidak boleh nol!!!", the dialog stays open.
    bool validate() override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_nama;
    QLabel *m_kategori;
    QLabel *m_asal;
    QLabel *m_pecah;
    QLineEdit *m_jumlah;
};
