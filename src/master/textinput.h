#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// A several-line entry (notes): typing stops at the column's width
// (limitTyping), Tab moves to the next field instead of typing a tab.
QPlainTextEdit *memoEdit(QWidget *parent, const QString &objectName, int typingLimit);

// Letters typed into the edit appear in upper case, the caret staying where
// it was; text the program writes is left as it is.
void upperCaseTyping(QLineEdit *edit);
