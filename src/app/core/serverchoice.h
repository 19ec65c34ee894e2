#pragma once

#include "connectionsettings.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Which server of the shop's list a connection is opened on. A shop may run
// one server or several nodes of a cluster, each holding every row; ip.txt
// lists them. A node takes work only while it belongs to the cluster's
// primary component (wsrep_ready): a node cut off from the others refuses
// statements, and one that is still joining has not got every row.
namespace ServerChoice {

// The server `db` is open on: is it a cluster node (wsrep on), and may it
// take work now (any server outside a cluster; a node while wsrep_ready)?
struct Readiness {
    bool ready = false;
    bool clusterNode = false;
    QString why; // when not ready: the server's own words, for the message
};
Readiness readiness(const QSqlDatabase &db);

// Opens `db` on the first of `servers`, counted from `first` and wrapping
// round, that accepts the connection, may take work and takes the session
// setup (SessionSetup). When `db`'s options name a CA, a server that lets
// the connection go on unencrypted will not do either. `db` keeps its
// database, user, password and options; its host and port become the
// chosen server's. False, with `db` closed and the last server's refusal in
// *error (and as an error in *sqlError), when none will do.
bool openFirstReady(QSqlDatabase &db, const QList<ServerAddress> &servers, int first, QString *error,
                    bool *clusterNode = nullptr, QSqlError *sqlError = nullptr);

// After moving to another node of a cluster: waits until this node has
// applied every change the cluster had committed when it was asked, so that
// what the workstation saved just before the move (or a save whose commit
// was cut off) reads back here as it stands.
void catchUp(const QSqlDatabase &db);

} // namespace ServerChoice
