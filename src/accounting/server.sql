-- Tables that got their primary key later (PasangKunciPrimer, src/app/session).
CALL PasangKunciPrimer('Kas', NULL);
CALL PasangKunciPrimer('Biaya', NULL);
CALL PasangKunciPrimer('Jurnal', NULL);
CALL PasangKunciPrimer('BukuBesar', NULL);
CALL PasangKunciPrimer('BukuHutang', NULL);
CALL PasangKunciPrimer('BukuPiutang', NULL);

-- Balance-sheet group keys. Invariant: a group inserted with the key 0 (or
-- an empty one) gets the next five-digit number of the 'IndukNeraca'
-- counter in NomorDokumen that no group holds yet; "00000" is never issued.
-- The counter's UPDATE holds its row lock until the inserting transaction
-- ends, so two workstations adding at once get different keys and a
-- rolled-back insert gives its number back; keys written explicitly (a
-- restore) are stepped over, and SelaraskanNomorDokumen raises the counter
-- past them after a restore.
DELIMITER $$

DROP FUNCTION IF EXISTS BuatKodeIndukNeraca $$
CREATE FUNCTION BuatKodeIndukNeraca() RETURNS VARCHAR(5) CHARSET utf8mb4
  NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE vNomor BIGINT UNSIGNED;
  UPDATE NomorDokumen SET Nomor = Nomor + 1 WHERE Jenis = 'IndukNeraca';
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jenis nomor dokumen tidak dikenal';
  END IF;
  SELECT Nomor INTO vNomor FROM NomorDokumen WHERE Jenis = 'IndukNeraca';
  -- LPAD would cut a longer number and repeat an old key: refuse instead.
  IF vNomor > 99999 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode induk neraca sudah habis';
  END IF;
  RETURN LPAD(vNomor, 5, '0');
END $$

DROP TRIGGER IF EXISTS IndukNeraca_KodeBaru $$
CREATE TRIGGER IndukNeraca_KodeBaru BEFORE INSERT ON IndukNeraca FOR EACH ROW
BEGIN
  IF IFNULL(NEW.IDIndukNeraca, '') IN ('', '0') THEN
    REPEAT
      SET NEW.IDIndukNeraca = BuatKodeIndukNeraca();
    UNTIL NOT EXISTS (SELECT 1 FROM IndukNeraca WHERE IDIndukNeraca = NEW.IDIndukNeraca) END REPEAT;
  END IF;
END $$

DELIMITER ;

-- A backup taken before the chart of accounts existed brings a NomorDokumen
-- without the group counter: put it back, then raise it past the restored
-- groups (the session's script raised the counters before this row existed).
INSERT IGNORE INTO NomorDokumen (Jenis, Awalan, Nomor, NamaTabel, KolomKunci) VALUES
  ('IndukNeraca', '', 0, 'IndukNeraca', 'IDIndukNeraca');
CALL SelaraskanNomorDokumen();
