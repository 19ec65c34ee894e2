/*
 * Builds the report statement for one kind by filling its key column, header and line tables into
 * a fixed text, plus the matching parameters; the two go together, since the range and the TglAwal
 * and TglAkhir columns read what params binds.
 */
#include "consignmentreport.h"

namespace ConsignmentReport {

QString sql(const ConsignmentKind &kind, const Filter &filter)
{
    // The agent condition is appended only when an agent is given; params binds idagen either way.
    const QString agent = filter.idAgen.isEmpty() ? QString() : QStringLiteral(" AND h.IDAgen = :idagen");
    return QStringLiteral(
               "SELECT h.%1, h.%1 AS IDNota, h.Tanggal, h.NoBuktiToko, h.IDAgen, s.Satuan, "
               "IFNULL(k.Kategori, '') AS kategori, b.KodeBarang AS kodebarang, b.TypeBarang, d.HargaSat, d.Qty, "
               "d.PersenBagi AS persenbagi, d.Subtotal, IFNULL(a.NamaLengkap, '') AS NamaLengkap, "
               "IFNULL(a.Alamat, '') AS Alamat, IFNULL(a.Telp, '') AS Telp, IFNULL(u.NamaLengkap, '') AS NamaUser, "
               "DATE(h.Tanggal) AS tgl, TIME(h.Tanggal) AS waktu, CAST(:TglAwal AS DATE) AS TglAwal, "
               "CAST(:TglAkhir AS DATE) AS TglAkhir "
               "FROM %2 h JOIN %3 d ON d.%1 = h.%1 "
               "JOIN MasterTypeBarang b ON b.IDTypeBarang = d.IDTypeBarang "
               "JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
               "LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
               "LEFT JOIN MasterAgen a ON a.IDAgen = h.IDAgen "
               "LEFT JOIN MasterUser u ON u.IDUser = h.IDUser "
               "WHERE h.Tanggal >= :dari AND h.Tanggal < :setelah%4 "
               "ORDER BY h.Tanggal, h.%1, b.IDKategori, b.TypeBarang")
        .arg(kind.keyColumn, kind.headerTable, kind.lineTable, agent);
}

QVariantHash params(const Filter &filter)
{
    // setelah is the day after the last, so a range of the 5th to the 7th reads Tanggal from the
    // 5th at 00:00 up to but not including the 8th.
    return {{QStringLiteral("dari"), filter.from},
            {QStringLiteral("setelah"), filter.to.addDays(1)},
            {QStringLiteral("TglAwal"), filter.from},
            {QStringLiteral("TglAkhir"), filter.to},
            {QStringLiteral("idagen"), filter.idAgen}};
}

} // namespace ConsignmentReport
