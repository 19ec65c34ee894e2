-- Sales: the stock of sales lines and the removal of a note's lines with
-- its header. A session that sets @TanpaGerakStok = 1 (a bulk deletion of
-- old periods) deletes lines without moving stock or writing card rows.
DELIMITER $$

-- A sold line takes its quantity out (kind 2 "Jual"), a line of goods taken
-- back brings it in (kind 4 "Retur Jual"), dated by the note, remark the
-- customer's name; then the daily report row with the stock after it.
DROP TRIGGER IF EXISTS DPenjualanTambah $$
CREATE TRIGGER DPenjualanTambah AFTER INSERT ON DPenjualan FOR EACH ROW
BEGIN
  DECLARE vTanggal DATETIME;
  DECLARE vCustomer VARCHAR(100);
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT h.Tanggal, IFNULL(NULLIF(c.NamaLengkap, ''), 'Cash') INTO vTanggal, vCustomer
      FROM HPenjualan h LEFT JOIN MasterCustomer c ON c.IDCustomer = h.IDCustomer
     WHERE h.IDPenjualan = NEW.IDPenjualan;
    IF NEW.FlagBonus = '1' THEN
      CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuan, vTanggal, 4, NEW.IDPenjualan, vCustomer, NEW.Qty, 0);
    ELSE
      CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuan, vTanggal, 2, NEW.IDPenjualan, vCustomer, 0, NEW.Qty);
    END IF;
    INSERT INTO LaporanPenjualanHarian (NotaJual, KodeTypeBarang, KodeSatuan, SisaStok)
      SELECT NEW.IDPenjualan, NEW.IDTypeBarang, NEW.IDSatuan, IFNULL(Stok, 0) FROM DSatuan
       WHERE IDTypeBarang = NEW.IDTypeBarang AND IDSatuan = NEW.IDSatuan;
  END IF;
END $$

-- A deleted line is reversed, dated now: a sold line comes back in as
-- kind 7 "Edit Jual", a returned line goes out again as kind 9 "Edit Retur
-- Jual" (a correction shows as reversals plus fresh rows). The note's daily
-- report rows of that item and unit go with it, so a report never lists a
-- deleted line.
DROP TRIGGER IF EXISTS DPenjualanHapus $$
CREATE TRIGGER DPenjualanHapus AFTER DELETE ON DPenjualan FOR EACH ROW
BEGIN
  DELETE FROM LaporanPenjualanHarian
   WHERE NotaJual = OLD.IDPenjualan AND KodeTypeBarang = OLD.IDTypeBarang AND KodeSatuan = OLD.IDSatuan;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    IF OLD.FlagBonus = '1' THEN
      CALL CatatGerakStok(OLD.IDTypeBarang, OLD.IDSatuan, NULL, 9, OLD.IDPenjualan, 'Edit Retur Jual', 0, OLD.Qty);
    ELSE
      CALL CatatGerakStok(OLD.IDTypeBarang, OLD.IDSatuan, NULL, 7, OLD.IDPenjualan, 'Edit Jual', OLD.Qty, 0);
    END IF;
  END IF;
END $$

-- Deleting a note deletes its lines one by one (their trigger reverses the
-- stock; no ON DELETE CASCADE, which fires no triggers) and its daily
-- report rows. Payments of the note are never touched.
DROP TRIGGER IF EXISTS HPenjualanHapus $$
CREATE TRIGGER HPenjualanHapus BEFORE DELETE ON HPenjualan FOR EACH ROW
BEGIN
  DELETE FROM DPenjualan WHERE IDPenjualan = OLD.IDPenjualan;
  DELETE FROM LaporanPenjualanHarian WHERE NotaJual = OLD.IDPenjualan;
END $$

DELIMITER ;

-- Receivables: a credit note's open amount follows its payments.
-- Invariant kept by the triggers below for every sales note:
--   Sisa = its open amount when saved - SUM(Uang of its DBayarPiutang rows)
-- (a quick settlement sets Sisa to 0 itself right after its line, which
-- changes nothing), and no payment line ever takes Sisa below 0.
DELIMITER $$

