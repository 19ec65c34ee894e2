/*
 * Edits an item: ItemFields with its unit list sits beside a PicturePanel. edit() keeps the list
 * row, refills the categories, loads the row, shows the picture by IDTypeBarang and runs modally.
 * values(), units() and chosenPicture() give what the dialog holds for the caller to write.
 * validate() checks, in order, the name length, the supplier, duplicates and the unit list,
 * stopping at the first failure.
 */
#include "formeditmasterbarang.h"

#include "itemfields.h"
#include "messages.h"
#include "picturepanel.h"
#include "runstatement.h"
#include "session.h"
#include "supplierfield.h"
#include "unitlisteditor.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

TFormEditMasterBarang::TFormEditMasterBarang(QWidget *parent)
    : EditDialog(QStringLiteral("TFormEditMasterBarang"), QStringLiteral("  Edit Master Barang"),
                 QStringLiteral("Simpan Perubahan [Enter]"), QStringLiteral("Tutup Form [Esc]"), parent),
      m_fields(new ItemFields(ItemFields::Use::EditDialog, this)), m_picture(new PicturePanel(500, 375, this))
{
    resize(900, 560);
    auto *row = new QHBoxLayout;
    row->addWidget(m_fields, 1);
    row->addWidget(m_picture, 1);
    form()->addRow(row);
    // F3 anywhere in the dialog opens the supplier browser of the supplier field.
    bindKey(this, QKeySequence(Qt::Key_F3), [this] { m_fields->supplier()->browse(); });
}

bool TFormEditMasterBarang::edit(const QSqlRecord &row)
{
    m_row = row;
    // Categories are refilled before load(), so the chooser holds them when the row's values are
    // set.
    m_fields->fillCategories();
    m_fields->load(row);
    // The picture shown comes from the item's key; a file picked now is read back through
    // chosenPicture().
    m_picture->showItem(row.value(QStringLiteral("IDTypeBarang")));
    m_fields->nameEdit()->setFocus();
    return exec() == QDialog::Accepted;
}

MasterValues TFormEditMasterBarang::values() const
{
    return m_fields->values();
}

const UnitLines &TFormEditMasterBarang::units() const
{
    return m_fields->units()->lines();
}

QString TFormEditMasterBarang::chosenPicture() const
{
    return m_picture->chosenFile();
}

bool TFormEditMasterBarang::validate()
{
    const MasterValues now = values();
    const QString name = now.value(QStringLiteral("TypeBarang")).toString();
    if (name.size() < 2) {
        messages().error(QStringLiteral("Nama Barang minimal 2 karakter !!!"));
        return false;
    }
    if (!m_fields->supplier()->isValid()) {
        messages().error(QStringLiteral("Supplier tidak valid "));
        return false;
    }
    // Category is compared as text, and name and brand case-insensitively against the row's
    // trimmed values. For example, renaming "Baut" to "BAUT" with the same category and brand
    // skips the query, so an older duplicate does not block other changes.
    const bool unchanged =
        now.value(QStringLiteral("IDKategori")).toString() == m_row.value(QStringLiteral("IDKategori")).toString()
        && name.compare(m_row.value(QStringLiteral("TypeBarang")).toString().trimmed(), Qt::CaseInsensitive) == 0
        && now.value(QStringLiteral("Merk")).toString().compare(m_row.value(QStringLiteral("Merk")).toString().trimmed(),
                                                                 Qt::CaseInsensitive) == 0;
    if (!unchanged) {
        SqlStatement check(Session::db(), QStringLiteral("Select IDTypeBarang From MasterTypeBarang Where "
                                                         "TypeBarang=trim(:TypeBarang) and IDKategori=:IDKategori and "
                                                         "merk=:merk and IDTypeBarang<>:IDTypeBarang"));
        bindValues(check, now);
        // The item's own key is excluded, so it never counts as its own duplicate.
        check.bind(QStringLiteral("IDTypeBarang"), m_row.value(QStringLiteral("IDTypeBarang")));
        bool failed = false;
        // A found row or a failed read both refuse; only the found row gets this message, because
        // the failure was already shown.
        if (firstRowOrShow(check, &failed) || failed) {
            if (!failed)
                messages().error(QStringLiteral("Nama Barang sudah ada !!!"));
            return false;
        }
    }
    // An empty unit list is checked last, so name and supplier errors come first.
    if (units().isEmpty()) {
        messages().error(QStringLiteral("Satuan belum disisi !!!"));
        return false;
    }
    return true;
}
