#pragma once

#include "mastereditdialog.h"

class QLineEdit;

// "Edit Master Induk Neraca": renames a group. Its own name in another
// letter case passes without asking the server; an empty name keeps the
// dialog open without a message.
class TFormEditMasterIndukNeraca : public MasterEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterIndukNeraca(QWidget *parent = nullptr);

protected:
    void load(const QSqlRecord &row) override;
    MasterValues values() const override;

private:
    QLineEdit *m_name;
};
