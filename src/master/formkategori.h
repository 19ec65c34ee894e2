#pragma once

#include "masterlistwindow.h"

class CategoryFields;
class TFormEditMasterKategori;

// "  Master Kategori": the item categories with their final discount and
// discount limit.
class TFormKategori : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormKategori(QWidget *parent = nullptr);

    TFormEditMasterKategori *editDialog() const { return m_edit; }
    // The category's full row (for the search dialog's edit), or an empty
    // record when it is gone.
    static QSqlRecord categoryRow(const QVariant &idKategori);

protected:
    QLineEdit *nameEdit() const override;
    void clearEntries() override;
    MasterValues entryValues() const override;
    bool completeValues(MasterValues &values, bool adding) override;

private:
    CategoryFields *m_fields;
    TFormEditMasterKategori *m_edit;
};
