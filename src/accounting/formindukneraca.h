#pragma once

#include "masterlistwindow.h"

class QLineEdit;
class TFormEditMasterIndukNeraca;

// "  Input Master Induk Neraca": the balance-sheet groups made here (Flag
// '0'); the server issues each new group's key. The group without group
// ("00000") is not listed.
class TFormIndukNeraca : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormIndukNeraca(QWidget *parent = nullptr);

    TFormEditMasterIndukNeraca *editDialog() const { return m_edit; }

protected:
    QLineEdit *nameEdit() const override { return m_name; }
    void clearEntries() override;
    MasterValues entryValues() const override;

private:
    QLineEdit *m_name;
    TFormEditMasterIndukNeraca *m_edit;
};
