#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

// One database server: a host and its port.
struct ServerAddress {
    QString host;
    int port = 3306;
    bool operator==(const ServerAddress &other) const { return host == other.host && port == other.port; }
};

// Where the one database connection goes. The defaults are the system's
// design defaults; the host (and optionally the port) come from ip.txt.
struct ConnectionSettings {
    QString host = QStringLiteral("localhost");
    int port = 3306;
    // Further servers of the same cluster (ip.txt's further lines), in the
    // order they are tried after the first one.
    QList<ServerAddress> moreServers;
    QString database = QStringLiteral("dagang");
    QString user = QStringLiteral("pemakai");
    QString password = QStringLiteral("qzv");
    // The shop's CA (absolute path) when the connection must be encrypted:
    // the server is then accepted only with a certificate that CA signed.
    // Empty: no TLS (the design defaults, a single PC).
    QString sslCa;
    // The maintenance account's name (koneksi.ini's user_perawatan); its
    // password is asked each time and never kept. Empty: the design
    // defaults, where maintenance runs on the everyday connection.
    QString maintenanceUser;

    // The environment the backup and restore scripts read the connection
    // from (the password travels as MYSQL_PWD, which the client reads; the
    // CA as DAGANG_SSL_CA when the connection is encrypted).
    QProcessEnvironment scriptEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // Every server in connection order: host:port first, then moreServers.
    QList<ServerAddress> servers() const;
};

// The outcome of reading ip.txt.
struct IpFile {
    bool ok = false;
    QString host;
    int port = 0;      // 0: not given, keep the default
    QString error;     // the system's I/O error text when !ok
    // The further lines that name a server ("host" or "host:port"; port 0
    // when not given), in file order. Blank lines are skipped.
    QList<IpFile> more;
};

// Reads `path`: the first line is the server, "host" or "host:port"; each
// further non-blank line names another server of the same cluster. A
// trailing CR and surrounding blanks are not part of a host.
IpFile readIpFile(const QString &path);
// Parses one line as read from ip.txt.
IpFile parseIpLine(const QString &line);
