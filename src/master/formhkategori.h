#pragma once

#include <QDialog>
#include <QVariant>

class DataGrid;
class QComboBox;
class QLineEdit;
class QTableWidget;

// Category groups ("H - Kategori"): a group bundles categories under one
// final discount and discount limit for the sales by category. The list of
// groups on the left; the shown group's entries and its member categories
// on the right. A group is saved whole (its row and members in one
// transaction), replacing the shown group when the user agrees.
class TFormHKategori : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHKategori(QWidget *parent = nullptr);

    DataGrid *list() const { return m_groups; }
    QTableWidget *members() const { return m_members; }

    // The actions, public so that tests and menus can run them.
    void TombolAddClick();
    void TombolSimpanClick();
    void BersihkanForm();
    void deleteGroup();
    void removeMember();
    bool reopenList();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showGroup(int row);
    void addMember(const QVariant &idKategori, const QString &kategori);
    // Writes the group (replacing `replaced` when valid); the new key, or
    // an invalid one with the error text.
    QVariant saveGroup(const QVariant &replaced, QString *error);

    DataGrid *m_groups;
    QLineEdit *m_id;
    QLineEdit *m_name;
    QLineEdit *m_discount;
    QLineEdit *m_limit;
    QComboBox *m_category;
    QTableWidget *m_members;
};
