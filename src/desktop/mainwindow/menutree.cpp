/*
 * Holds the main window's fixed menu tree as two tables, each built on first call and returned by
 * reference, so callers such as TFormUtama walk the same lists every time. menuGroups gives the
 * top menus in menu bar order, each keyed by the group number that also indexes the right enabling
 * it. menuEntries gives every entry with its group, optional submenu, caption and registry id.
 * TFormUtama makes one action per entry in this order and adds each submenu where its first entry
 * stands.
 */
#include "menutree.h"

// Returns the same static list on every call, built the first time it is asked for.
const QList<MenuGroup> &menuGroups()
{
    // Listed in menu bar order, which is not group order: Akuntansi (8) stands before Laporan (7).
    // TFormUtama keys m_topMenus by the number, not the position, and uses it to enable a top menu
    // from the rights. Group 0, "Menu", is the one enabled while logged out and holds Login,
    // Logout, the password change and Keluar.
    static const QList<MenuGroup> groups = {
        {0, QStringLiteral("Menu")},      {1, QStringLiteral("Master")},    {2, QStringLiteral("Barang")},
        {3, QStringLiteral("Pembelian")}, {4, QStringLiteral("Penjualan")}, {5, QStringLiteral("Hutang")},
        {6, QStringLiteral("Piutang")},   {8, QStringLiteral("Akuntansi")}, {7, QStringLiteral("Laporan")},
        {9, QStringLiteral("Utility")},   {10, QStringLiteral("Special")},
    };
    // A reference to the function's static list, valid for the life of the program.
    return groups;
}

