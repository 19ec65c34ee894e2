#include "tdm.h"

#include "datagrid.h"
#include "formrestoreawal.h"
#include "messages.h"
#include "session.h"

#include <QDir>
#include <QSqlError>

TDM *DM = nullptr;

TDM::TDM(const ConnectionSettings &defaults, QObject *parent)
    : QObject(parent), m_settings(defaults)
{
    DM = this;
}

TDM::~TDM()
{
    {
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

    while (!openConnection()) {
        TFormRestoreAwal restore(Session::programFolder(), m_settings);
        restore.exec();
        if (restore.outcome() != TFormRestoreAwal::Outcome::Retry)
            return Outcome::Quit;
    }
    return Outcome::Connected;
}

bool TDM::openConnection()
{
    return Session::open(m_settings);
}

void TDM::GridMouseWheel(DataGrid *grid, int delta)
{
    gridMouseWheel(grid, delta);
}
