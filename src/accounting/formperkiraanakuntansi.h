#pragma once

#include "masterlistwindow.h"

class AccountFields;
class TFormEditPerkiraanAkuntansi;

// "  Master Perkiraan Akuntansi": the chart of accounts, ordered by number.
// Number and name are each unique; the button beside "Induk Neraca" keeps
// the balance-sheet groups (TFormIndukNeraca).
class TFormPerkiraanAkuntansi : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormPerkiraanAkuntansi(QWidget *parent = nullptr);

    AccountFields *fields() const { return m_fields; }
    TFormEditPerkiraanAkuntansi *editDialog() const { return m_edit; }

    // Opens the group window, then refills the group lists of this window
    // and of the edit dialog.
    void TombolIndukNeracaClick();

protected:
    QLineEdit *nameEdit() const override;
    void clearEntries() override;
    MasterValues entryValues() const override;
    void prepareShow() override;
    bool checkEntries(const MasterValues &values) override;
    bool findDuplicate(const MasterValues &values, QVariant *holder) override;

private:
    void fillGroups();

    AccountFields *m_fields;
    TFormEditPerkiraanAkuntansi *m_edit;
};
