#pragma once

#include "decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A unit of an item as its unit list shows it: the unit, its note for this
// item and the weight of one unit in kg.
struct UnitLine {
    int idSatuan = 0;
    QString satuan;
    QString keterangan;
    Decimal berat;
};

// The unit list of an item being added or edited, and what saving it must
// do to the item's DSatuan rows. A stored unit that stays keeps its row
// (stock, prices); a stored unit changed to another keeps its row under the
// new unit; a removed stored unit is deleted; a new unit gets a row with
// zeros. Removing a stored unit and choosing it again brings its stored row
// back instead of a new one. The rows are never all deleted and inserted
// again.
class UnitLines
{
public:
    enum class Flag { Stored = 0, New = 1, Changed = 2 };
    struct Line {
        UnitLine unit;      // as shown
        Flag flag = Flag::New;
        UnitLine stored;    // a stored or changed line's row as loaded (its unit is OLD_IDSatuan)
    };

    void clear();
    // The item's stored units, each unchanged.
    void load(const QList<UnitLine> &stored);

    int size() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const Line &at(int row) const { return m_lines.at(row); }
    // The stored units to delete (VTHAPUS), as they were loaded.
    const QList<UnitLine> &removed() const { return m_removed; }

    // Whether a line other than `exceptRow` has the unit named `satuan`
    // (letter case ignored).
    bool has(const QString &satuan, int exceptRow = -1) const;
    void add(const UnitLine &unit);
    void change(int row, const UnitLine &unit);
    void remove(int row);

    // Writes the list to the item's rows within the caller's transaction:
    // first the deletes, then the changed rows (moved aside, then to their
    // new unit, so units may trade places), then the new rows. False with
    // the error text; the caller rolls back.
    bool write(const QSqlDatabase &db, const QVariant &idTypeBarang, QString *error) const;

private:
    int removedIndex(int idSatuan) const;

    QList<Line> m_lines;
    QList<UnitLine> m_removed;
};
