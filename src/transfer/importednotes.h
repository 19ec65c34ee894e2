#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

} // namespace ImportedNotes
