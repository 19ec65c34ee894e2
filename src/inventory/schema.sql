-- Inventory: the stock card. One row per movement of one item in one unit,
-- in that unit's own quantities. Writers that insert by position bind the
-- ten columns in exactly this order; the key is inserted as 0 and issued by
-- the server. The rows of a card are read by item, unit and period, and
-- removed in bulk by period.
CREATE TABLE IF NOT EXISTS KartuStok (
  IDKartuStok INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IDTypeBarang INT NOT NULL,
  IDSatuan INT NOT NULL,
  Tanggal DATETIME NOT NULL,
  Jenis INT NOT NULL DEFAULT 0,
  NoNota VARCHAR(10) NOT NULL DEFAULT '',
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Masuk DECIMAL(18,2) NOT NULL DEFAULT 0,
  Keluar DECIMAL(18,2) NOT NULL DEFAULT 0,
  SisaStok DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own, invisible to positional inserts and SELECT *: on a reversal
  -- row, the moment of the movement it undoes (the stock history counts
  -- the row there; NULL on every other row), and the unit's own count of
  -- rows written (the order written, kept by the movement procedure under
  -- the unit's row lock; 0 on a row written otherwise).
  TanggalAsal DATETIME NULL DEFAULT NULL INVISIBLE,
  Urut BIGINT NOT NULL DEFAULT 0 INVISIBLE,
  -- The card of one item and unit over a period, in date order.
  KEY ix_kartustok_kartu (IDTypeBarang, IDSatuan, Tanggal),
  KEY ix_kartustok_urut (IDTypeBarang, IDSatuan, Urut),
  KEY ix_kartustok_tanggal (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Unit splitting: one row per split note, keyed by its system number
-- (BuatNotaPecahStok). Inserted by position as the number and three zeros;
-- the BEFORE INSERT trigger (server.sql) puts the server's date and time
-- into Tanggal and Jam. Status is kept 0. The notes of a day are listed by
-- Tanggal in the order of Jam.
CREATE TABLE IF NOT EXISTS HPecahStok (
  IDPecahStok VARCHAR(10) NOT NULL PRIMARY KEY,
  Tanggal DATE NOT NULL,
  Jam TIME NOT NULL,
  Status INT NOT NULL DEFAULT 0,
  KEY ix_hpecahstok_tanggal (Tanggal, Jam)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per line of a split note, inserted by position in exactly this
-- column order: JumlahBesar of the larger unit taken apart into JumlahKecil
-- of the smaller unit (whole numbers). Within a note an item and its two
-- units occur once: that is the row's key, which also serves the lines of
-- one note.
CREATE TABLE IF NOT EXISTS DPecahStok (
  IDPecahStok VARCHAR(10) NOT NULL,
  IDTypeBarang INT NOT NULL,
  IDSatuanBesar INT NOT NULL,
  JumlahBesar BIGINT NOT NULL DEFAULT 0,
  IDSatuanKecil INT NOT NULL,
  JumlahKecil BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (IDPecahStok, IDTypeBarang, IDSatuanBesar, IDSatuanKecil),
  -- Whether an item is still named by a split.
  KEY ix_dpecahstok_barang (IDTypeBarang)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Stock history: the stock of every item and unit at the end of a past
-- month, one row per DSatuan row, written only by SimpanHistoriStokBarang
-- (server.sql). Read by month and year for the history report.
CREATE TABLE IF NOT EXISTS HistoriStok (
  Bulan INT NOT NULL,
  Tahun INT NOT NULL,
  IDTypeBarang INT NOT NULL,
  IDSatuan INT NOT NULL,
  Stok DECIMAL(18,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (Bulan, Tahun, IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
