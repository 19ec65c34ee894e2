/*
 * Builds the account entry form and moves one MasterPerkiraan row into and out of it. The form has
 * three length-limited line edits and five combo boxes in a QFormLayout. load copies a record's
 * columns into the widgets and also keeps the stored group and list values. values reads the
 * widgets back into a MasterValues set, and falls back to those kept values wherever a chooser
 * shows no entry. The group chooser starts empty, so fillGroups has to fill it before load can
 * show a row's group.
 */
#include "accountfields.h"

#include "accountchart.h"
#include "numberedits.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSqlRecord>

namespace {

// "Ya" sits at index 0 and "Tidak" at index 1. load and values depend on that order: index 0 maps
// to "1" and any other index maps to "0".
QComboBox *yesNo(QWidget *parent, const QString &name, bool yes)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems({QStringLiteral("Ya"), QStringLiteral("Tidak")});
    combo->setCurrentIndex(yes ? 0 : 1);
    return combo;
}

// An entry's index is its stored value, so `texts` must list the entries in stored-position order.
// The combo starts on the first entry, position "0".
QComboBox *positions(QWidget *parent, const QString &name, const QStringList &texts)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(texts);
    combo->setCurrentIndex(0);
    return combo;
}

// A stored position ("0", "1", ...) as a list index; a value outside the
// list selects nothing, so it is never silently turned into another.
int positionOf(const QVariant &stored, const QComboBox *combo)
{
    bool ok = false;
    const int i = stored.toString().trimmed().toInt(&ok);
    // Example: a stored " 2 " on the four-entry balance list gives index 2. A stored "7" or "x"
    // gives -1, which makes the combo show no entry.
    return ok && i >= 0 && i < combo->count() ? i : -1;
}

} // namespace

// m_loadedGroup starts as the no-group key. A new account saved without a chosen group therefore
// goes to the stand-alone group.
AccountFields::AccountFields(QWidget *parent)
    : QWidget(parent), m_number(new QLineEdit(this)), m_name(new QLineEdit(this)), m_remark(new QLineEdit(this)),
      m_ledger(yesNo(this, QStringLiteral("ComboTampilBukuBesar"), true)),
      m_choice(positions(this, QStringLiteral("ComboPilihan"), AccountChart::choiceTexts())),
      m_balance(positions(this, QStringLiteral("ComboTampilNeraca"), AccountChart::balancePlaceTexts())),
      m_expense(yesNo(this, QStringLiteral("ComboTermasukBiaya"), false)), m_group(new QComboBox(this)),
      m_form(new QFormLayout(this)), m_loadedGroup(AccountChart::noGroupKey())
{
    m_number->setObjectName(QStringLiteral("EditNomorPerkiraan"));
    m_name->setObjectName(QStringLiteral("EditNamaPerkiraan"));
    m_remark->setObjectName(QStringLiteral("EditKeterangan"));
    m_group->setObjectName(QStringLiteral("ComboIndukNeraca"));
    limitTyping(m_number, 20);
    limitTyping(m_name, 80);
    limitTyping(m_remark, 255);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->addRow(QStringLiteral("Nomor Perkiraan"), m_number);
    m_form->addRow(QStringLiteral("Nama Perkiraan"), m_name);
    m_form->addRow(QStringLiteral("Induk Neraca"), m_group);
    m_form->addRow(QStringLiteral("Tampil Buku Besar"), m_ledger);
    m_form->addRow(QStringLiteral("Pilihan"), m_choice);
    m_form->addRow(QStringLiteral("Tampil Neraca"), m_balance);
    m_form->addRow(QStringLiteral("Termasuk Biaya?"), m_expense);
    m_form->addRow(QStringLiteral("Keterangan"), m_remark);
}

bool AccountFields::fillGroups()
{
    // The chosen key is read before the fill because refilling replaces the entries and would lose
    // the selection.
    const QVariant chosen = StatementChooser::key(m_group);
    if (!StatementChooser::fill(m_group,
                                QStringLiteral("Select IDIndukNeraca, IndukNeraca From IndukNeraca "
                                               "Order By IndukNeraca asc"),
                                QStringLiteral("IndukNeraca"), QStringLiteral("IDIndukNeraca")))
        return false;
    // This is the entry the fill itself left selected. It is put back when selectKey finds the
    // earlier group gone and leaves nothing selected.
    const int first = m_group->currentIndex();
    StatementChooser::selectKey(m_group, chosen);
    if (m_group->currentIndex() < 0)
        m_group->setCurrentIndex(first);
    return true;
}

void AccountFields::clearTexts()
{
    m_number->clear();
    m_name->clear();
    m_remark->clear();
}

// For the two switches, only a stored "1" shows Ya; any other value, empty or NULL included, shows
// Tidak.
void AccountFields::load(const QSqlRecord &row)
{
    // The stored group is kept even when the chooser does not hold it, so values can write it back
    // unchanged.
    m_loadedGroup = row.value(QStringLiteral("IdIndukNeraca"));
    StatementChooser::selectKey(m_group, m_loadedGroup);
    m_number->setText(row.value(QStringLiteral("NomorPerkiraan")).toString());
    m_name->setText(row.value(QStringLiteral("NamaPerkiraan")).toString());
    m_ledger->setCurrentIndex(row.value(QStringLiteral("TampilBukuBesar")).toString() == QLatin1String("1") ? 0 : 1);
    // The raw list texts are kept so that an out-of-range stored value survives a save untouched.
    m_loadedChoice = row.value(QStringLiteral("Pilihan")).toString();
    m_loadedBalance = row.value(QStringLiteral("TampilNeraca")).toString();
    // Example: Pilihan "2" selects "Pilihan Per Supplier". Pilihan "5" selects nothing, and values
    // later returns the kept "5".
    m_choice->setCurrentIndex(positionOf(row.value(QStringLiteral("Pilihan")), m_choice));
    m_balance->setCurrentIndex(positionOf(row.value(QStringLiteral("TampilNeraca")), m_balance));
    m_expense->setCurrentIndex(row.value(QStringLiteral("TermasukBiaya")).toString() == QLatin1String("1") ? 0 : 1);
    m_remark->setText(row.value(QStringLiteral("Keterangan")).toString());
}

MasterValues AccountFields::values() const
{
    const QVariant group = StatementChooser::key(m_group);
    // Turns a list's index into its stored text; for example, balance index 3 gives "3". Index -1
    // returns the loaded row's text instead.
    auto position = [](const QComboBox *combo, const QString &loaded) {
        return combo->currentIndex() < 0 ? loaded : QString::number(combo->currentIndex());
    };
    // An invalid key means no group is chosen. The kept group is then written, which is the
    // no-group key for a form that was never loaded.
    return {{QStringLiteral("IdIndukNeraca"), group.isValid() ? group : m_loadedGroup},
            {QStringLiteral("NomorPerkiraan"), m_number->text().trimmed()},
            {QStringLiteral("NamaPerkiraan"), m_name->text().trimmed()},
            {QStringLiteral("TampilBukuBesar"), m_ledger->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("Pilihan"), position(m_choice, m_loadedChoice)},
            {QStringLiteral("TampilNeraca"), position(m_balance, m_loadedBalance)},
            {QStringLiteral("TermasukBiaya"), m_expense->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("Keterangan"), m_remark->text().trimmed()}};
}
