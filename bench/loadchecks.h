#pragma once

#include "loadlog.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the workers' logs say each document must be at the end of a load
// run: one entry per save, carried forward through the worker's own
// corrections and deletions of it.
struct LoadNote {
    QString table;  // the kind of document: "jual", "beli", "bayarpiutang", ...
    QString id;     // system number (empty for a failed save)
    QString ref;    // the worker's mark stored with it
    bool saved = false;
    bool deleted = false;
    int lines = 0;  // lines it must hold while kept
};

// Folds the logs' actions, in each worker's order, into the documents'
// expected end states. Corrections and deletions name notes their own
// worker saved, so one log at a time is enough.
QList<LoadNote> expectedNotes(const QList<QList<LoadAction>> &logs);

struct LoadCheck {
    QString name;
    qint64 offending = -1; // rows breaking it; -1 when the check could not run
    QString error;
    bool holds() const { return offending == 0; }
};

// Runs every check on `db` with SQL only: the expected notes go into a
// temporary table there first. Each check counts the rows that break it.
// `since` is the server's time when the workers started: split notes carry
// no mark, so those stored from then on must all be the workers' own,
// unless another driver (a mark not `runMark`) saved notes meanwhile.
QList<LoadCheck> runLoadChecks(const QSqlDatabase &db, const QList<LoadNote> &notes, const QDateTime &since,
                               const QString &runMark);
