/*
 * Runs the consignment windows' agent, price, stored-note and holding reads through SqlStatement,
 * each passing its statement to run, which copies the server's error text into *error when that
 * pointer is given. Agent rows come from one column list read by fromRow, and stored lines and
 * holding rows share noteRow, so every statement feeding those helpers must keep their column
 * order. agentForCustomer is built on the private name lookup: look up, insert when absent, look
 * up again.
 */
#include "consignmentqueries.h"

#include "sqlstatement.h"

#include <QSqlRecord>

namespace ConsignmentQueries {

namespace {

const QString kAgentColumns =
    QStringLiteral("SELECT IDAgen, NamaLengkap, Alamat, BatasPelunasan, Flag, TambahanRupiah, TambahanPersen "
                   "FROM MasterAgen ");

bool run(SqlStatement &st, QString *error)
{
    if (st.exec())
        return true;
    // error may be null; on success it is left untouched.
    if (error)
        *error = st.errorText();
    return false;
}

Agent fromRow(const QSqlQuery &q)
{
    Agent a;
    a.idAgen = q.value(0).toString();
    a.nama = q.value(1).toString();
    a.alamat = q.value(2).toString();
    a.batasPelunasan = q.value(3).toInt();
    a.flag = q.value(4).toString();
    a.tambahanRupiah = Decimal::fromDb(q.value(5));
    a.tambahanPersen = Decimal::fromDb(q.value(6));
    return a;
}

bool agentNamed(const QSqlDatabase &db, const QString &name, std::optional<Agent> *found, QString *error)
{
    found->reset();
    // LIMIT 1 after ORDER BY IDAgen keeps the lowest code when several agents share the name.
    SqlStatement st(db, kAgentColumns + QStringLiteral("WHERE NamaLengkap = :nama ORDER BY IDAgen LIMIT 1"));
    st.bind(QStringLiteral("nama"), name);
    if (!run(st, error))
        return false;
    if (st.query().next())
        *found = fromRow(st.query());
    return true;
}

} // namespace

bool agent(const QSqlDatabase &db, const QString &code, std::optional<Agent> *found, QString *error)
{
    // Cleared before the query, so *found is empty both on an error and when no agent has the
    // code.
    found->reset();
    SqlStatement st(db, kAgentColumns + QStringLiteral("WHERE IDAgen = :IDAgen"));
    st.bind(QStringLiteral("IDAgen"), code);
    if (!run(st, error))
        return false;
    if (st.query().next())
        *found = fromRow(st.query());
    return true;
}

std::optional<Agent> agentForCustomer(const QSqlDatabase &db, const QString &name, const QString &address,
                                      QString *error)
{
    std::optional<Agent> found;
    if (!agentNamed(db, name, &found, error))
        return std::nullopt;
    if (found)
        return found;
    // The server gives the empty key the next free code (MasterAgen_KodeBaru).
    SqlStatement insert(db, QStringLiteral("INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag) "
                                           "VALUES ('', :nama, :alamat, '0')"));
    insert.bind({{QStringLiteral("nama"), name}, {QStringLiteral("alamat"), address}});
    if (!run(insert, error))
        return std::nullopt;
    // The new row is read back by name; if it still cannot be found, *error gets the "tidak dapat
    // dibuat" text and nullopt comes back.
    if (!agentNamed(db, name, &found, error))
        return std::nullopt;
    if (!found && error)
        *error = QStringLiteral("Agen %1 tidak dapat dibuat").arg(name);
    return found;
}

std::optional<Decimal> lastDeliveryPrice(const QSqlDatabase &db, const QString &idAgen, int idTypeBarang, int idSatuan,
                                         QString *error)
{
    // Reads only the delivery tables, whatever kind is open; between two notes of the same date
    // the higher IDTitipan wins.
    SqlStatement st(db, QStringLiteral(
        "SELECT d.HargaSat FROM HTitipan h JOIN DTitipan d ON d.IDTitipan = h.IDTitipan "
        "WHERE h.IDAgen = :idagen AND d.IDTypeBarang = :idtypebarang AND d.IDSatuan = :idsatuan "
        "ORDER BY h.Tanggal DESC, h.IDTitipan DESC LIMIT 1"));
    st.bind({{QStringLiteral("idagen"), idAgen},
             {QStringLiteral("idtypebarang"), idTypeBarang},
             {QStringLiteral("idsatuan"), idSatuan}});
    // An error and no earlier delivery both give nullopt, and *error is written only on failure,
    // so a caller telling them apart starts with it empty.
    if (!run(st, error) || !st.query().next())
        return std::nullopt;
    return Decimal::fromDb(st.query().value(0));
}

QString holdingsSql()
{
    // dsa.* comes first, so the item and unit names follow the DSatuanAgen columns; the caller
    // binds :idagen and :katakunci.
    return QStringLiteral(
        "SELECT dsa.*, mt.KodeBarang AS Kode, mk.Kategori AS kategori, mt.TypeBarang, ms.Satuan "
        "FROM DSatuanAgen dsa JOIN MasterTypeBarang mt ON mt.IDTypeBarang = dsa.IDTypeBarang "
        "JOIN MasterSatuan ms ON ms.IDSatuan = dsa.IDSatuan "
        "JOIN MasterKategori mk ON mk.IDKategori = mt.IDKategori "
        "WHERE dsa.IDAgen = :idagen AND mt.TypeBarang LIKE :katakunci ORDER BY mt.TypeBarang ASC");
}

namespace {

// Reads columns 0 to 7 by position: item id, unit id, code, name, unit name, price, quantity,
// share percent; storedNote's line statement and holding's statement both list them in that order.
NoteRow noteRow(const QSqlQuery &q)
{
    NoteRow r;
    r.idTypeBarang = q.value(0).toInt();
    r.idSatuan = q.value(1).toInt();
    r.kode = q.value(2).toString();
    r.namaBarang = q.value(3).toString();
    r.satuan = q.value(4).toString();
    r.hargaSat = Decimal::fromDb(q.value(5));
    r.qty = Decimal::fromDb(q.value(6));
    r.persenBagi = Decimal::fromDb(q.value(7));
    return r;
}

} // namespace

std::optional<StoredNote> storedNote(const QSqlDatabase &db, const ConsignmentKind &kind, const QString &id,
                                     QString *error)
{
    if (error)
        error->clear();
    // The fifth column is DiskonRp or the literal 0, so diskonRp reads 0 for kinds without
    // discount columns and the positions stay fixed.
    SqlStatement header(db, QStringLiteral("SELECT IDAgen, Tanggal, NoBuktiToko, NoBuktiAgen, %1 FROM %2 WHERE %3 = :id")
                                .arg(kind.discountColumns ? QStringLiteral("DiskonRp") : QStringLiteral("0"),
                                     kind.headerTable, kind.keyColumn));
    header.bind(QStringLiteral("id"), id);
    if (!run(header, error) || !header.query().next())
        return std::nullopt;
    StoredNote note;
    note.idAgen = header.query().value(0).toString();
    note.tanggal = header.query().value(1).toDateTime();
    note.noBuktiToko = header.query().value(2).toString();
    note.noBuktiAgen = header.query().value(3).toString();
    note.diskonRp = Decimal::fromDb(header.query().value(4));

    // The unit is a left join, so a line whose unit is missing keeps an empty satuan, while a line
    // whose item is missing is left out; a note without lines comes back with an empty list.
    SqlStatement lines(db, QStringLiteral(
        "SELECT d.IDTypeBarang, d.IDSatuan, m.KodeBarang, m.TypeBarang, s.Satuan, d.HargaSat, d.Qty, d.PersenBagi "
        "FROM %1 d JOIN MasterTypeBarang m ON m.IDTypeBarang = d.IDTypeBarang "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan WHERE d.%2 = :id ORDER BY m.TypeBarang")
                               .arg(kind.lineTable, kind.keyColumn));
    lines.bind(QStringLiteral("id"), id);
    if (!run(lines, error))
        return std::nullopt;
    while (lines.query().next())
        note.lines.append(noteRow(lines.query()));
    return note;
}

bool holding(const QSqlDatabase &db, const QString &idAgen, const QString &addBackSold, QVector<NoteRow> *rows,
             QString *error)
{
    // The sold note's quantities per item and unit are summed once, and
    // only when the note is this agent's.
    SqlStatement st(db, QStringLiteral(
        "SELECT d.IDTypeBarang, d.IDSatuan, m.KodeBarang, m.TypeBarang, s.Satuan, d.Harga, "
        "d.Stok + IFNULL(o.Qty, 0), d.PersenBagi "
        "FROM DSatuanAgen d JOIN MasterTypeBarang m ON m.IDTypeBarang = d.IDTypeBarang "
        "JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
        "LEFT JOIN (SELECT l.IDTypeBarang, l.IDSatuan, SUM(l.Qty) AS Qty FROM DTitipanTerjual l "
        "  JOIN HTitipanTerjual h ON h.IDTitipanTerjual = l.IDTitipanTerjual "
        "  WHERE h.IDTitipanTerjual = :lama AND h.IDAgen = :idagen GROUP BY l.IDTypeBarang, l.IDSatuan) o "
        "  ON o.IDTypeBarang = d.IDTypeBarang AND o.IDSatuan = d.IDSatuan "
        "WHERE d.IDAgen = :idagen ORDER BY d.IDTypeBarang, d.IDSatuan"));
    // :idagen serves the holding and keeps the sold note to this agent; e.g. Stok 5 with 3 of that
    // item and unit on the sold note reads qty 8, and rows the note lacks keep their Stok.
    st.bind({{QStringLiteral("idagen"), idAgen}, {QStringLiteral("lama"), addBackSold}});
    if (!run(st, error))
        return false;
    // Cleared only after the statement ran, so on an error *rows keeps what it held.
    rows->clear();
    while (st.query().next())
        rows->append(noteRow(st.query()));
    return true;
}

} // namespace ConsignmentQueries
