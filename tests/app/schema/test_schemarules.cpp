// The rules a Galera cluster sets on the schema and the program's SQL: every
// permanent table is InnoDB with a primary key, a backup made before a table
// had its key comes back from a restore with it, and no statement or script
// of the program takes explicit locks, uses XA, makes a permanent table
// from a SELECT or another engine than InnoDB.

#include "programfolder.h"
#include "restorefixture.h"
#include "scriptrunner.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// The tables that got their key later, with the key each has now: "Urut" is
// our invisible auto-numbered column, any other list a promoted unique key.
struct LateKey {
    const char *table;
    const char *key;
};
const LateKey kLateKeys[] = {
    {"settingawal", "Urut"},
    {"MasterTax", "Urut"},
    {"DPecahStok", "IDPecahStok,IDTypeBarang,IDSatuanBesar,IDSatuanKecil"},
    {"DPembelian", "Urut"},
    {"DTitipan", "Urut"},
    {"DTitipanTerjual", "Urut"},
    {"DKembaliTitipan", "Urut"},
    {"BiayaAgen", "Urut"},
    {"Kas", "Urut"},
    {"Biaya", "Urut"},
    {"Jurnal", "Urut"},
    {"BukuBesar", "Urut"},
    {"BukuHutang", "Urut"},
    {"BukuPiutang", "Urut"},
};

// Base tables of the session's database that break a rule, "table: why".
QStringList tablesBreakingRules()
{
    return TestDatabase::rows(
        "SELECT CONCAT(t.TABLE_NAME, ': ', "
        "  CONCAT_WS(', ', IF(t.ENGINE <> 'InnoDB', CONCAT('engine ', t.ENGINE), NULL), "
        "            IF(k.TABLE_NAME IS NULL, 'no primary key', NULL))) "
        "FROM information_schema.TABLES t "
        "LEFT JOIN (SELECT DISTINCT TABLE_NAME FROM information_schema.STATISTICS "
        "           WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME = 'PRIMARY') k ON k.TABLE_NAME = t.TABLE_NAME "
        "WHERE t.TABLE_SCHEMA = DATABASE() AND t.TABLE_TYPE = 'BASE TABLE' "
        "  AND (t.ENGINE <> 'InnoDB' OR k.TABLE_NAME IS NULL) ORDER BY t.TABLE_NAME");
}

QString primaryKeyOf(const QString &table)
{
    return scalar(QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                                 "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '%1' AND INDEX_NAME = 'PRIMARY'")
                      .arg(table));
}

// "Urut" when the column is there and invisible, "visible" when it shows.
QString urutColumnOf(const QString &table)
{
    return scalar(QStringLiteral("SELECT IFNULL(MAX(IF(EXTRA LIKE '%INVISIBLE%', 'Urut', 'visible')), '') "
                                 "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = '%1' AND COLUMN_NAME = 'Urut'")
                      .arg(table));
}

// ---- the source scan -------------------------------------------------------

struct Finding {
    QString where;
    QString what;
};

