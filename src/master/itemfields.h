#pragma once

#include "mastervalues.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSqlRecord;
class SupplierField;
class UnitListEditor;

// The entries of an item, in the item window (group "Main", with the
// button that opens the category window) and in its edit dialog (with the
// taxable choice): category, "Nama Barang" (120), "Merk" (50), "Kode
// Barang" (20), the usual supplier and the unit list.
class ItemFields : public QWidget
{
    Q_OBJECT
public:
    enum class Use { Window, EditDialog };
    explicit ItemFields(Use use, QWidget *parent = nullptr);

    QComboBox *categoryChooser() const { return m_category; }
    QPushButton *categoryButton() const { return m_categoryButton; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *brandEdit() const { return m_brand; }
    QLineEdit *codeEdit() const { return m_code; }
    SupplierField *supplier() const { return m_supplier; }
    UnitListEditor *units() const { return m_units; }

    // Refills the category chooser, keeping the chosen name when it is
    // still there (the first category otherwise).
    bool fillCategories();
    // Fills the entries from an item's list row and loads its units.
    void load(const QSqlRecord &row);
    // IDKategori, TypeBarang, KodeBarang, Merk, KodeSupplier (texts
    // trimmed) and, in the edit dialog, KenaPajak ("1" or "0").
    MasterValues values() const;

private:
    QComboBox *m_category;
    QPushButton *m_categoryButton = nullptr;
    QLineEdit *m_name;
    QLineEdit *m_brand;
    QLineEdit *m_code;
    QComboBox *m_tax = nullptr;
    SupplierField *m_supplier;
    UnitListEditor *m_units;
};
