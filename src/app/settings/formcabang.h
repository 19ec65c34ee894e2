#pragma once

#include "masterlistwindow.h"

class QLineEdit;

// The branches: found by a key word and changed by name; a name not held
// yet adds a branch. Choosing a row copies it into the entries.
class TFormCabang : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormCabang(QWidget *parent = nullptr);

    void TombolSimpanClick() { addRecord(); }
    // Asks by the branch's name (Ok/Cancel), deletes it and reopens the list.
    void deleteCurrent() override;

protected:
    void clearEntries() override {}
    // Saves the entries under their name: the branch of that name changed
    // (after the question), or a new one. The list stays where it is.
    std::optional<MasterValues> checkAndInsert() override;
    void afterAdd() override {}

private:
    void copyRowToFields();

    QLineEdit *m_cabang;
    QLineEdit *m_alamat;
    QLineEdit *m_lastClose;
};
