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
    if (!agentNamed(db, name, &found, error))
        return std::nullopt;
    if (!found && error)
        *error = QStringLiteral("Agen %1 tidak dapat dibuat").arg(name);
    return found;
}

std::optional<Decimal> lastDeliveryPrice(const QSqlDatabase &db, const QString &idAgen, int idTypeBarang, int idSatuan,
                                         QString *error)
{
    SqlStatement st(db, QStringLiteral(
        "SELECT d.HargaSat FROM HTitipan h JOIN DTitipan d ON d.IDTitipan = h.IDTitipan "
        "WHERE h.IDAgen = :idagen AND d.IDTypeBarang = :idtypebarang AND d.IDSatuan = :idsatuan "
        "ORDER BY h.Tanggal DESC, h.IDTitipan DESC LIMIT 1"));
    st.bind({{QStringLiteral("idagen"), idAgen},
             {QStringLiteral("idtypebarang"), idTypeBarang},
             {QStringLiteral("idsatuan"), idSatuan}});
    if (!run(st, error) || !st.query().next())
        return std::nullopt;
    return Decimal::fromDb(st.query().value(0));
}

QString holdingsSql()
{
    return QStringLiteral(
        "SELECT dsa.*, mt.KodeBarang AS Kode, mk.Kategori AS kategori, mt.TypeBarang, ms.Satuan "
        "FROM DSatuanAgen dsa JOIN MasterTypeBarang mt ON mt.IDTypeBarang = dsa.IDTypeBarang "
        "JOIN MasterSatuan ms ON ms.IDSatuan = dsa.IDSatuan "
        "JOIN MasterKategori mk ON mk.IDKategori = mt.IDKategori "
        "WHERE dsa.IDAgen = :idagen AND mt.TypeBarang LIKE :katakunci ORDER BY mt.TypeBarang ASC");
}

} // namespace ConsignmentQueries
