// Plain helpers: named placeholders, ip.txt, rights strings, passwords.

#include "connectionsettings.h"
#include "password.h"
#include "rights.h"
#include "sqlstatement.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// An ip.txt holding `bytes` in `dir`; its path.
QString writtenIpFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    QFile f(dir.filePath(QStringLiteral("ip.txt")));
    // WriteOnly truncates any earlier ip.txt in the directory, and a short write counts as a
    // failure, so a test never reads a partial file; qFatal stops the whole run, not just one
    // case.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("ip.txt tidak dapat ditulis");
    // The caller gets only the path; the QFile is closed when it goes out of scope here, so the
    // bytes are on disk before the test opens the file again.
    return f.fileName();
}

} // namespace

// Each slot checks one helper through its public result: SqlStatement::toPositional, parseIpLine
// and readIpFile, ConnectionSettings::servers, SaveTries::pauseMs, Rights::fromWewenang and
// Password.
class TestCoreHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives SQL with named placeholders, the expected text with each one replaced by ?,
    // and the names in order of appearance. A name used twice in different case is listed twice as
    // written, so names are neither merged nor case-folded. Colons inside quotes, after an escaped
    // quote, in @n:= and after -- stay text.
    void placeholders_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("positional");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("repeated, mixed case")
            << "select * from t where a like :KataKunci or b like :katakunci"
            << "select * from t where a like ? or b like ?" << QStringList{"KataKunci", "katakunci"};
        QTest::newRow("quoted colon is text") << "select ':x', \":y\" from t where c=:c"
                                              << "select ':x', \":y\" from t where c=?" << QStringList{"c"};
        QTest::newRow("escaped quote") << "select 'it\\'s :no' , :yes" << "select 'it\\'s :no' , ?"
                                       << QStringList{"yes"};
        QTest::newRow("user variable assignment") << "select @n:=@n+1, :p" << "select @n:=@n+1, ?"
                                                  << QStringList{"p"};
        QTest::newRow("comment") << "select 1 -- :not\n, :p" << "select 1 -- :not\n, ?" << QStringList{"p"};
    }
    void placeholders()
    {
        QFETCH(QString, sql);
        QFETCH(QString, positional);
        QFETCH(QStringList, names);
        // toPositional returns a pair, the rewritten text and the placeholder names, unpacked here
        // by a structured binding.
        const auto [out, found] = SqlStatement::toPositional(sql);
        QCOMPARE(out, positional);
        QCOMPARE(found, names);
    }

    // A port of 0 means the line named none. A non-numeric port keeps the whole line as the host,
    // and "::1" stays a host even though it holds colons. Trailing CR and LF are cut before
    // splitting.
    void ipLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host") << "192.168.1.5" << "192.168.1.5" << 0;
        QTest::newRow("trailing CR") << "server\r\n" << "server" << 0;
        QTest::newRow("host and port") << "127.0.0.1:33061\r" << "127.0.0.1" << 33061;
        QTest::newRow("bad port stays host") << "server:abc" << "server:abc" << 0;
        QTest::newRow("ipv6") << "::1" << "::1" << 0;
    }
    void ipLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, host);
        QFETCH(int, port);
        const IpFile ip = parseIpLine(line);
        QCOMPARE(ip.host, host);
        QCOMPARE(ip.port, port);
    }

    void ipFileReadsFirstLineOnly()
    {
        QTemporaryDir dir;
        // Host and port come from the first line, and its CRLF ending is stripped.
        const IpFile ip = readIpFile(writtenIpFile(dir, "dbhost:3307\r\nsecond line\r\n"));
        QVERIFY(ip.ok);
        QCOMPARE(ip.host, QStringLiteral("dbhost"));
        QCOMPARE(ip.port, 3307);
        // A missing file is reported through ok being false and a non-empty error, not through an
        // empty host.
        const IpFile missing = readIpFile(dir.filePath(QStringLiteral("nothing.txt")));
        QVERIFY(!missing.ok);
        QVERIFY(!missing.error.isEmpty());
    }

    // Further lines name more servers of the same cluster; blank lines are
    // skipped, and a line without a port keeps the default (0 here).
    void ipFileListsFurtherServers()
    {
        QTemporaryDir dir;
        // The blank line is skipped, " node2 " is trimmed to node2 with no port, and the last line
        // ends in a bare LF.
        const IpFile ip = readIpFile(writtenIpFile(dir, "node1:3307\r\n\r\n node2 \r\nnode3:3309\n"));
        QVERIFY(ip.ok);
        QCOMPARE(ip.host, QStringLiteral("node1"));
        QCOMPARE(ip.port, 3307);
        QCOMPARE(ip.more.size(), 2);
        QCOMPARE(ip.more.at(0).host, QStringLiteral("node2"));
        QCOMPARE(ip.more.at(0).port, 0);
        QCOMPARE(ip.more.at(1).host, QStringLiteral("node3"));
        QCOMPARE(ip.more.at(1).port, 3309);

        // The connection order: the first line, then the others, each once.
        ConnectionSettings s;
        s.host = QStringLiteral("node1");
        s.port = 3307;
        // moreServers repeats the main server node1:3307, so servers() has to drop the duplicate
        // and keep the main one first.
        s.moreServers = {{QStringLiteral("node2"), 3306}, {QStringLiteral("node1"), 3307}};
        // The braced list holds commas, so it sits in parentheses to reach QCOMPARE as a single
        // macro argument.
        QCOMPARE(s.servers(), (QList<ServerAddress>{{QStringLiteral("node1"), 3307}, {QStringLiteral("node2"), 3306}}));
    }

    // The pause between tries after a conflict grows with each try, stays
    // within its bounds and is never the same for everyone.
    void conflictPausesGrow()
    {
        for (int retry = 1; retry <= SaveTries::kMoreConflictTries; ++retry) {
            // The upper bound doubles from kFirstPauseMs with each retry after the first; retry 3
            // gives kFirstPauseMs << 2, four times the first pause. The shift is capped at 20 so
            // it cannot overflow, and the result is capped at kLongestPauseMs.
            const int longest = std::min(SaveTries::kFirstPauseMs << std::min(retry - 1, 20), SaveTries::kLongestPauseMs);
            QSet<int> seen;
            for (int i = 0; i < 200; ++i) {
                const int pause = SaveTries::pauseMs(retry);
                // Integer division: each pause lies between a quarter of the bound and the bound
                // itself.
                QVERIFY(pause >= longest / 4 && pause <= longest);
                seen << pause;
            }
            // With 200 draws, a fixed pause would leave a set of size one.
            QVERIFY(seen.size() > 1);
        }
    }

    // Position i of the string, counted from 1, grants group i when it holds '1'. A short string
    // grants only the positions it has, and an empty one grants none.
    void rights_data()
    {
        QTest::addColumn<QString>("wewenang");
        QTest::addColumn<QList<int>>("groups");
        QTest::newRow("all zero") << "0000000000" << QList<int>{};
        QTest::newRow("first and last") << "1000000001" << QList<int>{1, 10};
        QTest::newRow("short string") << "011" << QList<int>{2, 3};
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("all") << "1111111111" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void rights()
    {
        QFETCH(QString, wewenang);
        QFETCH(QList<int>, groups);
        const Rights r = Rights::fromWewenang(wewenang);
        // Groups 0 and 11 lie outside the ten positions and must always be refused.
        for (int g = 0; g <= 11; ++g)
            QCOMPARE(r.has(g), groups.contains(g));
    }

    void passwords()
    {
        const QString hashed = Password::hash(QStringLiteral("Rahasia1"));
        QVERIFY(Password::isHash(hashed));
        // A hash must stay within 128 characters.
        QVERIFY(hashed.size() <= 128);
        QVERIFY(Password::verify(hashed, QStringLiteral("Rahasia1")));
        QVERIFY(!Password::verify(hashed, QStringLiteral("rahasia1")));
        // A fresh hash is not flagged for rehashing; only the plain stored text below is.
        QVERIFY(!Password::needsRehash(hashed));
        // A plain password from before hashing: exact, and marked for a hash.
        QVERIFY(Password::verify(QStringLiteral("lama"), QStringLiteral("lama")));
        QVERIFY(!Password::verify(QStringLiteral("lama"), QStringLiteral("LAMA")));
        QVERIFY(Password::needsRehash(QStringLiteral("lama")));
        // A text that looks like SQL is only a password.
        const QString odd = QStringLiteral("' or '1'='1");
        QVERIFY(Password::verify(Password::hash(odd), odd));
    }
};

// QTEST_GUILESS_MAIN builds main on a QCoreApplication. The moc include is needed because Q_OBJECT
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCoreHelpers)
#include "test_corehelpers.moc"
