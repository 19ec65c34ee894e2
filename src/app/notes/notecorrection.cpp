/*
 * Deletes a stored note header for a correction, and reads a note's lines back for the correction
 * and return windows. deleteHeaderToRewrite sets up a KOREKSI AuditKind and then hands over to
 * deleteHeader, so a correction deletes the header the same way a plain delete does. readLines
 * builds its SELECT from the side's tables. It adds the tax column only when the lines table has
 * one. It filters on FlagBonus only when asked for one kind of line.
 */
#include "notecorrection.h"

#include "auditkind.h"

namespace NoteCorrection {

bool deleteHeader(const QSqlDatabase &db, const NoteSide &side, const QString &id, QString *error)
{
    const QString &key = side.tables->key;
    // The table and key names come from TradeTables and are spliced into the SQL. Only the id is
    // bound, under a placeholder named like the key.
    SqlStatement del(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :%2").arg(side.tables->header.name, key));
    del.bind(key, id);
    if (!del.exec()) {
        *error = del.errorText();
        return false;
    }
    // A DELETE that succeeds but touches no row means the note was deleted elsewhere. Returning
    // false with side.gone(id) makes rewrite() fail before write() could insert it again.
    if (del.query().numRowsAffected() < 1) {
        *error = side.gone(id);
        return false;
    }
    return true;
}

bool deleteHeaderToRewrite(const QSqlDatabase &db, const NoteSide &side, const QString &id, QString *error)
{
    // The AuditKind stays in scope until deleteHeader returns, which covers the delete whose
    // trigger writes the KOREKSI audit row.
    const AuditKind correction(db, QStringLiteral("KOREKSI"));
    if (!correction.ok()) {
        *error = correction.error();
        return false;
    }
    return deleteHeader(db, side, id, error);
}

std::optional<QVector<StoredLine>> readLines(const QSqlDatabase &db, const NoteSide &side, const QString &id,
                                             Lines which, const QString &order, QString *error)
{
    const TradeTables &t = *side.tables;
    // Whether the lines table has a Tax column decides both the SELECT list and whether v.tax is
    // filled. Without it v.tax keeps its default.
    const bool taxed = t.lines.columns.contains(QStringLiteral("Tax"));
    QString sql = QStringLiteral(
        "SELECT d.IDTypeBarang, IFNULL(b.KodeBarang, '') AS KodeBarang, IFNULL(b.TypeBarang, '') AS TypeBarang, "
        "d.IDSatuan, IFNULL(s.Satuan, '') AS Satuan, d.HargaSat, d.Qty, d.DiskonPersen, d.DiskonRp, %1d.FlagBonus "
        "FROM %2 d LEFT JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan WHERE d.%3 = :id")
                      .arg(taxed ? QStringLiteral("d.Tax, ") : QString(), t.lines.name, t.key);
    // Lines::All reads every line. Regular and FlagBonus add a filter on the flag.
    if (which != Lines::All)
        sql += QStringLiteral(" AND d.FlagBonus = :flag");
    sql += QStringLiteral(" ORDER BY ") + order;
    SqlStatement st(db, sql);
    // The flag is bound in every case but is used only when the filter was added: '1' for
    // FlagBonus, '0' for Regular.
    st.bind({{QStringLiteral("id"), id},
             {QStringLiteral("flag"), which == Lines::FlagBonus ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    QVector<StoredLine> lines;
    while (st.query().next()) {
        StoredLine l;
        NoteLineValue &v = l.value;
        v.idTypeBarang = st.value(QStringLiteral("IDTypeBarang")).toInt();
        v.kode = st.value(QStringLiteral("KodeBarang")).toString();
        v.namaBarang = st.value(QStringLiteral("TypeBarang")).toString();
        v.idSatuan = st.value(QStringLiteral("IDSatuan")).toInt();
        v.satuan = st.value(QStringLiteral("Satuan")).toString();
        v.hargaSat = Decimal::fromDb(st.value(QStringLiteral("HargaSat")));
        v.qty = Decimal::fromDb(st.value(QStringLiteral("Qty")));
        v.diskonPersen = Decimal::fromDb(st.value(QStringLiteral("DiskonPersen")));
        v.diskonRp = Decimal::fromDb(st.value(QStringLiteral("DiskonRp")));
        if (taxed)
            v.tax = Decimal::fromDb(st.value(QStringLiteral("Tax")));
        // Any stored value other than '0' counts as flagged.
        l.flagBonus = st.value(QStringLiteral("FlagBonus")).toString() != QLatin1String("0");
        lines << l;
    }
    return lines;
}

} // namespace NoteCorrection
