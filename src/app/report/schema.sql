-- How each workstation prints its notes (NotePrinterSettings): one row per
-- computer, keyed by its host name; a computer without a row prints as
-- graphics. Mode 'Grafis' or 'Teks'; Antrean the CUPS queue of the
-- dot-matrix printer; PanjangForm the form length in lines of 1/6 inch;
-- KodeHalaman the printer's code page, 'PC437' or 'PC850'.
CREATE TABLE IF NOT EXISTS PrinterNota (
  Workstation VARCHAR(64) NOT NULL PRIMARY KEY,
  Mode VARCHAR(10) NOT NULL DEFAULT 'Grafis',
  Antrean VARCHAR(127) NOT NULL DEFAULT '',
  PanjangForm TINYINT UNSIGNED NOT NULL DEFAULT 33,
  KodeHalaman VARCHAR(10) NOT NULL DEFAULT 'PC850',
  CONSTRAINT PrinterNotaMode CHECK (Mode IN ('Grafis', 'Teks')),
  CONSTRAINT PrinterNotaPanjang CHECK (PanjangForm BETWEEN 1 AND 127),
  CONSTRAINT PrinterNotaKode CHECK (KodeHalaman IN ('PC437', 'PC850'))
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
