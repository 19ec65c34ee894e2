#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>
#include <QString>

// The database of a load run: made fresh from the assembled init.sql and
// function.sql of `programDir` (with the mariadb client, since they hold
// DELIMITER blocks), then filled with BenchData's base data: units,
// categories, suppliers, customers, a few thousand items in three units
// each, agents, and purchase notes through the purchase store so that the
// units hold stock. Any existing database of that name is dropped first.
namespace LoadPrepare {

// Drops and creates the database and loads the schema.
bool createDatabase(const ConnectionSettings &settings, const QString &programDir, QString *error);
// Fills the base data on an open connection to the new database.
bool fill(const QSqlDatabase &db, quint32 seed, QString *error);

} // namespace LoadPrepare
