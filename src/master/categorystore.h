#pragma once

#include "decimal.h"
#include "masterstore.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// The statements that write the categories (MasterKategori: Kategori,
// diskonakhir, limitdiskon) and the category groups (HKategori with its
// members in DKategori).
namespace CategoryStore {

MasterTable categories();

// A category group as its window saves it: the group's row and its member
// categories (their keys, in list order).
struct Group {
    QString name;          // trimmed
    Decimal diskonAkhir;   // percent
    Decimal limitDiskon;   // Rupiah
    QStringList members;   // IDKategori of each member
};

struct GroupSaved {
    bool ok = false;
    QVariant key;          // the group's new idhkategori
    QString error;
};

// Writes the group and its members in one transaction, first deleting the
// group `replaced` (and its members) when valid; a group is always written
// under a new key.
GroupSaved saveGroup(const QSqlDatabase &db, const Group &group, const QVariant &replaced = QVariant());
// Deletes a group with its members, together or not at all.
MasterStore::Result removeGroup(const QSqlDatabase &db, const QVariant &idHKategori);

} // namespace CategoryStore
