#include "maintenanceaccess.h"

#include "connectionproblem.h"
#include "connectionsetup.h"
#include "formpasswordperawatan.h"
#include "messages.h"
#include "serverchoice.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {

QString notDone(const QString &purpose)
{
    return QStringLiteral("%1 tidak dijalankan; data tidak berubah.").arg(purpose);
}

} // namespace

bool openOwnConnection(const QString &name, const ConnectionSettings &settings, bool withDatabase, QSqlError *error)
{
    // The session's TLS: the server must show a certificate of the shop's CA,
    // and a connection left unencrypted is refused (ServerChoice).
    QSqlDatabase db = prepareConnection(name, settings, withDatabase ? settings.database : QString());
    // The server the session works on now (on a cluster, its current node).
    QSqlError refusal;
    if (ServerChoice::openFirstReady(db, {ServerAddress{settings.host, settings.port}}, 0, nullptr, nullptr, &refusal))
        return true;
    if (error)
        *error = refusal;
    return false;
}

std::optional<ConnectionSettings> askMaintenanceAccess(const ConnectionSettings &everyday, const QString &purpose,
                                                       QWidget *parent)
{
    if (everyday.maintenanceUser.isEmpty())
        return everyday;
    ConnectionSettings maintenance = everyday;
    maintenance.user = everyday.maintenanceUser;
    {
        TFormPasswordPerawatan dialog(purpose, everyday.maintenanceUser, parent);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        maintenance.password = dialog.takePassword();
        if (!accepted)
            return std::nullopt;
    }
    // Checked on the server alone, without the database: the first-start
    // restore asks while the database may not exist yet.
    const QString name = QStringLiteral("PemeriksaanPerawatan");
    QSqlError error;
    const bool opened = openOwnConnection(name, maintenance, false, &error);
    QSqlDatabase::removeDatabase(name);
    if (opened)
        return maintenance;
    const ConnectionProblem problem = classifyConnectionError(error);
    if (problem == ConnectionProblem::AccessDenied)
        messages().error(QStringLiteral("Password perawatan salah.\n") + notDone(purpose));
    else
        messages().error(connectionProblemText(problem, maintenance, error) + QStringLiteral("\n") + notDone(purpose));
    return std::nullopt;
}
