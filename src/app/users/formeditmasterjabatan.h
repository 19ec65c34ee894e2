#pragma once

#include "mastereditdialog.h"

class QLineEdit;
class QSqlRecord;
class RightsBoxes;

// Edit dialog of a position: name and the ten rights.
class TFormEditMasterJabatan : public MasterEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterJabatan(QWidget *parent = nullptr);

protected:
    void load(const QSqlRecord &row) override;
    MasterValues values() const override;

private:
    QLineEdit *m_name;
    RightsBoxes *m_rights;
};
