#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>

// A connection named `name` (added when new, closed when open) set up as
// every connection of the program is: `settings`' account on `database`
// (empty: none), DECIMAL as text, an UPDATE answering the rows it found,
// the shop CA's TLS when the settings name a CA. Opening it is the
// caller's (ServerChoice).
QSqlDatabase prepareConnection(const QString &name, const ConnectionSettings &settings, const QString &database);
