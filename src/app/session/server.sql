-- Every table has a primary key: Galera applies a replicated row change to
-- a table without one by scanning it, and cannot tell identical rows apart.
-- A backup made before a table got its key brings the table back without it
-- (the backup's own CREATE TABLE replaces init.sql's); function.sql runs
-- after every restore, so each subsystem's server.sql gives its late-keyed
-- tables their key through this. pUbah is the ALTER TABLE clause that adds
-- the key, run only while the table exists and has none; NULL adds our own
-- invisible auto-numbered Urut as schema.sql has it, numbered in the rows'
-- stored order (the order they were inserted in).
DELIMITER $$

DROP PROCEDURE IF EXISTS PasangKunciPrimer $$
CREATE PROCEDURE PasangKunciPrimer(pTabel VARCHAR(64), pUbah TEXT)
  MODIFIES SQL DATA
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.TABLES
             WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = pTabel AND TABLE_TYPE = 'BASE TABLE')
     AND NOT EXISTS (SELECT 1 FROM information_schema.STATISTICS
                     WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = pTabel AND INDEX_NAME = 'PRIMARY') THEN
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE `', pTabel, '` ',
      IFNULL(pUbah, 'ADD COLUMN Urut BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY INVISIBLE'));
  END IF;
END $$

DELIMITER ;

CALL PasangKunciPrimer('settingawal', NULL);

