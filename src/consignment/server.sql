-- Tables that got their primary key later (PasangKunciPrimer, src/app/session).
CALL PasangKunciPrimer('DTitipan', NULL);
CALL PasangKunciPrimer('DTitipanTerjual', NULL);
CALL PasangKunciPrimer('DKembaliTitipan', NULL);
CALL PasangKunciPrimer('BiayaAgen', NULL);

-- Consignment: the stock that consignment lines move between the shop
-- (DSatuan and its card) and the agents' holdings (DSatuanAgen).
--
-- The rule for the three note kinds, written once in CatatGerakTitipan:
--
--   line event             shop stock and card row            holding of the header's agent
--   delivery insert/delete -Qty kind 99 / +Qty kind 98         +Qty (price and share := the line's) / -Qty
--   sold insert/delete     unchanged, kind 95 / 94 (0 and 0)   -Qty / +Qty
--   return insert/delete   +Qty kind 97 / -Qty kind 96         -Qty / +Qty
--
-- An insert is dated by its note, a delete now. Card rows carry the note id
-- and the agent's name (sold kinds add " terjual " and the quantity). A
-- session that sets @TanpaGerakStok = 1 (a bulk deletion of old periods)
-- deletes lines without moving stock, holdings or writing card rows.
DELIMITER $$

-- A quantity as plain number text: "," as decimal sign, no grouping, no
-- trailing fraction zeros ("2.50" -> "2,5", "4.00" -> "4").
DROP FUNCTION IF EXISTS TeksAngkaPolos $$
CREATE FUNCTION TeksAngkaPolos(pAngka DECIMAL(18,2)) RETURNS VARCHAR(40) CHARSET utf8mb4 DETERMINISTIC
BEGIN
  DECLARE vTeks VARCHAR(40) DEFAULT CAST(IFNULL(pAngka, 0) AS CHAR);
  IF LOCATE('.', vTeks) > 0 THEN
    SET vTeks = TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM vTeks));
  END IF;
  RETURN REPLACE(vTeks, '.', ',');
END $$

-- Adds pQty to what the agent holds of the item in the unit. A holding that
-- does not exist yet is made with pQty and the line's price and share; an
-- existing one takes the line's price and share only when pAmbilHarga is
-- set (a delivery). Rows are never deleted, so a holding that went to 0
-- keeps the last price and share the sold and return notes offer.
DROP PROCEDURE IF EXISTS CatatStokAgen $$
CREATE PROCEDURE CatatStokAgen(pIDAgen VARCHAR(5), pIDTypeBarang INT, pIDSatuan INT, pQty DECIMAL(18,2),
                               pHarga DECIMAL(18,2), pPersenBagi DECIMAL(9,2), pAmbilHarga TINYINT)
  MODIFIES SQL DATA
BEGIN
  INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok, Harga, PersenBagi)
    VALUES (pIDAgen, pIDTypeBarang, pIDSatuan, IFNULL(pQty, 0), IFNULL(pHarga, 0), IFNULL(pPersenBagi, 0))
    ON DUPLICATE KEY UPDATE
      Stok = Stok + IFNULL(pQty, 0),
      Harga = IF(pAmbilHarga, IFNULL(pHarga, 0), Harga),
      PersenBagi = IF(pAmbilHarga, IFNULL(pPersenBagi, 0), PersenBagi);
END $$

