-- The one settings row. The program never inserts it: it is created here.
CREATE TABLE IF NOT EXISTS settingawal (
  nama VARCHAR(50) NOT NULL DEFAULT '',
  ubahhargajual INT NOT NULL DEFAULT 0,
  notajualaktif VARCHAR(100) NOT NULL DEFAULT '/Laporan/NotaJual.frf',
  hargaaktif VARCHAR(20) NOT NULL DEFAULT 'HargaSistem',
  barangsama VARCHAR(20) NOT NULL DEFAULT 'Bisa Sama',
  lastclose VARCHAR(20) NOT NULL DEFAULT 'Tidak Tampil',
  pengurutannotajual VARCHAR(20) NOT NULL DEFAULT 'Urut Pemasukan',
  inputpembelian VARCHAR(20) NOT NULL DEFAULT 'Normal',
  barcodemode VARCHAR(20) NOT NULL DEFAULT 'Input Langsung',
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT INTO settingawal (nama)
  SELECT 'TOKO DAGANG' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM settingawal);

-- Document-number counters, one row per kind of document. A number is
-- Awalan followed by the zero-padded counter, 10 characters in all. The
-- saving transaction locks its row by incrementing it (see BuatNomorDokumen);
-- NamaTabel and KolomKunci name where the numbers end up, so that the
-- counters can be brought up to the largest key stored after a restore.
CREATE TABLE IF NOT EXISTS NomorDokumen (
  Jenis VARCHAR(20) NOT NULL PRIMARY KEY,
  Awalan VARCHAR(4) NOT NULL,
  Nomor BIGINT UNSIGNED NOT NULL DEFAULT 0,
  NamaTabel VARCHAR(64) NOT NULL,
  KolomKunci VARCHAR(64) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

INSERT IGNORE INTO NomorDokumen (Jenis, Awalan, Nomor, NamaTabel, KolomKunci) VALUES
  ('Jual', 'PJ', 0, 'HPenjualan', 'IDPenjualan'),
  ('Beli', 'PB', 0, 'HPembelian', 'IDPembelian'),
  ('BayarPiutang', 'BP', 0, 'HBayarPiutang', 'IDBayarPiutang'),
  ('BayarHutang', 'BH', 0, 'HBayarHutang', 'IDBayarHutang'),
  ('PecahStok', 'PS', 0, 'HPecahStok', 'IDPecahStok'),
  ('Titipan', 'TP', 0, 'HTitipan', 'IDTitipan'),
  ('TitipanTerjual', 'TJ', 0, 'HTitipanTerjual', 'IDTitipanTerjual'),
  ('KembaliTitipan', 'TK', 0, 'HKembaliTitipan', 'IDKembaliTitipan');

-- The counters of the nodes of a cluster (BuatNomorDokumen): one row per
-- kind and per node's slot, the last number that node drew. Each node
-- writes only its own row, so saves on two nodes never meet here.
CREATE TABLE IF NOT EXISTS NomorDokumenNode (
  Jenis VARCHAR(20) NOT NULL,
  Slot INT UNSIGNED NOT NULL,
  Nomor BIGINT UNSIGNED NOT NULL DEFAULT 0,
  PRIMARY KEY (Jenis, Slot)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The audit record: who deleted or corrected what, and every login. Rows are
-- written on the server (the notes' delete triggers, CatatAudit and
-- CatatLogin) in the transaction of the change itself, so a change that
-- rolls back leaves no row and a change that commits cannot lose its row.
-- IDUser and NamaUser are the program's user (@IDUserAktif and
-- @NamaUserAktif, which every session sets on the server at login and after
-- a reconnect); Workstation is the computer's name (@Workstation), else the
-- client host the server saw; AkunServer the database account (USER()).
-- GrandTotal, Sisa and Jumlah are the figures before the change (Jumlah:
-- the note's quantities, or a stock before it was set). IDKoneksi ties a
-- summary row to the connection that wrote it (MulaiAuditRingkas). The
-- table's own triggers (server.sql) refuse every UPDATE and DELETE, whoever
-- asks.
CREATE TABLE IF NOT EXISTS LogAudit (
  IDAudit BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Waktu DATETIME(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3),
  IDUser VARCHAR(20) NOT NULL DEFAULT '',
  NamaUser VARCHAR(50) NOT NULL DEFAULT '',
  Workstation VARCHAR(100) NOT NULL DEFAULT '',
  AkunServer VARCHAR(200) NOT NULL DEFAULT '',
  Jenis VARCHAR(20) NOT NULL,
  NamaTabel VARCHAR(64) NOT NULL DEFAULT '',
  Kunci VARCHAR(100) NOT NULL DEFAULT '',
  GrandTotal DECIMAL(18,2) NULL,
  Sisa DECIMAL(18,2) NULL,
  Jumlah DECIMAL(18,4) NULL,
  Keterangan VARCHAR(1000) NOT NULL DEFAULT '',
  IDKoneksi BIGINT UNSIGNED NOT NULL DEFAULT 0,
  KEY ix_logaudit_waktu (Waktu),
  KEY ix_logaudit_login (NamaUser, Jenis, Waktu)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The schema version of the code last loaded: one row, written by the last
-- statement of function.sql (a hash of init.sql and function.sql made by the
-- build, and the program's release that loaded it). At start the program
-- compares it with the version of the function.sql beside it and, when they
-- differ (or this table is missing), brings the database up to date as the
-- maintenance account; a database loaded by a later release is never taken
-- back to an older one's code.
CREATE TABLE IF NOT EXISTS VersiSkema (
  Kunci TINYINT UNSIGNED NOT NULL PRIMARY KEY CHECK (Kunci = 1),
  Versi CHAR(64) NOT NULL,
  VersiProgram VARCHAR(20) NOT NULL DEFAULT '',
  Dimuat TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
ALTER TABLE VersiSkema ADD COLUMN IF NOT EXISTS VersiProgram VARCHAR(20) NOT NULL DEFAULT '' AFTER Versi;
