/*
 * A modal dialog that shows one note's figures read-only and takes the amount to pay on it. The
 * constructor builds one read-only edit per field the side lists. ask fills these edits from a
 * note row by the same position, runs the dialog and returns the typed amount as text.
 */
#include "paymentnotedialog.h"

#include "buttons.h"
#include "numberedits.h"
#include "numbertext.h"

#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString fieldText(const QVariant &value, PaymentNoteField::Kind kind)
{
    switch (kind) {
    case PaymentNoteField::Kind::Date:
        // A null date shows as empty text; any other date shows as day/month/four-digit year.
        return value.isNull() ? QString() : value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case PaymentNoteField::Kind::Money:
        return NumberText::moneyTextFromDb(value);
    case PaymentNoteField::Kind::Number:
        return NumberText::numberTextFromDb(value);
    case PaymentNoteField::Kind::Text:
        // Text fields leave the switch and fall through to plain toString.
        break;
    }
    return value.toString();
}

} // namespace

PaymentNoteDialog::PaymentNoteDialog(const PaymentSide &side, const QString &objectName, QWidget *parent)
    : QDialog(parent), m_side(side),
      m_amount(NumberEdits::makeNumberEdit(this, QStringLiteral("EditDibayar"), NumberEdits::Figure::Money, 20))
{
    setObjectName(objectName);
    setWindowTitle(side.noteDialogCaption);
    auto *form = new QFormLayout;
    for (const PaymentNoteField &f : side.noteFields) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(f.objectName);
        edit->setReadOnly(true);
        // Read-only fields take no focus, so tabbing reaches only the amount and the buttons.
        edit->setFocusPolicy(Qt::NoFocus);
        if (f.kind == PaymentNoteField::Kind::Money || f.kind == PaymentNoteField::Kind::Number)
            edit->setAlignment(Qt::AlignRight);
        form->addRow(f.label, edit);
        m_fields << edit;
    }
    form->addRow(QStringLiteral("Dibayar"), m_amount);

    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), side.noteDialogButton, ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({}, {save, close}));
}

std::optional<QString> PaymentNoteDialog::ask(const QSqlRecord &note, const QString &dibayar)
{
    for (int i = 0; i < m_fields.size(); ++i) {
        // m_fields was built in the order of side.noteFields, so index i pairs each edit with its
        // field.
        const PaymentNoteField &f = m_side.noteFields.at(i);
        m_fields.at(i)->setText(fieldText(note.value(f.column), f.kind));
    }
    m_amount->setText(dibayar);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned unparsed; turning it into an amount is left to the caller.
    return m_amount->text();
}

void PaymentNoteDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the amount on every showing, not only the first.
    m_amount->setFocus();
    NumberEdits::EditAngkaEnter(m_amount);
}