// Built once on first call. TFormUtama walks it to build the actions and again in refreshEntries,
// where it finds each action by the name made from the same entry.
const QList<MenuEntry> &menuEntries()
{
    // The empty submenu: an entry with it goes straight into its group's top menu. It is read only
    // while the static list below is first built.
    const QString none;
    // Groups appear in bar order. In group 7 the submenus Master, Penjualan, Pembelian and
    // Utilitas Pembantu are created where their first entry stands, so Export Stok Barang and
    // Kartu Stok follow the Master submenu directly in the Laporan menu. A doubled && shows one
    // ampersand in a Qt menu caption. Backup and Restore stand under both Utility and Special; the
    // two pairs get separate actions, such as MenuBackup and MenuSpecialBackup, that open the same
    // registry window.
    static const QList<MenuEntry> entries = {
        {1, none, QStringLiteral("Satuan Barang..."), QStringLiteral("MasterSatuan")},
        {1, none, QStringLiteral("Kategori Barang..."), QStringLiteral("MasterKategori")},
        {1, none, QStringLiteral("Item Barang..."), QStringLiteral("MasterBarang")},
        {1, none, QStringLiteral("H - Kategori"), QStringLiteral("MasterHKategori")},
        {1, none, QStringLiteral("Master Cabang"), QStringLiteral("MasterCabang")},
        {1, none, QStringLiteral("Provinsi"), QStringLiteral("MasterProvinsi")},
        {1, none, QStringLiteral("Kota"), QStringLiteral("MasterKota")},
        {1, none, QStringLiteral("Expedisi"), QStringLiteral("MasterExpedisi")},
        {1, none, QStringLiteral("Rute"), QStringLiteral("MasterRute")},
        {1, none, QStringLiteral("Pelanggan..."), QStringLiteral("MasterPelanggan")},
        {1, none, QStringLiteral("Supplier..."), QStringLiteral("MasterSupplier")},
        {1, none, QStringLiteral("Agen"), QStringLiteral("MasterAgen")},
        {1, none, QStringLiteral("Pajak..."), QStringLiteral("MasterPajak")},

        {2, none, QStringLiteral("Harga && Penyesuaian Stok Barang..."), QStringLiteral("HargaPenyesuaianStok")},
        {2, none, QStringLiteral("Pecah Satuan Stok..."), QStringLiteral("PecahSatuan")},
        {2, none, QStringLiteral("Daftar Stok Barang..."), QStringLiteral("LaporanDaftarStok")},
        {2, none, QStringLiteral("Simpan History Stok Barang Bulan Ini..."), QStringLiteral("SimpanHistoriStok")},
        {2, none, QStringLiteral("Daftar Histori Stok Barang..."), QStringLiteral("DaftarHistoriStok")},
        {2, none, QStringLiteral("Stok Titipan Agen"), QStringLiteral("StokTitipanAgen")},

        {3, none, QStringLiteral("Transaksi Pembelian..."), QStringLiteral("TransaksiPembelian")},
        {3, none, QStringLiteral("Koreksi Pembelian..."), QStringLiteral("KoreksiPembelian")},
        {3, none, QStringLiteral("Retur Pembelian..."), QStringLiteral("ReturPembelian")},

        {4, none, QStringLiteral("Request Pelanggan"), QStringLiteral("RequestPelanggan")},
        {4, none, QStringLiteral("View Request Pelanggan"), QStringLiteral("ViewRequestPelanggan")},
        {4, none, QStringLiteral("Transaksi Penjualan..."), QStringLiteral("TransaksiPenjualan")},
        {4, none, QStringLiteral("Transaksi Penjualan Dengan Pajak..."), QStringLiteral("TransaksiPenjualanPajak")},
        {4, none, QStringLiteral("Koreksi Penjualan..."), QStringLiteral("KoreksiPenjualan")},
        {4, none, QStringLiteral("Retur Penjualan..."), QStringLiteral("ReturPenjualan")},
        {4, none, QStringLiteral("Titipan"), QStringLiteral("Titipan")},
        {4, none, QStringLiteral("Koreksi Titipan"), QStringLiteral("KoreksiTitipan")},
        {4, none, QStringLiteral("Titipan Terjual"), QStringLiteral("TitipanTerjual")},
        {4, none, QStringLiteral("Koreksi Titipan Terjual"), QStringLiteral("KoreksiTitipanTerjual")},
        {4, none, QStringLiteral("Retur Titipan"), QStringLiteral("ReturTitipan")},
        {4, none, QStringLiteral("Koreksi Retur Titipan"), QStringLiteral("KoreksiReturTitipan")},
        {4, none, QStringLiteral("Biaya Agen"), QStringLiteral("BiayaAgen")},
        {4, none, QStringLiteral("Lihat Faktur Pajak..."), QStringLiteral("LihatFakturPajak")},
        {4, none, QStringLiteral("Track Barang"), QStringLiteral("TrackBarang")},
        {4, none, QStringLiteral("Export Penjualan"), QStringLiteral("ExportPenjualan")},

        {5, none, QStringLiteral("Daftar Hutang..."), QStringLiteral("DaftarHutang")},
        {5, none, QStringLiteral("Pelunasan Hutang..."), QStringLiteral("PelunasanHutang")},
        {5, none, QStringLiteral("Koreksi Pelunasan Hutang..."), QStringLiteral("KoreksiPelunasanHutang")},

        {6, none, QStringLiteral("Daftar Piutang..."), QStringLiteral("DaftarPiutang")},
        {6, none, QStringLiteral("Pelunasan Piutang..."), QStringLiteral("PelunasanPiutang")},
        {6, none, QStringLiteral("Koreksi Pelunasan Piutang..."), QStringLiteral("KoreksiPelunasanPiutang")},

        {8, none, QStringLiteral("Biaya-Biaya..."), QStringLiteral("BukuBiaya")},
        {8, none, QStringLiteral("Perkiraan Akuntansi..."), QStringLiteral("PerkiraanAkuntansi")},
        {8, none, QStringLiteral("Buku Besar..."), QStringLiteral("BukuBesar")},
        {8, none, QStringLiteral("Buku Hutang..."), QStringLiteral("BukuHutang")},
        {8, none, QStringLiteral("Buku Piutang..."), QStringLiteral("BukuPiutang")},
        {8, none, QStringLiteral("Jurnal..."), QStringLiteral("BukuJurnal")},
        {8, none, QStringLiteral("Kas..."), QStringLiteral("BukuKas")},
        {8, none, QStringLiteral("Laporan Laba-Rugi Omzet..."), QStringLiteral("LabaRugiOmzet")},
        {8, none, QStringLiteral("Laba / Rugi..."), QStringLiteral("LabaRugi")},
        {8, none, QStringLiteral("Neraca..."), QStringLiteral("Neraca")},

        {7, QStringLiteral("Master"), QStringLiteral("Barang..."), QStringLiteral("LaporanMasterBarang")},
        {7, QStringLiteral("Master"), QStringLiteral("Pelanggan..."), QStringLiteral("LaporanPelanggan")},
        {7, QStringLiteral("Master"), QStringLiteral("Supplier..."), QStringLiteral("LaporanSupplier")},
        {7, QStringLiteral("Master"), QStringLiteral("Barang Rupiah"), QStringLiteral("LaporanBarangRupiah")},
        {7, none, QStringLiteral("Export Stok Barang "), QStringLiteral("ExportStokBarang")},
        {7, none, QStringLiteral("Kartu Stok..."), QStringLiteral("KartuStok")},
        {7, QStringLiteral("Penjualan"), QStringLiteral("Detail Penjualan..."), QStringLiteral("LaporanDetailPenjualan")},
        {7, QStringLiteral("Penjualan"), QStringLiteral("Rekap Penjualan Per Tanggal..."), QStringLiteral("RekapPenjualan")},
        {7, QStringLiteral("Penjualan"), QStringLiteral("Penjualan Harian..."), QStringLiteral("PenjualanHarian")},
        {7, QStringLiteral("Penjualan"), QStringLiteral("Harga Penjualan Ter..."), QStringLiteral("HargaPenjualanTer")},
        {7, QStringLiteral("Penjualan"), QStringLiteral("Retur Penjualan Per Tanggal..."), QStringLiteral("LaporanReturPenjualan")},
        {7, QStringLiteral("Penjualan"), QStringLiteral("Penjualan Per Kategori"), QStringLiteral("PenjualanPerKategori")},
        {7, QStringLiteral("Pembelian"), QStringLiteral("Detail Pembelian..."), QStringLiteral("LaporanDetailPembelian")},
        {7, QStringLiteral("Pembelian"), QStringLiteral("Rekap Pembelian Per Tanggal..."), QStringLiteral("RekapPembelian")},
        {7, QStringLiteral("Pembelian"), QStringLiteral("Pembelian Harian..."), QStringLiteral("PembelianHarian")},
        {7, QStringLiteral("Pembelian"), QStringLiteral("Harga Pembelian Ter..."), QStringLiteral("HargaPembelianTer")},
        {7, QStringLiteral("Pembelian"), QStringLiteral("Retur Pembelian Per Tanggal..."), QStringLiteral("LaporanReturPembelian")},
        {7, none, QStringLiteral("Laporan Barang - Total"), QStringLiteral("LaporanBarangTotal")},
        {7, none, QStringLiteral("Nota Titipan"), QStringLiteral("NotaTitipan")},
        {7, QStringLiteral("Utilitas Pembantu"), QStringLiteral("Penjualan Berkala Tiap Barang"), QStringLiteral("PenjualanBerkala")},

        {9, none, QStringLiteral("Jabatan User..."), QStringLiteral("Jabatan")},
        {9, none, QStringLiteral("Master User..."), QStringLiteral("User")},
        {9, none, QStringLiteral("Backup..."), QStringLiteral("Backup")},
        {9, none, QStringLiteral("Restore..."), QStringLiteral("Restore")},
        {9, none, QStringLiteral("Maintain Stok"), QStringLiteral("MaintainStok")},
        {9, none, QStringLiteral("Bantuan..."), QStringLiteral("Bantuan")},
        {9, none, QStringLiteral("Setting Awal"), QStringLiteral("SettingAwal")},
        // Shown only to a position that also has the "Special" right (TFormUtama).
        {9, none, QStringLiteral("Log Audit..."), QStringLiteral("LogAudit")},

        {10, none, QStringLiteral("Backup"), QStringLiteral("Backup")},
        {10, none, QStringLiteral("Restore"), QStringLiteral("Restore")},
        {10, none, QStringLiteral("Import Pembelian"), QStringLiteral("ImportPembelian")},
        {10, none, QStringLiteral("Import Penjualan"), QStringLiteral("ImportPenjualan")},
    };
    // TFormUtama's kHidden, kAlwaysDisabled and kAlsoNeeds lists and its function key table only
    // compare strings against the ids here. An entry they name that is absent is simply not
    // affected, and a function key whose id is absent finds no action and does nothing.
    return entries;
}
