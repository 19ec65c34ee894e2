#include "storedsalesnote.h"

#include "sqlstatement.h"

namespace StoredSalesNote {

namespace {

bool readLines(const QSqlDatabase &db, const QString &id, bool returned, SoldOrder order, QVector<SalesLine> *lines,
               QString *error)
{
    SqlStatement st(db, QStringLiteral(
        "SELECT d.IDTypeBarang, IFNULL(b.KodeBarang, '') AS KodeBarang, IFNULL(b.TypeBarang, '') AS TypeBarang, "
        "d.IDSatuan, IFNULL(s.Satuan, '') AS Satuan, d.HargaSat, d.Qty, d.DiskonPersen, d.DiskonRp, d.Tax "
        "FROM DPenjualan d LEFT JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
        "LEFT JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
        "WHERE d.IDPenjualan = :IDPenjualan AND d.FlagBonus = :FlagBonus ORDER BY %1")
                            .arg(returned || order == SoldOrder::ByName ? QStringLiteral("b.TypeBarang, d.IDDPenjualan")
                                                                        : QStringLiteral("d.IDDPenjualan")));
    st.bind({{QStringLiteral("IDPenjualan"), id}, {QStringLiteral("FlagBonus"), returned ? QStringLiteral("1") : QStringLiteral("0")}});
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    while (st.query().next()) {
        SalesLine l;
        l.idTypeBarang = st.value(QStringLiteral("IDTypeBarang")).toInt();
        l.kode = st.value(QStringLiteral("KodeBarang")).toString();
        l.namaBarang = st.value(QStringLiteral("TypeBarang")).toString();
        l.idSatuan = st.value(QStringLiteral("IDSatuan")).toInt();
        l.satuan = st.value(QStringLiteral("Satuan")).toString();
        l.hargaSat = Decimal::fromDb(st.value(QStringLiteral("HargaSat")));
        l.qty = Decimal::fromDb(st.value(QStringLiteral("Qty")));
        l.diskonPersen = Decimal::fromDb(st.value(QStringLiteral("DiskonPersen")));
        l.diskonRp = Decimal::fromDb(st.value(QStringLiteral("DiskonRp")));
        l.tax = Decimal::fromDb(st.value(QStringLiteral("Tax")));
        l.recompute();
        lines->append(l);
    }
    return true;
}

} // namespace

std::optional<SalesNote> load(const QSqlDatabase &db, const QString &idPenjualan, SoldOrder order, QString *error)
{
    error->clear();
    SqlStatement h(db, QStringLiteral("SELECT * FROM HPenjualan WHERE IDPenjualan=:IDPenjualan"));
    h.bind(QStringLiteral("IDPenjualan"), idPenjualan);
    if (!h.exec()) {
        *error = h.errorText();
        return std::nullopt;
    }
    if (!h.query().next())
        return std::nullopt;
    SalesNote n;
    auto dec = [&h](const char *column) { return Decimal::fromDb(h.value(QLatin1String(column))); };
    n.taxNote = h.value(QStringLiteral("flag")).toString() == QLatin1String("1");
    n.idUser = h.value(QStringLiteral("IDUser")).toString();
    n.idCustomer = h.value(QStringLiteral("IDCustomer")).toString();
    n.tanggal = h.value(QStringLiteral("Tanggal")).toDateTime();
    n.jenisNota = h.value(QStringLiteral("JenisNota")).toInt();
    n.noBuktiToko = h.value(QStringLiteral("NoBuktiToko")).toString();
    n.kredit = h.value(QStringLiteral("BayarKredit")).toString() != QLatin1String("0");
    n.uangMuka = dec("UangMuka");
    n.batasTanggal = h.value(QStringLiteral("BatasTanggal")).toDate();
    n.keterangan = h.value(QStringLiteral("Keterangan")).toString();
    n.diskonPersen = dec("DiskonPersen");
    n.diskonRp = dec("DiskonRp");
    n.totalPajak = dec("TotalPajak");
    n.pajakPersen = dec("PajakPersen");
    n.kaliExpedisi = dec("kaliexpedisi");
    n.hargaExpedisiPer = dec("hargaexpedisiper");
    n.idRutePengiriman = h.value(QStringLiteral("idrutepengiriman")).toInt();
    n.keteranganExpedisi = h.value(QStringLiteral("keteranganexpedisi")).toString();
    n.total = dec("Total");
    n.totalExpedisi = dec("totalexpedisi");
    n.grandTotal = dec("GrandTotal");
    if (!readLines(db, idPenjualan, false, order, &n.lines, error)
        || !readLines(db, idPenjualan, true, order, &n.returned, error))
        return std::nullopt;
    return n;
}

} // namespace StoredSalesNote
