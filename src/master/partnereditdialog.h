#pragma once

#include "mastereditdialog.h"
#include "masterstore.h"

class PartnerFields;

// The edit dialog of a customer, supplier or agent: the partner's fields,
// loaded from a row and handed back as values. The same dialog class also
// serves the search dialog's editor, with the fields of that use.
class PartnerEditDialog : public MasterEditDialog
{
    Q_OBJECT
public:
    PartnerFields *fields() const { return m_fields; }

    // The search dialog's edit: shows `row` and, when accepted with a
    // name, writes it with the table's update statement by the row's key.
    // True when it wrote; a server error is shown and nothing is written.
    bool editAndWrite(const QSqlRecord &row, const MasterTable &table);

protected:
    PartnerEditDialog(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // The dialog's fields (call once, from the constructor).
    void setFields(PartnerFields *fields);

    void load(const QSqlRecord &row) override;
    MasterValues values() const override;

private:
    PartnerFields *m_fields = nullptr;
};
