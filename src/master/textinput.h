#pragma once

#include "entryfields.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// A several-line entry (notes): typing stops at the column's width
// (limitTyping), Tab moves to the next field instead of typing a tab.
QPlainTextEdit *memoEdit(QWidget *parent, const QString &objectName, int typingLimit);
