/*
 * This is the back-up dialog built on ScriptDialog. Its path field holds a destination folder,
 * which is refilled with the default on every show. Execute creates that folder, names the dump
 * after the current time, and runs the "backup" script with the session's connection settings.
 */
#include "formbackup.h"

#include "backupname.h"
#include "messages.h"
#include "session.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

TFormBackUp::TFormBackUp(QWidget *parent)
    : ScriptDialog(QStringLiteral("TFormBackUp"), QStringLiteral("  Back Up"), QStringLiteral("Destination File"),
                   QStringLiteral("Execute Back-Up"), parent)
{
}

void TFormBackUp::showEvent(QShowEvent *event)
{
    ScriptDialog::showEvent(event);
    // Every show puts the default folder back into the field, replacing any folder typed earlier.
    pathField()->setText(defaultBackupFolder(Session::programFolder()));
}

void TFormBackUp::TombolBrowseClick()
{
    const QString folder = messages().chooseFolder(QStringLiteral("Back Up"), pathField()->text());
    if (!folder.isEmpty())
        pathField()->setText(QDir::toNativeSeparators(folder));
}

void TFormBackUp::TombolExecuteClick()
{
    const QString folder = QDir::fromNativeSeparators(pathField()->text());
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be created
    // stops the back-up.
    if (!QDir().mkpath(folder)) {
        messages().error(QStringLiteral("Backup gagal!!!\nFolder %1 tidak dapat dibuat").arg(pathField()->text()));
        return;
    }
    const QString file = QDir(folder).filePath(backupFileName(QDateTime::currentDateTime()));
    const ScriptResult result = runScript(Session::programFolder(), QStringLiteral("backup"), {file}, Session::connectionSettings());
    if (!result.succeeded()) {
        // The script removes its partial dump itself; this covers a script
        // that was killed before it could.
        QFile::remove(file + QStringLiteral(".tmp"));
        messages().error(QStringLiteral("Backup gagal!!!\n") + result.errorOutput);
        return;
    }
    messages().information(QStringLiteral("Data telah berhasil di-BackUp"));
    // The dialog closes only after a successful back-up; after a failure it stays open for another
    // try.
    accept();
}
