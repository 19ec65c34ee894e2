#pragma once

#include "masterlistwindow.h"

#include <QVariant>

class QComboBox;
class QLineEdit;
class QTableWidget;

// Category groups ("H - Kategori"): a group bundles categories under one
// final discount and discount limit for the sales by category. The list of
// groups on the left; the shown group's entries and its member categories
// on the right. A group is saved whole (its row and members in one
// transaction), replacing the shown group when the user agrees.
class TFormHKategori : public MasterListWindow
{
    Q_OBJECT
public:
    explicit TFormHKategori(QWidget *parent = nullptr);

    QTableWidget *members() const { return m_members; }

    // The actions, public so that tests and menus can run them.
    void TombolAddClick();
    void TombolSimpanClick() { addRecord(); }
    void BersihkanForm() { clearForm(); }
    void deleteGroup();
    void deleteCurrent() override { deleteGroup(); }
    void removeMember();

protected:
    // The entries cleared once the list is open (opening it shows its
    // first group).
    void showEvent(QShowEvent *event) override;
    QWidget *firstEntry() const override;
    // Fills the category chooser and clears the group's entries and members.
    void clearEntries() override;
    // Checks the entries and saves the group (asking whether to replace
    // the shown one); the list is reopened even when the save fails.
    std::optional<MasterValues> checkAndInsert() override;
    // The saved group stays shown.
    void afterAdd() override {}

private:
    void showGroup(int row);
    void addMember(const QVariant &idKategori, const QString &kategori);
    // Writes the group (replacing `replaced` when valid); the new key, or
    // an invalid one with the error text.
    QVariant saveGroup(const QVariant &replaced, QString *error);

    QLineEdit *m_id;
    QLineEdit *m_name;
    QLineEdit *m_discount;
    QLineEdit *m_limit;
    QComboBox *m_category;
    QTableWidget *m_members;
};
