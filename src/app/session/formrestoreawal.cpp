/*
 * Drives the first-start restore dialog built on ScriptDialog. Browse puts a chosen .bac file into
 * the path field. Execute checks the file and the maintenance password, then runs the Restoreawal
 * script through runScript. Close records Quit. The caller reads outcome() after the dialog ends:
 * it stays Retry unless Close or a successful restore changes it.
 */
#include "formrestoreawal.h"

#include "backupfile.h"
#include "maintenanceaccess.h"
#include "messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

TFormRestoreAwal::TFormRestoreAwal(const QString &folderProgram, const ConnectionSettings &settings, QWidget *parent)
    : ScriptDialog(QStringLiteral("TFormRestoreAwal"), QStringLiteral("  Restore"), QStringLiteral("Source File"),
                   QStringLiteral("Execute Restore"), parent),
      m_folder(folderProgram), m_settings(settings)
{
    // With this flag set, runScript shows the Awal kind of busy window instead of the normal one.
    m_firstStart = true;
}

void TFormRestoreAwal::TombolBrowseClick()
{
    const QString file = messages().openFile(QStringLiteral("Restore"), m_folder,
                                             QStringLiteral("Backup File (*.bac *.BAC)"));
    if (!file.isEmpty())
        pathField()->setText(QDir::toNativeSeparators(file));
}

void TFormRestoreAwal::TombolCloseClick()
{
    m_outcome = Outcome::Quit;
    reject();
}

void TFormRestoreAwal::TombolExecuteClick()
{
    const QString file = QDir::fromNativeSeparators(pathField()->text());
    // The checks run in a fixed order: an empty or absent file, then a bad backup, then the
    // password. Each failure returns with the dialog still open, so the user can pick another file
    // or try again.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        messages().error(QStringLiteral("File tidak ditemukan !"));
        return;
    }
    const QString problem = backupFileProblem(file);
    if (!problem.isEmpty()) {
        messages().error(QStringLiteral("Restore gagal, data belum di-restore!!!\n") + problem);
        return;
    }
    // The restore makes the database and its server code: the maintenance
    // account's work. Nothing runs without it.
    const std::optional<ConnectionSettings> maintenance =
        askMaintenanceAccess(m_settings, QStringLiteral("Restore data"), this);
    if (!maintenance)
        return;
    const QDir folder(m_folder);
    // The script gets three files in this order: init.sql, the chosen backup and function.sql. The
    // .sql files come from the program folder and the backup from the field.
    const ScriptResult result = runScript(
        m_folder, QStringLiteral("Restoreawal"),
        {folder.filePath(QStringLiteral("init.sql")), file, folder.filePath(QStringLiteral("function.sql"))},
        *maintenance);
    if (!result.succeeded()) {
        messages().error(QStringLiteral("Restore gagal, data belum di-restore!!!\n") + result.errorOutput);
        return;
    }
    messages().information(QStringLiteral("Data telah berhasil di-Restore\rTolong applikasi ini di-restart!!!"));
    // The outcome is set before accept() so the caller sees Restored once exec returns.
    m_outcome = Outcome::Restored;
    accept();
}
