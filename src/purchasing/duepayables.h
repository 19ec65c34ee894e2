#pragma once

#include <QSqlDatabase>
#include <QString>

// The due-payables reminder shown after every successful login: one line
// per open purchase note whose due date has come (oldest first): the
// supplier's name, " : ", the open amount as plain number text, " ", the
// due date, " ", the supplier's bank, then LF CR.
namespace DuePayables {

// The reminder's text; empty when nothing is due. False on a server
// error, with its text in *error.
bool reminderText(const QSqlDatabase &db, QString *text, QString *error);

} // namespace DuePayables
