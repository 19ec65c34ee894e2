#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class SqlStatement;

// A master record as its window and edit dialog hand it over: values by
// the names of the statements' placeholders ("NamaLengkap", "IDJabatan").
// The insert and the update bind the same values, so a record's fields are
// read in one place.
using MasterValues = QVariantMap;

// Binds every value to the placeholders of its name (letter case ignored).
void bindValues(SqlStatement &statement, const MasterValues &values);

// A value that no other record may hold: a statement that finds a record
// holding it (its one parameter bound to the trimmed value) and the
// messages of the add path and of the edit dialog.
struct UniqueCheck {
    QString field;
    QString sql;
    QString addMessage;
    QString editMessage;
};

// The name of a master record: unique, and at least `minLength`
// characters once trimmed. An empty message refuses silently.
struct NameRule {
    UniqueCheck unique;
    int minLength = 1;
    QString shortMessage;
    QString shortEditMessage;
};
