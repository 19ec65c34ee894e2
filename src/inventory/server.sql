-- Tables that got their primary key later (PasangKunciPrimer, src/app/session).
CALL PasangKunciPrimer('DPecahStok', 'DROP INDEX IF EXISTS ux_dpecahstok_baris, ADD PRIMARY KEY (IDPecahStok, IDTypeBarang, IDSatuanBesar, IDSatuanKecil)');

-- Columns that came after their tables: a database restored from a backup
-- made before gets them here (function.sql runs after every restore), or
-- its stock movements, which write them, would all fail. pUbah is the
-- ALTER TABLE clause, run only while the table exists without pKolom.
DELIMITER $$
DROP PROCEDURE IF EXISTS PasangKolom $$
CREATE PROCEDURE PasangKolom(pTabel VARCHAR(64), pKolom VARCHAR(64), pUbah TEXT)
  MODIFIES SQL DATA
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.TABLES
             WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = pTabel AND TABLE_TYPE = 'BASE TABLE')
     AND NOT EXISTS (SELECT 1 FROM information_schema.COLUMNS
                     WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = pTabel AND COLUMN_NAME = pKolom) THEN
    EXECUTE IMMEDIATE CONCAT('ALTER TABLE `', pTabel, '` ', pUbah);
  END IF;
END $$
DELIMITER ;
CALL PasangKolom('KartuStok', 'TanggalAsal', 'ADD COLUMN TanggalAsal DATETIME NULL DEFAULT NULL INVISIBLE');
CALL PasangKolom('KartuStok', 'Urut',
  'ADD COLUMN Urut BIGINT NOT NULL DEFAULT 0 INVISIBLE, ADD KEY ix_kartustok_urut (IDTypeBarang, IDSatuan, Urut)');
-- Its value is caught up by each unit's first movement (TulisGerakStok).
CALL PasangKolom('DSatuan', 'UrutKartu', 'ADD COLUMN UrutKartu BIGINT NOT NULL DEFAULT 0 INVISIBLE');

-- Inventory: the one writer of stock movements on the server.
DELIMITER $$

