/*
 * Builds the edit dialog the windows share: a form layout above a button row. Save passes through
 * TombolSimpanClick, so the dialog accepts only when the subclass's validate() agrees, and close
 * rejects. takenByAnother is the duplicate check a validate() can call.
 */
#include "editdialog.h"

#include "buttons.h"
#include "runstatement.h"
#include "session.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

EditDialog::EditDialog(const QString &objectName, const QString &caption, const QString &saveCaption,
                       const QString &closeCaption, QWidget *parent)
    : QDialog(parent), m_form(new QFormLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), saveCaption, ButtonRole::Default);
    m_close = makeButton(this, QStringLiteral("TombolTutup"), closeCaption);
    // Save is not wired to accept directly, so a failed validate() leaves the dialog open with
    // every field as typed.
    connect(save, &QPushButton::clicked, this, &EditDialog::TombolSimpanClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addLayout(buttonRow({}, {save, m_close}));
}

void EditDialog::TombolSimpanClick()
{
    if (validate())
        accept();
}

bool EditDialog::takenByAnother(const QString &checkSql, const QString &value, const QString &remembered)
{
    // An unchanged value, such as "abc" against a remembered "ABC", is the record's own: no query
    // runs and it is not taken.
    if (value.compare(remembered, Qt::CaseInsensitive) == 0)
        return false;
    SqlStatement check(Session::db(), checkSql);
    check.bindAll(value);
    bool failed = false;
    // Either a found row or a failed query counts as taken.
    return firstRowOrShow(check, &failed) || failed;
}
