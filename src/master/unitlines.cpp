/*
 * Tracks an item's unit lines against the DSatuan rows they came from, so saving deletes, updates
 * or inserts only what changed. m_lines holds what is shown, with each line's flag and stored row;
 * m_removed holds stored rows taken out of the list. add, change and remove move rows between the
 * two, and write replays them in an order that avoids key collisions.
 */
#include "unitlines.h"

#include "sqlstatement.h"

void UnitLines::clear()
{
    m_lines.clear();
    m_removed.clear();
}

void UnitLines::load(const QList<UnitLine> &stored)
{
    clear();
    for (const UnitLine &unit : stored)
        m_lines << Line{unit, Flag::Stored, unit};
}

bool UnitLines::has(const QString &satuan, int exceptRow) const
{
    for (int row = 0; row < size(); ++row)
        if (row != exceptRow && m_lines.at(row).unit.satuan.compare(satuan, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int UnitLines::removedIndex(int idSatuan) const
{
    for (int i = 0; i < m_removed.size(); ++i)
        if (m_removed.at(i).idSatuan == idSatuan)
            return i;
    return -1;
}

void UnitLines::add(const UnitLine &unit)
{
    const int removed = removedIndex(unit.idSatuan);
    if (removed >= 0) {
        // The stored row comes back as it is stored.
        const UnitLine row = m_removed.takeAt(removed);
        m_lines << Line{row, Flag::Stored, row};
        return;
    }
    // A new line has no stored row; write inserts it with zero stock and prices.
    m_lines << Line{unit, Flag::New, {}};
}

void UnitLines::change(int row, const UnitLine &unit)
{
    if (row < 0 || row >= size())
        return;
    Line &line = m_lines[row];
    const int removed = removedIndex(unit.idSatuan);
    if (removed >= 0) {
        // The line becomes the stored row of `unit` again; what the line
        // held in the database before (if anything) is deleted instead.
        const UnitLine storedRow = m_removed.at(removed);
        // Example: a line holds stored kg, box was removed earlier, and now kg is changed to box.
        // Box's row returns to the line, and kg's row is queued for deletion.
        if (line.flag == Flag::New)
            m_removed.removeAt(removed);
        else
            m_removed[removed] = line.stored;
        line = Line{storedRow, Flag::Stored, storedRow};
        return;
    }
    // A New line stays New, so write still inserts it with the changed unit; a Changed line keeps
    // its original stored row.
    if (line.flag == Flag::Stored)
        line.flag = Flag::Changed;
    line.unit = unit;
}

void UnitLines::remove(int row)
{
    if (row < 0 || row >= size())
        return;
    // Only lines with a database row are queued for deletion; a new line just disappears.
    const Line line = m_lines.takeAt(row);
    if (line.flag != Flag::New)
        m_removed << line.stored;
}

bool UnitLines::write(const QSqlDatabase &db, const QVariant &idTypeBarang, QString *error) const
{
    // Every statement is bound to this item; an expected row count, when given, stops the save if
    // the row was changed elsewhere since loading.
    auto run = [&](const QString &sql, SqlStatement::Params params, int expectedRows = -1) {
        SqlStatement st(db, sql);
        st.bind(params);
        st.bind(QStringLiteral("IDTypeBarang"), idTypeBarang);
        if (!st.exec()) {
            *error = st.errorText();
            return false;
        }
        if (expectedRows >= 0 && st.query().numRowsAffected() != expectedRows) {
            *error = QStringLiteral("Satuan barang sudah diubah di tempat lain, simpan dibatalkan");
            return false;
        }
        return true;
    };
    // Deletes run first so a removed unit's key is free before a changed line moves onto it.
    for (const UnitLine &unit : m_removed) {
        if (!run(QStringLiteral("Delete From DSatuan Where IDSatuan=:IDSatuan AND IDTypeBarang=:IDTypeBarang"),
                 {{QStringLiteral("IDSatuan"), unit.idSatuan}}))
            return false;
    }
    // Unit keys are positive: a negated key parks a changed row where no
    // unit of the item can be, so A->B with B->A does not collide.
    for (const Line &line : m_lines) {
        // Exactly one row must move aside; zero means the stored row is no longer there.
        if (line.flag == Flag::Changed
            && !run(QStringLiteral("Update DSatuan Set IDSatuan=-IDSatuan where IDTypeBarang=:IDTypeBarang AND IDSatuan=:Old_IDSatuan"),
                    {{QStringLiteral("Old_IDSatuan"), line.stored.idSatuan}}, 1))
            return false;
    }
    // Example: stored 3 changed to 5 and stored 5 changed to 3 first become -3 and -5, then -3
    // becomes 5 and -5 becomes 3, so two rows never hold one key.
    for (const Line &line : m_lines) {
        if (line.flag == Flag::Changed
            && !run(QStringLiteral("Update DSatuan Set IDSatuan=:IDSatuan, Ket=:Ket, Berat=:Berat "
                                   "where IDTypeBarang=:IDTypeBarang AND IDSatuan=:Old_IDSatuan"),
                    {{QStringLiteral("IDSatuan"), line.unit.idSatuan},
                     {QStringLiteral("Ket"), line.unit.keterangan},
                     {QStringLiteral("Berat"), line.unit.berat.toDb()},
                     {QStringLiteral("Old_IDSatuan"), -line.stored.idSatuan}}))
            return false;
    }
    for (const Line &line : m_lines) {
        // Only the unit, note and weight come from the list; stock, prices and minimum stock start
        // at zero.
        if (line.flag == Flag::New
            && !run(QStringLiteral("insert into DSatuan (idtypebarang, idsatuan, ket, berat, stok,   hargabeli, harga, "
                                   "diskon, hargagrosir, gantung, harga3, stokminimal) values (:IDTypeBarang, :IDSatuan, "
                                   ":Ket, :Berat, 0, 0, 0, 0, 0, 0, 0, 0)"),
                    {{QStringLiteral("IDSatuan"), line.unit.idSatuan},
                     {QStringLiteral("Ket"), line.unit.keterangan},
                     {QStringLiteral("Berat"), line.unit.berat.toDb()}}))
            return false;
    }
    return true;
}
