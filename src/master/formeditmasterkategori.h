#pragma once

#include "mastereditdialog.h"

class CategoryFields;

// Edit dialog of a category: name, final discount and limit.
class TFormEditMasterKategori : public MasterEditDialog
{
    Q_OBJECT
public:
    explicit TFormEditMasterKategori(QWidget *parent = nullptr);

    CategoryFields *fields() const { return m_fields; }

protected:
    void load(const QSqlRecord &row) override;
    MasterValues values() const override;

private:
    CategoryFields *m_fields;
};