-- The date of a sales note's latest payment as "dd-mm-yy", or "-" when it
-- has none (a column of the receivables list).
DROP FUNCTION IF EXISTS CekBayarPiutangTerkahir $$
CREATE FUNCTION CekBayarPiutangTerkahir(pIDPenjualan VARCHAR(10)) RETURNS VARCHAR(10) CHARSET utf8mb4
  READS SQL DATA
BEGIN
  DECLARE vTanggal DATETIME DEFAULT NULL;
  SELECT MAX(h.Tanggal) INTO vTanggal
    FROM DBayarPiutang d JOIN HBayarPiutang h ON h.IDBayarPiutang = d.IDBayarPiutang
   WHERE d.IDPenjualan = pIDPenjualan;
  RETURN IFNULL(DATE_FORMAT(vTanggal, '%d-%m-%y'), '-');
END $$

-- Takes a payment of `pUang` off a note's open amount. The note row is
-- locked first, so payments of one note from several workstations queue
-- here and each sees what the one before left: a payment above that, of 0
-- or less, or for a note that does not exist is refused, and the caller's
-- transaction rolls back.
DROP PROCEDURE IF EXISTS BayarPiutangNota $$
CREATE PROCEDURE BayarPiutangNota(pIDPenjualan VARCHAR(10), pUang DECIMAL(18,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vSisa DECIMAL(18,2) DEFAULT NULL;
  DECLARE vPesan VARCHAR(128);
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET vSisa = NULL;
  IF pUang IS NULL OR pUang <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jumlah pembayaran piutang harus lebih dari 0';
  END IF;
  SELECT Sisa INTO vSisa FROM HPenjualan WHERE IDPenjualan = pIDPenjualan FOR UPDATE;
  IF vSisa IS NULL THEN
    SET vPesan = CONCAT('Nota penjualan ', IFNULL(pIDPenjualan, ''), ' tidak ditemukan');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF pUang > vSisa THEN
    SET vPesan = CONCAT('Pembayaran melebihi sisa piutang nota ', pIDPenjualan, ' (sisa ', vSisa, ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  UPDATE HPenjualan SET Sisa = Sisa - pUang WHERE IDPenjualan = pIDPenjualan;
END $$

-- A payment line lowers its note's Sisa by Uang (refused above the open
-- amount, see BayarPiutangNota).
DROP TRIGGER IF EXISTS DBayarPiutangTambah $$
CREATE TRIGGER DBayarPiutangTambah AFTER INSERT ON DBayarPiutang FOR EACH ROW
  CALL BayarPiutangNota(NEW.IDPenjualan, NEW.Uang) $$

-- A changed payment line gives its old amount back to its old note, then
-- takes the new amount off its note as an insert would.
DROP TRIGGER IF EXISTS DBayarPiutangUbah $$
CREATE TRIGGER DBayarPiutangUbah AFTER UPDATE ON DBayarPiutang FOR EACH ROW
BEGIN
  UPDATE HPenjualan SET Sisa = Sisa + OLD.Uang WHERE IDPenjualan = OLD.IDPenjualan;
  CALL BayarPiutangNota(NEW.IDPenjualan, NEW.Uang);
END $$

-- A deleted payment line gives its amount back to its note's Sisa (a note
-- that is gone has nothing to give back to).
DROP TRIGGER IF EXISTS DBayarPiutangHapus $$
CREATE TRIGGER DBayarPiutangHapus AFTER DELETE ON DBayarPiutang FOR EACH ROW
  UPDATE HPenjualan SET Sisa = Sisa + OLD.Uang WHERE IDPenjualan = OLD.IDPenjualan $$

-- Deleting a payment deletes its lines one by one first, so their trigger
-- gives every note its amount back (no ON DELETE CASCADE, which fires no
-- triggers): no line outlives its payment.
DROP TRIGGER IF EXISTS HBayarPiutangHapus $$
CREATE TRIGGER HBayarPiutangHapus BEFORE DELETE ON HBayarPiutang FOR EACH ROW
  DELETE FROM DBayarPiutang WHERE IDBayarPiutang = OLD.IDBayarPiutang $$

DELIMITER ;
