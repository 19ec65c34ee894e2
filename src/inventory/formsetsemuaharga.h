#pragma once

#include "editdialog.h"

#include <QString>

#include <optional>
#include <utility>

class QLineEdit;

// "FormSetSemuaHarga": the two percentages by which "Set Semua Harga"
// changes the purchase and selling prices (-10 lowers by a tenth).
class TFormSetSemuaHarga : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormSetSemuaHarga(QWidget *parent = nullptr);

    // Both fields "0", then the dialog; the two texts on "Simpan".
    std::optional<std::pair<QString, QString>> ask();

protected:
    bool validate() override { return true; }

private:
    QLineEdit *m_beli;
    QLineEdit *m_jual;
};
