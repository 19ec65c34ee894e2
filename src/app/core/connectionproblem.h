#pragma once

#include "connectionsettings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Why a connection could not be opened, told to the user in words that
// say what to check, the driver's own text only as a detail.
enum class ConnectionProblem {
    None,
    ServerUnreachable,   // no server at that address, or no answer
    AccessDenied,        // wrong user or password, or not from this computer
    DatabaseMissing,     // the server has no such database
    TlsNotOffered,       // TLS asked for (a shop CA set), the server offers none
    CertificateRejected, // the server's certificate is not the shop CA's, or expired
    Other
};

ConnectionProblem classifyConnectionError(const QSqlError &error);

// One Indonesian message naming the server, the file to check and what to
// do; the driver's text follows on its own line only as detail.
QString connectionProblemText(ConnectionProblem p, const ConnectionSettings &s, const QSqlError &error);

// TLS on an open connection, as the client library itself holds it (not
// as a server, or something posing as one, reports it).
namespace ConnectionTls {

// Whether `db` was set up to require TLS (a CA among its options).
bool required(const QSqlDatabase &db);
// The cipher of the open connection `db`; empty when it is not encrypted
// or the client library cannot be asked.
QString cipher(const QSqlDatabase &db);
// The error of a connection opened without the TLS it required; it
// classifies as TlsNotOffered.
QSqlError notOfferedError(const QSqlDatabase &db);

} // namespace ConnectionTls
