-- Consignment to agents: delivery notes and what each agent holds.

-- One row per delivery note, keyed by its system number (BuatNotaTitipan).
-- Inserted by position: the ten columns keep exactly this order. Total and
-- DiskonPersen are always written as 0; the value before the discount is
-- GrandTotal + DiskonRp (= the sum of the lines' Subtotal). Tanggal is the
-- date alone, or the date with the time of the save ("Simpan Nota Print").
CREATE TABLE IF NOT EXISTS HTitipan (
  IDTitipan VARCHAR(10) NOT NULL PRIMARY KEY,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDAgen VARCHAR(5) NOT NULL DEFAULT '',
  Tanggal DATETIME NOT NULL,
  NoBuktiToko VARCHAR(20) NOT NULL DEFAULT '',
  NoBuktiAgen VARCHAR(20) NOT NULL DEFAULT '',
  Total DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonRp DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  GrandTotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- An agent's notes newest first (the last price charged to the agent,
  -- the note pickers); notes by date (reports).
  KEY ix_htitipan_agen (IDAgen, Tanggal, IDTitipan),
  KEY ix_htitipan_tanggal (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per line, inserted by position in this column order; exactly
-- these seven columns. No unique key: a note may carry one item and unit
-- twice (a sale handed over). Subtotal = HargaSat x Qty to the hundredth;
-- PersenBagi (the agent's share in percent) does not enter it.
CREATE TABLE IF NOT EXISTS DTitipan (
  IDTitipan VARCHAR(10) NOT NULL,
  IDSatuan INT NOT NULL,
  IDTypeBarang INT NOT NULL,
  HargaSat DECIMAL(18,2) NOT NULL DEFAULT 0,
  Qty DECIMAL(18,2) NOT NULL DEFAULT 0,
  PersenBagi DECIMAL(9,2) NOT NULL DEFAULT 0,
  Subtotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  -- A note's lines (the print, the header's delete) and an item's lines
  -- within a note (the last price to an agent).
  KEY ix_dtitipan_nota (IDTitipan, IDTypeBarang, IDSatuan),
  KEY ix_dtitipan_barang (IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- What an agent holds of one item in one unit, with the price and share of
-- the holding. Written only by the server (CatatStokAgen) and by hand
-- corrections of Stok and Harga; rows are never deleted. Column order as
-- `dsa.*` returns it. Invariant: Stok = delivered - sold - returned over
-- the stored notes, plus the hand corrections.
CREATE TABLE IF NOT EXISTS DSatuanAgen (
  IDAgen VARCHAR(5) NOT NULL,
  IDTypeBarang INT NOT NULL,
  IDSatuan INT NOT NULL,
  Stok DECIMAL(18,2) NOT NULL DEFAULT 0,
  Harga DECIMAL(18,2) NOT NULL DEFAULT 0,
  PersenBagi DECIMAL(9,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (IDAgen, IDTypeBarang, IDSatuan),
  -- Whether an item's unit is still held by an agent.
  KEY ix_dsatuanagen_barang (IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per sold note (what an agent reports it sold of its holding),
-- keyed by BuatNotaTitipanTerjual. Inserted by position: the ten columns
-- keep exactly this order, the shape of HTitipan. Tanggal is always the
-- date alone; Total and DiskonPersen are always 0; GrandTotal is the sum
-- of the lines' Subtotal less DiskonRp.
CREATE TABLE IF NOT EXISTS HTitipanTerjual (
  IDTitipanTerjual VARCHAR(10) NOT NULL PRIMARY KEY,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDAgen VARCHAR(5) NOT NULL DEFAULT '',
  Tanggal DATETIME NOT NULL,
  NoBuktiToko VARCHAR(20) NOT NULL DEFAULT '',
  NoBuktiAgen VARCHAR(20) NOT NULL DEFAULT '',
  Total DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonRp DECIMAL(18,2) NOT NULL DEFAULT 0,
  DiskonPersen DECIMAL(9,2) NOT NULL DEFAULT 0,
  GrandTotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- The picker by agent and day, newest first; notes by day (the picker
  -- for all agents, the reports).
  KEY ix_htitipanterjual_agen (IDAgen, Tanggal, IDTitipanTerjual),
  KEY ix_htitipanterjual_tanggal (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per sold line, inserted by position in this column order.
-- Subtotal = HargaSat x Qty to the hundredth. Qty may be negative (an
-- agent that reports more left than it held).
CREATE TABLE IF NOT EXISTS DTitipanTerjual (
  IDTitipanTerjual VARCHAR(10) NOT NULL,
  IDSatuan INT NOT NULL,
  IDTypeBarang INT NOT NULL,
  HargaSat DECIMAL(18,2) NOT NULL DEFAULT 0,
  Qty DECIMAL(18,2) NOT NULL DEFAULT 0,
  PersenBagi DECIMAL(9,2) NOT NULL DEFAULT 0,
  Subtotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  -- A note's lines (the print, the header's delete); an item's lines
  -- across notes (per-item sums for the reconciliation and the reports).
  KEY ix_dtitipanterjual_nota (IDTitipanTerjual, IDTypeBarang, IDSatuan),
  KEY ix_dtitipanterjual_barang (IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per return note (goods an agent hands back), keyed by
-- BuatNotaKembaliTitipan. Inserted by position: seven columns, no
-- discount; Total is always 0 and Tanggal the date alone.
CREATE TABLE IF NOT EXISTS HKembaliTitipan (
  IDKembaliTitipan VARCHAR(10) NOT NULL PRIMARY KEY,
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  IDAgen VARCHAR(5) NOT NULL DEFAULT '',
  Tanggal DATETIME NOT NULL,
  NoBuktiToko VARCHAR(20) NOT NULL DEFAULT '',
  NoBuktiAgen VARCHAR(20) NOT NULL DEFAULT '',
  Total DECIMAL(18,2) NOT NULL DEFAULT 0,
  KEY ix_hkembalititipan_agen (IDAgen, Tanggal, IDKembaliTitipan),
  KEY ix_hkembalititipan_tanggal (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One row per returned line, inserted by position in this column order.
CREATE TABLE IF NOT EXISTS DKembaliTitipan (
  IDKembaliTitipan VARCHAR(10) NOT NULL,
  IDSatuan INT NOT NULL,
  IDTypeBarang INT NOT NULL,
  HargaSat DECIMAL(18,2) NOT NULL DEFAULT 0,
  Qty DECIMAL(18,2) NOT NULL DEFAULT 0,
  PersenBagi DECIMAL(9,2) NOT NULL DEFAULT 0,
  Subtotal DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_dkembalititipan_nota (IDKembaliTitipan, IDTypeBarang, IDSatuan),
  KEY ix_dkembalititipan_barang (IDTypeBarang, IDSatuan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The agent costs book: one row per entry of an agent's monthly sheet.
-- Inserted by position in this order. A month of one agent is replaced
-- whole by a save (its rows deleted, the sheet's rows inserted).
CREATE TABLE IF NOT EXISTS BiayaAgen (
  KodeAgen VARCHAR(5) NOT NULL,
  Tanggal DATE NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Debet DECIMAL(18,2) NOT NULL DEFAULT 0,
  Kredit DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_biayaagen_bulan (KodeAgen, Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
