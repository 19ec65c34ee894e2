#pragma once

#include "editdialog.h"

#include <QVariant>

class QComboBox;
class QLineEdit;

// Edit dialog of a city: its name and its province.
class TFormEditMasterKota : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterKota(QWidget *parent = nullptr);

    // Refills the province chooser and selects the city's province.
    void load(const QString &kota, const QString &provinsi);
    QString kota() const; // trimmed
    // The chosen province's key, looked up when the dialog was accepted.
    QVariant idprovinsi() const { return m_idprovinsi; }

protected:
    bool validate() override;

private:
    QLineEdit *m_name;
    QComboBox *m_provinsi;
    QVariant m_idprovinsi;
};
