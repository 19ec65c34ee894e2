#pragma once

#include "transferpaths.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The notes brought in from transfer files (table NotaImport), so that a
// file imported again (daily sales files of 31 days overlap) writes each
// note once.
namespace ImportedNotes {

enum class Kind { Sales, Purchase };

enum class Claim {
    New,    // this import writes the note; record() names it afterwards
    Known,  // imported before and its note still exists here: skip it
    Failed, // a server error, in *error
};

// Claims a note's identity (the sending store, empty when not known, and
// four values) inside the import's transaction. The key is inserted first,
// so a second workstation importing the same file waits here until the
// first commits and then finds it Known. A key whose note has since been
// deleted here is claimed again. A note imported from an unknown sender
// (a file not named by its sender) is Known for every sender, and a file
// of an unknown sender knows the notes of every sender.
Claim claim(const QSqlDatabase &db, Kind kind, const QString &sender, const QStringList &identity,
            const QString &noBuktiToko, QString *error);
// Names the note written for a claimed identity.
bool record(const QSqlDatabase &db, Kind kind, const QString &sender, const QStringList &identity,
            const QString &idNota, QString *error);

// "TErimport", and when notes were skipped, CR LF and
// "Sudah pernah diimport, dilewati: " with their NoBuktiToko.
QString doneMessage(const QStringList &skipped);

// One note of a file as the import claims it.
struct Incoming {
    QStringList identity;
    QString noBuktiToko;
};

// Imports a file's notes all or none, in one transaction that may run again
// (inOneTransaction), each try from the start: `prepare` (when given) reads
// what the writes need; then each note is claimed, skipped when imported
// before, otherwise written by `write` (the note's number, or nullopt with
// the message in *error) and recorded. The first error rolls every note
// back and refuses the import; done says doneMessage() with the skipped.
TransferOutcome importAll(const QSqlDatabase &db, Kind kind, const QString &sender, const QVector<Incoming> &notes,
                          const std::function<bool(QString *error)> &prepare,
                          const std::function<std::optional<QString>(qsizetype index, QString *error)> &write);

} // namespace ImportedNotes