// The text of a file with its comments blanked (so that a comment may name
// what the code must not do), line breaks kept for the line numbers.
QString withoutComments(const QString &path, const QString &text)
{
    QString pattern;
    if (path.endsWith(QLatin1String(".sql")))
        pattern = QStringLiteral("--[^\\n]*|/\\*(?!!)[\\s\\S]*?\\*/");
    else if (path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h")))
        pattern = QStringLiteral("(?<![:\"])//[^\\n]*|/\\*[\\s\\S]*?\\*/");
    else if (path.endsWith(QLatin1String(".bat")))
        pattern = QStringLiteral("(?im)^\\s*(rem\\b|::)[^\\n]*");
    else
        pattern = QStringLiteral("(?m)^\\s*#[^\\n]*");
    QString out = text;
    const QRegularExpression comment(pattern);
    for (auto it = comment.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            if (out[i] != QLatin1Char('\n'))
                out[i] = QLatin1Char(' ');
    }
    return out;
}

// What a cluster refuses or does not carry over in one file's text.
QList<Finding> findingsIn(const QString &path, const QString &text)
{
    static const QList<std::pair<QString, QRegularExpression>> forbidden = {
        {"LOCK TABLES", QRegularExpression("\\bLOCK\\s+TABLES?\\b", QRegularExpression::CaseInsensitiveOption)},
        {"GET_LOCK", QRegularExpression("\\bGET_LOCK\\s*\\(", QRegularExpression::CaseInsensitiveOption)},
        {"FLUSH TABLES WITH READ LOCK",
         QRegularExpression("\\bFLUSH\\s+TABLES?\\b[^;\"]*\\bWITH\\s+READ\\s+LOCK\\b", QRegularExpression::CaseInsensitiveOption)},
        {"XA", QRegularExpression("\\bXA\\s+(START|BEGIN|END|PREPARE|COMMIT|ROLLBACK|RECOVER)\\b",
                                  QRegularExpression::CaseInsensitiveOption)},
    };
    // A statement that makes a table: up to its end, across C++ literals.
    static const QRegularExpression create(
        "\\bCREATE\\s+(OR\\s+REPLACE\\s+)?(TEMPORARY\\s+)?TABLE\\b[^;]*", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression otherEngine("\\bENGINE\\s*=\\s*['\"`]?(?!InnoDB\\b)(\\w+)",
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression select("\\bSELECT\\b", QRegularExpression::CaseInsensitiveOption);

    const QString code = withoutComments(path, text);
    const auto lineOf = [&](qsizetype at) { return path + QLatin1Char(':') + QString::number(code.left(at).count('\n') + 1); };
    QList<Finding> found;
    for (const auto &[name, pattern] : forbidden)
        for (auto it = pattern.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            found.append({lineOf(m.capturedStart()), name});
        }
    // Where a temporary table is made, another engine and a SELECT may be.
    QList<std::pair<qsizetype, qsizetype>> temporary;
    for (auto it = create.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(2).isEmpty()) {
            temporary.append({m.capturedStart(), m.capturedEnd()});
            continue;
        }
        if (select.match(m.captured(0)).hasMatch())
            found.append({lineOf(m.capturedStart()), "CREATE TABLE ... SELECT on a permanent table"});
    }
    for (auto it = otherEngine.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const bool inTemporary = std::any_of(temporary.cbegin(), temporary.cend(), [&](const auto &span) {
            return m.capturedStart() >= span.first && m.capturedStart() < span.second;
        });
        if (!inTemporary)
            found.append({lineOf(m.capturedStart()), "ENGINE=" + m.captured(1) + " on a permanent table"});
    }
    return found;
}

// The program's SQL texts and scripts: the server code, the statements of
// the sources, the scripts beside the program and the package's.
QStringList programFiles()
{
    const QDir root(QStringLiteral(DAGANG_SOURCE_DIR));
    QStringList files;
    const QList<std::pair<QString, QStringList>> places = {
        {"src", {"*.sql", "*.cpp", "*.h"}},
        {"program", {"*.sql", "*.sh", "*.bat"}},
        {"packaging", {"*.sh", "*.sql"}},
    };
    for (const auto &[folder, patterns] : places)
        for (QDirIterator it(root.filePath(folder), patterns, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
    return files;
}

} // namespace

class TestSchemaRules : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("schemarules")};

    bool run(const QString &sql)
    {
        QString error;
        const bool ok = m_db.runSql(sql, &error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

private Q_SLOTS:
    void initTestCase() { REQUIRE_DATABASE(m_db); }

    void everyTableIsInnoDBWithAPrimaryKey()
    {
        QVERIFY(scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                       "AND TABLE_TYPE = 'BASE TABLE'").toInt() > 50);
        QCOMPARE(tablesBreakingRules(), QStringList());
        for (const LateKey &late : kLateKeys) {
            QCOMPARE(primaryKeyOf(late.table), QString(late.key));
            QCOMPARE(urutColumnOf(late.table), QString(late.key) == "Urut" ? "Urut" : "");
        }
    }

    // A backup of a database whose tables have no key yet is restored with
    // every table keyed, every row kept (identical rows too, numbered in
    // their order), and the positional inserts still fit the tables.
    void anOldBackupIsRestoredWithTheKeys()
    {
        // The tables as they were before they had their keys.
        QStringList oldShape;
        for (const LateKey &late : kLateKeys)
            oldShape << (QString(late.key) == "Urut"
                             ? QStringLiteral("ALTER TABLE %1 DROP PRIMARY KEY, DROP COLUMN Urut").arg(late.table)
                             : QStringLiteral("ALTER TABLE %1 DROP PRIMARY KEY, ADD UNIQUE KEY ux_dpecahstok_baris (%2)")
                                   .arg(late.table, late.key));
        QVERIFY(run(oldShape.join(';')));
        QVERIFY(run("SET @TanpaGerakStok = 1;"
                    "INSERT INTO Kas VALUES (1,1,'2024-01-31','Sama',5,0), (1,1,'2024-01-31','Sama',5,0), "
                    "(2,7,'2024-02-01','Listrik',0,3);"
                    "INSERT INTO BukuHutang VALUES ('H1','2024-01-02','PT A',100), ('H1','2024-01-02','PT A',100);"
                    "INSERT INTO HPecahStok VALUES ('PS00000001', 0, 0, 0);"
                    "INSERT INTO DPecahStok VALUES ('PS00000001', 1, 2, 1, 1, 12);"));
        QCOMPARE(primaryKeyOf("Kas"), QString());
        const QStringList kasBefore = TestDatabase::rows("SELECT * FROM Kas");

        ProgramFolder folder;
        QString error;
        const QByteArray backup = RestoreFixture::makeBackup(folder, m_db.settings(), &error);
        QVERIFY2(!backup.isEmpty(), qPrintable(error));
        QVERIFY(!backup.contains("LOCK TABLES"));
        const QString file = folder.path("lama.bac");
        QVERIFY(RestoreFixture::writeFile(file, backup));

        const ScriptResult restore = ScriptRunner::run(ScriptRunner::scriptFor(folder.path(), "Restore"),
                                                       {folder.path("init.sql"), file, folder.path("function.sql")},
                                                       m_db.settings().scriptEnvironment());
        QVERIFY2(restore.succeeded(), qPrintable(restore.errorOutput));

        QCOMPARE(tablesBreakingRules(), QStringList());
        for (const LateKey &late : kLateKeys) {
            QCOMPARE(primaryKeyOf(late.table), QString(late.key));
            QCOMPARE(urutColumnOf(late.table), QString(late.key) == "Urut" ? "Urut" : "");
        }
        QCOMPARE(TestDatabase::rows("SELECT * FROM Kas"), kasBefore);
        QCOMPARE(TestDatabase::rows("SELECT Urut, NoNota FROM BukuHutang ORDER BY Urut"), QStringList({"1|H1", "2|H1"}));
        QCOMPARE(TestDatabase::rows("SELECT * FROM DPecahStok"), QStringList{"PS00000001|1|2|1|1|12"});
        QCOMPARE(scalar("SELECT COUNT(*) FROM settingawal"), "1");
        QCOMPARE(scalar("SELECT COUNT(*) FROM MasterTax"), "1");

        // The program's positional inserts fit the restored tables, and
        // identical rows can be told apart and deleted one at a time.
        QVERIFY(run("INSERT INTO Kas VALUES (3,7,'2024-02-02','Air',0,4); DELETE FROM Kas WHERE Urut = 2"));
        QCOMPARE(TestDatabase::rows("SELECT Urut, Keterangan FROM Kas ORDER BY Urut"),
                 QStringList({"1|Sama", "3|Listrik", "4|Air"}));
    }

    void programStatementsKeepToTheClusterRules()
    {
        const QStringList files = programFiles();
        QVERIFY(files.size() > 100);
        QStringList findings;
        for (const QString &path : files) {
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(f.readAll());
            for (const Finding &found : findingsIn(QDir(DAGANG_SOURCE_DIR).relativeFilePath(path), text))
                findings << found.where + ": " + found.what;
        }
        QCOMPARE(findings, QStringList());
    }

    // The scan itself: it finds what it looks for and passes what is allowed.
    void theScanFindsWhatItLooksFor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("lock tables") << "a.sql" << "SELECT 1;\nlock tables Kas write;" << QStringList{"a.sql:2: LOCK TABLES"};
        QTest::newRow("unlock alone passes") << "a.sql" << "UNLOCK TABLES;" << QStringList{};
        QTest::newRow("get_lock in C++") << "a.cpp" << "q(\"SELECT GET_LOCK('x', 5)\");" << QStringList{"a.cpp:1: GET_LOCK"};
        QTest::newRow("flush with read lock") << "a.sh" << "mariadb -e 'FLUSH TABLES Kas WITH READ LOCK'"
                                              << QStringList{"a.sh:1: FLUSH TABLES WITH READ LOCK"};
        QTest::newRow("xa") << "a.cpp" << "q(\"XA START 'x'\");" << QStringList{"a.cpp:1: XA"};
        QTest::newRow("memory table") << "a.sql" << "CREATE TABLE IF NOT EXISTS T (a INT) ENGINE=MEMORY;"
                                      << QStringList{"a.sql:1: ENGINE=MEMORY on a permanent table"};
        QTest::newRow("altered to myisam") << "a.sql" << "ALTER TABLE T ENGINE = MyISAM;"
                                           << QStringList{"a.sql:1: ENGINE=MyISAM on a permanent table"};
        QTest::newRow("create select across literals")
            << "a.cpp" << "q(\"CREATE TABLE Salinan \"\n  \"SELECT * FROM Kas\");"
            << QStringList{"a.cpp:1: CREATE TABLE ... SELECT on a permanent table"};
        QTest::newRow("temporary memory select passes")
            << "a.cpp" << "q(\"CREATE TEMPORARY TABLE H (ID INT) ENGINE=MEMORY \"\n\"SELECT 1 AS ID\");" << QStringList{};
        QTest::newRow("innodb and like pass") << "a.sql" << "CREATE TABLE B LIKE Kas; CREATE TABLE C (a INT) ENGINE=InnoDB;"
                                              << QStringList{};
        QTest::newRow("comments pass") << "a.sql" << "-- never LOCK TABLES here\nSELECT 1;" << QStringList{};
        QTest::newRow("C++ comment passes") << "a.cpp" << "// no GET_LOCK(): a cluster ignores it" << QStringList{};
        QTest::newRow("script comment passes") << "a.sh" << "# no LOCK TABLES in the dump\nmariadb-dump x" << QStringList{};
    }
    void theScanFindsWhatItLooksFor()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QStringList findings;
        for (const Finding &f : findingsIn(file, text))
            findings << f.where + ": " + f.what;
        QCOMPARE(findings, found);
    }
};

QTEST_GUILESS_MAIN(TestSchemaRules)
#include "test_schemarules.moc"
