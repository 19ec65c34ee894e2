#include "textinput.h"

#include "numberedits.h"

#include <QLineEdit>
#include <QPlainTextEdit>

QPlainTextEdit *memoEdit(QWidget *parent, const QString &objectName, int typingLimit)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(52);
    limitTyping(memo, typingLimit);
    return memo;
}

void upperCaseTyping(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(caret);
    });
}
