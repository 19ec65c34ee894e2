-- Purchasing: purchase notes, their lines and the daily purchase report rows.

-- One row per purchase note, keyed by its system number (BuatNotaBeli).
-- Inserted by position: the seventeen columns keep exactly this order.
-- Sisa is the open payable of a credit note (GrandTotal - UangMuka at
-- saving, lowered by payments); 0 for a cash note.
CREATE TABLE IF NOT EXISTS HPembelian (
  IDPembelian VARCHAR(10) NOT NULL PRIMARY KEY,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDSupplier VARCHAR(5) NOT NULL DEFAULT '',
  Tanggal DATE NOT NULL,
  NoBuktiToko VARCHAR(20) NOT NULL DEFAULT '',
  NoBuktiSupplier VARCHAR(20) NOT NULL DEFAULT '',
  BayarKredit VARCHAR(1) NOT NULL DEFAULT '0',
  UangMuka DECIMAL(18,2) NOT NULL DEFAULT 0,
  Sisa DECIMAL(18,2) NOT NULL DEFAULT 0,
  BatasTanggal DATE NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Total DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  DiskonRp DECIMAL(18,2) NOT NULL DEFAULT 0,
  TOTALPAJAK DECIMAL(18,2) NOT NULL DEFAULT 0,
  PajakPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  GrandTotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Reports and payables read notes by date, by supplier and by the shop's
  -- own number (its next value is computed per month).
  KEY ix_hpembelian_tanggal (Tanggal),
  KEY ix_hpembelian_supplier (IDSupplier, Tanggal),
  KEY ix_hpembelian_nobukti (NoBuktiToko)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per line, inserted by position in this column order. FlagBonus
-- '0' is a regular purchased line (its stock moves on the server), '1' a
-- line of the returned-goods list (the program moves Stok and Gantung).
-- Exactly these ten columns (no line key): positional inserts rely on it.
-- A note's lines read through ix_dpembelian_nota come back in the order
-- written (InnoDB's row id follows the note key in that index).
CREATE TABLE IF NOT EXISTS DPembelian (
  IDPembelian VARCHAR(10) NOT NULL,
  IDSatuan INT NOT NULL,
  IDTypeBarang INT NOT NULL,
  HargaSat DECIMAL(18,2) NOT NULL DEFAULT 0,
  Qty DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  DiskonRp DECIMAL(18,2) NOT NULL DEFAULT 0,
  HargaStlhDiskon DECIMAL(18,2) NOT NULL DEFAULT 0,
  Subtotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  FlagBonus VARCHAR(1) NOT NULL DEFAULT '0',
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_dpembelian_nota (IDPembelian),
  -- GetHargaBeli: the latest regular line of one item and unit.
  KEY ix_dpembelian_barang (IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The daily purchase report: one row per purchased line with the unit's
-- stock after it. Regular lines get theirs from the server, returned-goods
-- lines from the program, by column list. Urut (ours) orders a note's rows
-- of one item and unit, so the report shows the stock after the last one;
-- it is INVISIBLE, so the four-column positional insert and "SELECT *" see
-- the four columns only, and readers name it.
CREATE TABLE IF NOT EXISTS LaporanPembelianHarian (
  NotaBeli VARCHAR(10) NOT NULL,
  KodeTypeBarang INT NOT NULL,
  KodeSatuan INT NOT NULL,
  SisaStok DECIMAL(18,2) NOT NULL DEFAULT 0,
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_lapbeli_nota (NotaBeli, KodeTypeBarang, KodeSatuan),
  KEY ix_lapbeli_barang (KodeTypeBarang, KodeSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Purchase returns: one row per return of goods on one purchase-note line
-- (item and unit), with how the supplier settles it (JenisGanti: 0 goods
-- only go back, 1 the same goods, 2 other goods, 3 money, 4 other goods and
-- money; replacement item and unit -1 when none). Inserted by position:
-- the fourteen visible columns keep this order. GerakStok (ours, INVISIBLE,
-- so the positional insert and "SELECT *" leave it out) records whether the
-- row's insert moved stock (1) or not (0, a return on a returned-goods
-- line); the update and delete triggers reverse only what was moved, so a
-- later correction of the note cannot unbalance a reversal. A row is
-- identified by note, item, unit, date and Nomor (the server's number).
CREATE TABLE IF NOT EXISTS ReturBeli (
  Nomor INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDTypeBarang INT NOT NULL,
  IDPembelian VARCHAR(10) NOT NULL,
  IDSatuan INT NOT NULL,
  Tanggal DATE NOT NULL,
  Jumlah DECIMAL(18,2) NOT NULL DEFAULT 0,
  JumlahBaik DECIMAL(18,2) NOT NULL DEFAULT 0,
  JenisGanti INT NOT NULL DEFAULT 0,
  IDTypeBarangGanti INT NOT NULL DEFAULT -1,
  IDSatuanGanti INT NOT NULL DEFAULT -1,
  JumlahGanti DECIMAL(18,2) NOT NULL DEFAULT 0,
  Uang DECIMAL(18,2) NOT NULL DEFAULT 0,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  GerakStok TINYINT NOT NULL DEFAULT 0 INVISIBLE,
  -- The returns of one note line (the return dialog's list, the note's
  -- deletion check).
  KEY ix_returbeli_nota (IDPembelian, IDTypeBarang, IDSatuan, Tanggal),
  -- Whether an item's unit is still named (returned or given as replacement).
  KEY ix_returbeli_barang (IDTypeBarang, IDSatuan),
  KEY ix_returbeli_ganti (IDTypeBarangGanti, IDSatuanGanti)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Payables: payments to suppliers against credit purchase notes.

-- One row per payment, keyed by its number (BuatNotaBayarHutang).
-- Inserted by position: exactly these five columns in this order. Tanggal
-- is the payment date (midnight), or the moment of a quick settlement.
-- IDSupplier "00000" is the supplier without name.
CREATE TABLE IF NOT EXISTS HBayarHutang (
  IDBayarHutang VARCHAR(10) NOT NULL PRIMARY KEY,
  IDSupplier VARCHAR(5) NOT NULL DEFAULT '',
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  Tanggal DATETIME NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  -- The payment picker by date and by supplier.
  KEY ix_hbayarhutang_tanggal (Tanggal),
  KEY ix_hbayarhutang_supplier (IDSupplier, Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per note paid in a payment, inserted by position in exactly this
-- column order (the payment first). A note occurs at most once in a
-- payment. Uang lowers the note's HPembelian.Sisa on the server
-- (server.sql).
CREATE TABLE IF NOT EXISTS DBayarHutang (
  IDBayarHutang VARCHAR(10) NOT NULL,
  IDPembelian VARCHAR(10) NOT NULL,
  Uang DECIMAL(18,2) NOT NULL DEFAULT 0,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (IDBayarHutang, IDPembelian),
  -- A note's payments (the payables list, its latest payment date).
  KEY ix_dbayarhutang_nota (IDPembelian)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
