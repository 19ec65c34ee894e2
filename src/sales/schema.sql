-- Sales: sales notes, their lines and the daily sales report rows.

-- One row per sales note, keyed by its system number (BuatNotaJual). The
-- 23 columns keep this order; the notes are written by column list (a tax
-- note, flag '1', leaves the five shipping columns to their defaults).
-- Tanggal is the note date with the time of the save (a tax note: the date
-- alone). Sisa is the open receivable of a credit note (GrandTotal -
-- UangMuka at saving less the payments already recorded for the number,
-- set by the server, then lowered by payments); 0 for a cash note.
-- GrandTotal = Total - DiskonRp + TotalPajak + totalexpedisi.
CREATE TABLE IF NOT EXISTS HPenjualan (
  IDPenjualan VARCHAR(10) NOT NULL PRIMARY KEY,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDCustomer VARCHAR(5) NOT NULL DEFAULT '',
  Tanggal DATETIME NOT NULL,
  JenisNota INT NOT NULL DEFAULT 0,
  NoBuktiToko VARCHAR(20) NOT NULL DEFAULT '',
  BayarKredit VARCHAR(1) NOT NULL DEFAULT '0',
  UangMuka DECIMAL(18,2) NOT NULL DEFAULT 0,
  Sisa DECIMAL(18,2) NOT NULL DEFAULT 0,
  BatasTanggal DATE NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Total DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  DiskonRp DECIMAL(18,2) NOT NULL DEFAULT 0,
  TotalPajak DECIMAL(18,2) NOT NULL DEFAULT 0,
  PajakPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  GrandTotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  flag VARCHAR(1) NOT NULL DEFAULT '0',
  kaliexpedisi DECIMAL(18,2) NOT NULL DEFAULT 0,
  hargaexpedisiper DECIMAL(18,2) NOT NULL DEFAULT 0,
  idrutepengiriman INT NOT NULL DEFAULT 0,
  keteranganexpedisi VARCHAR(124) NOT NULL DEFAULT '',
  totalexpedisi DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Reports by date; a customer's notes (receivables, the last price);
  -- the shop's own numbers (the next one is computed per month).
  KEY ix_hpenjualan_tanggal (Tanggal),
  KEY ix_hpenjualan_customer (IDCustomer, Tanggal),
  KEY ix_hpenjualan_nobukti (NoBuktiToko)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per line, inserted with a column list; the key is issued by the
-- server in insertion order (the printed note can keep the order typed).
-- FlagBonus '0' is a sold line, '1' goods taken back on the note. HargaBeli
-- is the unit's purchase price at the time of sale.
CREATE TABLE IF NOT EXISTS DPenjualan (
  IDDPenjualan INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IDPenjualan VARCHAR(10) NOT NULL,
  IDTypeBarang INT NOT NULL,
  IDSatuan INT NOT NULL,
  HargaSat DECIMAL(18,2) NOT NULL DEFAULT 0,
  Tax DECIMAL(9,2) NOT NULL DEFAULT 0,
  Qty DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  DiskonRp DECIMAL(18,2) NOT NULL DEFAULT 0,
  HargaStlhDiskon DECIMAL(18,2) NOT NULL DEFAULT 0,
  Subtotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  SubTotalSblmPajak DECIMAL(18,2) NOT NULL DEFAULT 0,
  FlagBonus VARCHAR(1) NOT NULL DEFAULT '0',
  HargaBeli DECIMAL(18,2) NOT NULL DEFAULT 0,
  KEY ix_dpenjualan_nota (IDPenjualan),
  -- An item's lines (the last price a customer paid, the reports).
  KEY ix_dpenjualan_barang (IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The daily sales report: one row per line with the unit's stock after it,
-- written by the server, by column list. Urut (ours) orders a note's rows of
-- one item and unit, so the report shows the stock after the last one; it
-- is INVISIBLE, so a four-column positional insert and "SELECT *" see the
-- four columns only, and readers name it.
CREATE TABLE IF NOT EXISTS LaporanPenjualanHarian (
  NotaJual VARCHAR(10) NOT NULL,
  KodeTypeBarang INT NOT NULL,
  KodeSatuan INT NOT NULL,
  SisaStok DECIMAL(18,2) NOT NULL DEFAULT 0,
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_lapjual_nota (NotaJual, KodeTypeBarang, KodeSatuan),
  KEY ix_lapjual_barang (KodeTypeBarang, KodeSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Receivables: customers' payments against credit sales notes.

-- One row per payment, keyed by its number (BuatNotaBayarPiutang).
-- Inserted by position: exactly these five columns in this order. Tanggal
-- is the payment date (midnight), or the moment of a quick settlement.
-- IDCustomer "00000" is the walk-in customer.
CREATE TABLE IF NOT EXISTS HBayarPiutang (
  IDBayarPiutang VARCHAR(10) NOT NULL PRIMARY KEY,
  IDCustomer VARCHAR(5) NOT NULL DEFAULT '',
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  Tanggal DATETIME NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  -- The payment picker by date and by customer.
  KEY ix_hbayarpiutang_tanggal (Tanggal),
  KEY ix_hbayarpiutang_customer (IDCustomer, Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per note paid in a payment, inserted by position in exactly this
-- column order (the note first). A note occurs at most once in a payment.
-- Uang lowers the note's HPenjualan.Sisa on the server (server.sql).
CREATE TABLE IF NOT EXISTS DBayarPiutang (
  IDPenjualan VARCHAR(10) NOT NULL,
  IDBayarPiutang VARCHAR(10) NOT NULL,
  Uang DECIMAL(18,2) NOT NULL DEFAULT 0,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (IDBayarPiutang, IDPenjualan),
  -- A note's payments (the receivables list, its latest payment date).
  KEY ix_dbayarpiutang_nota (IDPenjualan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Tax invoice data of a tax note: at most one row per note (the invoice
-- query joins it to every line). Jenis '1' full invoice, '2' simplified.
-- Kept when the note's header is deleted by a correction; deleting the
-- note itself (HapusNotaJual) deletes it.
CREATE TABLE IF NOT EXISTS FakturPajak (
  IDPenjualan VARCHAR(10) NOT NULL PRIMARY KEY,
  Tanggal DATE NULL,
  NomorSeri VARCHAR(19) NOT NULL DEFAULT '',
  NPPKP VARCHAR(25) NOT NULL DEFAULT '',
  Jenis VARCHAR(1) NOT NULL DEFAULT '1'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Goods a customer brought back on one line (item and unit) of a saved
-- sales note, and how the customer was compensated (JenisGanti 0 to 4).
-- Inserted by position: exactly these 15 columns in this order, Nomor
-- passed as 0 and issued by the server. The stock follows on the server
-- (server.sql); the note and the receivables do not change.
CREATE TABLE IF NOT EXISTS ReturJual (
  Nomor INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IDSatuan INT NOT NULL,
  IDTypeBarang INT NOT NULL,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDPenjualan VARCHAR(10) NOT NULL,
  Tanggal DATE NOT NULL,
  Pembawa VARCHAR(8) NOT NULL DEFAULT '',
  Jumlah DECIMAL(18,2) NOT NULL DEFAULT 0,
  JumlahBaik DECIMAL(18,2) NOT NULL DEFAULT 0,
  JenisGanti INT NOT NULL DEFAULT 0,
  IDTypeBarangGanti INT NOT NULL DEFAULT -1,
  IDSatuanGanti INT NOT NULL DEFAULT -1,
  JumlahGanti DECIMAL(18,2) NOT NULL DEFAULT 0,
  Uang DECIMAL(18,2) NOT NULL DEFAULT 0,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  -- A note line's returns (the return dialog); the returns of a period.
  KEY ix_returjual_nota (IDPenjualan, IDTypeBarang, IDSatuan),
  KEY ix_returjual_tanggal (Tanggal),
  -- Whether an item's unit is still named (returned or given as replacement).
  KEY ix_returjual_barang (IDTypeBarang, IDSatuan),
  KEY ix_returjual_ganti (IDTypeBarangGanti, IDSatuanGanti)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
