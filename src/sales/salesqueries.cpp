/*
 * Runs the sales window's single-purpose lookups: a customer, a delivery route, the next store
 * note number by month or by branch, a customer's last price and a unit's purchase cost. Each
 * binds named parameters and goes through run(). A missing row is kept apart from a failure, since
 * only a failed run() writes *error.
 */
#include "salesqueries.h"

#include "sqlstatement.h"

namespace SalesQueries {

namespace {
// Executes st; on failure it copies the statement's error text into *error, which may be null.
bool run(SqlStatement &st, QString *error)
{
    if (st.exec())
        return true;
    if (error)
        *error = st.errorText();
    return false;
}
} // namespace

bool customer(const QSqlDatabase &db, const QString &code, std::optional<Customer> *found, QString *error)
{
    // Cleared first, so a missing customer leaves *found empty even when it held an earlier
    // answer.
    found->reset();
    SqlStatement st(db, QStringLiteral("SELECT NamaLengkap, Alamat, BatasPelunasan, flag, idrutepengiriman, namakasir "
                                       "FROM MasterCustomer WHERE IDCustomer = :IDCustomer"));
    st.bind(QStringLiteral("IDCustomer"), code);
    if (!run(st, error))
        return false;
    if (st.query().next()) {
        Customer c;
        c.nama = st.query().value(0).toString();
        c.alamat = st.query().value(1).toString();
        c.batasPelunasan = st.query().value(2).toInt();
        // Only flag "0" counts as named; any other value, an empty one included, is the walk-in
        // case.
        c.named = st.query().value(3).toString() == QLatin1String("0");
        c.idRutePengiriman = st.query().value(4).toInt();
        c.namaKasir = st.query().value(5).toString();
        *found = c;
    }
    return true;
}

bool route(const QSqlDatabase &db, int idRute, Route *found, QString *error)
{
    *found = Route();
    SqlStatement st(db, QStringLiteral(
        "SELECT r.idrutepengiriman, IFNULL(e.expedisi, ''), IFNULL(k.kota, ''), r.hargaperkilo "
        "FROM RutePengiriman r LEFT JOIN MasterExpedisi e ON e.idexpedisi = r.idexpedisi "
        "LEFT JOIN MasterKota k ON k.idkota = r.idkotatujuan WHERE r.idrutepengiriman = :id"));
    st.bind(QStringLiteral("id"), idRute);
    if (!run(st, error))
        return false;
    if (st.query().next()) {
        found->id = st.query().value(0).toInt();
        found->expedisi = st.query().value(1).toString();
        found->kotaTujuan = st.query().value(2).toString();
        found->hargaPerKilo = Decimal::fromDb(st.query().value(3));
    }
    return true;
}

std::optional<QString> monthNoBukti(const QSqlDatabase &db, QString *error, const QString &prefix)
{
    // Characters 4 to 7 hold the sequence, the last five "MM/YY"; a
    // sequence past 9999 keeps its first four digits, as the form allows.
    SqlStatement st(db, QStringLiteral(
        "SELECT CONCAT(:prefix, LEFT(LPAD(IFNULL(MAX(CAST(SUBSTRING(NoBuktiToko, 4, 4) AS UNSIGNED)), 0) + 1, 4, '0'), 4), "
        "'/', DATE_FORMAT(NOW(), '%m/%y')) FROM HPenjualan "
        "WHERE LEFT(NoBuktiToko, 3) = :prefix AND RIGHT(NoBuktiToko, 5) = DATE_FORMAT(NOW(), '%m/%y')"));
    // The one :prefix binding fills both places: the number's start and the filter on the first
    // three characters.
    st.bind(QStringLiteral("prefix"), prefix);
    // MAX without GROUP BY still yields one row, so an empty month gives "0001". Example: if this
    // month's highest is PJB0042/MM/YY, the result is PJB0043/MM/YY.
    if (!run(st, error) || !st.query().next())
        return std::nullopt;
    return st.query().value(0).toString();
}

std::optional<QString> branchNoBukti(const QSqlDatabase &db, const QString &customer, QString *error)
{
    SqlStatement branch(db, QStringLiteral(
        "SELECT c.idcabang, b.lastclose FROM MasterCustomer c JOIN MasterCabang b ON b.idcabang = c.idcabang "
        "WHERE c.IDCustomer = :IDCustomer"));
    branch.bind(QStringLiteral("IDCustomer"), customer);
    // A customer without a branch, or no such customer, gives no row: nullopt with *error
    // untouched.
    if (!run(branch, error) || !branch.query().next())
        return std::nullopt;
    const QString id = branch.query().value(0).toString();
    const QString label = branch.query().value(1).toString();
    SqlStatement st(db, QStringLiteral(
        "SELECT LPAD(IFNULL(MAX(CAST(RIGHT(h.NoBuktiToko, 4) AS UNSIGNED)), 0) + 1, 4, '0') "
        "FROM HPenjualan h JOIN MasterCustomer c ON c.IDCustomer = h.IDCustomer "
        "WHERE c.idcabang = :idcabang AND SUBSTRING(h.NoBuktiToko, :awal, 5) = :label"));
    // awal is where the label starts, because "P", the id and "-" fill the first id.size()+2
    // characters. Example: for id "12", "P12-" fills positions 1 to 4, so awal is 5.
    st.bind({{QStringLiteral("idcabang"), id},
             {QStringLiteral("awal"), int(id.size()) + 3},
             {QStringLiteral("label"), label}});
    if (!run(st, error) || !st.query().next())
        return std::nullopt;
    return QStringLiteral("P%1-%2-%3").arg(id, label, st.query().value(0).toString());
}

std::optional<Decimal> lastPrice(const QSqlDatabase &db, const QString &customer, int idTypeBarang, int idSatuan,
                                 QString *error)
{
    // Newest note first; ties on the same Tanggal go to the highest IDDPenjualan, and LIMIT 1
    // keeps that one.
    SqlStatement st(db, QStringLiteral(
        "SELECT d.HargaStlhDiskon FROM DPenjualan d JOIN HPenjualan h ON h.IDPenjualan = d.IDPenjualan "
        "WHERE h.IDCustomer = :IDCustomer AND d.IDTypeBarang = :IDTypeBarang AND d.IDSatuan = :IDSatuan "
        "ORDER BY h.Tanggal DESC, d.IDDPenjualan DESC LIMIT 1"));
    st.bind({{QStringLiteral("IDCustomer"), customer},
             {QStringLiteral("IDTypeBarang"), idTypeBarang},
             {QStringLiteral("IDSatuan"), idSatuan}});
    // A pair never sold also gives nullopt; only a failed run() writes *error, so callers tell the
    // two cases apart by it.
    if (!run(st, error) || !st.query().next())
        return std::nullopt;
    return Decimal::fromDb(st.query().value(0));
}

std::optional<Decimal> cost(const QSqlDatabase &db, int idTypeBarang, int idSatuan, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT IFNULL(d.HargaBeli, 0) FROM DSatuan d "
                                       "WHERE d.IDTypeBarang = :IDTypeBarang AND d.IDSatuan = :IDSatuan"));
    st.bind({{QStringLiteral("IDTypeBarang"), idTypeBarang}, {QStringLiteral("IDSatuan"), idSatuan}});
    if (!run(st, error))
        return std::nullopt;
    // A NULL HargaBeli and a missing DSatuan row both come out as zero; only a failed run() gives
    // nullopt.
    return st.query().next() ? Decimal::fromDb(st.query().value(0)) : Decimal();
}

} // namespace SalesQueries
