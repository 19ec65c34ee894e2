/*
 * Creates the plain line and date edits the windows use, each on its parent and named. The caller
 * places them in its layout.
 */
#include "entryfields.h"

#include "numberedits.h"

#include <QDateEdit>
#include <QLineEdit>

QLineEdit *entryEdit(QWidget *parent, const QString &objectName, int typingLimit)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    limitTyping(edit, typingLimit);
    return edit;
}

QLineEdit *shownEdit(QWidget *parent, const QString &objectName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    // NoFocus keeps Tab and clicks from landing in the field, on top of its being read-only.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QDateEdit *dateEdit(QWidget *parent, const QString &objectName)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QDateEdit *dateEdit(QWidget *parent, const QString &objectName, const QDate &date)
{
    QDateEdit *edit = dateEdit(parent, objectName);
    edit->setDate(date);
    return edit;
}

void upperCaseTyping(QLineEdit *edit)
{
    // textEdited fires only for the user's typing, so the setText below does not trigger this
    // again. Returning early when the text is already upper case avoids resetting it. The caret is
    // put back because setText would move it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(caret);
    });
}
