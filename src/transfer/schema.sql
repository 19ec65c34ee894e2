-- Notes brought in from transfer files, by kind ('etj' sales, 'etb'
-- purchases), the sending store (Pengirim: the name its sales file is named
-- by; '' when not known, and for purchases) and their identity at the
-- sender: for sales the sender's
-- IDPenjualan, Tanggal (yyyy-MM-dd), IDCustomer and NoBuktiToko; for
-- purchases the supplier code, "No. SPB", the supplier's note number and
-- the date. IDNota is the note written here. An import claims the key
-- before it writes the note, so two workstations importing one file at
-- once write each note once; a key whose note has since been deleted here
-- is imported again.
CREATE TABLE IF NOT EXISTS NotaImport (
  Jenis VARCHAR(3) NOT NULL,
  Pengirim VARCHAR(50) NOT NULL DEFAULT '',
  Asal1 VARCHAR(50) NOT NULL,
  Asal2 VARCHAR(50) NOT NULL,
  Asal3 VARCHAR(50) NOT NULL,
  Asal4 VARCHAR(50) NOT NULL,
  NoBuktiToko VARCHAR(50) NOT NULL DEFAULT '',
  IDNota VARCHAR(10) NOT NULL DEFAULT '',
  TanggalImport DATETIME NOT NULL,
  PRIMARY KEY (Jenis, Pengirim, Asal1, Asal2, Asal3, Asal4)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
