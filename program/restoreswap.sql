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
-- whole or not at all; foreign keys follow their tables. The audit record
-- (LogAudit) is the one exception: when pTujuan holds one it stays, and the
-- copy pSumber brings (the backup's older rows) is dropped just before the
-- rename, so that no restore takes away the record of what was deleted and
-- corrected, nor the restore itself; a database without one (a first
-- start) takes the backup's. MariaDB refuses to
-- move a table that has triggers into another database, so the triggers of
-- both sides are dropped just before; the caller then loads function.sql
-- into pTujuan, which creates the triggers again. Names are compared and
-- quoted here; they never come from a user. information_schema is read one
-- database at a time, the name written into the statement as a literal
-- (EXECUTE IMMEDIATE): only then does the server open that database's
-- tables alone; compared with a variable it reads every database, and a
-- table that another database is altering at the same moment fails the
-- restore ("skipped since its definition is being modified by concurrent
-- DDL").
DELIMITER $$

DROP FUNCTION IF EXISTS NamaTerkutip $$
CREATE FUNCTION NamaTerkutip(pNama VARCHAR(64)) RETURNS VARCHAR(130) CHARSET utf8mb4 DETERMINISTIC
  RETURN CONCAT('`', REPLACE(pNama, '`', '``'), '`') $$

-- The number of tables (or, with pJenis, of that TABLE_TYPE) in one database.
DROP PROCEDURE IF EXISTS HitungTabel $$
CREATE PROCEDURE HitungTabel(pSkema VARCHAR(64), pJenis VARCHAR(64), OUT pJumlah INT)
  READS SQL DATA
BEGIN
  -- EXECUTE IMMEDIATE takes a variable, not an expression calling a function.
  DECLARE vSql TEXT;
  SET @dagang_jumlah = 0;
  SET vSql = CONCAT('SELECT COUNT(*) INTO @dagang_jumlah FROM information_schema.TABLES WHERE TABLE_SCHEMA = ',
                    QUOTE(pSkema), IF(pJenis IS NULL, '', CONCAT(' AND TABLE_TYPE = ', QUOTE(pJenis))));
  EXECUTE IMMEDIATE vSql;
  SET pJumlah = @dagang_jumlah;
END $$

-- "a.t TO b.t, ..." for every table of pSkema, moved into pKe, by name;
-- without the table pKecuali when it is not NULL.
DROP PROCEDURE IF EXISTS DaftarPindah $$
CREATE PROCEDURE DaftarPindah(pSkema VARCHAR(64), pKe VARCHAR(64), pKecuali VARCHAR(64), OUT pDaftar LONGTEXT)
  READS SQL DATA
BEGIN
  DECLARE vSql TEXT;
  SET @dagang_daftar = NULL;
  SET vSql = CONCAT(
    'SELECT GROUP_CONCAT(CONCAT(NamaTerkutip(TABLE_SCHEMA), ''.'', NamaTerkutip(TABLE_NAME), '' TO '', ',
    QUOTE(CONCAT(NamaTerkutip(pKe), '.')), ', NamaTerkutip(TABLE_NAME)) ORDER BY TABLE_NAME SEPARATOR '', '') ',
    'INTO @dagang_daftar FROM information_schema.TABLES WHERE TABLE_SCHEMA = ', QUOTE(pSkema),
    IF(pKecuali IS NULL, '', CONCAT(' AND LOWER(TABLE_NAME) <> LOWER(', QUOTE(pKecuali), ')')));
  EXECUTE IMMEDIATE vSql;
  SET pDaftar = @dagang_daftar;
END $$

-- Whether pSkema holds the table pTabel (names compared as the server with
-- lower_case_table_names would).
DROP PROCEDURE IF EXISTS AdaTabel $$
CREATE PROCEDURE AdaTabel(pSkema VARCHAR(64), pTabel VARCHAR(64), OUT pAda BOOLEAN)
  READS SQL DATA
BEGIN
  DECLARE vSql TEXT;
  SET @dagang_ada = 0;
  SET vSql = CONCAT('SELECT COUNT(*) > 0 INTO @dagang_ada FROM information_schema.TABLES WHERE TABLE_SCHEMA = ',
                    QUOTE(pSkema), ' AND LOWER(TABLE_NAME) = LOWER(', QUOTE(pTabel), ')');
  EXECUTE IMMEDIATE vSql;
  SET pAda = @dagang_ada;
END $$

-- "DROP TRIGGER ..." of one trigger of pSkema, or NULL when it has none.
DROP PROCEDURE IF EXISTS SatuPemicu $$
CREATE PROCEDURE SatuPemicu(pSkema VARCHAR(64), OUT pHapus TEXT)
  READS SQL DATA
BEGIN
  DECLARE vSql TEXT;
  SET @dagang_hapus = NULL;
  SET vSql = CONCAT(
    'SELECT CONCAT(''DROP TRIGGER '', NamaTerkutip(TRIGGER_SCHEMA), ''.'', NamaTerkutip(TRIGGER_NAME)) ',
    'INTO @dagang_hapus FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ', QUOTE(pSkema), ' LIMIT 1');
  EXECUTE IMMEDIATE vSql;
  SET pHapus = @dagang_hapus;
END $$

-- Refuses, before anything changes, a swap that could not finish: a
-- database missing, a view (RENAME cannot move one to another database),
-- or pSimpan still holding tables (after a restore that could not put the
-- old tables back they are the only copy, so they are never dropped here).
DROP PROCEDURE IF EXISTS PeriksaTukarTabel $$
CREATE PROCEDURE PeriksaTukarTabel(pTujuan VARCHAR(64), pSumber VARCHAR(64), pSimpan VARCHAR(64))
  READS SQL DATA
BEGIN
  DECLARE vPesan VARCHAR(512);
  DECLARE vSimpan, vViewTujuan, vViewSumber INT;
  IF (SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME IN (pTujuan, pSumber, pSimpan)) < 3 THEN
    SET vPesan = CONCAT('Database ', pTujuan, ', ', pSumber, ' atau ', pSimpan, ' tidak ada');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  CALL HitungTabel(pSimpan, NULL, vSimpan);
  IF vSimpan > 0 THEN
    SET vPesan = CONCAT('Database ', pSimpan, ' masih berisi tabel dari restore sebelumnya; ',
                        'periksa isinya, lalu hapus database itu');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  CALL HitungTabel(pTujuan, 'VIEW', vViewTujuan);
  CALL HitungTabel(pSumber, 'VIEW', vViewSumber);
  IF vViewTujuan > 0 OR vViewSumber > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Database berisi view; view tidak dapat dipindahkan oleh restore';
  END IF;
END $$

DROP PROCEDURE IF EXISTS TukarTabel $$
CREATE PROCEDURE TukarTabel(pTujuan VARCHAR(64), pSumber VARCHAR(64), pSimpan VARCHAR(64))
  MODIFIES SQL DATA
BEGIN
  DECLARE vKeluar, vMasuk LONGTEXT;
  DECLARE vPindah LONGTEXT;
  DECLARE vHapus TEXT;
  DECLARE vAuditTetap, vAuditSumber BOOLEAN;
  DECLARE vKecuali VARCHAR(64) DEFAULT NULL;
  CALL PeriksaTukarTabel(pTujuan, pSumber, pSimpan);

  CALL AdaTabel(pTujuan, 'LogAudit', vAuditTetap);
  IF vAuditTetap THEN
    SET vKecuali = 'LogAudit';
  END IF;

  -- Every live table out first, then every restored table in: within one
  -- RENAME TABLE the moves happen in the order written.
  SET SESSION group_concat_max_len = 67108864;
  CALL DaftarPindah(pTujuan, pSimpan, vKecuali, vKeluar);
  CALL DaftarPindah(pSumber, pTujuan, vKecuali, vMasuk);
  SET vPindah = NULLIF(CONCAT_WS(', ', vKeluar, vMasuk), '');

  -- One trigger at a time, read again after each drop.
  hapus: LOOP
    CALL SatuPemicu(pTujuan, vHapus);
    IF vHapus IS NULL THEN
      CALL SatuPemicu(pSumber, vHapus);
    END IF;
    IF vHapus IS NULL THEN
      LEAVE hapus;
    END IF;
    EXECUTE IMMEDIATE vHapus;
  END LOOP;

  -- The live audit record stays; the backup's copy has nowhere to go. Only
  -- the scratch side loses it, so a rename that then fails changes nothing
  -- live.
  IF vAuditTetap THEN
    CALL AdaTabel(pSumber, 'LogAudit', vAuditSumber);
    IF vAuditSumber THEN
      SET vHapus = CONCAT('DROP TABLE ', NamaTerkutip(pSumber), '.', NamaTerkutip('LogAudit'));
      EXECUTE IMMEDIATE vHapus;
    END IF;
  END IF;

  IF vPindah IS NOT NULL THEN
    EXECUTE IMMEDIATE CONCAT('RENAME TABLE ', vPindah);
  END IF;
END $$

DELIMITER ;
