#pragma once

#include "decimal.h"
#include "editdialog.h"

#include <QVariant>

class QComboBox;
class QLineEdit;

// Edit dialog of a unit relation: the larger and the smaller unit and how
// many smaller units the larger holds. Saving holds the relation to the
// same rules as adding one, with the same messages.
class TFormEditRelasiSatuan : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditRelasiSatuan(QWidget *parent = nullptr);

    // Refills both choosers with every unit and shows the relation.
    void load(const QVariant &idRelasiSatuan, const QVariant &idSatuanBesar, const QVariant &idSatuanKecil,
              const QVariant &konversi);
    QVariant idSatuanBesar() const;
    QVariant idSatuanKecil() const;
    Decimal konversi() const;

protected:
    bool validate() override;

private:
    QComboBox *m_besar;
    QComboBox *m_kecil;
    QLineEdit *m_isi;
    QVariant m_key;
};

// The relation number of the unit window and this dialog: whole numbers
// from 0 to 999999, shown with "." grouping. An empty entry counts as 0.
void attachRelationNumber(QLineEdit *edit);
Decimal relationNumber(const QLineEdit *edit);
