#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class Messages;

// The hidden data reset: four independent questions; the deletions the user
// confirmed run in one transaction, each by the subsystem that owns the
// rows and through the server's delete triggers, so either all of them
// happen or none.
struct DataResetStep {
    QString question;
    // Within the reset's transaction; false with the server's text.
    std::function<bool(const QSqlDatabase &db, QString *error)> run;
    QString removed; // what the closing message names
};

const QList<DataResetStep> &dataResetSteps();

struct DataResetResult {
    QString summary; // the closing message on success
    QString error;   // the server's text when it failed (nothing was changed)
};

DataResetResult runDataReset(const QSqlDatabase &db, Messages &messages);
