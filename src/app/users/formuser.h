/*
 * Declares the master user window, a MasterListWindow whose entry form is a UserFields and whose
 * edits go through a TFormEditMasterUser, both created as its children.
 */
#pragma once

#include "masterlistwindow.h"

class TFormEditMasterUser;
class UserFields;

// "  Master User": the users, their positions, branches and switches.
class TFormUser : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormUser(QWidget *parent = nullptr);

    // Gives out the edit dialog the window created; the window remains its parent.
    TFormEditMasterUser *editDialog() const { return m_edit; }

protected:
    QLineEdit *nameEdit() const override;
    void clearEntries() override;
    void prepareShow() override;
    MasterValues entryValues() const override;
    bool completeValues(MasterValues &values, bool adding) override;

private:
    UserFields *m_fields;
    TFormEditMasterUser *m_edit;
};
