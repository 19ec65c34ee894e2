/*
 * Builds a partner form from a list of field descriptions for one use. Fields whose use bits match
 * get a widget, laid out in one or more form columns; the rest are carried as plain values. Every
 * field, shown or carried, keeps an entry in its given order, so load() fills them from a row,
 * clear() resets them and values() returns them all by placeholder name. setText() and valueOf()
 * are the two points where a field's kind decides how its widget is written and read.
 */
#include "partnerfields.h"

#include "keyfilters.h"
#include "numberedits.h"
#include "numbertext.h"
#include "textinput.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSqlRecord>

namespace {

// The tax choice's two items: index 0 stands for "1" and index 1 for "0".
const QString kKenaPajak = QStringLiteral("Kena pajak");
const QString kTidakKenaPajak = QStringLiteral("Tidak kena pajak");

QLineEdit *newLineEdit(QWidget *parent, const PartnerField &field)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field.objectName);
    // A width of 0 or less leaves typing unlimited.
    if (field.width > 0)
        limitTyping(edit, field.width);
    return edit;
}

QString trimmedIf(const QString &text, bool trimmed)
{
    return trimmed ? text.trimmed() : text;
}

} // namespace

PartnerFields::PartnerFields(const QList<PartnerField> &fields, int use, QWidget *parent)
    : QWidget(parent), m_use(use)
{
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    // Each column takes stretch 1, so two columns share the width equally; new rows always go to
    // the last one.
    const auto addColumn = [this, columns] {
        auto *form = new QFormLayout;
        form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
        columns->addLayout(form, 1);
        m_columns << form;
    };
    addColumn();
    // The search dialog's editor shows its few fields in one column.
    const bool twoColumns = use != PartnerUse::Search;
    for (const PartnerField &field : fields) {
        Entry entry{field, nullptr, {}};
        // Use bits select the field: the default Entry | Edit is 3, so in Search (4) the test
        // gives 0 and the field is carried.
        if (field.uses & use) {
            if (field.newColumn && twoColumns)
                addColumn();
            entry.widget = makeWidget(field);
            m_columns.last()->addRow(field.label, entry.widget);
        }
        m_entries << entry;
    }
    // Initial texts are set only after all widgets exist; a carried field starts with its cleared
    // text as its value.
    for (Entry &entry : m_entries) {
        if (entry.widget)
            setText(entry, entry.field.clearedText);
        else
            entry.carried = entry.field.clearedText;
    }
}

QWidget *PartnerFields::makeWidget(const PartnerField &field)
{
    switch (field.kind) {
    case PartnerField::Kind::Key: {
        QLineEdit *edit = newLineEdit(this, field);
        edit->setReadOnly(true);
        // No focus, so tabbing passes over the read-only key.
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(90);
        return edit;
    }
    case PartnerField::Kind::Text: {
        QLineEdit *edit = newLineEdit(this, field);
        // Short text columns, 1 to 5 characters, also get a narrow edit.
        if (field.width > 0 && field.width <= 5)
            edit->setMaximumWidth(90);
        return edit;
    }
    case PartnerField::Kind::Memo:
        return memoEdit(this, field.objectName, field.width);
    case PartnerField::Kind::Digits: {
        QLineEdit *edit = newLineEdit(this, field);
        digitsOnly(edit, DigitsBackspace::Swallowed);
        return edit;
    }
    case PartnerField::Kind::Days: {
        auto *days = new QSpinBox(this);
        days->setObjectName(field.objectName);
        days->setRange(0, 365);
        days->setMaximumWidth(90);
        return days;
    }
    case PartnerField::Kind::Amount: {
        QLineEdit *edit = newLineEdit(this, field);
        NumberEdits::attachMoney(edit, NumberEdits::Keys::Unsigned);
        edit->setMaximumWidth(180);
        return edit;
    }
    case PartnerField::Kind::TaxChoice: {
        auto *choice = new QComboBox(this);
        choice->setObjectName(field.objectName);
        choice->addItems({kKenaPajak, kTidakKenaPajak});
        return choice;
    }
    }
    return nullptr;
}

