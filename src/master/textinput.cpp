/*
 * Builds the fixed-height notes editor the entry windows share.
 */
#include "textinput.h"

#include "numberedits.h"

#include <QPlainTextEdit>

QPlainTextEdit *memoEdit(QWidget *parent, const QString &objectName, int typingLimit)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    // Without this, Tab would insert a tab character rather than leave the field.
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(52);
    limitTyping(memo, typingLimit);
    return memo;
}