-- Moves the stock of one item and unit and writes its card row. Every
-- trigger that moves stock (purchases, sales, returns, splitting,
-- consignment) calls CatatGerakStok or, to undo a movement, BalikGerakStok,
-- and never writes card rows itself; the program's own writers call them
-- too (StockLedger). Invariant: for every item and unit, DSatuan.Stok
-- equals the SisaStok of its last card row, and each row's SisaStok is the
-- previous row's plus Masuk minus Keluar: the stock is changed first (which
-- locks the unit row until the calling transaction ends, so concurrent
-- movements queue) and read back into the row. The same UPDATE gives the row
-- its Urut, the unit's own count of rows written, kept in
-- DSatuan.UrutKartu (caught up with the card's largest Urut, for units
-- whose rows were written before the count was kept): the order written,
-- which does not depend on how the server issues IDKartuStok. The UPDATE
-- thus changes the unit row on every movement, a movement of 0 (a
-- consignment sale) too, so that on a cluster two movements of one unit on
-- two nodes always meet at commit, and one runs again after the other:
-- the card stays one chain whatever node wrote its rows. pTanggalAsal is NULL except on a reversal, where it is the
-- moment of the movement undone. A movement for an item and unit without a
-- DSatuan row is refused, naming both, so the caller's save rolls back.
DROP PROCEDURE IF EXISTS TulisGerakStok $$
CREATE PROCEDURE TulisGerakStok(pIDTypeBarang INT, pIDSatuan INT, pTanggal DATETIME, pTanggalAsal DATETIME,
                                pJenis INT, pNoNota VARCHAR(10), pKeterangan VARCHAR(255),
                                pMasuk DECIMAL(18,2), pKeluar DECIMAL(18,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vSisa DECIMAL(18,2);
  DECLARE vUrut BIGINT;
  DECLARE vPesan VARCHAR(255);
  UPDATE DSatuan SET Stok = IFNULL(Stok, 0) + IFNULL(pMasuk, 0) - IFNULL(pKeluar, 0),
                     UrutKartu = GREATEST(UrutKartu, (SELECT IFNULL(MAX(k.Urut), 0) FROM KartuStok k
                                                      WHERE k.IDTypeBarang = pIDTypeBarang
                                                        AND k.IDSatuan = pIDSatuan)) + 1
    WHERE IDTypeBarang = pIDTypeBarang AND IDSatuan = pIDSatuan;
  -- A locking read: the row as this transaction just wrote it.
  SELECT IFNULL(Stok, 0), UrutKartu INTO vSisa, vUrut FROM DSatuan
    WHERE IDTypeBarang = pIDTypeBarang AND IDSatuan = pIDSatuan FOR UPDATE;
  IF vSisa IS NULL THEN
    SET vPesan = CONCAT('Stok tidak dapat diubah: barang ', IFNULL(pIDTypeBarang, '-'), ' (',
      IFNULL((SELECT TypeBarang FROM MasterTypeBarang WHERE IDTypeBarang = pIDTypeBarang), 'tidak terdaftar'),
      ') tidak mempunyai satuan ', IFNULL(pIDSatuan, '-'), ' (',
      IFNULL((SELECT Satuan FROM MasterSatuan WHERE IDSatuan = pIDSatuan), 'tidak terdaftar'), ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar,
                         SisaStok, TanggalAsal, Urut)
    VALUES (0, pIDTypeBarang, pIDSatuan, pTanggal, pJenis, IFNULL(pNoNota, ''),
            IFNULL(pKeterangan, ''), IFNULL(pMasuk, 0), IFNULL(pKeluar, 0), vSisa, pTanggalAsal, vUrut);
END $$

-- A movement that takes effect at pTanggal (NULL: now).
DROP PROCEDURE IF EXISTS CatatGerakStok $$
CREATE PROCEDURE CatatGerakStok(pIDTypeBarang INT, pIDSatuan INT, pTanggal DATETIME, pJenis INT,
                                pNoNota VARCHAR(10), pKeterangan VARCHAR(255),
                                pMasuk DECIMAL(18,2), pKeluar DECIMAL(18,2))
  MODIFIES SQL DATA
  CALL TulisGerakStok(pIDTypeBarang, pIDSatuan, IFNULL(pTanggal, NOW()), NULL, pJenis, pNoNota, pKeterangan,
                      pMasuk, pKeluar) $$

-- The reversal of a movement that took effect at pTanggalAsal (a deleted
-- or changed line, an "Edit" kind): dated now on the card, as the user
-- sees it, and counted at pTanggalAsal by the stock history, so a note
-- corrected in a later month counts once, at its own date. NULL
-- pTanggalAsal (the moment is not known) counts it now.
DROP PROCEDURE IF EXISTS BalikGerakStok $$
CREATE PROCEDURE BalikGerakStok(pIDTypeBarang INT, pIDSatuan INT, pTanggalAsal DATETIME, pJenis INT,
                                pNoNota VARCHAR(10), pKeterangan VARCHAR(255),
                                pMasuk DECIMAL(18,2), pKeluar DECIMAL(18,2))
  MODIFIES SQL DATA
  CALL TulisGerakStok(pIDTypeBarang, pIDSatuan, NOW(), pTanggalAsal, pJenis, pNoNota, pKeterangan,
                      pMasuk, pKeluar) $$

-- Sets the stock of one item and unit to pStok by a kind-11 "Penyesuaian
-- Stok" card row dated now, by the card rule: the stock stored at this
-- moment is read under the unit row's lock, d = stored - pStok goes out
-- (Keluar d) or, when negative, comes in (Masuk -d) through CatatGerakStok,
-- which stores the stock read back. A stock already equal writes nothing.
-- A unit without its DSatuan row is refused by CatatGerakStok, naming both.
DROP PROCEDURE IF EXISTS SesuaikanStok $$
CREATE PROCEDURE SesuaikanStok(pIDTypeBarang INT, pIDSatuan INT, pStok DECIMAL(18,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vStok DECIMAL(18,2) DEFAULT NULL;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET vStok = NULL;
  SELECT IFNULL(Stok, 0) INTO vStok FROM DSatuan
    WHERE IDTypeBarang = pIDTypeBarang AND IDSatuan = pIDSatuan FOR UPDATE;
  IF vStok IS NULL THEN
    CALL CatatGerakStok(pIDTypeBarang, pIDSatuan, NULL, 11, '', 'Penyesuaian Stok', 0, 0);
  ELSEIF vStok > pStok THEN
    CALL CatatGerakStok(pIDTypeBarang, pIDSatuan, NULL, 11, '', 'Penyesuaian Stok', 0, vStok - pStok);
  ELSEIF vStok < pStok THEN
    CALL CatatGerakStok(pIDTypeBarang, pIDSatuan, NULL, 11, '', 'Penyesuaian Stok', pStok - vStok, 0);
  END IF;
END $$

-- Sets every unit whose stock is not 0 to 0 through SesuaikanStok: one
-- kind-11 row per such unit, dated now. Walks the units in key order by
-- the primary key (no cursor over the table it changes); each unit set to
-- 0 leaves the walk, so every unit is visited once.
DROP PROCEDURE IF EXISTS NolkanSemuaStok $$
CREATE PROCEDURE NolkanSemuaStok()
  MODIFIES SQL DATA
BEGIN
  DECLARE vItem INT DEFAULT -2147483648;
  DECLARE vUnit INT DEFAULT -2147483648;
  DECLARE vAda INT DEFAULT 1;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET vAda = 0;
  WHILE vAda = 1 DO
    SELECT IDTypeBarang, IDSatuan INTO vItem, vUnit FROM DSatuan
     WHERE (IDTypeBarang > vItem OR (IDTypeBarang = vItem AND IDSatuan > vUnit)) AND Stok <> 0
     ORDER BY IDTypeBarang, IDSatuan LIMIT 1;
    IF vAda = 1 THEN
      CALL SesuaikanStok(vItem, vUnit, 0);
    END IF;
  END WHILE;
END $$

DELIMITER ;

-- Unit splitting: the date of a note and the stock of its lines. A session
-- that sets @TanpaGerakStok = 1 (a bulk deletion of old periods) deletes
-- lines without moving stock or writing card rows.
DELIMITER $$

-- A note is dated by the server when it is inserted: the program passes 0
-- for Tanggal and Jam.
DROP TRIGGER IF EXISTS HPecahStokTanggal $$
CREATE TRIGGER HPecahStokTanggal BEFORE INSERT ON HPecahStok FOR EACH ROW
BEGIN
  SET NEW.Tanggal = CURDATE();
  SET NEW.Jam = CURTIME();
END $$

-- pNilai * pKali / pBagi brought to the hundredth, an exact half to the
-- even hundredth (the number rule of every note), computed exactly: the
-- quotient of whole hundredths and its remainder, never a rounded division.
DROP FUNCTION IF EXISTS BagiSenGenap $$
CREATE FUNCTION BagiSenGenap(pNilai DECIMAL(18,2), pKali BIGINT, pBagi BIGINT) RETURNS DECIMAL(18,2)
  DETERMINISTIC NO SQL
BEGIN
  DECLARE vPembilang DECIMAL(38,0) DEFAULT pNilai * 100 * pKali;
  DECLARE vHasil DECIMAL(38,0) DEFAULT FLOOR(vPembilang / pBagi);
  DECLARE vSisa DECIMAL(38,0);
  SET vSisa = vPembilang - vHasil * pBagi;
  IF vSisa < 0 THEN
    SET vHasil = vHasil - 1, vSisa = vSisa + pBagi;
  ELSEIF vSisa >= pBagi THEN
    SET vHasil = vHasil + 1, vSisa = vSisa - pBagi;
  END IF;
  IF 2 * vSisa > pBagi OR (2 * vSisa = pBagi AND MOD(vHasil, 2) <> 0) THEN
    SET vHasil = vHasil + 1;
  END IF;
  RETURN vHasil / 100;
END $$

-- A line takes JumlahBesar of the larger unit out and brings JumlahKecil of
-- the smaller unit in, each as a kind-5 "Pecah Stok" card row dated by its
-- note's date and time. A line without its note is refused, so a save that
-- lost its header rolls back instead of moving stock for nothing. The
-- smaller unit takes the larger unit's purchase price divided by the
-- conversion (JumlahKecil / JumlahBesar of the line), as a purchase sets
-- the price it was bought at: the latest cost, whatever the unit held
-- before; a larger unit without a price (0) leaves it as it was.
DROP TRIGGER IF EXISTS DPecahStokTambah $$
CREATE TRIGGER DPecahStokTambah AFTER INSERT ON DPecahStok FOR EACH ROW
BEGIN
  DECLARE vTanggal DATETIME;
  DECLARE vPesan VARCHAR(255);
  SET vTanggal = (SELECT TIMESTAMP(Tanggal, Jam) FROM HPecahStok WHERE IDPecahStok = NEW.IDPecahStok);
  IF vTanggal IS NULL THEN
    SET vPesan = CONCAT('Nota pecah stok ', IFNULL(NEW.IDPecahStok, '-'), ' tidak ditemukan');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuanBesar, vTanggal, 5, NEW.IDPecahStok, 'Pecah Stok', 0, NEW.JumlahBesar);
    CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuanKecil, vTanggal, 5, NEW.IDPecahStok, 'Pecah Stok', NEW.JumlahKecil, 0);
    IF NEW.JumlahBesar > 0 AND NEW.JumlahKecil > 0 THEN
      UPDATE DSatuan k JOIN DSatuan b ON b.IDTypeBarang = k.IDTypeBarang AND b.IDSatuan = NEW.IDSatuanBesar
         SET k.HargaBeli = BagiSenGenap(b.HargaBeli, NEW.JumlahBesar, NEW.JumlahKecil)
       WHERE k.IDTypeBarang = NEW.IDTypeBarang AND k.IDSatuan = NEW.IDSatuanKecil AND b.HargaBeli <> 0;
    END IF;
  END IF;
END $$

-- A deleted line is reversed, dated now, as kind 10 "Edit Pecah Stok": the
-- larger unit comes back in, the smaller unit goes out again (an edit of a
-- note shows as reversals plus fresh kind-5 rows); the history counts the
-- reversal at the note's moment, where the lines took effect.
DROP TRIGGER IF EXISTS DPecahStokHapus $$
CREATE TRIGGER DPecahStokHapus AFTER DELETE ON DPecahStok FOR EACH ROW
BEGIN
  DECLARE vTanggal DATETIME;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SET vTanggal = (SELECT TIMESTAMP(Tanggal, Jam) FROM HPecahStok WHERE IDPecahStok = OLD.IDPecahStok);
    CALL BalikGerakStok(OLD.IDTypeBarang, OLD.IDSatuanBesar, vTanggal, 10, OLD.IDPecahStok, 'Edit Pecah Stok', OLD.JumlahBesar, 0);
    CALL BalikGerakStok(OLD.IDTypeBarang, OLD.IDSatuanKecil, vTanggal, 10, OLD.IDPecahStok, 'Edit Pecah Stok', 0, OLD.JumlahKecil);
  END IF;
END $$

-- A split note's audit row (CatatAuditNota: HAPUS, or KOREKSI while
-- @AuditJenis says so) with its lines as they are: Jumlah the larger units
-- taken apart, the lines in the remark. A note that is gone writes none.
DROP PROCEDURE IF EXISTS CatatAuditPecahStok $$
CREATE PROCEDURE CatatAuditPecahStok(pIDPecahStok VARCHAR(10))
  MODIFIES SQL DATA
BEGIN
  DECLARE vWaktu DATETIME DEFAULT NULL;
  DECLARE vJumlah DECIMAL(18,4);
  DECLARE vBaris TEXT;
  SELECT TIMESTAMP(Tanggal, Jam) INTO vWaktu FROM HPecahStok WHERE IDPecahStok = pIDPecahStok;
  IF vWaktu IS NOT NULL THEN
    SELECT SUM(JumlahBesar),
           GROUP_CONCAT(IDTypeBarang, ': ', JumlahBesar, ' satuan ', IDSatuanBesar, ' -> ', JumlahKecil, ' satuan ',
                        IDSatuanKecil ORDER BY IDTypeBarang, IDSatuanBesar, IDSatuanKecil SEPARATOR '; ')
      INTO vJumlah, vBaris FROM DPecahStok WHERE IDPecahStok = pIDPecahStok;
    CALL CatatAuditNota('HPecahStok', pIDPecahStok, NULL, NULL, vJumlah,
                        CONCAT('Tanggal ', DATE_FORMAT(vWaktu, '%d-%m-%Y %H:%i'), ', barang ', IFNULL(vBaris, '-')));
  END IF;
END $$

-- Deleting a note deletes its lines one by one, so their trigger reverses
-- the stock (no ON DELETE CASCADE, which fires no triggers); its audit row
-- first, while the lines are there.
DROP TRIGGER IF EXISTS HPecahStokHapus $$
CREATE TRIGGER HPecahStokHapus BEFORE DELETE ON HPecahStok FOR EACH ROW
BEGIN
  CALL CatatAuditPecahStok(OLD.IDPecahStok);
  DELETE FROM DPecahStok WHERE IDPecahStok = OLD.IDPecahStok;
END $$

DELIMITER ;

-- Stock history.
DELIMITER $$

-- Stores the stock of month pBulan of year pTahun (text, as the program
-- sends it): one HistoriStok row per DSatuan row with the stock at the
-- month's end as the notes stand now, i.e. today's stock minus the net
-- Masuk - Keluar of the unit's card rows that take effect after the month's
-- last day. A row takes effect at its Tanggal, a reversal at the moment of
-- the movement it undoes (TanggalAsal): a note corrected later is undone
-- and written again at its own date, so it counts once, there (for the
-- current month nothing is after it, so the stock now). A second
-- run replaces the month. The DELETE and INSERT run inside the caller's
-- one statement, so a failure leaves the month as it was. Returns the
-- number of rows stored.
DROP FUNCTION IF EXISTS SimpanHistoriStokBarang $$
CREATE FUNCTION SimpanHistoriStokBarang(pBulan INT, pTahun VARCHAR(10)) RETURNS INT
  MODIFIES SQL DATA
BEGIN
  DECLARE vTahun INT;
  DECLARE vSesudah DATETIME;
  DECLARE vJumlah INT;
  IF pBulan IS NULL OR pBulan < 1 OR pBulan > 12 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bulan histori stok harus 1 sampai 12';
  END IF;
  IF pTahun IS NULL OR TRIM(pTahun) NOT REGEXP '^[0-9]{4}$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tahun histori stok tidak sah';
  END IF;
  SET vTahun = CAST(TRIM(pTahun) AS UNSIGNED);
  -- The first moment after the month: card rows from here on are undone.
  SET vSesudah = DATE_ADD(MAKEDATE(vTahun, 1), INTERVAL pBulan MONTH);
  DELETE FROM HistoriStok WHERE Bulan = pBulan AND Tahun = vTahun;
  INSERT INTO HistoriStok (Bulan, Tahun, IDTypeBarang, IDSatuan, Stok)
    SELECT pBulan, vTahun, d.IDTypeBarang, d.IDSatuan, IFNULL(d.Stok, 0) - IFNULL(k.Bersih, 0)
    FROM DSatuan d
    LEFT JOIN (SELECT IDTypeBarang, IDSatuan, SUM(Masuk - Keluar) Bersih FROM KartuStok
               WHERE IFNULL(TanggalAsal, Tanggal) >= vSesudah GROUP BY IDTypeBarang, IDSatuan) k
      ON k.IDTypeBarang = d.IDTypeBarang AND k.IDSatuan = d.IDSatuan;
  SET vJumlah = ROW_COUNT();
  RETURN vJumlah;
END $$

DELIMITER ;
