/*
 * This is the restore dialog built on ScriptDialog; its path field takes a backup file. Execute
 * checks, in order, that the file exists, that backupFileProblem reports nothing and that
 * maintenance access is granted. Only then does it run the "Restore" script with init.sql, the
 * file and function.sql from the program folder. A failed check shows its message, or, for
 * declined access, simply returns, and the dialog stays open.
 */
#include "formrestore.h"

#include "backupfile.h"
#include "backupname.h"
#include "maintenanceaccess.h"
#include "messages.h"
#include "session.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

TFormRestore::TFormRestore(QWidget *parent)
    : ScriptDialog(QStringLiteral("TFormRestore"), QStringLiteral("  Restore"), QStringLiteral("Source File"),
                   QStringLiteral("Execute Restore"), parent)
{
}

void TFormRestore::showEvent(QShowEvent *event)
{
    ScriptDialog::showEvent(event);
    // The field starts as a folder, not a file, so Execute without browsing first fails the isFile
    // check.
    pathField()->setText(defaultBackupFolder(Session::programFolder()));
}

void TFormRestore::TombolBrowseClick()
{
    // Browsing starts from the field's path and accepts the extension in lower or upper case.
    const QString file = messages().openFile(QStringLiteral("Restore"), QDir::fromNativeSeparators(pathField()->text()),
                                             QStringLiteral("Backup File (*.bac *.BAC)"));
    if (!file.isEmpty())
        pathField()->setText(QDir::toNativeSeparators(file));
}

void TFormRestore::TombolExecuteClick()
{
    const QString file = QDir::fromNativeSeparators(pathField()->text());
    if (!QFileInfo(file).isFile()) {
        messages().error(QStringLiteral("File tidak ditemukan !"));
        return;
    }
    const QString problem = backupFileProblem(file);
    if (!problem.isEmpty()) {
        messages().error(QStringLiteral("Restore gagal!!!\n") + problem);
        return;
    }
    // Restore runs as the maintenance account; nothing runs without it.
    const std::optional<ConnectionSettings> maintenance =
        askMaintenanceAccess(Session::connectionSettings(), QStringLiteral("Restore data"), this);
    if (!maintenance)
        return;
    const QDir folder(Session::programFolder());
    // The script receives init.sql, then the backup, then function.sql, and runs with the
    // maintenance settings rather than the session's.
    const ScriptResult result = runScript(
        Session::programFolder(), QStringLiteral("Restore"),
        {folder.filePath(QStringLiteral("init.sql")), file, folder.filePath(QStringLiteral("function.sql"))},
        *maintenance);
    if (!result.succeeded()) {
        messages().error(QStringLiteral("Restore gagal!!!\n") + result.errorOutput);
        return;
    }
    messages().information(QStringLiteral("Data telah berhasil di-Restore"));
    accept();
}
