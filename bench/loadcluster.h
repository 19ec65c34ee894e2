#pragma once

#include "connectionsettings.h"
#include "loadchecks.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The servers of a load run: one, or the nodes of a cluster that each take
// writes. The workstations are spread over them; at the end every node is
// checked, and on a cluster the nodes must hold the same tables.
namespace LoadCluster {

struct Node {
    QString host;
    int port = 3306;
    QString name() const { return QStringLiteral("%1:%2").arg(host).arg(port); }
};

// "host:port,host:port,...": false with *error when a part is not that.
bool parseHosts(const QString &text, QList<Node> *nodes, QString *error);

// A connection of its own to one node (named `name`), set up as the
// program's session is.
QSqlDatabase open(const ConnectionSettings &settings, const Node &node, const QString &name, QString *error);

// Whether the server is a node of a cluster (a wsrep provider loaded).
bool isClusterNode(const QSqlDatabase &db);

// Waits, at most `seconds`, until every node has committed the same last
// writeset and none moves on for a moment: every node has applied what any
// of them committed. False with *error when they do not meet in time.
bool waitUntilSettled(const QList<QSqlDatabase> &nodes, int seconds, QString *error);

// The tables the run writes (card, stock, notes and their lines, payments,
// consignment), CHECKSUM TABLE on every node once they are settled: one
// check, offending = the tables whose checksum is not the same everywhere.
LoadCheck compareChecksums(const QList<QSqlDatabase> &nodes, const QList<QString> &nodeNames, int seconds);

// Runs `bash script verb dir k` (kill-node, start-node), its output
// passed through; false with *error when it fails.
bool clusterScript(const QString &script, const QString &verb, const QString &dir, int node, QString *error);

} // namespace LoadCluster
