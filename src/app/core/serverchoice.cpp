#include "serverchoice.h"

#include "connectionproblem.h"
#include "sessionsetup.h"

#include <QSqlError>
#include <QSqlQuery>

namespace ServerChoice {

Readiness readiness(const QSqlDatabase &db)
{
    Readiness r;
    // A server built without the cluster layer knows neither name: it is
    // a server on its own, ready while it answers.
    QSqlQuery on(db);
    if (!on.exec(QStringLiteral("SHOW GLOBAL VARIABLES LIKE 'wsrep_on'")) || !on.next()
        || on.value(1).toString().compare(QLatin1String("ON"), Qt::CaseInsensitive) != 0) {
        r.ready = on.lastError().type() == QSqlError::NoError;
        r.why = on.lastError().databaseText();
        return r;
    }
    r.clusterNode = true;
    QSqlQuery status(db);
    if (!status.exec(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN "
                                    "('wsrep_ready', 'wsrep_local_state_comment')"))) {
        r.why = status.lastError().databaseText();
        return r;
    }
    QString ready, state;
    while (status.next()) {
        if (status.value(0).toString().compare(QLatin1String("wsrep_ready"), Qt::CaseInsensitive) == 0)
            ready = status.value(1).toString();
        else
            state = status.value(1).toString();
    }
    r.ready = ready.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    if (!r.ready)
        r.why = QStringLiteral("Server %1:%2 belum siap dipakai (wsrep_ready %3, %4).")
                    .arg(db.hostName())
                    .arg(db.port())
                    .arg(ready.isEmpty() ? QStringLiteral("-") : ready, state.isEmpty() ? QStringLiteral("-") : state);
    return r;
}

bool openFirstReady(QSqlDatabase &db, const QList<ServerAddress> &servers, int first, QString *error,
                    bool *clusterNode, QSqlError *sqlError)
{
    QSqlError refusal;
    const bool tls = ConnectionTls::required(db);
    const int n = int(servers.size());
    for (int k = 0; k < n; ++k) {
        const ServerAddress &server = servers.at(((first % n) + n + k) % n);
        db.close();
        db.setHostName(server.host);
        db.setPort(server.port);
        if (!db.open()) {
            refusal = db.lastError();
            continue;
        }
        // Nothing is read or written on a connection that should be
        // encrypted and is not (a server without TLS, or someone between).
        if (tls && ConnectionTls::cipher(db).isEmpty()) {
            refusal = ConnectionTls::notOfferedError(db);
            continue;
        }
        const Readiness r = readiness(db);
        QString why = r.why;
        if (!r.ready || !SessionSetup::apply(db, &why)) {
            refusal = QSqlError(QString(), why, QSqlError::ConnectionError);
            continue;
        }
        if (clusterNode)
            *clusterNode = r.clusterNode;
        return true;
    }
    db.close();
    if (error) {
        *error = refusal.databaseText().trimmed();
        if (error->isEmpty())
            *error = refusal.text().trimmed();
    }
    if (sqlError)
        *sqlError = refusal;
    return false;
}

void catchUp(const QSqlDatabase &db)
{
    // A read with wsrep_sync_wait waits for the node to apply what the
    // cluster had ordered before it; the session's own setting is put back.
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET @dagang_sync_wait = @@SESSION.wsrep_sync_wait"));
    q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    q.exec(QStringLiteral("SELECT 1 FROM DUAL"));
    q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = @dagang_sync_wait"));
}

} // namespace ServerChoice
