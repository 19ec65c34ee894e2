/*
 * Builds an edit dialog with a form layout above a row of save and close buttons: save accepts
 * only when validate() passes, close rejects. takenByAnother() lets a subclass's checks ask the
 * database whether a unique value belongs to another record.
 */
#include "listeditdialog.h"

#include "buttons.h"
#include "messages.h"
#include "session.h"
#include "sqlstatement.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

ListEditDialog::ListEditDialog(const QString &objectName, const QString &caption, const QString &saveCaption,
                               const QString &closeCaption, QWidget *parent)
    : QDialog(parent), m_form(new QFormLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), saveCaption, ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), closeCaption);
    connect(save, &QPushButton::clicked, this, &ListEditDialog::TombolSimpanClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addLayout(buttonRow({}, {save, close}));
}

void ListEditDialog::TombolSimpanClick()
{
    if (validate())
        accept();
}

bool ListEditDialog::takenByAnother(const QString &checkSql, const QString &value, const QString &remembered)
{
    // A value equal to the remembered one, ignoring case, is the record's own, so no query runs:
    // "bandung" against "Bandung" is not taken.
    if (value.compare(remembered, Qt::CaseInsensitive) == 0)
        return false;
    SqlStatement check(Session::db(), checkSql);
    check.bindAll(value);
    if (check.execFirst())
        return true;
    // A failed query counts as taken once its error is shown, so the save stays blocked instead of
    // going on unchecked.
    if (check.errorText().isEmpty())
        return false;
    messages().error(check.errorText());
    return true;
}
