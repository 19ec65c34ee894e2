#pragma once

#include "editdialog.h"

#include <optional>

class QLineEdit;

// Changes the name, request and customer of one request. F3 and the
// customer button pick a registered customer (code and name).
class TFormUpdateDetailAntri : public EditDialog
{
    Q_OBJECT
public:
    struct Values {
        QString nama;
        QString request;
        QString idCustomer;
    };

    explicit TFormUpdateDetailAntri(QWidget *parent = nullptr);

    // The values on "Simpan [F2/F9]", nullopt on "Tutup Form [Esc]".
    std::optional<Values> edit(const QString &id, const Values &current);

protected:
    bool validate() override;

private:
    QLineEdit *m_id;
    QLineEdit *m_nama;
    QLineEdit *m_keterangan;
    QLineEdit *m_kodeCustomer;
};
