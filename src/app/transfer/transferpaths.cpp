/*
 * Builds the transfer folders as fixed subfolders of the given program folder, reads the current
 * date from the database server with a one-row query, and pairs that date with the business name
 * from the settings as a Naming; shown() turns any path into its absolute form with the platform's
 * separators for messages.
 */
#include "transferpaths.h"

#include "settingawal.h"
#include "sqlstatement.h"

#include <QDir>
#include <QFileInfo>

namespace TransferPaths {

QString salesFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("exportpenjualan"));
}

QString purchaseFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("exportpembelian"));
}

QString pageFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("export"));
}

std::optional<QDate> serverDate(const QSqlDatabase &db, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT CURRENT_DATE()"));
    if (!st.execFirst()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    // The date is the server's, so names built from it do not depend on the workstation's clock.
    return st.query().value(0).toDate();
}

std::optional<Naming> naming(const QSqlDatabase &db, QString *error)
{
    // The settings are read first: if they fail, the date query is never run, and either failure
    // leaves its text in *error.
    const std::optional<SettingAwal> settings = SettingAwal::read(db, error);
    if (!settings)
        return std::nullopt;
    const std::optional<QDate> today = serverDate(db, error);
    if (!today)
        return std::nullopt;
    return Naming{settings->nama, *today};
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace TransferPaths
