/*
 * Builds the SQL text for the agent holdings window and its prints, and runs the two steps that
 * touch the server: finding where the list's first items end, and correcting one holding. An
 * AgentChoice decides whether each statement filters on :idagen, and params() supplies that value.
 * itemBoundary() gives the category and name that holdingsListSql() with bounded set uses to read
 * only the list's first items. correct() parses the texts, then locks, updates, rereads and audits
 * the holding inside one transaction.
 */
#include "agentholdings.h"

#include "decimal.h"
#include "numbertext.h"
#include "sqlstatement.h"

#include <QSqlQuery>

#include <algorithm>

namespace AgentHoldings {

namespace {

// The condition on the agent column for one agent; nothing for all.
QString agentCondition(const AgentChoice &choice, const QString &column, const QString &joiner)
{
    // Example: one agent with column dsa.IDAgen and joiner WHERE gives " WHERE dsa.IDAgen =
    // :idagen"; every caller here passes WHERE.
    return choice.all ? QString() : QStringLiteral(" %1 %2 = :idagen").arg(joiner, column);
}

// The quantity of each item on one kind of note: the lines summed per item
// once, over the agent's notes (all notes: the lines alone, every line has
// its note).
QString perItem(const AgentChoice &choice, const QString &header, const QString &lines, const QString &key)
{
    // For every agent the header table is not needed, so only the lines are summed.
    if (choice.all)
        return QStringLiteral("SELECT IDTypeBarang, SUM(Qty) AS jumlah FROM %1 GROUP BY IDTypeBarang").arg(lines);
    // Example: HTitipan, DTitipan and IDTitipan give "... FROM HTitipan h JOIN DTitipan d ON
    // d.IDTitipan = h.IDTitipan WHERE h.IDAgen = :idagen ...".
    return QStringLiteral("SELECT d.IDTypeBarang, SUM(d.Qty) AS jumlah FROM %1 h JOIN %2 d ON d.%3 = h.%3 "
                          "WHERE h.IDAgen = :idagen GROUP BY d.IDTypeBarang")
        .arg(header, lines, key);
}

} // namespace

std::optional<AgentChoice> choiceAt(int entry, const QStringList &activeAgents)
{
    if (entry == 0)
        return AgentChoice{true, {}};
    if (entry == 1)
        return AgentChoice{false, QStringLiteral("00000")};
    // Example: with active agents A and B, entry 3 is B, while entry 4 or any negative entry gives
    // nullopt.
    if (entry >= 2 && entry - 2 < activeAgents.size())
        return AgentChoice{false, activeAgents.at(entry - 2)};
    return std::nullopt;
}

// :idagen is bound even for all agents, where idAgen is empty; reconciliationSql() outputs it as
// the IDAgen column in both cases.
QVariantHash params(const AgentChoice &choice) { return {{QStringLiteral("idagen"), choice.idAgen}}; }

QString holdingsSql(const AgentChoice &choice, HoldingOrder order)
{
    // Unit and agent after the name, so one item's holdings of several
    // agents keep one order on every reading; the item last for items of
    // one name.
    const QString orderBy = (order == HoldingOrder::ByCategory ? QStringLiteral("mt.IDKategori, mt.TypeBarang")
                                                               : QStringLiteral("kategori, mt.TypeBarang"))
                            + QStringLiteral(", dsa.IDSatuan, dsa.IDAgen, dsa.IDTypeBarang");
    // Agent and category are left joins, so a holding whose agent or category row is missing still
    // appears, with an empty name, address and category; item and unit are inner joins and drop
    // holdings that lack them.
    return QStringLiteral(
               "SELECT dsa.*, mt.KodeBarang AS Kode, mt.TypeBarang, ms.Satuan, mt.IDKategori, "
               "IFNULL(ma.NamaLengkap, '') AS NamaLengkap, IFNULL(ma.Alamat, '') AS Alamat, ma.Bank, ma.Telp, "
               "ma.NPWP, ma.NamaKasir, ma.BatasPelunasan, ma.Flag, ma.TambahanRupiah, ma.TambahanPersen, "
               "IFNULL(mk.Kategori, '') AS kategori, dsa.Harga * dsa.Stok AS subtotalx "
               "FROM DSatuanAgen dsa JOIN MasterTypeBarang mt ON mt.IDTypeBarang = dsa.IDTypeBarang "
               "JOIN MasterSatuan ms ON ms.IDSatuan = dsa.IDSatuan "
               "LEFT JOIN MasterAgen ma ON ma.IDAgen = dsa.IDAgen "
               "LEFT JOIN MasterKategori mk ON mk.IDKategori = mt.IDKategori%1 ORDER BY %2")
        .arg(agentCondition(choice, QStringLiteral("dsa.IDAgen"), QStringLiteral("WHERE")), orderBy);
}

QString holdingsListSql(const AgentChoice &choice, bool bounded)
{
    // The server reads the items in order from ix_barang_kategori (category,
    // name) and each item's holdings from ix_dsatuanagen_barang (or the
    // agent's key), and sorts only the rows of the items up to the bound:
    // the first rows without sorting every holding. The order is by name,
    // not item, so the bound takes every item of the boundary's name.
    QStringList conditions;
    // The conditions are joined with AND behind one WHERE; with no conditions there is no WHERE at
    // all.
    if (!choice.all)
        conditions << QStringLiteral("dsa.IDAgen = :idagen");
    // Example: the boundary (3, "B") keeps every item of a category below 3, plus the category-3
    // items whose names sort up to "B", including every item that shares the name "B".
    if (bounded)
        conditions << QStringLiteral("(mt.IDKategori < :idkategori OR (mt.IDKategori = :idkategori AND "
                                     "mt.TypeBarang <= :typebarang))");
    return QStringLiteral(
               "SELECT dsa.IDAgen, dsa.IDTypeBarang, dsa.IDSatuan, dsa.Stok, dsa.Harga, dsa.PersenBagi, "
               "mt.KodeBarang AS Kode, mt.TypeBarang, ms.Satuan, mt.IDKategori "
               "FROM MasterTypeBarang mt JOIN DSatuanAgen dsa ON dsa.IDTypeBarang = mt.IDTypeBarang "
               "JOIN MasterSatuan ms ON ms.IDSatuan = dsa.IDSatuan%1 "
               "ORDER BY mt.IDKategori, mt.TypeBarang, dsa.IDSatuan, dsa.IDAgen, dsa.IDTypeBarang")
        .arg(conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")));
}

std::optional<ItemBoundary> itemBoundary(const QSqlDatabase &db, int items, QString *error)
{
    // The error is cleared first, so a nullopt caused by too few items comes with an empty error
    // and a failed statement comes with its message.
    error->clear();
    // Example: items 50 gives OFFSET 49, the 50th item; items 0 or a negative count gives OFFSET
    // 0, the first item.
    SqlStatement st(db, QStringLiteral("SELECT IDKategori, TypeBarang FROM MasterTypeBarang "
                                       "ORDER BY IDKategori, TypeBarang LIMIT 1 OFFSET %1")
                            .arg(std::max(items, 1) - 1));
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // No row at that offset means there are fewer items than asked for.
    if (!st.query().next())
        return std::nullopt;
    return ItemBoundary{st.query().value(0).toInt(), st.query().value(1).toString()};
}

QString historySql(const AgentChoice &choice)
{
    return QStringLiteral(
               "SELECT h.IDTitipan, h.Tanggal, h.IDAgen, mt.KodeBarang AS Kode, mt.TypeBarang, ms.Satuan, d.HargaSat, "
               "d.Qty, d.PersenBagi, d.Subtotal AS SUBTOTAL, IFNULL(mk.Kategori, '') AS kategori, "
               "IFNULL(ma.NamaLengkap, '') AS NamaLengkap, IFNULL(ma.Alamat, '') AS Alamat "
               "FROM HTitipan h JOIN DTitipan d ON d.IDTitipan = h.IDTitipan "
               "JOIN MasterTypeBarang mt ON mt.IDTypeBarang = d.IDTypeBarang "
               "JOIN MasterSatuan ms ON ms.IDSatuan = d.IDSatuan "
               "LEFT JOIN MasterKategori mk ON mk.IDKategori = mt.IDKategori "
               "LEFT JOIN MasterAgen ma ON ma.IDAgen = h.IDAgen%1 "
               "ORDER BY h.Tanggal, mt.IDKategori, mt.TypeBarang")
        .arg(agentCondition(choice, QStringLiteral("h.IDAgen"), QStringLiteral("WHERE")));
}

QString reconciliationSql(const AgentChoice &choice)
{
    // The quantity held of each item, summed over all its DSatuanAgen rows, and filtered to the
    // agent unless all agents are chosen.
    const QString held = QStringLiteral("SELECT IDTypeBarang, SUM(Stok) AS jumlah FROM DSatuanAgen%1 GROUP BY IDTypeBarang")
                             .arg(agentCondition(choice, QStringLiteral("IDAgen"), QStringLiteral("WHERE")));
    // Each of the four subqueries yields one row per item, so joining them to DSatuan repeats the
    // item's totals on each of its units without multiplying them. The inner join on kirim and the
    // test kirim.jumlah > 0 keep only delivered items, and a missing sold, returned or held sum
    // reads as 0.
    return QStringLiteral(
               "WITH kirim AS (%1), laku AS (%2), kembali AS (%3), pegang AS (%4) "
               "SELECT ds.IDTypeBarang, mt.KodeBarang AS Kode, mt.TypeBarang AS typebarang, mt.IDKategori, "
               "ds.IDSatuan, ms.Satuan, CAST(:idagen AS CHAR(5)) AS IDAgen, kirim.jumlah AS jtitipan, "
               "IFNULL(laku.jumlah, 0) AS jterjual, IFNULL(kembali.jumlah, 0) AS jkembali, "
               "IFNULL(pegang.jumlah, 0) AS semua, IFNULL(mk.Kategori, '') AS ktn "
               "FROM kirim JOIN DSatuan ds ON ds.IDTypeBarang = kirim.IDTypeBarang "
               "JOIN MasterTypeBarang mt ON mt.IDTypeBarang = ds.IDTypeBarang "
               "JOIN MasterSatuan ms ON ms.IDSatuan = ds.IDSatuan "
               "LEFT JOIN MasterKategori mk ON mk.IDKategori = mt.IDKategori "
               "LEFT JOIN laku ON laku.IDTypeBarang = ds.IDTypeBarang "
               "LEFT JOIN kembali ON kembali.IDTypeBarang = ds.IDTypeBarang "
               "LEFT JOIN pegang ON pegang.IDTypeBarang = ds.IDTypeBarang "
               "WHERE kirim.jumlah > 0 ORDER BY mt.IDKategori, mt.TypeBarang, ds.IDSatuan")
        .arg(perItem(choice, QStringLiteral("HTitipan"), QStringLiteral("DTitipan"), QStringLiteral("IDTitipan")),
             perItem(choice, QStringLiteral("HTitipanTerjual"), QStringLiteral("DTitipanTerjual"),
                     QStringLiteral("IDTitipanTerjual")),
             perItem(choice, QStringLiteral("HKembaliTitipan"), QStringLiteral("DKembaliTitipan"),
                     QStringLiteral("IDKembaliTitipan")),
             held);
}

QString stockText(const QVariant &stok) { return NumberText::numberTextFromDb(stok); }
QString priceText(const QVariant &harga) { return NumberText::numberTextFromDb(harga); }

QString correct(const QSqlDatabase &db, const HoldingKey &key, const QString &stok, const QString &harga)
{
    // Both texts are parsed before the server is touched, so a bad stock or price writes nothing,
    // and its message names the typed text.
    const std::optional<Decimal> stock = NumberText::parse(stok);
    if (!stock)
        return QStringLiteral("Stok '%1' bukan angka, data tidak disimpan!!!").arg(stok);
    const std::optional<Decimal> price = NumberText::parse(harga);
    if (!price)
        return QStringLiteral("Harga '%1' bukan angka, data tidak disimpan!!!").arg(harga);
    struct Saved {
        bool ok = false;
        QString error;
    };
    const QString gone = QStringLiteral("Stok agen barang ini tidak ditemukan (sudah dihapus), data tidak disimpan!!!");
    const SqlStatement::Params where = {{QStringLiteral("idagen"), key.idAgen},
                                        {QStringLiteral("idtypebarang"), key.idTypeBarang},
                                        {QStringLiteral("idsatuan"), key.idSatuan}};
    const QString row = QStringLiteral(" WHERE IDAgen = :idagen AND IDTypeBarang = :idtypebarang AND IDSatuan = :idsatuan");
    // The holding as it was goes into the audit record with the change, in
    // the change's transaction.
    return inOneTransaction<Saved>(db, [&]() -> Saved {
        // FOR UPDATE locks the row until the transaction ends, so the old values written to the
        // audit are the ones the update replaces.
        SqlStatement before(db, QStringLiteral("SELECT Stok, Harga FROM DSatuanAgen") + row + QStringLiteral(" FOR UPDATE"));
        before.bind(where);
        if (!before.exec())
            return {false, before.errorText()};
        // No row means the holding was deleted in the meantime; the update receives the same
        // message.
        if (!before.query().next())
            return {false, gone};
        const QString oldStock = before.query().value(0).toString();
        const QString oldPrice = before.query().value(1).toString();
        SqlStatement st(db, QStringLiteral("UPDATE DSatuanAgen SET Stok = :stok, Harga = :harga") + row);
        st.bind(QStringLiteral("stok"), stock->toDb());
        st.bind(QStringLiteral("harga"), price->toDb());
        st.bind(where);
        QString error;
        if (!execEditedUpdate(st, gone, &error))
            return {false, error};
        // The values are read back after the update so the audit shows what the server stored
        // rather than the typed text.
        SqlStatement now(db, QStringLiteral("SELECT Stok, Harga FROM DSatuanAgen") + row);
        now.bind(where);
        if (!now.execFirst())
            return {false, now.errorText()};
        // Example: agent A01, item 12 and unit 3 are audited under the key "A01/12/3", with the
        // old stock as the stok argument and both changes in the description.
        if (!execSql(db, QStringLiteral("CALL CatatAudit('UBAH STOK', 'DSatuanAgen', :kunci, NULL, NULL, :stok, :keterangan)"),
                     {{QStringLiteral("kunci"), QStringLiteral("%1/%2/%3").arg(key.idAgen, QString::number(key.idTypeBarang),
                                                                               QString::number(key.idSatuan))},
                      {QStringLiteral("stok"), oldStock},
                      {QStringLiteral("keterangan"), QStringLiteral("Stok agen %1: Stok %2 -> %3, Harga %4 -> %5")
                                                         .arg(key.idAgen, oldStock, now.query().value(0).toString(), oldPrice,
                                                              now.query().value(1).toString())}},
                     &error))
            return {false, error};
        // Success leaves the error empty, which correct() returns as the sign that the change was
        // written.
        return {true, {}};
    }).error;
}

} // namespace AgentHoldings
