-- Purchasing: the purchase price kept current, the stock of regular
-- purchase lines, and the removal of a note's lines with its header.
--
-- A session that sets @TanpaGerakStok = 1 (a bulk deletion of old periods)
-- deletes lines without moving stock or writing card rows; everything else
-- still happens.
DELIMITER $$

-- The price after discount of the latest remaining regular purchase line of
-- one item and unit (by note date, then note key) becomes the unit's
-- HargaBeli, the default price of its next purchase and the cost the sales
-- windows check against. Without such a line HargaBeli stays as it is.
-- Returns the unit's HargaBeli afterwards (0 without a unit row).
DROP FUNCTION IF EXISTS GetHargaBeli $$
CREATE FUNCTION GetHargaBeli(ParamIDTypeBarang INT, ParamIDSatuan INT) RETURNS DECIMAL(18,2)
  MODIFIES SQL DATA
BEGIN
  DECLARE vHarga DECIMAL(18,2) DEFAULT NULL;
  SELECT d.HargaStlhDiskon INTO vHarga
    FROM DPembelian d JOIN HPembelian h ON h.IDPembelian = d.IDPembelian
   WHERE d.IDTypeBarang = ParamIDTypeBarang AND d.IDSatuan = ParamIDSatuan AND d.FlagBonus = '0'
   ORDER BY h.Tanggal DESC, h.IDPembelian DESC
   LIMIT 1;
  IF vHarga IS NOT NULL THEN
    UPDATE DSatuan SET HargaBeli = vHarga
     WHERE IDTypeBarang = ParamIDTypeBarang AND IDSatuan = ParamIDSatuan;
  END IF;
  RETURN IFNULL((SELECT HargaBeli FROM DSatuan
                  WHERE IDTypeBarang = ParamIDTypeBarang AND IDSatuan = ParamIDSatuan), 0);
END $$

-- A regular line brings its quantity in: kind 1 "Beli", dated by its note,
-- with the supplier's name as remark, and the daily report row with the
-- stock after it. Returned-goods lines (FlagBonus '1') are the program's.
DROP TRIGGER IF EXISTS DPembelianTambah $$
CREATE TRIGGER DPembelianTambah AFTER INSERT ON DPembelian FOR EACH ROW
BEGIN
  DECLARE vTanggal DATE;
  DECLARE vSupplier VARCHAR(100);
  IF NEW.FlagBonus = '0' AND IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT h.Tanggal, IFNULL(s.NamaLengkap, '') INTO vTanggal, vSupplier
      FROM HPembelian h LEFT JOIN MasterSupplier s ON s.IDSupplier = h.IDSupplier
     WHERE h.IDPembelian = NEW.IDPembelian;
    CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuan, vTanggal, 1, NEW.IDPembelian, vSupplier, NEW.Qty, 0);
    INSERT INTO LaporanPembelianHarian (NotaBeli, KodeTypeBarang, KodeSatuan, SisaStok)
      SELECT NEW.IDPembelian, NEW.IDTypeBarang, NEW.IDSatuan, IFNULL(Stok, 0) FROM DSatuan
       WHERE IDTypeBarang = NEW.IDTypeBarang AND IDSatuan = NEW.IDSatuan;
  END IF;
END $$

-- A deleted regular line takes its quantity out again as kind 6 "Edit
-- Beli", dated now (a correction shows as reversal plus fresh rows), and the
-- unit's HargaBeli goes back to the latest line that remains.
DROP TRIGGER IF EXISTS DPembelianHapus $$
CREATE TRIGGER DPembelianHapus AFTER DELETE ON DPembelian FOR EACH ROW
BEGIN
  IF OLD.FlagBonus = '0' THEN
    IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
      CALL CatatGerakStok(OLD.IDTypeBarang, OLD.IDSatuan, NULL, 6, OLD.IDPembelian, 'Edit Beli', 0, OLD.Qty);
    END IF;
    DO GetHargaBeli(OLD.IDTypeBarang, OLD.IDSatuan);
  END IF;
END $$

-- Deleting a note deletes its lines one by one (so their trigger reverses
-- the stock; no ON DELETE CASCADE, which fires no triggers) and its daily
-- report rows. Payments of the note are never touched.
DROP TRIGGER IF EXISTS HPembelianHapus $$
CREATE TRIGGER HPembelianHapus BEFORE DELETE ON HPembelian FOR EACH ROW
BEGIN
  DELETE FROM DPembelian WHERE IDPembelian = OLD.IDPembelian;
  DELETE FROM LaporanPembelianHarian WHERE NotaBeli = OLD.IDPembelian;
