#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class Messages;
class QWidget;

// The hidden data reset: four independent questions, then the maintenance
// account's password; the deletions the user confirmed run in one
// transaction on a connection of that account, each by the subsystem that
// owns the rows and through the server's delete triggers, so either all of
// them happen or none. The audit record gets one RESET DATA row naming what
// was deleted, and no row per note.
struct DataResetStep {
    QString question;
    // Within the reset's transaction; false with the server's text.
    std::function<bool(const QSqlDatabase &db, QString *error)> run;
    QString removed; // what the closing message names
};

const QList<DataResetStep> &dataResetSteps();

struct DataResetResult {
    QString summary;        // the closing message on success
    QString error;          // the server's text when it failed (nothing was changed)
    bool cancelled = false; // the password was not given or refused (already told); nothing ran
};

// `db`: the session's connection (Session::db()), on which the reset runs
// when the design defaults have no maintenance account; otherwise it runs
// on a connection of its own as the maintenance account, with the
// session's user and workstation, closed when done.
DataResetResult runDataReset(const QSqlDatabase &db, Messages &messages, QWidget *parent = nullptr);
