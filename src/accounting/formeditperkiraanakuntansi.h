#pragma once

#include "mastereditdialog.h"

#include <QVariant>

class AccountFields;

// "  Edit Master Perkiraan Akuntansi": the account's fields. "Simpan
// Perubahan [Enter]" accepts when no other account holds the number or the
// name and neither is empty.
class TFormEditPerkiraanAkuntansi : public MasterEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditPerkiraanAkuntansi(QWidget *parent = nullptr);

    AccountFields *fields() const { return m_fields; }

protected:
    void load(const QSqlRecord &row) override;
    MasterValues values() const override;

private:
    // Another account (any key but the edited one's) with the number or the
    // name first, then the empty fields; each keeps the dialog open.
    bool validate() override;

    AccountFields *m_fields;
    QVariant m_key;
};
