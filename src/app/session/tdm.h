#pragma once

#include "connectionsettings.h"

#include <QFont>
#include <QObject>
#include <QSqlDatabase>

class DataGrid;

// The database session: the one connection every window shares for the
// life of the process (MyConnection; Session::db()), the program folder
// (Session::programFolder()), the fonts of the
// spreadsheet writer and the grid wheel handler. Not a window.
class TDM : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Connected, Quit };

    // `defaults` are the design defaults; ip.txt replaces the host (and the
    // port when it gives one) and adds the further servers it lists, and
    // koneksi.ini beside it the account and the shop's CA.
    explicit TDM(const ConnectionSettings &defaults = {}, QObject *parent = nullptr);
    ~TDM() override;

    // Reads ip.txt and koneksi.ini in the current folder, records the
    // folder, makes the fonts and opens the connection. While it cannot be
    // opened: a missing database, or a fresh server without the program's
    // accounts, offers the first start (TFormMulaiBaru: a new database or a
    // restore); any other failure says what to check, with "Coba Lagi".
    // Once open, a database whose schema version is not the program's is
    // brought up to date as the maintenance account. Quit means the process
    // ends (the user closed a window, a restore asks for a restart, or the
    // upgrade was refused or failed).
    Outcome DataModuleCreate();

    QSqlDatabase MyConnection() const;
    const ConnectionSettings &settings() const { return m_settings; }
    // Tries to open the connection once; true when open.
    bool openConnection();

    // A schema version: the build's hash of init.sql and function.sql, and
    // the program's release that built them.
    struct SchemaVersion {
        QString hash;    // empty: none
        QString release; // e.g. "0.1"
        bool operator==(const SchemaVersion &o) const { return hash == o.hash && release == o.release; }
    };
    // The schema version the function.sql of `folder` records (its last
    // statement); empty when the file or the statement is missing.
    static SchemaVersion programSchemaVersion(const QString &folder);
    // The version recorded in the open session's database; empty when it
    // has none (a database from before the versions).
    static SchemaVersion databaseSchemaVersion();

    QFont FontJudul;
    QFont FontIsi;

    static void GridMouseWheel(DataGrid *grid, int delta);

private:
    // True when the database is at the program's version, or was brought to it.
    bool schemaUpToDate();

    ConnectionSettings m_settings;
};

// The one session of the process.
extern TDM *DM;
