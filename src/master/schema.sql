-- Master data: units and their conversions, customers, suppliers, agents,
-- provinces, cities, expeditions, delivery routes and the tax rate.
-- Tables inserted by position keep exactly the column order shown here.
-- Money and quantities are exact DECIMALs. The server code that keeps these
-- tables consistent (partner keys, refused deletes, the one relation per
-- pair of units) is in server.sql.

-- Units. Inserted by position ("Values(0,:Satuan)"). The names are unique,
-- as the program's checks keep them, so two workstations cannot both add one.
CREATE TABLE IF NOT EXISTS MasterSatuan (
  IDSatuan INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Satuan VARCHAR(20) NOT NULL DEFAULT '',
  UNIQUE KEY ux_satuan_nama (Satuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Conversions: 1 IDSatuanBesar = Konversi x IDSatuanKecil. Inserted by
-- position ("Values(0,:IDSatuanBesar,:IDSatuanKecil,:Konversi)"). The server
-- holds every row to the window's rules (CekRelasiSatuan in server.sql).
CREATE TABLE IF NOT EXISTS RelasiSatuan (
  IDRelasiSatuan INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IDSatuanBesar INT NOT NULL,
  IDSatuanKecil INT NOT NULL,
  Konversi DECIMAL(18,2) NOT NULL DEFAULT 1,
  KEY ix_relasi_besar (IDSatuanBesar, IDRelasiSatuan),
  KEY ix_relasi_kecil (IDSatuanKecil)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Provinces. Names are unique ignoring letter case.
CREATE TABLE IF NOT EXISTS MasterProvinsi (
  idprovinsi INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  provinsi VARCHAR(30) NOT NULL DEFAULT '',
  UNIQUE KEY ux_provinsi_nama (provinsi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Cities. The same name may stand in two provinces.
CREATE TABLE IF NOT EXISTS MasterKota (
  idkota INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  kota VARCHAR(30) NOT NULL DEFAULT '',
  idprovinsi INT NOT NULL DEFAULT 0,
  KEY ix_kota_nama (kota),
  KEY ix_kota_provinsi (idprovinsi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Expeditions.
CREATE TABLE IF NOT EXISTS MasterExpedisi (
  idexpedisi INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  expedisi VARCHAR(30) NOT NULL DEFAULT '',
  keterangan VARCHAR(512) NOT NULL DEFAULT '',
  KEY ix_expedisi_nama (expedisi)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Delivery routes: one expedition from one city to another, the price per
-- kilogram (Rupiah), a special price and the delivery time in days.
CREATE TABLE IF NOT EXISTS RutePengiriman (
  idrutepengiriman INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  idexpedisi INT NOT NULL DEFAULT 0,
  idkotaasal INT NOT NULL DEFAULT 0,
  idkotatujuan INT NOT NULL DEFAULT 0,
  hargaperkilo DECIMAL(18,2) NOT NULL DEFAULT 0,
  hargakhusus DECIMAL(18,2) NOT NULL DEFAULT 0,
  lamapengiriman1 INT NOT NULL DEFAULT 0,
  lamapengiriman2 INT NOT NULL DEFAULT 0,
  keterangan VARCHAR(254) NOT NULL DEFAULT '',
  KEY ix_rute_expedisi (idexpedisi),
  KEY ix_rute_asal (idkotaasal),
  KEY ix_rute_tujuan (idkotatujuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Customers. Inserted with a column list; the key is five characters,
-- issued by the server when a row comes with an empty one. "00000" is the
-- cash customer. Lists show Flag 0 only.
CREATE TABLE IF NOT EXISTS MasterCustomer (
  IDCustomer VARCHAR(5) NOT NULL DEFAULT '' PRIMARY KEY,
  NamaLengkap VARCHAR(100) NOT NULL DEFAULT '',
  Alamat VARCHAR(512) NOT NULL DEFAULT '',
  Bank VARCHAR(30) NOT NULL DEFAULT '',
  Telp VARCHAR(255) NOT NULL DEFAULT '',
  NPWP VARCHAR(20) NOT NULL DEFAULT '',
  NamaKasir VARCHAR(100) NOT NULL DEFAULT '',
  KenaPajak VARCHAR(1) NOT NULL DEFAULT '0',
  Pembeli VARCHAR(100) NOT NULL DEFAULT '',
  BatasPelunasan INT NOT NULL DEFAULT 0,
  Flag VARCHAR(1) NOT NULL DEFAULT '0',
  TambahanRupiah DECIMAL(18,2) NOT NULL DEFAULT 0,
  TambahanPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  idrutepengiriman INT NOT NULL DEFAULT 0,
  lastclose VARCHAR(5) NOT NULL DEFAULT '00001',
  nomorrekening VARCHAR(30) NOT NULL DEFAULT '',
  idcabang INT NULL DEFAULT NULL,
  KEY ix_customer_nama (NamaLengkap),
  KEY ix_customer_rute (idrutepengiriman),
  KEY ix_customer_cabang (idcabang)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Suppliers. Inserted by position
-- ("Values('',:NamaLengkap,:Alamat,:Bank,:Telp,:NPWP,:NamaKasir,:BatasPelunasan,'0',:email,:kodepos)").
-- "00000" is the supplier without name.
CREATE TABLE IF NOT EXISTS MasterSupplier (
  IDSupplier VARCHAR(5) NOT NULL DEFAULT '' PRIMARY KEY,
  NamaLengkap VARCHAR(100) NOT NULL DEFAULT '',
  Alamat VARCHAR(512) NOT NULL DEFAULT '',
  Bank VARCHAR(30) NOT NULL DEFAULT '',
  Telp VARCHAR(255) NOT NULL DEFAULT '',
  NPWP VARCHAR(20) NOT NULL DEFAULT '',
  NamaKasir VARCHAR(100) NOT NULL DEFAULT '',
  BatasPelunasan INT NOT NULL DEFAULT 0,
  Flag VARCHAR(1) NOT NULL DEFAULT '0',
  email VARCHAR(255) NOT NULL DEFAULT '',
  kodepos VARCHAR(30) NOT NULL DEFAULT '',
  KEY ix_supplier_nama (NamaLengkap)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Agents holding goods on consignment. Inserted by position
-- ("Values('',:NamaLengkap,:Alamat,:Bank,:Telp,:NPWP,:NamaKasir,:BatasPelunasan,'0',:TR,:TP)").
-- "00000" is the agent without name.
CREATE TABLE IF NOT EXISTS MasterAgen (
  IDAgen VARCHAR(5) NOT NULL DEFAULT '' PRIMARY KEY,
  NamaLengkap VARCHAR(100) NOT NULL DEFAULT '',
  Alamat VARCHAR(512) NOT NULL DEFAULT '',
  Bank VARCHAR(30) NOT NULL DEFAULT '',
  Telp VARCHAR(255) NOT NULL DEFAULT '',
  NPWP VARCHAR(20) NOT NULL DEFAULT '',
  NamaKasir VARCHAR(100) NOT NULL DEFAULT '',
  BatasPelunasan INT NOT NULL DEFAULT 0,
  Flag VARCHAR(1) NOT NULL DEFAULT '0',
  TambahanRupiah DECIMAL(18,2) NOT NULL DEFAULT 0,
  TambahanPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  KEY ix_agen_nama (NamaLengkap)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The partners without name, hidden from every list by Flag "1". The cash
-- customer must exist for walk-in sales notes.
INSERT INTO MasterCustomer (IDCustomer, Flag)
  SELECT '00000', '1' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM MasterCustomer WHERE IDCustomer = '00000');
INSERT INTO MasterSupplier (IDSupplier, Flag)
  SELECT '00000', '1' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM MasterSupplier WHERE IDSupplier = '00000');
INSERT INTO MasterAgen (IDAgen, Flag)
  SELECT '00000', '1' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM MasterAgen WHERE IDAgen = '00000');

-- Partner-key counters, one row per partner table: the last number issued.
-- The inserting transaction locks its row (BuatKodeMitra in server.sql).
CREATE TABLE IF NOT EXISTS NomorMitra (
  Tabel VARCHAR(20) NOT NULL PRIMARY KEY,
  Nomor INT UNSIGNED NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT IGNORE INTO NomorMitra (Tabel, Nomor) VALUES
  ('MasterCustomer', 0), ('MasterSupplier', 0), ('MasterAgen', 0);

-- The global sales-tax rate in percent, below 100. One row, which the
-- program never inserts; 7 decimals hold whatever the 8-character entry
-- can type exactly.
CREATE TABLE IF NOT EXISTS MasterTax (
  TaxGlobal DECIMAL(9,7) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT INTO MasterTax (TaxGlobal) SELECT 11 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM MasterTax);

-- ---- Items and categories ----
-- Categories. Inserted by position ("Values(0,:Kategori, :diskonakhir,
-- :limitdiskon)"). The names are unique, as the window's checks keep them,
-- so two workstations cannot both add one. diskonakhir is a percent,
-- limitdiskon an amount in Rupiah.
CREATE TABLE IF NOT EXISTS MasterKategori (
  IDKategori INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Kategori VARCHAR(30) NOT NULL DEFAULT '',
  diskonakhir DECIMAL(9,2) NOT NULL DEFAULT 0,
  limitdiskon DECIMAL(18,2) NOT NULL DEFAULT 0,
  UNIQUE KEY ux_kategori_nama (Kategori)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Items. Inserted by position
-- ("Values(:IDTypeBarang,:IDKategori,:TypeBarang,:kodebarang,:KenaPajak,:Merk,:KodeSupplier)"),
-- the key issued by GenerateKodeTypeBarang (server.sql); it also names the
-- item's picture, photo/<IDTypeBarang>.jpg. KodeBarang may be empty and
-- may be shared by several items (the twin chooser picks one). KenaPajak
-- is "1" or "0"; KodeSupplier the IDSupplier of the usual supplier or empty.
CREATE TABLE IF NOT EXISTS MasterTypeBarang (
  IDTypeBarang INT NOT NULL PRIMARY KEY,
  IDKategori INT NOT NULL DEFAULT 0,
  TypeBarang VARCHAR(120) NOT NULL DEFAULT '',
  KodeBarang VARCHAR(20) NOT NULL DEFAULT '',
  KenaPajak VARCHAR(1) NOT NULL DEFAULT '1',
  Merk VARCHAR(50) NOT NULL DEFAULT '',
  KodeSupplier VARCHAR(5) NOT NULL DEFAULT '',
  -- The item finder reads the items in name order from here and stops at
  -- a screenful; category and code ride along, so no item row is read.
  KEY ix_barang_nama (TypeBarang, IDTypeBarang, IDKategori, KodeBarang),
  KEY ix_barang_kode (KodeBarang),
  -- Holds every column of the item list, so the list over all categories
  -- (which the server reads category by category) filters name, code and
  -- brand in the index without reading each item's row.
  KEY ix_barang_kategori (IDKategori, TypeBarang, KodeBarang, Merk, KenaPajak, KodeSupplier)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per item and unit: its note and weight (kg), stock in that unit,
-- buying price, the three selling prices (Rupiah), the default sales
-- discount (percent), the quantity held apart (Gantung) and the minimum
-- stock. Always inserted with a column list and zeros for every figure.
-- Stock is kept per unit: nothing here converts between units.
CREATE TABLE IF NOT EXISTS DSatuan (
  IDTypeBarang INT NOT NULL,
  IDSatuan INT NOT NULL,
  Ket VARCHAR(20) NOT NULL DEFAULT '',
  Berat DECIMAL(18,3) NOT NULL DEFAULT 0,
  Stok DECIMAL(18,2) NOT NULL DEFAULT 0,
  HargaBeli DECIMAL(18,2) NOT NULL DEFAULT 0,
  Harga DECIMAL(18,2) NOT NULL DEFAULT 0,
  Diskon DECIMAL(9,2) NOT NULL DEFAULT 0,
  HargaGrosir DECIMAL(18,2) NOT NULL DEFAULT 0,
  Gantung DECIMAL(18,2) NOT NULL DEFAULT 0,
  Harga3 DECIMAL(18,2) NOT NULL DEFAULT 0,
  stokminimal INT NOT NULL DEFAULT 0,
  -- Ours: the Urut of the unit's last stock-card row (TulisGerakStok).
  UrutKartu BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  PRIMARY KEY (IDTypeBarang, IDSatuan),
  KEY ix_dsatuan_satuan (IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Category groups bundle categories under one final discount (percent)
-- and discount limit (Rupiah). Written with a column list; the key is read
-- back with last_insert_id().
CREATE TABLE IF NOT EXISTS HKategori (
  idhkategori INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  hkategori VARCHAR(30) NOT NULL DEFAULT '',
  diskonakhir DECIMAL(9,2) NOT NULL DEFAULT 0,
  limitdiskon DECIMAL(18,2) NOT NULL DEFAULT 0,
  KEY ix_hkategori_nama (hkategori)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The members of a group, each category at most once per group.
CREATE TABLE IF NOT EXISTS DKategori (
  idhkategori INT NOT NULL,
  idkategori INT NOT NULL,
  PRIMARY KEY (idhkategori, idkategori),
  KEY ix_dkategori_kategori (idkategori)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The item-key counter: the last key issued (GenerateKodeTypeBarang).
CREATE TABLE IF NOT EXISTS NomorTypeBarang (
  Kunci TINYINT NOT NULL PRIMARY KEY,
  Nomor INT UNSIGNED NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT IGNORE INTO NomorTypeBarang (Kunci, Nomor) VALUES (1, 0);
