#pragma once

#include "editdialog.h"

class QLineEdit;

// Edit dialog of a unit name: no other unit's name (the same name in other
// letter case is the unit's own), at least 2 characters.
class TFormEditMasterSatuan : public EditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterSatuan(QWidget *parent = nullptr);

    void load(const QString &satuan);
    QString satuan() const; // trimmed

protected:
    bool validate() override;

private:
    QLineEdit *m_name;
    QString m_remembered;
};
