/*
 * Builds, once, the sales side of the shared NoteSide: the message for a corrected note that is
 * gone, the sales tables, and the query for one line's return list. That query's text matches
 * SalesReturnStore::listSql().
 */
#include "salesnoteside.h"

#include "salestables.h"

const NoteSide &salesNoteSide()
{
    // A function-local static: the lambda runs only on the first call, and every caller gets the
    // same object.
    static const NoteSide side = [] {
        NoteSide s;
        s.goneText = QStringLiteral("Nota penjualan %1 tidak ditemukan (sudah dihapus)");
        s.tables = &salesTables();
        s.returnsGoodQuantity = true;
        // Columns TanggalTampil ("dd-mm-yy"), Tanggal ("dd/mm/yyyy"),
        // Nomor, Pembawa, JenisGanti (the list text), Keterangan; the first
        // row has Nomor "***" and Pembawa "-".
        s.returnListSql = QStringLiteral(
            "SELECT * FROM ("
            "SELECT '' AS TanggalTampil, '' AS Tanggal, '***' AS Nomor, '-' AS Pembawa, '** Input Baru **' AS JenisGanti, "
            "'' AS Keterangan, 0 AS Urut, NULL AS TanggalUrut, 0 AS NomorUrut "
            "UNION ALL "
            "SELECT DATE_FORMAT(Tanggal, '%d-%m-%y'), DATE_FORMAT(Tanggal, '%d/%m/%Y'), CAST(Nomor AS CHAR), Pembawa, "
            "CASE JenisGanti WHEN 0 THEN 'Kembali Barang' WHEN 1 THEN 'Retur dengan barang yang sama' "
            "WHEN 2 THEN 'Retur dengan barang lain' WHEN 3 THEN 'Retur dengan uang' "
            "WHEN 4 THEN 'Retur dengan barang lain + uang' ELSE '' END, Keterangan, 1, Tanggal, Nomor "
            "FROM ReturJual WHERE IDPenjualan=:IDPenjualan AND IDTypeBarang=:IDTypeBarang AND IDSatuan=:IDSatuan"
            ") r ORDER BY Urut, TanggalUrut, NomorUrut");
        // In the list query above, Urut 0 keeps the placeholder row first, and the records follow
        // by date, then number.
        s.returnListKeyDate = QStringLiteral("Tanggal");
        return s;
    }();
    return side;
}
