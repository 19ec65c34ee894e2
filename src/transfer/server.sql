-- Transfer files: a database from before the sending store was part of an
-- imported note's key (a restored older backup) gets the column, empty for
-- the notes imported then, and the key.
DELIMITER $$

DROP PROCEDURE IF EXISTS SelaraskanNotaImport $$
CREATE PROCEDURE SelaraskanNotaImport()
  MODIFIES SQL DATA
BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.COLUMNS
                  WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = 'notaimport'
                    AND LOWER(COLUMN_NAME) = 'pengirim') THEN
    ALTER TABLE NotaImport ADD COLUMN Pengirim VARCHAR(50) NOT NULL DEFAULT '' AFTER Jenis,
      DROP PRIMARY KEY, ADD PRIMARY KEY (Jenis, Pengirim, Asal1, Asal2, Asal3, Asal4);
  END IF;
END $$

DELIMITER ;

CALL SelaraskanNotaImport();