void PartnerFields::setText(const Entry &entry, const QVariant &value)
{
    if (auto *line = qobject_cast<QLineEdit *>(entry.widget))
        line->setText(value.toString());
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(entry.widget))
        memo->setPlainText(value.toString());
    else if (auto *days = qobject_cast<QSpinBox *>(entry.widget))
        days->setValue(value.toInt());
    else if (auto *choice = qobject_cast<QComboBox *>(entry.widget))
        choice->setCurrentIndex(value.toString() == QLatin1String("1") ? 0 : 1);
}

QVariant PartnerFields::valueOf(const Entry &entry) const
{
    const PartnerField &f = entry.field;
    if (!entry.widget)
        return entry.carried;
    switch (f.kind) {
    case PartnerField::Kind::Key:
    case PartnerField::Kind::Text:
    case PartnerField::Kind::Digits:
        // These casts rely on makeWidget having built the widget for this same kind.
        return trimmedIf(static_cast<QLineEdit *>(entry.widget)->text(), f.trimmed);
    case PartnerField::Kind::Memo:
        return trimmedIf(static_cast<QPlainTextEdit *>(entry.widget)->toPlainText(), f.trimmed);
    case PartnerField::Kind::Days:
        return static_cast<QSpinBox *>(entry.widget)->value();
    case PartnerField::Kind::Amount: {
        // Read as the field shows it once left, so what is stored is what
        // the user saw; a text that is still no number reaches the server
        // as typed and is refused there with its message.
        const QString text = static_cast<QLineEdit *>(entry.widget)->text();
        const auto amount = NumberText::parse(NumberText::FormatUang(text));
        return amount ? amount->toDb() : QVariant(text);
    }
    case PartnerField::Kind::TaxChoice:
        return static_cast<QComboBox *>(entry.widget)->currentIndex() == 0 ? QStringLiteral("1")
                                                                           : QStringLiteral("0");
    }
    return {};
}

MasterValues PartnerFields::values() const
{
    MasterValues values;
    for (const Entry &entry : m_entries) {
        // A new partner has no key yet: the server gives it one.
        if (entry.field.kind == PartnerField::Kind::Key && !entry.widget)
            continue;
        values.insert(entry.field.name, valueOf(entry));
    }
    return values;
}

void PartnerFields::load(const QSqlRecord &row)
{
    for (Entry &entry : m_entries) {
        // A column absent from the row gives an invalid QVariant, so its field shows empty text, 0
        // days or "Tidak kena pajak".
        const QString column = entry.field.column.isEmpty() ? entry.field.name : entry.field.column;
        const QVariant value = row.value(column);
        if (!entry.widget)
            entry.carried = value;
        else if (entry.field.kind == PartnerField::Kind::Amount)
            setText(entry, NumberText::moneyTextFromDb(value));
        else
            setText(entry, value);
    }
}

void PartnerFields::clear()
{
    for (Entry &entry : m_entries) {
        // Carried fields are always reset, even when marked kept; kept only protects what a shown
        // widget holds.
        if (!entry.widget)
            entry.carried = entry.field.clearedText;
        else if (!entry.field.kept)
            setText(entry, entry.field.clearedText);
    }
}

QWidget *PartnerFields::widget(const QString &name) const
{
    for (const Entry &entry : m_entries)
        if (entry.field.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.widget;
    return nullptr;
}

QLineEdit *PartnerFields::lineEdit(const QString &name) const
{
    // Null both for carried fields and for widgets that are not line edits, such as days or the
    // tax choice.
    return qobject_cast<QLineEdit *>(widget(name));
}

void PartnerFields::addRow(const QString &label, QWidget *field)
{
    // Lands in the right-hand column whenever a field started one.
    m_columns.last()->addRow(label, field);
}
