#pragma once

#include "connectionsettings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "  Mulai Baru": the first start against a server that has no database of
// this program yet, or no account for it (a fresh server). It says what is
// missing and offers both ways on: a new database, made by the program
// folder's server-setup.sh with the server's administrator account and a
// maintenance password chosen here (neither is stored), or a restore from a
// backup file (TFormRestoreAwal), after the same setup when the accounts are
// missing. The setup runs as a process of its own while the window keeps
// painting and shows what it prints.
class TFormMulaiBaru : public QDialog
{
    Q_OBJECT
public:
    enum class Reason {
        NoDatabase, // the server answers the program's account; the database is missing
        NoAccounts  // the server refuses the design defaults' account and there is no koneksi.ini
    };
    // Retry: try the connection again (after a setup, or "Coba Lagi").
    // Quit: "Tutup". Restored: a restore completed; the program must restart.
    enum class Outcome { Retry, Quit, Restored };

    TFormMulaiBaru(const QString &folderProgram, const ConnectionSettings &settings, Reason reason,
                   QWidget *parent = nullptr);

    Outcome outcome() const { return m_outcome; }

    void TombolBuatDatabaseClick();
    void TombolRestoreClick();

    // The setup's arguments for `settings` from `folder`: the server of
    // ip.txt, the program folder for the SQL and the written files (an
    // existing koneksi.ini there keeps its everyday password). Without the right
    // to configure the server (root, the system's own server on this PC)
    // the server's configuration is left alone and the accounts go without
    // TLS, which a server on this PC does not need.
    static QStringList setupArguments(const QString &folder, const ConnectionSettings &settings, const QString &adminUser,
                                      bool mayConfigureServer);
    // A server on this PC: localhost, a loopback address or this PC's name.
    static bool isThisComputer(const QString &host);

private:
    // Runs server-setup.sh; true when it made the database and the accounts.
    bool runSetup();
    void setRunning(bool running);
    void clearPasswordFields();

    QString m_folder;
    ConnectionSettings m_settings;
    Reason m_reason;
    Outcome m_outcome = Outcome::Retry;
    bool m_setUp = false;
    bool m_running = false; // the setup is running
    QString m_maintenancePassword; // the one just chosen, for the restore after the setup; cleared on close

    QLabel *m_explanation;
    QLineEdit *m_adminUser;
    QLineEdit *m_adminPassword;
    QLineEdit *m_maintenancePassword1;
    QLineEdit *m_maintenancePassword2;
    QPlainTextEdit *m_output;
    QPushButton *m_create;
    QPushButton *m_restore;
    QPushButton *m_retry;
    QPushButton *m_close;

protected:
    void done(int result) override;
};