END $$

DELIMITER ;

-- Payables: a credit note's open amount follows its payments.
-- Invariant kept by the triggers below for every purchase note:
--   Sisa = its open amount when saved - SUM(Uang of its DBayarHutang rows)
-- (a quick settlement sets Sisa to 0 itself right after its line, which
-- changes nothing), and no payment line ever takes Sisa below 0.
DELIMITER $$

-- The date of a purchase note's latest payment as "dd-mm-yy", or "-" when
-- it has none (a column of the payables list).
DROP FUNCTION IF EXISTS CekBayarHutangTerkahir $$
CREATE FUNCTION CekBayarHutangTerkahir(pIDPembelian VARCHAR(10)) RETURNS VARCHAR(10) CHARSET utf8mb4
  READS SQL DATA
BEGIN
  DECLARE vTanggal DATETIME DEFAULT NULL;
  SELECT MAX(h.Tanggal) INTO vTanggal
    FROM DBayarHutang d JOIN HBayarHutang h ON h.IDBayarHutang = d.IDBayarHutang
   WHERE d.IDPembelian = pIDPembelian;
  RETURN IFNULL(DATE_FORMAT(vTanggal, '%d-%m-%y'), '-');
END $$

-- Takes a payment of `pUang` off a note's open amount. The note row is
-- locked first, so payments of one note from several workstations queue
-- here and each sees what the one before left: a payment above that, of 0
-- or less, or for a note that does not exist is refused, and the caller's
-- transaction rolls back.
DROP PROCEDURE IF EXISTS BayarHutangNota $$
CREATE PROCEDURE BayarHutangNota(pIDPembelian VARCHAR(10), pUang DECIMAL(18,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vSisa DECIMAL(18,2) DEFAULT NULL;
  DECLARE vPesan VARCHAR(128);
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET vSisa = NULL;
  IF pUang IS NULL OR pUang <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jumlah pembayaran hutang harus lebih dari 0';
  END IF;
  SELECT Sisa INTO vSisa FROM HPembelian WHERE IDPembelian = pIDPembelian FOR UPDATE;
  IF vSisa IS NULL THEN
    SET vPesan = CONCAT('Nota pembelian ', IFNULL(pIDPembelian, ''), ' tidak ditemukan');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF pUang > vSisa THEN
    SET vPesan = CONCAT('Pembayaran melebihi sisa hutang nota ', pIDPembelian, ' (sisa ', vSisa, ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  UPDATE HPembelian SET Sisa = Sisa - pUang WHERE IDPembelian = pIDPembelian;
END $$

-- A payment line lowers its note's Sisa by Uang (refused above the open
-- amount, see BayarHutangNota).
DROP TRIGGER IF EXISTS DBayarHutangTambah $$
CREATE TRIGGER DBayarHutangTambah AFTER INSERT ON DBayarHutang FOR EACH ROW
  CALL BayarHutangNota(NEW.IDPembelian, NEW.Uang) $$

-- A changed payment line gives its old amount back to its old note, then
-- takes the new amount off its note as an insert would.
DROP TRIGGER IF EXISTS DBayarHutangUbah $$
CREATE TRIGGER DBayarHutangUbah AFTER UPDATE ON DBayarHutang FOR EACH ROW
BEGIN
  UPDATE HPembelian SET Sisa = Sisa + OLD.Uang WHERE IDPembelian = OLD.IDPembelian;
  CALL BayarHutangNota(NEW.IDPembelian, NEW.Uang);
END $$

-- A deleted payment line gives its amount back to its note's Sisa (a note
-- that is gone has nothing to give back to).
DROP TRIGGER IF EXISTS DBayarHutangHapus $$
CREATE TRIGGER DBayarHutangHapus AFTER DELETE ON DBayarHutang FOR EACH ROW
  UPDATE HPembelian SET Sisa = Sisa + OLD.Uang WHERE IDPembelian = OLD.IDPembelian $$

-- Deleting a payment deletes its lines one by one first, so their trigger
-- gives every note its amount back (no ON DELETE CASCADE, which fires no
-- triggers): no line outlives its payment.
DROP TRIGGER IF EXISTS HBayarHutangHapus $$
CREATE TRIGGER HBayarHutangHapus BEFORE DELETE ON HBayarHutang FOR EACH ROW
  DELETE FROM DBayarHutang WHERE IDBayarHutang = OLD.IDBayarHutang $$

DELIMITER ;
