-- Demo data for a private database (scripts/run.sh). Passwords are stored
-- plain here; each is replaced by its hash at the user's first login.
UPDATE settingawal SET nama = 'TOKO SUMBER REJEKI';
INSERT IGNORE INTO MasterCabang (idcabang, namacabang, alamat, lastclose) VALUES
  (2, 'Cabang Selatan', 'Jl. Veteran 12', '00001');
INSERT IGNORE INTO MasterJabatan (IDJabatan, Jabatan, Wewenang, Flag) VALUES
  (2, 'Kasir', '0001011000', '0'),
  (3, 'Gudang', '0110000000', '0');
INSERT IGNORE INTO MasterUser (IDUser, IDJabatan, NamaLengkap, Alamat, Telp, NamaUser, PasswordUser, Keterangan,
                               Flag, viewedit, idcabang, koreksipenjualan, lihatharga) VALUES
  (2, 2, 'Siti Rahayu', 'Jl. Merdeka 5', '0812-1111-2222', 'siti', 'siti123', '', '0', 'Tanggal Hari Aktif', 1,
   'Tanggal Aktif', 'Disable'),
  (3, 3, 'Budi Santoso', 'Jl. Pahlawan 9', '0813-3333-4444', 'budi', 'budi123', '', '0', 'Seluruh Tanggal', 2,
   'All', 'Enable');
-- Units and their conversions (1 DUS = 24 PCS, 1 LUSIN = 12 PCS, 1 KARTON = 4 DUS).
INSERT IGNORE INTO MasterSatuan (IDSatuan, Satuan) VALUES
  (1, 'PCS'), (2, 'LUSIN'), (3, 'DUS'), (4, 'KARTON'), (5, 'KG');
-- The server refuses a second relation for a pair before IGNORE applies.
INSERT INTO RelasiSatuan (IDRelasiSatuan, IDSatuanBesar, IDSatuanKecil, Konversi)
  SELECT * FROM (SELECT 1 id, 3 besar, 1 kecil, 24 isi UNION ALL SELECT 2, 2, 1, 12 UNION ALL SELECT 3, 4, 3, 4) r
  WHERE NOT EXISTS (SELECT 1 FROM RelasiSatuan);
-- Regions, an expedition and its routes from Surabaya.
INSERT IGNORE INTO MasterProvinsi (idprovinsi, provinsi) VALUES
  (1, 'Jawa Timur'), (2, 'Jawa Tengah'), (3, 'DKI Jakarta');
INSERT IGNORE INTO MasterKota (idkota, kota, idprovinsi) VALUES
  (1, 'Surabaya', 1), (2, 'Malang', 1), (3, 'Semarang', 2), (4, 'Jakarta Pusat', 3);
INSERT IGNORE INTO MasterExpedisi (idexpedisi, expedisi, keterangan) VALUES
  (1, 'Sinar Cepat Kargo', 'Berangkat setiap Senin dan Kamis');
INSERT IGNORE INTO RutePengiriman (idrutepengiriman, idexpedisi, idkotaasal, idkotatujuan, hargaperkilo,
                                   hargakhusus, lamapengiriman1, lamapengiriman2, keterangan) VALUES
  (1, 1, 1, 2, 1500, 1250, 1, 2, ''),
  (2, 1, 1, 4, 4500, 4000, 2, 4, 'Lewat tol');
-- Customers (on the routes above), suppliers and an agent; the key counters
-- then start after them.
INSERT IGNORE INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, Bank, Telp, NPWP, NamaKasir, KenaPajak, Pembeli,
                                   BatasPelunasan, Flag, TambahanRupiah, TambahanPersen, idrutepengiriman, lastclose,
                                   nomorrekening, idcabang) VALUES
  ('00001', 'Toko Maju Jaya', 'Jl. Kawi 21\nMalang', '65112', '0341-362211', '01.234.567.8-623.000', 'CV Maju Jaya',
   '1', 'majujaya@contoh.id', 30, '0', 0, 0, 1, '00001', '1230045678', 1),
  ('00002', 'Apotek Sehat Sentosa', 'Jl. Gajah Mada 8\nJakarta Pusat', '10130', '021-6339012', '', '',
   '0', '', 14, '0', 500, 0, 2, '00001', '', 2),
  ('00003', 'Warung Bu Sri', 'Pasar Genteng Blok B 4\nSurabaya', '60275', '0812-3456-7890', '', '',
   '0', '', 7, '0', 0, 2.5, 0, '00001', '', 1);
INSERT IGNORE INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, Bank, Telp, NPWP, NamaKasir, BatasPelunasan, Flag,
                                   email, kodepos) VALUES
  ('00001', 'PT Sumber Makmur Abadi', 'Jl. Rungkut Industri 7\nSurabaya', 'BCA 0881234567', '031-8431100',
   '02.111.222.3-444.000', 'Sumber Makmur', 60, '0', 'order@sumbermakmur.co.id', '60293'),
  ('00002', 'CV Karya Plastik', 'Jl. Raya Waru 15\nSidoarjo', 'Mandiri 1400099887', '031-8661234', '', 'Karya Plastik',
   30, '0', '', '61256');
