-- The swap of a restore. Restoreawal loads this file into the scratch
-- database that holds the restored tables (already proven by init.sql, the
-- backup and function.sql) and calls its procedures there, so that the .sh
-- and the .bat share one swap:
--
--   CALL PeriksaTukarTabel(live, scratch, old)   checks only, changes nothing
--   CALL TukarTabel(live, scratch, old)          the swap
--   CALL TukarTabel(live, old, scratch)          the swap undone
--
-- TukarTabel moves every table of pTujuan into pSimpan and every table of
-- pSumber into pTujuan in ONE RENAME TABLE, which the server carries out
-- whole or not at all; foreign keys follow their tables. MariaDB refuses to
-- move a table that has triggers into another database, so the triggers of
-- both sides are dropped just before; the caller then loads function.sql
-- into pTujuan, which creates the triggers again. Names are compared and
-- quoted here; they never come from a user. information_schema is read one
-- database at a time (TABLE_SCHEMA = one name): the server then opens only
-- that database's tables, and a table another database is altering at the
-- same moment cannot fail the restore ("skipped since its definition is
-- being modified by concurrent DDL").
DELIMITER $$

DROP FUNCTION IF EXISTS NamaTerkutip $$
CREATE FUNCTION NamaTerkutip(pNama VARCHAR(64)) RETURNS VARCHAR(130) CHARSET utf8mb4 DETERMINISTIC
  RETURN CONCAT('`', REPLACE(pNama, '`', '``'), '`') $$

-- Refuses, before anything changes, a swap that could not finish: a
-- database missing, a view (RENAME cannot move one to another database),
-- or pSimpan still holding tables (after a restore that could not put the
-- old tables back they are the only copy, so they are never dropped here).
DROP PROCEDURE IF EXISTS PeriksaTukarTabel $$
CREATE PROCEDURE PeriksaTukarTabel(pTujuan VARCHAR(64), pSumber VARCHAR(64), pSimpan VARCHAR(64))
  READS SQL DATA
BEGIN
  DECLARE vPesan VARCHAR(512);
  IF (SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME IN (pTujuan, pSumber, pSimpan)) < 3 THEN
    SET vPesan = CONCAT('Database ', pTujuan, ', ', pSumber, ' atau ', pSimpan, ' tidak ada');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF EXISTS (SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = pSimpan) THEN
    SET vPesan = CONCAT('Database ', pSimpan, ' masih berisi tabel dari restore sebelumnya; ',
                        'periksa isinya, lalu hapus database itu');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF EXISTS (SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = pTujuan AND TABLE_TYPE = 'VIEW')
     OR EXISTS (SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = pSumber AND TABLE_TYPE = 'VIEW') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Database berisi view; view tidak dapat dipindahkan oleh restore';
  END IF;
END $$

DROP PROCEDURE IF EXISTS TukarTabel $$
CREATE PROCEDURE TukarTabel(pTujuan VARCHAR(64), pSumber VARCHAR(64), pSimpan VARCHAR(64))
  MODIFIES SQL DATA
BEGIN
  DECLARE vPindah LONGTEXT;
  DECLARE vHapus TEXT;
  CALL PeriksaTukarTabel(pTujuan, pSumber, pSimpan);

  -- Every live table out first, then every restored table in: within one
  -- RENAME TABLE the moves happen in the order written.
  SET SESSION group_concat_max_len = 67108864;
  SELECT GROUP_CONCAT(
           CONCAT(NamaTerkutip(skema), '.', NamaTerkutip(tabel), ' TO ',
                  NamaTerkutip(IF(skema = pTujuan, pSimpan, pTujuan)), '.', NamaTerkutip(tabel))
           ORDER BY skema = pSumber, tabel SEPARATOR ', ')
    INTO vPindah
    FROM (SELECT TABLE_SCHEMA AS skema, TABLE_NAME AS tabel FROM information_schema.TABLES WHERE TABLE_SCHEMA = pTujuan
          UNION ALL
          SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = pSumber) AS semua;

  -- One trigger at a time, read again after each drop.
  hapus: LOOP
    SET vHapus = (SELECT CONCAT('DROP TRIGGER ', NamaTerkutip(TRIGGER_SCHEMA), '.', NamaTerkutip(TRIGGER_NAME))
                    FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = pTujuan LIMIT 1);
    IF vHapus IS NULL THEN
      SET vHapus = (SELECT CONCAT('DROP TRIGGER ', NamaTerkutip(TRIGGER_SCHEMA), '.', NamaTerkutip(TRIGGER_NAME))
                      FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = pSumber LIMIT 1);
    END IF;
    IF vHapus IS NULL THEN
      LEAVE hapus;
    END IF;
    EXECUTE IMMEDIATE vHapus;
  END LOOP;

  IF vPindah IS NOT NULL THEN
    EXECUTE IMMEDIATE CONCAT('RENAME TABLE ', vPindah);
  END IF;
END $$

DELIMITER ;
