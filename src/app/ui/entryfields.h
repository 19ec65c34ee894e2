#pragma once

#include <QString>

class QDate;
class QDateEdit;
class QLineEdit;
class QWidget;

// The plain entry fields every window builds, named for the tests.

// An entry whose typing stops at `typingLimit` characters (the column's
// width; text the program writes is never cut).
QLineEdit *entryEdit(QWidget *parent, const QString &objectName, int typingLimit);
// A field that only shows (a looked-up name, a computed total): read-only
// and passed over by Tab.
QLineEdit *shownEdit(QWidget *parent, const QString &objectName);
// A date entry shown as "dd/MM/yyyy" with a calendar to pick from, at
// `date` (without one at the first of January 2000).
QDateEdit *dateEdit(QWidget *parent, const QString &objectName);
QDateEdit *dateEdit(QWidget *parent, const QString &objectName, const QDate &date);

// Letters typed into the edit appear in upper case, the caret staying where
// it was; text the program writes is left as it is.
void upperCaseTyping(QLineEdit *edit);
