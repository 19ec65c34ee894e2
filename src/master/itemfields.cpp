/*
 * Lays out an item's entries in a form. The constructor adds the category button only for
 * Use::Window and the tax chooser only for Use::EditDialog, so the other pointer stays null and
 * load and values check m_tax before touching it. load fills the entries and the unit list from a
 * list row, values reads them back into a MasterValues map, and fillCategories reloads the
 * category chooser from MasterKategori.
 */
#include "itemfields.h"

#include "buttons.h"
#include "numberedits.h"
#include "statementchooser.h"
#include "supplierfield.h"
#include "unitlisteditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

ItemFields::ItemFields(Use use, QWidget *parent)
    : QWidget(parent), m_category(new QComboBox(this)), m_name(new QLineEdit(this)), m_brand(new QLineEdit(this)),
      m_code(new QLineEdit(this)), m_supplier(new SupplierField(this)), m_units(new UnitListEditor(this))
{
    m_category->setObjectName(QStringLiteral("ComboKategori"));
    m_name->setObjectName(QStringLiteral("EditNamaBarang"));
    m_brand->setObjectName(QStringLiteral("EditMerk"));
    m_code->setObjectName(QStringLiteral("EditKodeBarang"));
    // Typing limits: 120 characters for the name, 50 for the brand and 20 for the code.
    limitTyping(m_name, 120);
    limitTyping(m_brand, 50);
    limitTyping(m_code, 20);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    auto *category = new QHBoxLayout;
    category->addWidget(m_category, 1);
    if (use == Use::Window) {
        m_categoryButton = makeButton(this, QStringLiteral("TombolKategori"), QStringLiteral("..."));
        category->addWidget(m_categoryButton);
    }
    form->addRow(QStringLiteral("Kategori"), category);
    form->addRow(QStringLiteral("Nama Barang"), m_name);
    form->addRow(QStringLiteral("Merk"), m_brand);
    auto *code = new QHBoxLayout;
    code->addWidget(m_code, 1);
    // An empty code is passed on as an empty KodeBarang; the label tells the user that a code is
    // then made automatically.
    code->addWidget(new QLabel(QStringLiteral("Kosongi Kode untuk Kode Auto"), this));
    form->addRow(QStringLiteral("Kode Barang"), code);
    if (use == Use::EditDialog) {
        m_tax = new QComboBox(this);
        m_tax->setObjectName(QStringLiteral("ComboPajak"));
        m_tax->addItems({QStringLiteral("Dengan"), QStringLiteral("Tanpa")});
        form->addRow(QStringLiteral("Pajak"), m_tax);
    }
    form->addRow(QStringLiteral("Supplier"), m_supplier);
    form->addRow(m_units);
}

bool ItemFields::fillCategories()
{
    // The current name is taken before the refill, because refilling replaces the items and can
    // move the selection.
    const QString chosen = m_category->currentText();
    // A failed fill returns false and leaves the earlier selection untouched.
    if (!StatementChooser::fill(m_category, QStringLiteral("Select IDKategori,Kategori From MasterKategori Order by Kategori asc"),
                                QStringLiteral("Kategori"), QStringLiteral("IDKategori")))
        return false;
    StatementChooser::selectText(m_category, chosen);
    return true;
}

void ItemFields::load(const QSqlRecord &row)
{
    StatementChooser::selectText(m_category, row.value(QStringLiteral("Kategori")).toString(), true);
    m_name->setText(row.value(QStringLiteral("TypeBarang")).toString());
    m_code->setText(row.value(QStringLiteral("KodeBarang")).toString());
    m_brand->setText(row.value(QStringLiteral("Merk")).toString());
    if (m_tax)
        m_tax->setCurrentIndex(row.value(QStringLiteral("KenaPajak")).toString() == QLatin1String("1") ? 0 : 1);
    m_supplier->setCode(row.value(QStringLiteral("KodeSupplier")).toString());
    // The unit list loads by the row's IDTypeBarang, so the row must carry that column.
    m_units->load(row.value(QStringLiteral("IDTypeBarang")));
}

MasterValues ItemFields::values() const
{
    // The category is stored as the chooser's key, not as its shown name.
    MasterValues values{{QStringLiteral("IDKategori"), StatementChooser::key(m_category)},
                        {QStringLiteral("TypeBarang"), m_name->text().trimmed()},
                        {QStringLiteral("KodeBarang"), m_code->text().trimmed()},
                        {QStringLiteral("Merk"), m_brand->text().trimmed()},
                        {QStringLiteral("KodeSupplier"), m_supplier->code()}};
    if (m_tax)
        values.insert(QStringLiteral("KenaPajak"), m_tax->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    return values;
}
