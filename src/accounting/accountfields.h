#pragma once

#include "mastervalues.h"

#include <QVariant>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSqlRecord;

// The entries of an account, in the account window and its edit dialog:
// "Nomor Perkiraan" (20), "Nama Perkiraan" (80), "Keterangan" (255), the
// switches "Tampil Buku Besar" and "Termasuk Biaya?" (Ya/Tidak), the lists
// "Pilihan" and "Tampil Neraca" (stored as the entry's position) and the
// balance-sheet group "Induk Neraca".
class AccountFields : public QWidget
{
    Q_OBJECT
public:
    explicit AccountFields(QWidget *parent = nullptr);

    QLineEdit *numberEdit() const { return m_number; }
    QLineEdit *nameEdit() const { return m_name; }
    QComboBox *groupChooser() const { return m_group; }
    // The row of the group chooser, for a button beside it.
    QFormLayout *form() const { return m_form; }

    // Refills the group chooser with every group (any Flag) by name, keeping
    // the chosen group when it is still there, else the first. False on a
    // server error (shown).
    bool fillGroups();
    // Number, name and remark emptied; the choices keep their values.
    void clearTexts();
    void load(const QSqlRecord &row);
    // The record as stored: texts trimmed, the switches "1"/"0", the lists
    // as positions. A group or list value that is not chosen (the stored
    // one is not among the entries) stays the loaded row's; a new account
    // without a chosen group goes to the one without group.
    MasterValues values() const;

private:
    QLineEdit *m_number;
    QLineEdit *m_name;
    QLineEdit *m_remark;
    QComboBox *m_ledger;
    QComboBox *m_choice;
    QComboBox *m_balance;
    QComboBox *m_expense;
    QComboBox *m_group;
    QFormLayout *m_form;
    QVariant m_loadedGroup;
    // The loaded row's list values, kept when they are outside the lists.
    QString m_loadedChoice = QStringLiteral("0");
    QString m_loadedBalance = QStringLiteral("0");
};
