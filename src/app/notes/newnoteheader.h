#pragma once

#include "sqlstatement.h"
#include "tradetables.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Inserts the header of a new note under the number the side's numbering
// function draws (BuatNotaJual / BuatNotaBeli), its key bound to that
// number and every other column from `values`. The number, or nullopt with
// the server's text in *error. Inside the caller's transaction.
std::optional<QString> insertNewHeader(const QSqlDatabase &db, const TradeTables &tables, SqlStatement::Params values,
                                       QString *error);
