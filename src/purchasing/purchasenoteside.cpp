/*
 * Builds the purchase side's NoteSide once, on the first call, and returns that same object
 * afterwards. It holds the missing-note text, the purchase tables and the query that lists a note
 * line's returns.
 */
#include "purchasenoteside.h"

#include "purchasetables.h"

const NoteSide &purchaseNoteSide()
{
    static const NoteSide side = [] {
        NoteSide s;
        // %1 takes the note id when gone(id) fills it in.
        s.goneText = QStringLiteral("Nota pembelian %1 tidak ditemukan (mungkin sudah dihapus)");
        s.tables = &purchaseTables();
        // Columns Tanggal ("dd-Month-yyyy"), TglAsli ("dd/mm/yyyy"), Nomor,
        // ReturDengan, Keterangan. Urut puts the new-return row first; the
        // returns follow by their date (not by its day-of-month text) and
        // number.
        s.returnListSql = QStringLiteral(
            "SELECT Tanggal, TglAsli, Nomor, ReturDengan, Keterangan FROM ("
            " SELECT 1 AS Urut, DATE_FORMAT(Tanggal, '%d-%M-%Y') AS Tanggal, DATE_FORMAT(Tanggal, '%d/%m/%Y') AS TglAsli,"
            " Tanggal AS TanggalUrut, Nomor AS NomorUrut, CAST(Nomor AS CHAR) AS Nomor,"
            " IF(JenisGanti='0','Kembali Barang', IF(JenisGanti='1','Retur dengan barang yang sama',"
            " IF(JenisGanti='2','Retur dengan barang lain', IF(JenisGanti='3','Retur dengan uang',"
            "'Retur dengan barang lain + uang')))) AS ReturDengan, Keterangan"
            " FROM ReturBeli WHERE IDPembelian = :IDPembelian AND IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan"
            " UNION ALL"
            " SELECT 0, '** Input Baru **', '', NULL, 0, '***', '** Input Baru **', '** Input Baru **'"
            ") r ORDER BY Urut, TanggalUrut, NomorUrut");
        // Names the dd/mm/yyyy column as the list's date; the new-return row has it empty.
        s.returnListKeyDate = QStringLiteral("TglAsli");
        return s;
    }();
    return side;
}
