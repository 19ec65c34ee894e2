/*
 * Declares the positions window, whose name field and rights boxes take a new position while the
 * edit dialog it holds changes an existing one.
 */
#pragma once

#include "masterlistwindow.h"

class RightsBoxes;
class TFormEditMasterJabatan;

// "  Master Jabatan": the positions and their rights.
class TFormJabatan : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormJabatan(QWidget *parent = nullptr);

    TFormEditMasterJabatan *editDialog() const { return m_edit; }

protected:
    QLineEdit *nameEdit() const override { return m_name; }
    void clearEntries() override;
    MasterValues entryValues() const override;

private:
    QLineEdit *m_name;
    RightsBoxes *m_rights;
    TFormEditMasterJabatan *m_edit;
};