INSERT IGNORE INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Bank, Telp, NPWP, NamaKasir, BatasPelunasan, Flag,
                               TambahanRupiah, TambahanPersen) VALUES
  ('00001', 'Agen Sidoarjo Jaya', 'Jl. Pahlawan 3\nSidoarjo', 'BRI 0123-01-000456-50-1', '031-8945566', '', 'Bu Ani',
   14, '0', 0, 5);
CALL SelaraskanKodeMitra();
-- Categories and items, each item with its units (prices in Rupiah, weight
-- in kg per unit; DUS = 24 PCS, LUSIN = 12 PCS, KARTON = 4 DUS as above).
-- The two branded items carry their brand code and their usual supplier.
INSERT IGNORE INTO MasterKategori (IDKategori, Kategori, diskonakhir, limitdiskon) VALUES
  (1, 'MAKANAN', 0, 0), (2, 'MINUMAN', 2.5, 500000), (3, 'SABUN', 0, 0), (4, 'ROKOK', 0, 0);
INSERT IGNORE INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KenaPajak, Merk, KodeSupplier) VALUES
  (1, 1, 'MIE INSTAN GORENG 85GR', '8992001000017', '1', '', ''),
  (2, 1, 'BERAS PANDAN WANGI', '', '0', '', ''),
  (3, 1, 'GULA PASIR 1KG', '8992001000031', '0', '', ''),
  (4, 1, 'MINYAK GORENG 2L', 'SA001', '1', 'Sari Murni', '00001'),
  (5, 1, 'KECAP MANIS 600ML', '8992001000055', '1', '', ''),
  (6, 2, 'AIR MINERAL 600ML', '8992002000016', '1', '', ''),
  (7, 2, 'TEH CELUP ISI 25', 'CA001', '1', 'Cap Mawar', '00001'),
  (8, 2, 'KOPI BUBUK 165GR', '8992002000030', '1', '', ''),
  (9, 3, 'SABUN MANDI BATANG 85GR', '8992003000015', '1', '', ''),
  (10, 3, 'SABUN CUCI PIRING 800ML', '8992003000022', '1', '', ''),
  (11, 4, 'ROKOK KRETEK 12 BTG', '8992004000014', '1', '', '');
INSERT IGNORE INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Berat, Stok, HargaBeli, Harga, Diskon, HargaGrosir, Gantung,
                            Harga3, stokminimal) VALUES
  (1, 1, '', 0.085, 240, 2900, 3500, 0, 3200, 0, 3300, 48),
  (1, 3, 'isi 24', 2.040, 15, 68000, 80000, 0, 74000, 0, 77000, 3),
  (2, 5, 'curah', 1.000, 250, 13500, 15000, 0, 14500, 0, 14800, 50),
  (3, 1, '', 1.000, 80, 16500, 18000, 0, 17200, 0, 17500, 20),
  (4, 1, 'botol', 1.840, 36, 34000, 37500, 0, 35500, 2, 36500, 12),
  (4, 2, 'isi 12', 22.080, 4, 396000, 432000, 2.5, 414000, 0, 420000, 1),
  (5, 1, 'botol', 0.600, 30, 21000, 23500, 0, 22000, 0, 22800, 6),
  (5, 2, 'isi 12', 7.200, 3, 246000, 270000, 0, 258000, 0, 264000, 1),
  (6, 1, 'botol', 0.600, 96, 2500, 3500, 0, 2900, 0, 3000, 24),
  (6, 3, 'isi 24', 14.400, 10, 55000, 66000, 0, 60000, 0, 63000, 2),
  (7, 1, 'kotak', 0.050, 40, 6000, 7500, 0, 6800, 0, 7000, 12),
  (7, 2, 'isi 12', 0.600, 5, 70000, 84000, 0, 78000, 0, 81000, 1),
  (8, 1, '', 0.165, 60, 14000, 16500, 0, 15200, 0, 15800, 12),
  (8, 2, 'isi 12', 1.980, 4, 165000, 190000, 0, 178000, 0, 184000, 1),
  (9, 1, '', 0.085, 144, 3200, 4000, 0, 3600, 0, 3800, 24),
  (9, 2, 'isi 12', 1.020, 10, 37000, 45000, 0, 42000, 0, 43500, 2),
  (9, 3, 'isi 24', 2.040, 6, 72000, 88000, 0, 82000, 0, 85000, 1),
  (9, 4, 'isi 4 dus', 8.160, 2, 282000, 340000, 0, 320000, 0, 330000, 0),
  (10, 1, 'pouch', 0.800, 24, 13000, 15500, 0, 14200, 0, 14800, 6),
  (11, 1, 'bungkus', 0.030, 50, 21500, 24000, 0, 23000, 0, 23500, 10);
-- The stock above as each unit's opening stock-card row (an adjustment), for
-- the units that have none yet, so the stock equals the card's balance.
INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok)
  SELECT 0, d.IDTypeBarang, d.IDSatuan, '2024-01-02 08:00:00', 11, '', 'Stok awal', d.Stok, 0, d.Stok
  FROM DSatuan d
  WHERE d.IDTypeBarang BETWEEN 1 AND 11 AND d.Stok <> 0
    AND NOT EXISTS (SELECT 1 FROM KartuStok k WHERE k.IDTypeBarang = d.IDTypeBarang AND k.IDSatuan = d.IDSatuan);
