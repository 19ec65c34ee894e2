/*
 * Holds the process-wide session object, reached through the global DM. DataModuleCreate applies
 * ip.txt to the design defaults, records the folder and fonts, and then loops. Each pass applies
 * koneksi.ini and opens the shared Session connection. A failure leads either to the first-start
 * window or to a problem window offering retry. Once connected, the schema hash recorded in the
 * database is compared with the one in function.sql's last statement. When they differ, the
 * Perbarui script runs under the maintenance account. The destructor closes and removes the shared
 * connection.
 */
#include "tdm.h"

#include "connectionfile.h"
#include "connectionproblem.h"
#include "datagrid.h"
#include "formmasalahkoneksi.h"
#include "formmulaibaru.h"
#include "maintenanceaccess.h"
#include "messages.h"
#include "scriptrunner.h"
#include "session.h"
#include "sqlstatement.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QVersionNumber>

TDM *DM = nullptr;

TDM::TDM(const ConnectionSettings &defaults, QObject *parent)
    : QObject(parent), m_settings(defaults)
{
    // The most recently constructed TDM becomes DM. The destructor clears DM only while it still
    // points to this object.
    DM = this;
}

TDM::~TDM()
{
    {
        // The handle is scoped so it is released before removeDatabase. Qt warns when a connection
        // is removed while a QSqlDatabase copy of it still exists.
        QSqlDatabase db = MyConnection();
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(Session::connectionName());
    if (DM == this)
        DM = nullptr;
}

QSqlDatabase TDM::MyConnection() const
{
    return Session::db();
}

TDM::Outcome TDM::DataModuleCreate()
{
    const IpFile ip = readIpFile(QDir::current().filePath(QStringLiteral("ip.txt")));
    if (ip.ok) {
        // A line without a port means the design default port, whatever
        // port the first line names.
        const int defaultPort = m_settings.port;
        m_settings.host = ip.host;
        if (ip.port > 0)
            m_settings.port = ip.port;
        m_settings.moreServers.clear();
        for (const IpFile &more : ip.more)
            m_settings.moreServers << ServerAddress{more.host, more.port > 0 ? more.port : defaultPort};
    } else {
        // The connection keeps the design default host; start-up goes on.
        messages().error(QStringLiteral("ip.txt tidak dapat dibaca: %1").arg(ip.error));
    }
    Session::setProgramFolder(QDir::currentPath()); // FolderProgram
    FontJudul = QFont(QStringLiteral("Verdana"), 8, QFont::Bold);
    FontIsi = QFont(QStringLiteral("Verdana"), 8, QFont::Normal);

    const QString folder = Session::programFolder();
    // Each try restarts from the ip.txt settings, so values applied by an earlier koneksi.ini
    // never leak into the next attempt.
    const ConnectionSettings fromIp = m_settings;
    for (;;) {
        // koneksi.ini is read again at every try: the first start writes it,
        // and the user may put it in place while a message is shown.
        m_settings = fromIp;
        QString fileError;
        const bool fileOk = applyConnectionFile(m_settings, folder, &fileError);
        // The connection is tried only when koneksi.ini was applied without error.
        if (fileOk && openConnection())
            break;
        if (!fileOk) {
            TFormMasalahKoneksi problem(fileError);
            problem.exec();
            if (!problem.retry())
                return Outcome::Quit;
            continue;
        }
        const QSqlError error = Session::lastOpenError();
        const ConnectionProblem kind = classifyConnectionError(error);
        // A fresh server refuses the design defaults' account; with a
        // koneksi.ini a refusal is a wrong or outdated file instead.
        const bool withoutFile = !readConnectionFile(QDir(folder).filePath(QStringLiteral("koneksi.ini"))).exists;
        // A missing database always offers the first start. A refused account offers it only when
        // no koneksi.ini exists; with the file present it falls through to the problem window.
        if (kind == ConnectionProblem::DatabaseMissing || (kind == ConnectionProblem::AccessDenied && withoutFile)) {
            TFormMulaiBaru first(folder, m_settings,
                                 kind == ConnectionProblem::DatabaseMissing ? TFormMulaiBaru::Reason::NoDatabase
                                                                            : TFormMulaiBaru::Reason::NoAccounts);
            first.exec();
            // Any outcome other than Retry ends the process, including a successful restore that
            // needs a restart.
            if (first.outcome() != TFormMulaiBaru::Outcome::Retry)
                return Outcome::Quit;
            continue;
        }
        TFormMasalahKoneksi problem(connectionProblemText(kind, m_settings, error));
        problem.exec();
        if (!problem.retry())
            return Outcome::Quit;
    }
    if (!schemaUpToDate()) {
        // The shared connection is closed before quitting, so no session is left open after a
        // refused or failed upgrade.
        Session::db().close();
        return Outcome::Quit;
    }
    return Outcome::Connected;
}

bool TDM::openConnection()
{
    return Session::open(m_settings);
}

TDM::SchemaVersion TDM::programSchemaVersion(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("function.sql")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the last 4096 bytes are read. The regular expression is anchored with \s*$, so the
    // version statement must be the file's final statement, followed by nothing but whitespace.
    if (file.size() > 4096)
        file.seek(file.size() - 4096);
    static const QRegularExpression statement(QStringLiteral(
        R"(INSERT INTO VersiSkema \(Kunci, Versi, VersiProgram\) VALUES \(1, '([0-9a-f]{64})', '([0-9.]*)'\) )"
        R"(ON DUPLICATE KEY UPDATE Versi = VALUES\(Versi\), VersiProgram = VALUES\(VersiProgram\);\s*$)"));
    // Capture 1 is a 64-character lowercase hex hash and capture 2 is a release of digits and
    // dots, possibly empty.
    const QRegularExpressionMatch m = statement.match(QString::fromLatin1(file.readAll()));
    if (!m.hasMatch())
        return {};
    return {m.captured(1), m.captured(2)};
}

TDM::SchemaVersion TDM::databaseSchemaVersion()
{
    // A database from before the versions has no such table.
    SqlStatement st(Session::db(), QStringLiteral("SELECT Versi, VersiProgram FROM VersiSkema WHERE Kunci = 1"));
    // A missing table or a missing row both give an empty version, whose empty hash never equals
    // the program's hash.
    if (!st.execFirst())
        return {};
    return {st.query().value(0).toString(), st.query().value(1).toString()};
}

bool TDM::schemaUpToDate()
{
    const QString folder = Session::programFolder();
    const SchemaVersion wanted = programSchemaVersion(folder);
    // Without the program's SQL there is nothing to bring the database to.
    if (wanted.hash.isEmpty())
        return true;
    const SchemaVersion found = databaseSchemaVersion();
    // Equal hashes count as up to date whatever the recorded releases say.
    if (found.hash == wanted.hash)
        return true;
    // Another workstation already runs a later release: its server code is
    // never replaced by this older one's (the two would take turns).
    if (!found.release.isEmpty()
        && QVersionNumber::fromString(found.release) > QVersionNumber::fromString(wanted.release)) {
        messages().error(QStringLiteral("Database ini sudah dipakai program versi %1, lebih baru dari program di "
                                        "komputer ini (versi %2); database tidak diubah. Pasang program versi %1 "
                                        "atau yang lebih baru di komputer ini. Program ditutup.")
                             .arg(found.release, wanted.release));
        return false;
    }

    const QString purpose = QStringLiteral("Perbarui struktur database");
    const QString notDone = QStringLiteral(
        "Database ini belum sesuai dengan versi program ini dan harus diperbarui dulu dengan akun perawatan; "
        "database tidak diubah. Program ditutup.");
    // The maintenance settings are derived from the open session's settings rather than from
    // m_settings.
    const std::optional<ConnectionSettings> maintenance = askMaintenanceAccess(Session::connectionSettings(), purpose);
    if (!maintenance) {
        messages().error(notDone);
        return false;
    }
    const QDir dir(folder);
    messages().busy(QStringLiteral("Memperbarui struktur database..."));
    const ScriptResult result = ScriptRunner::run(
        ScriptRunner::scriptFor(folder, QStringLiteral("Perbarui")),
        {dir.filePath(QStringLiteral("init.sql")), dir.filePath(QStringLiteral("function.sql"))},
        maintenance->scriptEnvironment());
    messages().busyDone();
    if (!result.succeeded()) {
        messages().error(QStringLiteral("Struktur database gagal diperbarui; program ditutup. Jalankan program "
                                        "lagi untuk mengulang.\n")
                         + result.errorOutput.trimmed());
        return false;
    }
    // The version is read again after the script, so a script that exits cleanly but leaves
    // another hash still ends the program. The message shows only the first 12 characters of each
    // hash.
    const SchemaVersion now = databaseSchemaVersion();
    if (now.hash != wanted.hash) {
        messages().error(QStringLiteral("Struktur database sudah dimuat ulang, tetapi versinya (%1) belum versi "
                                        "program ini (%2); program ditutup.")
                             .arg(now.hash.isEmpty() ? QStringLiteral("tidak ada") : now.hash.left(12),
                                  wanted.hash.left(12)));
        return false;
    }
    return true;
}

void TDM::GridMouseWheel(DataGrid *grid, int delta)
{
    // This static forwards to the free function gridMouseWheel.
    gridMouseWheel(grid, delta);
}
