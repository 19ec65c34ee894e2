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
