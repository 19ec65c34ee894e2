-- Customer requests and their queue. IDANTRIAN is the queue number:
-- yyMMdd of the server's date and the day's six-digit sequence, issued by
-- BuatNomorAntrian() inside the saving transaction. NAMA holds a name picked
-- from the customer list whole (typing stops at 12).
CREATE TABLE IF NOT EXISTS Antrian (
  IDANTRIAN VARCHAR(12) NOT NULL PRIMARY KEY,
  NAMA VARCHAR(100) NOT NULL DEFAULT '',
  IDCUSTOMER VARCHAR(5) NOT NULL DEFAULT '',
  REQUEST VARCHAR(255) NOT NULL DEFAULT '',
  TANGGALWAKTU DATETIME NOT NULL,
  STATUS VARCHAR(10) NOT NULL DEFAULT 'Check',
  PEMBERIBALASAN VARCHAR(12) NOT NULL DEFAULT '',
  KETERANGANBALASAN VARCHAR(255) NOT NULL DEFAULT '',
  TANGGALWAKTUB DATETIME NULL,
  KEY ix_antrian_tanggal (TANGGALWAKTU)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The queue counter of each day: its row is locked by the saving
-- transaction until it ends, so two workstations never get one number.
CREATE TABLE IF NOT EXISTS NomorAntrian (
  Tanggal DATE NOT NULL PRIMARY KEY,
  Nomor INT UNSIGNED NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