-- One consignment line event by the rule above: the shop's movement through
-- CatatGerakStok (which refuses an item and unit without a DSatuan row,
-- naming both) and the agent's holding through CatatStokAgen. pJenis is
-- the card kind: 99/98 delivery, 95/94 sold, 97/96 return, the first of
-- each pair for an insert. pTanggal is the note's date (inserts are dated
-- by it; deletes are dated now and reverse a movement that took effect then,
-- BalikGerakStok). The line triggers of the three note kinds call
-- this and nothing else.
DROP PROCEDURE IF EXISTS CatatGerakTitipan $$
CREATE PROCEDURE CatatGerakTitipan(pJenis INT, pIDNota VARCHAR(10), pIDAgen VARCHAR(5), pTanggal DATETIME,
                                   pIDTypeBarang INT, pIDSatuan INT, pQty DECIMAL(18,2),
                                   pHarga DECIMAL(18,2), pPersenBagi DECIMAL(9,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vQty DECIMAL(18,2) DEFAULT IFNULL(pQty, 0);
  DECLARE vMasuk DECIMAL(18,2) DEFAULT 0;
  DECLARE vKeluar DECIMAL(18,2) DEFAULT 0;
  DECLARE vAgen DECIMAL(18,2) DEFAULT 0;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vKeterangan VARCHAR(255);
  CASE pJenis
    WHEN 99 THEN SET vKeluar = vQty, vAgen = vQty, vTanggal = pTanggal;
    WHEN 98 THEN SET vMasuk = vQty, vAgen = -vQty;
    WHEN 95 THEN SET vAgen = -vQty, vTanggal = pTanggal;
    WHEN 94 THEN SET vAgen = vQty;
    WHEN 97 THEN SET vMasuk = vQty, vAgen = -vQty, vTanggal = pTanggal;
    WHEN 96 THEN SET vKeluar = vQty, vAgen = vQty;
    ELSE SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jenis gerak titipan tidak dikenal';
  END CASE;
  SET vKeterangan = IFNULL((SELECT NamaLengkap FROM MasterAgen WHERE IDAgen = pIDAgen), '');
  IF pJenis IN (95, 94) THEN
    SET vKeterangan = CONCAT(vKeterangan, ' terjual ', TeksAngkaPolos(vQty));
  END IF;
  IF pJenis IN (98, 94, 96) THEN
    CALL BalikGerakStok(pIDTypeBarang, pIDSatuan, pTanggal, pJenis, pIDNota, vKeterangan, vMasuk, vKeluar);
  ELSE
    CALL CatatGerakStok(pIDTypeBarang, pIDSatuan, vTanggal, pJenis, pIDNota, vKeterangan, vMasuk, vKeluar);
  END IF;
  CALL CatatStokAgen(pIDAgen, pIDTypeBarang, pIDSatuan, vAgen, pHarga, pPersenBagi, pJenis = 99);
END $$

-- A delivery line hands its quantity to the note's agent (kind 99, dated
-- by the note). A line without its note is refused, whatever
-- @TanpaGerakStok says, so no line can stand without an agent.
DROP TRIGGER IF EXISTS DTitipanTambah $$
CREATE TRIGGER DTitipanTambah AFTER INSERT ON DTitipan FOR EACH ROW
BEGIN
  DECLARE vAgen VARCHAR(5) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vPesan VARCHAR(255);
  SELECT IDAgen, Tanggal INTO vAgen, vTanggal FROM HTitipan WHERE IDTitipan = NEW.IDTitipan;
  IF vAgen IS NULL THEN
    SET vPesan = CONCAT('Nota titipan ', IFNULL(NEW.IDTitipan, '-'), ' tidak ada (barang ',
                        IFNULL(NEW.IDTypeBarang, '-'), ', satuan ', IFNULL(NEW.IDSatuan, '-'), ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    CALL CatatGerakTitipan(99, NEW.IDTitipan, vAgen, vTanggal, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Qty,
                           NEW.HargaSat, NEW.PersenBagi);
  END IF;
END $$

-- A deleted delivery line comes back to the shop, dated now (kind 98), and
-- leaves the agent's holding (a correction shows as reversals plus fresh
-- rows).
DROP TRIGGER IF EXISTS DTitipanHapus $$
CREATE TRIGGER DTitipanHapus AFTER DELETE ON DTitipan FOR EACH ROW
BEGIN
  DECLARE vAgen VARCHAR(5) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vPesan VARCHAR(255);
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT IDAgen, Tanggal INTO vAgen, vTanggal FROM HTitipan WHERE IDTitipan = OLD.IDTitipan;
    IF vAgen IS NULL THEN
      SET vPesan = CONCAT('Nota titipan ', IFNULL(OLD.IDTitipan, '-'), ' tidak ada (barang ',
                          IFNULL(OLD.IDTypeBarang, '-'), ', satuan ', IFNULL(OLD.IDSatuan, '-'), ')');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
    END IF;
    CALL CatatGerakTitipan(98, OLD.IDTitipan, vAgen, vTanggal, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Qty,
                           OLD.HargaSat, OLD.PersenBagi);
  END IF;
END $$

-- A line's movement is fixed once written: what it moved can only be
-- taken back by deleting it (a correction deletes and writes anew), so a
-- change in place is refused rather than leave the stock and the holding
-- behind.
DROP TRIGGER IF EXISTS DTitipanUbah $$
CREATE TRIGGER DTitipanUbah BEFORE UPDATE ON DTitipan FOR EACH ROW
BEGIN
  IF NOT (NEW.IDTitipan <=> OLD.IDTitipan AND NEW.IDTypeBarang <=> OLD.IDTypeBarang
          AND NEW.IDSatuan <=> OLD.IDSatuan AND NEW.Qty <=> OLD.Qty) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Baris nota titipan tidak dapat diubah; hapus lalu simpan ulang';
  END IF;
END $$

-- The agent and key of a note carry its lines' holdings: refused in place.
DROP TRIGGER IF EXISTS HTitipanUbah $$
CREATE TRIGGER HTitipanUbah BEFORE UPDATE ON HTitipan FOR EACH ROW
BEGIN
  IF NOT (NEW.IDTitipan <=> OLD.IDTitipan AND NEW.IDAgen <=> OLD.IDAgen) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Agen nota titipan tidak dapat diubah; hapus lalu simpan ulang';
  END IF;
END $$

-- Deleting a note deletes its lines one by one, so their trigger reverses
-- the stock and the holding (no ON DELETE CASCADE, which fires no
-- triggers). The same holds for the sold and returned notes below. Each
-- first leaves its audit row (CatatAuditNota) with the figures before,
-- while the lines are there to be counted (a returned note's GrandTotal is
-- the sum of its lines). A delivery note, which the deletion by date range
-- removes by the year, reads nothing under that deletion's summary row
-- (CatatAuditNota's own test).
DROP TRIGGER IF EXISTS HTitipanHapus $$
CREATE TRIGGER HTitipanHapus BEFORE DELETE ON HTitipan FOR EACH ROW
BEGIN
  DECLARE vJumlah DECIMAL(18,4);
  DECLARE vBaris INT;
  IF @AuditRingkas IS NULL
     OR NOT EXISTS (SELECT 1 FROM LogAudit WHERE IDAudit = @AuditRingkas AND IDKoneksi = CONNECTION_ID()) THEN
    SELECT SUM(Qty), COUNT(*) INTO vJumlah, vBaris FROM DTitipan WHERE IDTitipan = OLD.IDTitipan;
    CALL CatatAuditNota('HTitipan', OLD.IDTitipan, OLD.GrandTotal, NULL, vJumlah,
                        CONCAT('Tanggal ', DATE_FORMAT(OLD.Tanggal, '%d-%m-%Y'), ', agen ', OLD.IDAgen, ', ', vBaris,
                               ' baris, dibuat oleh ', OLD.IDUser,
                               IF(OLD.NoBuktiAgen = '', '', CONCAT(', no. bukti agen ', OLD.NoBuktiAgen))));
  END IF;
  DELETE FROM DTitipan WHERE IDTitipan = OLD.IDTitipan;
END $$

-- A titipan terjual line by the rule above (kind 95, dated by its note; its delete
-- kind 94, dated now). Refused without its note, whatever
-- @TanpaGerakStok says, so no line stands without an agent.
DROP TRIGGER IF EXISTS DTitipanTerjualTambah $$
CREATE TRIGGER DTitipanTerjualTambah AFTER INSERT ON DTitipanTerjual FOR EACH ROW
BEGIN
  DECLARE vAgen VARCHAR(5) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vPesan VARCHAR(255);
  SELECT IDAgen, Tanggal INTO vAgen, vTanggal FROM HTitipanTerjual WHERE IDTitipanTerjual = NEW.IDTitipanTerjual;
  IF vAgen IS NULL THEN
    SET vPesan = CONCAT('Nota titipan terjual ', IFNULL(NEW.IDTitipanTerjual, '-'), ' tidak ada (barang ',
                        IFNULL(NEW.IDTypeBarang, '-'), ', satuan ', IFNULL(NEW.IDSatuan, '-'), ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    CALL CatatGerakTitipan(95, NEW.IDTitipanTerjual, vAgen, vTanggal, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Qty,
                           NEW.HargaSat, NEW.PersenBagi);
  END IF;
END $$

DROP TRIGGER IF EXISTS DTitipanTerjualHapus $$
CREATE TRIGGER DTitipanTerjualHapus AFTER DELETE ON DTitipanTerjual FOR EACH ROW
BEGIN
  DECLARE vAgen VARCHAR(5) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vPesan VARCHAR(255);
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT IDAgen, Tanggal INTO vAgen, vTanggal FROM HTitipanTerjual WHERE IDTitipanTerjual = OLD.IDTitipanTerjual;
    IF vAgen IS NULL THEN
      SET vPesan = CONCAT('Nota titipan terjual ', IFNULL(OLD.IDTitipanTerjual, '-'), ' tidak ada (barang ',
                          IFNULL(OLD.IDTypeBarang, '-'), ', satuan ', IFNULL(OLD.IDSatuan, '-'), ')');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
    END IF;
    CALL CatatGerakTitipan(94, OLD.IDTitipanTerjual, vAgen, vTanggal, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Qty,
                           OLD.HargaSat, OLD.PersenBagi);
  END IF;
END $$

DROP TRIGGER IF EXISTS DTitipanTerjualUbah $$
CREATE TRIGGER DTitipanTerjualUbah BEFORE UPDATE ON DTitipanTerjual FOR EACH ROW
BEGIN
  IF NOT (NEW.IDTitipanTerjual <=> OLD.IDTitipanTerjual AND NEW.IDTypeBarang <=> OLD.IDTypeBarang
          AND NEW.IDSatuan <=> OLD.IDSatuan AND NEW.Qty <=> OLD.Qty) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Baris nota titipan terjual tidak dapat diubah; hapus lalu simpan ulang';
  END IF;
END $$

DROP TRIGGER IF EXISTS HTitipanTerjualUbah $$
CREATE TRIGGER HTitipanTerjualUbah BEFORE UPDATE ON HTitipanTerjual FOR EACH ROW
BEGIN
  IF NOT (NEW.IDTitipanTerjual <=> OLD.IDTitipanTerjual AND NEW.IDAgen <=> OLD.IDAgen) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Agen nota titipan terjual tidak dapat diubah; hapus lalu simpan ulang';
  END IF;
END $$

-- The note's lines go one by one before it, so their trigger still finds
-- the agent and sets the holding (and the shop stock) back.
DROP TRIGGER IF EXISTS HTitipanTerjualHapus $$
CREATE TRIGGER HTitipanTerjualHapus BEFORE DELETE ON HTitipanTerjual FOR EACH ROW
BEGIN
  DECLARE vJumlah DECIMAL(18,4);
  DECLARE vBaris INT;
  SELECT SUM(Qty), COUNT(*) INTO vJumlah, vBaris FROM DTitipanTerjual WHERE IDTitipanTerjual = OLD.IDTitipanTerjual;
  CALL CatatAuditNota('HTitipanTerjual', OLD.IDTitipanTerjual, OLD.GrandTotal, NULL, vJumlah,
                      CONCAT('Tanggal ', DATE_FORMAT(OLD.Tanggal, '%d-%m-%Y'), ', agen ', OLD.IDAgen, ', ', vBaris,
                             ' baris, dibuat oleh ', OLD.IDUser,
                             IF(OLD.NoBuktiAgen = '', '', CONCAT(', no. bukti agen ', OLD.NoBuktiAgen))));
  DELETE FROM DTitipanTerjual WHERE IDTitipanTerjual = OLD.IDTitipanTerjual;
END $$

-- A kembali titipan line by the rule above (kind 97, dated by its note; its delete
-- kind 96, dated now). Refused without its note, whatever
-- @TanpaGerakStok says, so no line stands without an agent.
DROP TRIGGER IF EXISTS DKembaliTitipanTambah $$
CREATE TRIGGER DKembaliTitipanTambah AFTER INSERT ON DKembaliTitipan FOR EACH ROW
BEGIN
  DECLARE vAgen VARCHAR(5) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vPesan VARCHAR(255);
  SELECT IDAgen, Tanggal INTO vAgen, vTanggal FROM HKembaliTitipan WHERE IDKembaliTitipan = NEW.IDKembaliTitipan;
  IF vAgen IS NULL THEN
    SET vPesan = CONCAT('Nota kembali titipan ', IFNULL(NEW.IDKembaliTitipan, '-'), ' tidak ada (barang ',
                        IFNULL(NEW.IDTypeBarang, '-'), ', satuan ', IFNULL(NEW.IDSatuan, '-'), ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    CALL CatatGerakTitipan(97, NEW.IDKembaliTitipan, vAgen, vTanggal, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Qty,
                           NEW.HargaSat, NEW.PersenBagi);
  END IF;
END $$

DROP TRIGGER IF EXISTS DKembaliTitipanHapus $$
CREATE TRIGGER DKembaliTitipanHapus AFTER DELETE ON DKembaliTitipan FOR EACH ROW
BEGIN
  DECLARE vAgen VARCHAR(5) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vPesan VARCHAR(255);
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT IDAgen, Tanggal INTO vAgen, vTanggal FROM HKembaliTitipan WHERE IDKembaliTitipan = OLD.IDKembaliTitipan;
    IF vAgen IS NULL THEN
      SET vPesan = CONCAT('Nota kembali titipan ', IFNULL(OLD.IDKembaliTitipan, '-'), ' tidak ada (barang ',
                          IFNULL(OLD.IDTypeBarang, '-'), ', satuan ', IFNULL(OLD.IDSatuan, '-'), ')');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
    END IF;
    CALL CatatGerakTitipan(96, OLD.IDKembaliTitipan, vAgen, vTanggal, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Qty,
                           OLD.HargaSat, OLD.PersenBagi);
  END IF;
END $$

DROP TRIGGER IF EXISTS DKembaliTitipanUbah $$
CREATE TRIGGER DKembaliTitipanUbah BEFORE UPDATE ON DKembaliTitipan FOR EACH ROW
BEGIN
  IF NOT (NEW.IDKembaliTitipan <=> OLD.IDKembaliTitipan AND NEW.IDTypeBarang <=> OLD.IDTypeBarang
          AND NEW.IDSatuan <=> OLD.IDSatuan AND NEW.Qty <=> OLD.Qty) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Baris nota kembali titipan tidak dapat diubah; hapus lalu simpan ulang';
  END IF;
END $$

DROP TRIGGER IF EXISTS HKembaliTitipanUbah $$
CREATE TRIGGER HKembaliTitipanUbah BEFORE UPDATE ON HKembaliTitipan FOR EACH ROW
BEGIN
  IF NOT (NEW.IDKembaliTitipan <=> OLD.IDKembaliTitipan AND NEW.IDAgen <=> OLD.IDAgen) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Agen nota kembali titipan tidak dapat diubah; hapus lalu simpan ulang';
  END IF;
END $$

-- The note's lines go one by one before it, so their trigger still finds
-- the agent and sets the holding (and the shop stock) back.
DROP TRIGGER IF EXISTS HKembaliTitipanHapus $$
CREATE TRIGGER HKembaliTitipanHapus BEFORE DELETE ON HKembaliTitipan FOR EACH ROW
BEGIN
  DECLARE vJumlah DECIMAL(18,4);
  DECLARE vTotal DECIMAL(18,2);
  DECLARE vBaris INT;
  SELECT SUM(Qty), SUM(Subtotal), COUNT(*) INTO vJumlah, vTotal, vBaris FROM DKembaliTitipan WHERE IDKembaliTitipan = OLD.IDKembaliTitipan;
  CALL CatatAuditNota('HKembaliTitipan', OLD.IDKembaliTitipan, vTotal, NULL, vJumlah,
                      CONCAT('Tanggal ', DATE_FORMAT(OLD.Tanggal, '%d-%m-%Y'), ', agen ', OLD.IDAgen, ', ', vBaris,
                             ' baris, dibuat oleh ', OLD.IDUser,
                             IF(OLD.NoBuktiAgen = '', '', CONCAT(', no. bukti agen ', OLD.NoBuktiAgen))));
  DELETE FROM DKembaliTitipan WHERE IDKembaliTitipan = OLD.IDKembaliTitipan;
END $$

DELIMITER ;
