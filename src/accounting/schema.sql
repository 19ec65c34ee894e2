-- Accounting: the chart of accounts, its balance-sheet groups and the six
-- ledger books. The program inserts into every table here by position, so
-- the columns keep their order.

-- Balance-sheet groups. IDIndukNeraca is issued by the server for an
-- insert with 0 (trigger IndukNeraca_KodeBaru in server.sql). The group
-- window lists and edits only the rows with Flag '0'.
CREATE TABLE IF NOT EXISTS IndukNeraca (
  IDIndukNeraca VARCHAR(5) NOT NULL PRIMARY KEY,
  IndukNeraca VARCHAR(50) NOT NULL,
  Flag CHAR(1) NOT NULL DEFAULT '0',
  UNIQUE KEY ux_indukneraca_nama (IndukNeraca)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- "00000" is the place of the accounts that stand alone on the balance
-- sheet. Its Flag keeps it out of the group window; its name sorts first in
-- the account window's group chooser.
INSERT IGNORE INTO IndukNeraca (IDIndukNeraca, IndukNeraca, Flag) VALUES ('00000', '- Tanpa Induk Neraca -', '1');

-- The group-key counter; SelaraskanNomorDokumen raises it to the largest
-- key stored (no prefix: the whole key is the number).
INSERT IGNORE INTO NomorDokumen (Jenis, Awalan, Nomor, NamaTabel, KolomKunci) VALUES
  ('IndukNeraca', '', 0, 'IndukNeraca', 'IDIndukNeraca');

-- The chart of accounts. Pilihan: '0' the account as a whole, '1' per
-- customer, '2' per supplier (general ledger). TampilNeraca: '0' not on the
-- balance sheet, '1' current asset, '2' non-current asset, '3' liability.
-- TampilBukuBesar and TermasukBiaya are '1'/'0'.
CREATE TABLE IF NOT EXISTS MasterPerkiraan (
  IDPerkiraan INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdIndukNeraca VARCHAR(5) NOT NULL DEFAULT '00000',
  NomorPerkiraan VARCHAR(20) NOT NULL,
  NamaPerkiraan VARCHAR(80) NOT NULL,
  TampilBukuBesar CHAR(1) NOT NULL DEFAULT '1',
  Pilihan CHAR(1) NOT NULL DEFAULT '0',
  TampilNeraca CHAR(1) NOT NULL DEFAULT '0',
  TermasukBiaya CHAR(1) NOT NULL DEFAULT '0',
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  UNIQUE KEY ux_perkiraan_nomor (NomorPerkiraan),
  UNIQUE KEY ux_perkiraan_nama (NamaPerkiraan),
  KEY ix_perkiraan_induk (IdIndukNeraca)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The ledger books: one month of a book is replaced whole by its window.
-- Every row has a date (NOT NULL: a date the server could not convert fails
-- the save instead of storing a row no month shows). Amounts are exact;
-- an empty amount is 0. Each book's month query has its index.

-- General ledger: per account, and for a customer or supplier account per
-- partner code (Kode, empty for Pilihan '0').
CREATE TABLE IF NOT EXISTS BukuBesar (
  IDPerkiraan INT NOT NULL,
  Pilihan CHAR(1) NOT NULL DEFAULT '0',
  Kode VARCHAR(5) NOT NULL DEFAULT '',
  Tanggal DATE NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Debet DECIMAL(18,2) NOT NULL DEFAULT 0,
  Kredit DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_bukubesar_bulan (IDPerkiraan, Pilihan, Kode, Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Cash book: NomorUrut is the row's place in the month (1, 2, ...).
CREATE TABLE IF NOT EXISTS Kas (
  NomorUrut INT NOT NULL,
  IDPerkiraan INT NOT NULL,
  Tanggal DATE NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Debet DECIMAL(18,2) NOT NULL DEFAULT 0,
  Kredit DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_kas_bulan (Tanggal, NomorUrut),
  KEY ix_kas_perkiraan (IDPerkiraan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Expense book and journal: Nomor is the typed entry number, -1 for a
-- continuation line of the entry above.
CREATE TABLE IF NOT EXISTS Biaya (
  NomorUrut INT NOT NULL,
  Nomor INT NOT NULL DEFAULT -1,
  Tanggal DATE NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Debet DECIMAL(18,2) NOT NULL DEFAULT 0,
  Kredit DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_biaya_bulan (Tanggal, NomorUrut)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS Jurnal (
  NomorUrut INT NOT NULL,
  Nomor INT NOT NULL DEFAULT -1,
  Tanggal DATE NOT NULL,
  Keterangan VARCHAR(255) NOT NULL DEFAULT '',
  Debet DECIMAL(18,2) NOT NULL DEFAULT 0,
  Kredit DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_jurnal_bulan (Tanggal, NomorUrut)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Payables and receivables books: NoNota as wide as the notes' document
-- numbers, the partner's name as wide as the partner tables'.
CREATE TABLE IF NOT EXISTS BukuHutang (
  NoNota VARCHAR(20) NOT NULL DEFAULT '',
  Tanggal DATE NOT NULL,
  NamaSupplier VARCHAR(100) NOT NULL DEFAULT '',
  JumlahHutang DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_bukuhutang_bulan (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS BukuPiutang (
  NoNota VARCHAR(20) NOT NULL DEFAULT '',
  Tanggal DATE NOT NULL,
  NamaPelanggan VARCHAR(100) NOT NULL DEFAULT '',
  JumlahPiutang DECIMAL(18,2) NOT NULL DEFAULT 0,
  -- Our own row key, out of sight of positional inserts and SELECT *.
  Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  KEY ix_bukupiutang_bulan (Tanggal)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The balance sheet: the amounts typed for one month, one row per line and
-- side. Grup '0': ID is the account's IDPerkiraan; Grup '1': ID is the
-- group's IDIndukNeraca. Jenis '1' assets, '2' liabilities and equity. A
-- month is always replaced whole; the key holds one amount per line and
-- side, so a line can never be stored twice in a month.
CREATE TABLE IF NOT EXISTS Neraca (
  Grup CHAR(1) NOT NULL,
  ID VARCHAR(11) NOT NULL,
  Bulan TINYINT NOT NULL,
  Tahun CHAR(4) NOT NULL,
  Jenis CHAR(1) NOT NULL,
  Jumlah DECIMAL(18,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (Tahun, Bulan, Jenis, Grup, ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The monthly profit and loss: one row per month, the five typed figures
-- and the net profit as computed when the month was saved.
CREATE TABLE IF NOT EXISTS LabaRugi (
  Bulan TINYINT NOT NULL,
  Tahun CHAR(4) NOT NULL,
  PersediaanAwal DECIMAL(18,2) NOT NULL DEFAULT 0,
  PersediaanBersih DECIMAL(18,2) NOT NULL DEFAULT 0,
  PersediaanAkhir DECIMAL(18,2) NOT NULL DEFAULT 0,
  Penjualan DECIMAL(18,2) NOT NULL DEFAULT 0,
  Biaya DECIMAL(18,2) NOT NULL DEFAULT 0,
  LabaRugiBersih DECIMAL(18,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (Tahun, Bulan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
