/*
 * Fills the test database with a small trade by running a fixed list of SQL statements, in order,
 * on the session's connection. The list covers a setting, units and their relations, items with
 * stock, a customer, a supplier and a user. It then adds four sales with their lines and one
 * purchase with its lines and a daily row. load stops at the first statement the server refuses.
 */
#include "tradefixture.h"

#include "session.h"
#include "sqlstatement.h"

namespace TradeFixture {

namespace {

// Header rows, inserted out of number order. PJ00000001's GrandTotal 7200 is its Total 8000 less
// DiskonRp 800, which is 10 percent of 8000. PJ00000004's 2650 is its Total 150 plus totalexpedisi
// 2500. PJ00000002 and PJ00000003 lie one minute apart, on either side of the end of March.
const char *const kSales =
    "INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, BayarKredit, BatasTanggal, "
    "Keterangan, Total, DiskonPersen, DiskonRp, TotalPajak, GrandTotal, totalexpedisi) VALUES "
    "('PJ00000001', '7', '00001', '2024-03-01 10:00:00', 'PJB0001/03/24', '1', '2024-03-31', 'antar pagi', "
    "8000, 10, 800, 0, 7200, 0),"
    "('PJ00000004', '7', '00000', '2024-03-01 11:00:00', 'PJB0003/03/24', '0', NULL, '', 150, 0, 0, 0, 2650, 2500),"
    "('PJ00000002', '7', '00000', '2024-03-31 23:59:00', 'PJB0002/03/24', '0', NULL, '', 3300, 0, 0, 0, 3300, 0),"
    "('PJ00000003', '7', '00001', '2024-04-01 00:00:00', 'PJB0001/04/24', '0', NULL, '', 500, 0, 0, 0, 500, 0)";

// PJ00000001's Total 8000 is its first line's 10000 less the 2000 of its FlagBonus '1' line.
// PJ00000002's two lines, 3000 + 300, make its 3300.
const char *const kSalesLines =
    "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon, Subtotal, "
    "SubTotalSblmPajak, FlagBonus, HargaBeli) VALUES "
    "('PJ00000001', 201, 12, 1000, 10, 1000, 10000, 10000, '0', 800),"
    "('PJ00000001', 201, 12, 1000, 2, 1000, 2000, 2000, '1', 800),"
    "('PJ00000002', 201, 12, 1000, 3, 1000, 3000, 3000, '0', 800),"
    "('PJ00000002', 201, 11, 100, 3, 100, 300, 300, '0', 70),"
    "('PJ00000003', 201, 11, 100, 5, 100, 500, 500, '0', 70)";

// PJ00000004's two lines, 50 + 100 = 150, match its header Total. load inserts them, deletes them,
// then inserts them again.
const char *const kCorrectedLines =
    "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, HargaStlhDiskon, Subtotal, "
    "SubTotalSblmPajak, FlagBonus, HargaBeli) VALUES "
    "('PJ00000004', 202, 11, 50, 1, 50, 50, 50, '0', 30), ('PJ00000004', 202, 11, 50, 2, 50, 100, 100, '0', 30)";

} // namespace

// Returns true only when every statement ran. On the first failure it writes the server's text, a
// newline and the failing SQL into *error, if error is not null.
bool load(QString *error)
{
    // Units, items and partners come before the notes that use their ids. The correction runs as
    // insert, delete, insert again, so PJ00000004 ends with one copy of its lines.
    const char *const statements[] = {
        "UPDATE settingawal SET nama = 'Toko A&B'",
        "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (11, 'PCS'), (12, 'LUSIN'), (13, 'BIJI')",
        "INSERT INTO RelasiSatuan VALUES (1, 12, 11, 12), (2, 12, 13, 6)",
        "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (5, 'SABUN')",
        "INSERT INTO MasterTypeBarang VALUES (201, 5, 'Sabun & <Wangi>', 'A01', '1', '', ''),"
        "(202, 5, 'Sikat', 'B01', '1', '', ''), (203, 5, 'Lampu', 'C01', '1', '', '')",
        "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (201, 11, 100), (201, 12, 50), (202, 11, 40), (203, 11, 10)",
        "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Telp, Flag) VALUES "
        "('00001', 'Budi', 'Jl. Mawar 1', '0812', '0'), ('00002', 'Zaenal Lama', 'Jl. Lama', '', '1')",
        "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, Telp, Flag) VALUES ('00001', 'CV Sumber', 'Jl. Pasar', '0813', '0')",
        "INSERT INTO MasterUser (IDUser, IDJabatan, NamaLengkap, NamaUser, PasswordUser) VALUES (7, 1, 'Kasir Satu', 'kasir', 'x')",
        kSales,
        kSalesLines,
        kCorrectedLines,
        // The correction: the note's lines deleted and written again.
        "DELETE FROM DPenjualan WHERE IDPenjualan = 'PJ00000004'",
        kCorrectedLines,
        "INSERT INTO HPembelian (IDPembelian, IDUser, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit, "
        "Total, GrandTotal) VALUES ('PB00000001', '7', '00001', '2024-03-01', 'PB0001/03/24', 'SUP-77', '0', 400, 400)",
        "INSERT INTO DPembelian VALUES ('PB00000001', 11, 201, 80, 5, 0, 0, 80, 400, '0'),"
        "('PB00000001', 11, 201, 0, 1, 0, 0, 0, 0, '1')",
        // The returned-goods line's daily row, as the purchase store writes it.
        "INSERT INTO LaporanPembelianHarian (NotaBeli, KodeTypeBarang, KodeSatuan, SisaStok) VALUES ('PB00000001', 201, 11, 97)",
    };
    for (const char *sql : statements) {
        // Each statement gets its own SqlStatement on Session::db(). No transaction is opened
        // here, so after a failure the earlier statements' rows stay written.
        SqlStatement st(Session::db(), QString::fromUtf8(sql));
        if (!st.exec()) {
            if (error)
                *error = st.errorText() + QStringLiteral("\n") + QString::fromUtf8(sql);
            return false;
        }
    }
    return true;
}

} // namespace TradeFixture