-- Document numbers. Invariant: a number handed out is never handed out
-- again for its kind. On one server the UPDATE takes the counter row's lock
-- until the calling transaction ends, so concurrent savers queue here and
-- each gets the next value; a rolled-back save gives its number back. The
-- counter never falls behind the keys stored: SelaraskanNomorDokumen, run at
-- the end of this script (so after every restore), raises it to the largest.
--
-- On a cluster every node accepts saves, and one counter row written by all
-- of them would make nearly every two saves running at once on two nodes
-- collide at commit (one of them is then run again). There each node draws
-- from a row of its own in NomorDokumenNode instead, the values the cluster
-- gives that node for auto-increment keys (step auto_increment_increment,
-- the node's own auto_increment_offset, distinct among the nodes): the
-- first such value above every number any node or the shared counter holds.
-- Numbers stay distinct and rise on each node, and the nodes' numbers
-- interleave; a value another node's slot holds is skipped, so the numbers
-- of a cluster have gaps. A node alone (step 1) and a single server use the
-- shared counter, above the nodes' rows.
DELIMITER $$

DROP FUNCTION IF EXISTS BuatNomorDokumen $$
CREATE FUNCTION BuatNomorDokumen(pJenis VARCHAR(20)) RETURNS VARCHAR(10) CHARSET utf8mb4
  NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE vAwalan VARCHAR(4);
  DECLARE vNomor BIGINT;
  DECLARE vLantai BIGINT;
  DECLARE vLangkah BIGINT DEFAULT @@GLOBAL.auto_increment_increment;
  DECLARE vSlot BIGINT DEFAULT @@GLOBAL.auto_increment_offset;
  SELECT Awalan INTO vAwalan FROM NomorDokumen WHERE Jenis = pJenis;
  IF vAwalan IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jenis nomor dokumen tidak dikenal';
  END IF;
  IF @@GLOBAL.wsrep_on AND vLangkah > 1 AND vSlot BETWEEN 1 AND vLangkah THEN
    -- This node's row, locked: saves on this node queue here. The others'
    -- rows and the shared counter are read without a lock (they are the
    -- other nodes'); a number another node draws meanwhile is of its slot.
    SELECT IFNULL(MAX(Nomor), 0) INTO vNomor FROM NomorDokumenNode
      WHERE Jenis = pJenis AND Slot = vSlot FOR UPDATE;
    SELECT GREATEST(vNomor,
                    IFNULL((SELECT MAX(Nomor) FROM NomorDokumenNode WHERE Jenis = pJenis), 0),
                    IFNULL((SELECT Nomor FROM NomorDokumen WHERE Jenis = pJenis), 0)) INTO vLantai;
    SET vNomor = vLantai + 1 + MOD(MOD(vSlot - (vLantai + 1), vLangkah) + vLangkah, vLangkah);
    INSERT INTO NomorDokumenNode (Jenis, Slot, Nomor) VALUES (pJenis, vSlot, vNomor)
      ON DUPLICATE KEY UPDATE Nomor = VALUES(Nomor);
  ELSE
    UPDATE NomorDokumen SET Nomor = GREATEST(Nomor,
        IFNULL((SELECT MAX(n.Nomor) FROM NomorDokumenNode n WHERE n.Jenis = pJenis), 0)) + 1
      WHERE Jenis = pJenis;
    SELECT Nomor INTO vNomor FROM NomorDokumen WHERE Jenis = pJenis;
  END IF;
  -- LPAD would cut a longer number and repeat an old one: refuse instead.
  IF CHAR_LENGTH(vNomor) > 10 - CHAR_LENGTH(vAwalan) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor dokumen sudah habis';
  END IF;
  RETURN CONCAT(vAwalan, LPAD(vNomor, 10 - CHAR_LENGTH(vAwalan), '0'));
END $$

DROP FUNCTION IF EXISTS BuatNotaJual $$
CREATE FUNCTION BuatNotaJual() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('Jual') $$
DROP FUNCTION IF EXISTS BuatNotaBeli $$
CREATE FUNCTION BuatNotaBeli() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('Beli') $$
DROP FUNCTION IF EXISTS BuatNotaBayarPiutang $$
CREATE FUNCTION BuatNotaBayarPiutang() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('BayarPiutang') $$
DROP FUNCTION IF EXISTS BuatNotaBayarHutang $$
CREATE FUNCTION BuatNotaBayarHutang() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('BayarHutang') $$
DROP FUNCTION IF EXISTS BuatNotaPecahStok $$
CREATE FUNCTION BuatNotaPecahStok() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('PecahStok') $$
DROP FUNCTION IF EXISTS BuatNotaTitipan $$
CREATE FUNCTION BuatNotaTitipan() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('Titipan') $$
DROP FUNCTION IF EXISTS BuatNotaTitipanTerjual $$
CREATE FUNCTION BuatNotaTitipanTerjual() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('TitipanTerjual') $$
DROP FUNCTION IF EXISTS BuatNotaKembaliTitipan $$
CREATE FUNCTION BuatNotaKembaliTitipan() RETURNS VARCHAR(10) CHARSET utf8mb4 NOT DETERMINISTIC MODIFIES SQL DATA
  RETURN BuatNomorDokumen('KembaliTitipan') $$

-- Raises every counter to the largest number stored under its prefix, for
-- the header tables that exist in this database. Names come from the
-- NomorDokumen seed rows, never from a user.
DROP PROCEDURE IF EXISTS SelaraskanNomorDokumen $$
CREATE PROCEDURE SelaraskanNomorDokumen()
  MODIFIES SQL DATA
BEGIN
  DECLARE selesai INT DEFAULT 0;
  DECLARE vJenis VARCHAR(20);
  DECLARE vAwalan VARCHAR(4);
  DECLARE vTabel VARCHAR(64);
  DECLARE vKolom VARCHAR(64);
  DECLARE daftar CURSOR FOR
    SELECT n.Jenis, n.Awalan, n.NamaTabel, n.KolomKunci FROM NomorDokumen n
    WHERE EXISTS (SELECT 1 FROM information_schema.COLUMNS c
                  WHERE c.TABLE_SCHEMA = DATABASE() AND LOWER(c.TABLE_NAME) = LOWER(n.NamaTabel)
                    AND LOWER(c.COLUMN_NAME) = LOWER(n.KolomKunci));
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET selesai = 1;
  OPEN daftar;
  baca: LOOP
    FETCH daftar INTO vJenis, vAwalan, vTabel, vKolom;
    IF selesai THEN LEAVE baca; END IF;
    SET @nomor_terbesar = 0;
    SET @sql_terbesar = CONCAT(
      'SELECT IFNULL(MAX(CAST(SUBSTRING(`', vKolom, '`, ', CHAR_LENGTH(vAwalan) + 1,
      ') AS UNSIGNED)), 0) INTO @nomor_terbesar FROM `', vTabel, '` WHERE `', vKolom, '` LIKE ',
      QUOTE(CONCAT(vAwalan, '%')));
    PREPARE terbesar FROM @sql_terbesar;
    EXECUTE terbesar;
    DEALLOCATE PREPARE terbesar;
    UPDATE NomorDokumen SET Nomor = GREATEST(Nomor, @nomor_terbesar) WHERE Jenis = vJenis;
  END LOOP;
  CLOSE daftar;
END $$

DELIMITER ;

CALL SelaraskanNomorDokumen();

-- The audit record (LogAudit). Invariant: a row once written stays as it
-- was written; the triggers below refuse to change or delete one, whoever
-- asks (the everyday account has no right to drop a trigger).
DELIMITER $$

DROP TRIGGER IF EXISTS LogAudit_TetapUbah $$
CREATE TRIGGER LogAudit_TetapUbah BEFORE UPDATE ON LogAudit FOR EACH ROW
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Catatan audit tidak dapat diubah atau dihapus.';
END $$

DROP TRIGGER IF EXISTS LogAudit_TetapHapus $$
CREATE TRIGGER LogAudit_TetapHapus BEFORE DELETE ON LogAudit FOR EACH ROW
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Catatan audit tidak dapat diubah atau dihapus.';
END $$

-- One audit row by the session's user and workstation. pJenis: HAPUS,
-- KOREKSI, UBAH STOK, HAPUS TRANSAKSI, RESET DATA, RESTORE, ...
DROP PROCEDURE IF EXISTS CatatAudit $$
CREATE PROCEDURE CatatAudit(pJenis VARCHAR(20), pTabel VARCHAR(64), pKunci VARCHAR(100),
                            pGrandTotal DECIMAL(18,2), pSisa DECIMAL(18,2), pJumlah DECIMAL(18,4),
                            pKeterangan VARCHAR(1000))
  MODIFIES SQL DATA
BEGIN
  INSERT INTO LogAudit (IDUser, NamaUser, Workstation, AkunServer, Jenis, NamaTabel, Kunci,
                        GrandTotal, Sisa, Jumlah, Keterangan, IDKoneksi)
  VALUES (IFNULL(@IDUserAktif, ''), IFNULL(@NamaUserAktif, ''),
          LEFT(IFNULL(NULLIF(@Workstation, ''), SUBSTRING_INDEX(USER(), '@', -1)), 100),
          LEFT(USER(), 200), pJenis, IFNULL(pTabel, ''), LEFT(IFNULL(pKunci, ''), 100),
          pGrandTotal, pSisa, pJumlah, LEFT(IFNULL(pKeterangan, ''), 1000), CONNECTION_ID());
END $$

-- A login, a failed login or a logout (pJenis LOGIN, LOGIN GAGAL, LOGOUT)
-- under the user name typed: before a login the session has no user yet.
DROP PROCEDURE IF EXISTS CatatLogin $$
CREATE PROCEDURE CatatLogin(pJenis VARCHAR(20), pNamaUser VARCHAR(50), pIDUser VARCHAR(20))
  MODIFIES SQL DATA
BEGIN
  INSERT INTO LogAudit (IDUser, NamaUser, Workstation, AkunServer, Jenis, NamaTabel, IDKoneksi)
  VALUES (IFNULL(pIDUser, ''), LEFT(IFNULL(pNamaUser, ''), 50),
          LEFT(IFNULL(NULLIF(@Workstation, ''), SUBSTRING_INDEX(USER(), '@', -1)), 100),
          LEFT(USER(), 200), pJenis, 'MasterUser', CONNECTION_ID());
END $$

-- A deletion of many notes at once (transaction deletion, data reset)
-- writes one summary row first; the notes' delete triggers then write no
-- row of their own for as long as @AuditRingkas names that row and the row
-- was written by this same connection (so a variable set by hand, without
-- the summary row, changes nothing). SelesaiAuditRingkas ends it; the
-- caller ends it on every path.
DROP PROCEDURE IF EXISTS MulaiAuditRingkas $$
CREATE PROCEDURE MulaiAuditRingkas(pJenis VARCHAR(20), pKeterangan VARCHAR(1000))
  MODIFIES SQL DATA
BEGIN
  CALL CatatAudit(pJenis, '', '', NULL, NULL, NULL, pKeterangan);
  SET @AuditRingkas = LAST_INSERT_ID();
END $$

DROP PROCEDURE IF EXISTS SelesaiAuditRingkas $$
CREATE PROCEDURE SelesaiAuditRingkas()
  NO SQL
BEGIN
  SET @AuditRingkas = NULL;
END $$

-- What a note's delete trigger calls with the note's figures before the
-- delete: a row of kind @AuditJenis (KOREKSI while a correction rewrites
-- the note; HAPUS otherwise), none while a summary row covers it.
DROP PROCEDURE IF EXISTS CatatAuditNota $$
CREATE PROCEDURE CatatAuditNota(pTabel VARCHAR(64), pKunci VARCHAR(100), pGrandTotal DECIMAL(18,2),
                                pSisa DECIMAL(18,2), pJumlah DECIMAL(18,4), pKeterangan VARCHAR(1000))
  MODIFIES SQL DATA
BEGIN
  IF @AuditRingkas IS NULL
     OR NOT EXISTS (SELECT 1 FROM LogAudit WHERE IDAudit = @AuditRingkas AND IDKoneksi = CONNECTION_ID()) THEN
    CALL CatatAudit(IFNULL(NULLIF(@AuditJenis, ''), 'HAPUS'), pTabel, pKunci, pGrandTotal, pSisa, pJumlah,
                    pKeterangan);
  END IF;
END $$

DELIMITER ;
