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
  -- The card of one item and unit over a period, in date order (the key,
  -- appended by InnoDB, orders the rows of one moment as written).
  KEY ix_kartustok_kartu (IDTypeBarang, IDSatuan, Tanggal),
  KEY ix_kartustok_tanggal (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
