#pragma once

#include "editdialog.h"

#include <QVariant>

class QLineEdit;

// Edit dialog of a province: its name, which no other province may have
// (the same name in other letter case is the province's own).
class TFormEditMasterProvinsi : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterProvinsi(QWidget *parent = nullptr);

    void load(const QVariant &idprovinsi, const QString &provinsi);
    QString provinsi() const; // trimmed

protected:
    bool validate() override;

private:
    QLineEdit *m_name;
    QVariant m_key;
};
