/*
 * Derives from the settings what other parts need: the environment for the scripts, the ordered
 * server list, and the parsed lines of ip.txt. readIpFile takes the first line as the main server
 * and each later non-blank line into more. Any read error fails the whole file.
 */
#include "connectionsettings.h"

#include <QFile>

QProcessEnvironment ConnectionSettings::scriptEnvironment(QProcessEnvironment env) const
{
    env.insert(QStringLiteral("DAGANG_HOST"), host);
    env.insert(QStringLiteral("DAGANG_PORT"), QString::number(port));
    env.insert(QStringLiteral("DAGANG_DATABASE"), database);
    env.insert(QStringLiteral("DAGANG_USER"), user);
    env.insert(QStringLiteral("MYSQL_PWD"), password);
    // A CA inherited from the program's own environment must not make the
    // scripts encrypt (or not) unlike the connection they stand for.
    if (sslCa.isEmpty())
        env.remove(QStringLiteral("DAGANG_SSL_CA"));
    else
        env.insert(QStringLiteral("DAGANG_SSL_CA"), sslCa);
    return env;
}

QList<ServerAddress> ConnectionSettings::servers() const
{
    // host:port stays first even if it is repeated later, and repeats among moreServers are
    // dropped. So localhost:3306, localhost:3306, db2:3306 yields two entries.
    QList<ServerAddress> all{{host, port}};
    for (const ServerAddress &server : moreServers)
        if (!all.contains(server))
            all << server;
    return all;
}

IpFile parseIpLine(const QString &line)
{
    IpFile r;
    QString text = line;
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text = text.trimmed();
    // ok is set for any line, so a blank line gives ok with an empty host. readIpFile skips such
    // lines after the first.
    r.ok = true;
    r.host = text;
    // "host:port"; a text with several colons (an IPv6 address) is a host only.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    // Only one colon, and not at the start: 'db1:3307' gives host db1 and port 3307. 'db1:0',
    // 'db1:abc' and '::1' keep the whole text as the host, with port 0.
    if (colon > 0 && text.indexOf(QLatin1Char(':')) == colon) {
        bool isNumber = false;
        const int port = text.mid(colon + 1).toInt(&isNumber);
        if (isNumber && port > 0 && port < 65536) {
            r.host = text.left(colon);
            r.port = port;
        }
    }
    return r;
}

IpFile readIpFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        IpFile r;
        r.error = f.errorString();
        return r;
    }
    const QByteArray first = f.readLine();
    if (f.error() != QFileDevice::NoError) {
        IpFile r;
        r.error = f.errorString();
        return r;
    }
    IpFile ip = parseIpLine(QString::fromLocal8Bit(first));
    while (!f.atEnd()) {
        const IpFile line = parseIpLine(QString::fromLocal8Bit(f.readLine()));
        if (!line.host.isEmpty())
            ip.more << line;
    }
    if (f.error() != QFileDevice::NoError) {
        IpFile r;
        r.error = f.errorString();
        return r;
    }
    return ip;
}
