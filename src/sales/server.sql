-- Sales: the stock of sales lines and the removal of a note's lines with
-- its header. A session that sets @TanpaGerakStok = 1 (a bulk deletion of
-- old periods) deletes lines without moving stock or writing card rows.
DELIMITER $$

-- A sold line takes its quantity out (kind 2 "Jual"), a line of goods taken
-- back brings it in (kind 4 "Retur Jual"), dated by the note, remark the
-- customer's name; then the daily report row with the stock after it. On a
-- tax note (header flag '1') the FlagBonus '1' lines are free goods given
-- with the sale: they go out as kind 2 like the sold lines.
DROP TRIGGER IF EXISTS DPenjualanTambah $$
CREATE TRIGGER DPenjualanTambah AFTER INSERT ON DPenjualan FOR EACH ROW
BEGIN
  DECLARE vTanggal DATETIME;
  DECLARE vCustomer VARCHAR(100);
  DECLARE vFlag VARCHAR(1);
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT h.Tanggal, IFNULL(NULLIF(c.NamaLengkap, ''), 'Cash'), h.flag INTO vTanggal, vCustomer, vFlag
      FROM HPenjualan h LEFT JOIN MasterCustomer c ON c.IDCustomer = h.IDCustomer
     WHERE h.IDPenjualan = NEW.IDPenjualan;
    IF NEW.FlagBonus = '1' AND IFNULL(vFlag, '0') <> '1' THEN
      CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuan, vTanggal, 4, NEW.IDPenjualan, vCustomer, NEW.Qty, 0);
    ELSE
      CALL CatatGerakStok(NEW.IDTypeBarang, NEW.IDSatuan, vTanggal, 2, NEW.IDPenjualan, vCustomer, 0, NEW.Qty);
    END IF;
    INSERT INTO LaporanPenjualanHarian (NotaJual, KodeTypeBarang, KodeSatuan, SisaStok)
      SELECT NEW.IDPenjualan, NEW.IDTypeBarang, NEW.IDSatuan, IFNULL(Stok, 0) FROM DSatuan
       WHERE IDTypeBarang = NEW.IDTypeBarang AND IDSatuan = NEW.IDSatuan;
  END IF;
END $$

-- A deleted line is reversed, dated now: a sold line (and a tax note's
-- free goods) comes back in as kind 7 "Edit Jual", a returned line goes out
-- again as kind 9 "Edit Retur Jual" (a correction shows as reversals plus
-- fresh rows). The header is still there: its BEFORE DELETE trigger deletes
-- the lines. The note's daily report rows of that item and unit go with
-- it, so a report never lists a deleted line (unless @TanpaHapusBaris says
-- the deletion removes them itself, see HPenjualanHapus).
DROP TRIGGER IF EXISTS DPenjualanHapus $$
CREATE TRIGGER DPenjualanHapus AFTER DELETE ON DPenjualan FOR EACH ROW
BEGIN
  DECLARE vFlag VARCHAR(1) DEFAULT NULL;
  DECLARE vTanggal DATETIME DEFAULT NULL;
  IF IFNULL(@TanpaHapusBaris, 0) = 0 THEN
    DELETE FROM LaporanPenjualanHarian
     WHERE NotaJual = OLD.IDPenjualan AND KodeTypeBarang = OLD.IDTypeBarang AND KodeSatuan = OLD.IDSatuan;
  END IF;
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    SELECT flag, Tanggal INTO vFlag, vTanggal FROM HPenjualan WHERE IDPenjualan = OLD.IDPenjualan;
    IF OLD.FlagBonus = '1' AND IFNULL(vFlag, '0') <> '1' THEN
      CALL BalikGerakStok(OLD.IDTypeBarang, OLD.IDSatuan, vTanggal, 9, OLD.IDPenjualan, 'Edit Retur Jual', 0, OLD.Qty);
    ELSE
      CALL BalikGerakStok(OLD.IDTypeBarang, OLD.IDSatuan, vTanggal, 7, OLD.IDPenjualan, 'Edit Jual', OLD.Qty, 0);
    END IF;
  END IF;
END $$

-- Deleting a note deletes its lines one by one (their trigger reverses the
-- stock; no ON DELETE CASCADE, which fires no triggers) and its daily
-- report rows. Payments of the note are never touched. A deletion of many
-- notes whose lines move no stock (@TanpaGerakStok) sets @TanpaHapusBaris
-- and removes the lines and report rows of all its notes itself, one
-- statement each, before the headers: row by row here they took most of
-- its time.
--
-- Every deletion leaves an audit row (LogAudit, CatatAuditNota) with the
-- note's figures before it, written first, while the lines are still there
-- to be counted; whatever switch is set, only a summary row of this
-- connection's deletion (MulaiAuditRingkas) stands in for it. A deletion by
-- date range passes here for every note of its year: under its summary row
-- (CatatAuditNota's own test) the note's figures are not even read.
DROP TRIGGER IF EXISTS HPenjualanHapus $$
CREATE TRIGGER HPenjualanHapus BEFORE DELETE ON HPenjualan FOR EACH ROW
BEGIN
  DECLARE vJumlah DECIMAL(18,4);
  DECLARE vBaris INT;
  IF @AuditRingkas IS NULL
     OR NOT EXISTS (SELECT 1 FROM LogAudit WHERE IDAudit = @AuditRingkas AND IDKoneksi = CONNECTION_ID()) THEN
    SELECT SUM(Qty), COUNT(*) INTO vJumlah, vBaris FROM DPenjualan WHERE IDPenjualan = OLD.IDPenjualan;
    CALL CatatAuditNota('HPenjualan', OLD.IDPenjualan, OLD.GrandTotal, OLD.Sisa, vJumlah,
                        CONCAT('Tanggal ', DATE_FORMAT(OLD.Tanggal, '%d-%m-%Y %H:%i'), ', customer ', OLD.IDCustomer,
                               IF(OLD.BayarKredit = '1', ', kredit', ', tunai'), ', ', vBaris, ' baris, dibuat oleh ',
                               OLD.IDUser, IF(OLD.NoBuktiToko = '', '', CONCAT(', no. bukti ', OLD.NoBuktiToko))));
  END IF;
  IF IFNULL(@TanpaHapusBaris, 0) = 0 THEN
    DELETE FROM DPenjualan WHERE IDPenjualan = OLD.IDPenjualan;
    DELETE FROM LaporanPenjualanHarian WHERE NotaJual = OLD.IDPenjualan;
  END IF;
END $$

-- A note's open amount when it is written (a new note, or a corrected one
-- under its old number): a credit note owes GrandTotal - UangMuka less
-- the payments already recorded for that number, which a correction keeps; a
-- cash note owes nothing. A correction that would leave a paid note owing
-- less than nothing is refused, naming the sum already paid, and so is one
-- that makes a note with payments a cash note (the payments would stay on a
-- note that owes nothing, as F8 refuses to delete it).
DROP TRIGGER IF EXISTS HPenjualanIsi $$
CREATE TRIGGER HPenjualanIsi BEFORE INSERT ON HPenjualan FOR EACH ROW
BEGIN
  DECLARE vDibayar DECIMAL(18,2);
  DECLARE vBaris INT;
  DECLARE vPesan VARCHAR(160);
  SELECT IFNULL(SUM(Uang), 0), COUNT(*) INTO vDibayar, vBaris FROM DBayarPiutang WHERE IDPenjualan = NEW.IDPenjualan;
  IF NEW.BayarKredit = '1' THEN
    SET NEW.Sisa = NEW.GrandTotal - NEW.UangMuka - vDibayar;
    IF vDibayar > 0 AND NEW.Sisa < 0 THEN
      SET vPesan = CONCAT('Nota ', NEW.IDPenjualan, ' sudah dibayar ', vDibayar,
                          ', grand total dikurangi uang muka tidak boleh kurang dari itu');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
    END IF;
  ELSEIF vBaris > 0 THEN
    SET vPesan = CONCAT('Nota penjualan ', NEW.IDPenjualan, ' sudah memiliki pembayaran piutang sebesar ', vDibayar,
                        ', tidak dapat diubah menjadi tunai');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  ELSE
    SET NEW.Sisa = 0;
  END IF;
END $$

-- Deletes a sales note as a whole (F8 of the correction windows). Refused
-- while payments or returns refer to it, or when it is gone (deleted on
-- another workstation); otherwise its tax invoice row and its header go,
-- and the header's trigger deletes and reverses the lines.
DROP PROCEDURE IF EXISTS HapusNotaJual $$
CREATE PROCEDURE HapusNotaJual(pIDPenjualan VARCHAR(10))
  MODIFIES SQL DATA
BEGIN
  DECLARE vAda INT DEFAULT 0;
  DECLARE vDibayar DECIMAL(18,2);
  DECLARE vPesan VARCHAR(160);
  SELECT COUNT(*) INTO vAda FROM HPenjualan WHERE IDPenjualan = pIDPenjualan FOR UPDATE;
  IF vAda = 0 THEN
    SET vPesan = CONCAT('Nota penjualan ', IFNULL(pIDPenjualan, ''), ' tidak ditemukan (sudah dihapus)');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  SELECT IFNULL(SUM(Uang), 0), COUNT(*) INTO vDibayar, vAda FROM DBayarPiutang WHERE IDPenjualan = pIDPenjualan;
  IF vAda > 0 THEN
    SET vPesan = CONCAT('Nota penjualan ', pIDPenjualan, ' sudah memiliki pembayaran piutang sebesar ', vDibayar);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  SELECT COUNT(*) INTO vAda FROM ReturJual WHERE IDPenjualan = pIDPenjualan;
  IF vAda > 0 THEN
    SET vPesan = CONCAT('Nota penjualan ', pIDPenjualan, ' sudah memiliki ', vAda, ' data retur penjualan');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  DELETE FROM FakturPajak WHERE IDPenjualan = pIDPenjualan;
  DELETE FROM HPenjualan WHERE IDPenjualan = pIDPenjualan;
END $$

-- The customer's address as a tax invoice prints it: up to its first line
-- break (CR or LF), trimmed.
DROP FUNCTION IF EXISTS AmbilAlamatPertama $$
CREATE FUNCTION AmbilAlamatPertama(pAlamat TEXT) RETURNS VARCHAR(255) CHARSET utf8mb4
  DETERMINISTIC NO SQL
BEGIN
  RETURN TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(IFNULL(pAlamat, ''), '\n', 1), '\r', 1));
END $$

-- The stock of a return record (ReturJual), dated by its Tanggal, NoNota
-- the note, remark the note's customer: the good part comes back in on the
-- line's item and unit (kind 4 "Retur Jual"; the damaged rest does not);
-- compensation with the same goods sends Jumlah of them out again, with
-- other goods (kinds 2 and 4) JumlahGanti of the replacement (kind 4,
-- Keluar). pBalik = 1 takes a record's movements back, dated now, as
-- kind 9 "Edit Retur Jual". Money changes neither the note nor its Sisa.
DROP PROCEDURE IF EXISTS GerakStokReturJual $$
CREATE PROCEDURE GerakStokReturJual(pIDPenjualan VARCHAR(10), pItem INT, pUnit INT, pTanggal DATE,
  pJumlah DECIMAL(18,2), pBaik DECIMAL(18,2), pJenis INT, pItemGanti INT, pUnitGanti INT,
  pJumlahGanti DECIMAL(18,2), pBalik INT)
  MODIFIES SQL DATA
BEGIN
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vJenis INT DEFAULT 4;
  DECLARE vKet VARCHAR(100) DEFAULT 'Edit Retur Jual';
  IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
    IF pBalik = 0 THEN
      SET vTanggal = TIMESTAMP(pTanggal);
      SELECT IFNULL(NULLIF(c.NamaLengkap, ''), 'Cash') INTO vKet
        FROM HPenjualan h LEFT JOIN MasterCustomer c ON c.IDCustomer = h.IDCustomer
       WHERE h.IDPenjualan = pIDPenjualan;
    ELSE
      SET vJenis = 9;
    END IF;
    IF pBaik <> 0 THEN
      IF pBalik = 0 THEN
        CALL CatatGerakStok(pItem, pUnit, vTanggal, vJenis, pIDPenjualan, vKet, pBaik, 0);
      ELSE
        CALL BalikGerakStok(pItem, pUnit, TIMESTAMP(pTanggal), vJenis, pIDPenjualan, vKet, 0, pBaik);
      END IF;
    END IF;
    IF pJenis = 1 AND pJumlah <> 0 THEN
      SET pItemGanti = pItem, pUnitGanti = pUnit, pJumlahGanti = pJumlah;
    ELSEIF pJenis NOT IN (2, 4) THEN
      SET pJumlahGanti = 0;
    END IF;
    IF pJumlahGanti <> 0 THEN
      IF pBalik = 0 THEN
        CALL CatatGerakStok(pItemGanti, pUnitGanti, vTanggal, vJenis, pIDPenjualan, vKet, 0, pJumlahGanti);
      ELSE
        CALL BalikGerakStok(pItemGanti, pUnitGanti, TIMESTAMP(pTanggal), vJenis, pIDPenjualan, vKet, pJumlahGanti, 0);
      END IF;
    END IF;
  END IF;
END $$

-- A return record as its audit rows describe it (the audit row's GrandTotal
-- is the money given back, Jumlah the quantity returned). A changed or
-- deleted return leaves a row (KOREKSI, HAPUS) like a note.
DROP FUNCTION IF EXISTS KeteranganReturJual $$
CREATE FUNCTION KeteranganReturJual(pIDPenjualan VARCHAR(10), pItem INT, pUnit INT, pTanggal DATE,
  pJumlah DECIMAL(18,2), pBaik DECIMAL(18,2), pJenis INT, pJumlahGanti DECIMAL(18,2), pUang DECIMAL(18,2))
  RETURNS VARCHAR(400) CHARSET utf8mb4
  DETERMINISTIC NO SQL
BEGIN
  RETURN CONCAT('Nota ', IFNULL(pIDPenjualan, ''), ', barang ', pItem, ' satuan ', pUnit, ', tanggal ',
                DATE_FORMAT(pTanggal, '%d-%m-%Y'), ', jumlah ', pJumlah, ' (baik ', pBaik, '), ganti ', pJenis,
                ' jumlah ', pJumlahGanti, ', uang ', pUang);
END $$

DROP TRIGGER IF EXISTS ReturJualTambah $$
CREATE TRIGGER ReturJualTambah AFTER INSERT ON ReturJual FOR EACH ROW
  CALL GerakStokReturJual(NEW.IDPenjualan, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Tanggal, NEW.Jumlah, NEW.JumlahBaik,
                          NEW.JenisGanti, NEW.IDTypeBarangGanti, NEW.IDSatuanGanti, NEW.JumlahGanti, 0) $$

-- A changed return: the old record's movements are taken back (kind 9,
-- now), then the new ones written as an insert would.
DROP TRIGGER IF EXISTS ReturJualUbah $$
CREATE TRIGGER ReturJualUbah AFTER UPDATE ON ReturJual FOR EACH ROW
BEGIN
  CALL CatatAudit('KOREKSI', 'ReturJual', OLD.Nomor, OLD.Uang, NULL, OLD.Jumlah,
                  CONCAT(KeteranganReturJual(OLD.IDPenjualan, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Tanggal, OLD.Jumlah,
                                             OLD.JumlahBaik, OLD.JenisGanti, OLD.JumlahGanti, OLD.Uang),
                         ' -> ',
                         KeteranganReturJual(NEW.IDPenjualan, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Tanggal, NEW.Jumlah,
                                             NEW.JumlahBaik, NEW.JenisGanti, NEW.JumlahGanti, NEW.Uang)));
  CALL GerakStokReturJual(OLD.IDPenjualan, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Tanggal, OLD.Jumlah, OLD.JumlahBaik,
                          OLD.JenisGanti, OLD.IDTypeBarangGanti, OLD.IDSatuanGanti, OLD.JumlahGanti, 1);
  CALL GerakStokReturJual(NEW.IDPenjualan, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Tanggal, NEW.Jumlah, NEW.JumlahBaik,
                          NEW.JenisGanti, NEW.IDTypeBarangGanti, NEW.IDSatuanGanti, NEW.JumlahGanti, 0);
END $$

DROP TRIGGER IF EXISTS ReturJualHapus $$
CREATE TRIGGER ReturJualHapus AFTER DELETE ON ReturJual FOR EACH ROW
BEGIN
  CALL CatatAuditNota('ReturJual', OLD.Nomor, OLD.Uang, NULL, OLD.Jumlah,
                      KeteranganReturJual(OLD.IDPenjualan, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Tanggal, OLD.Jumlah,
                                          OLD.JumlahBaik, OLD.JenisGanti, OLD.JumlahGanti, OLD.Uang));
  CALL GerakStokReturJual(OLD.IDPenjualan, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Tanggal, OLD.Jumlah, OLD.JumlahBaik,
                          OLD.JenisGanti, OLD.IDTypeBarangGanti, OLD.IDSatuanGanti, OLD.JumlahGanti, 1);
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

-- A payment line belongs to a payment that is there: a line whose
-- HBayarPiutang row is missing (a correction saved after another
-- workstation deleted the payment) is refused, so no line is left that no
-- window shows. The header is read with a shared lock: it cannot go before
-- the line's transaction ends.
DROP PROCEDURE IF EXISTS CekHeaderBayarPiutang $$
CREATE PROCEDURE CekHeaderBayarPiutang(pIDBayarPiutang VARCHAR(10))
  READS SQL DATA
BEGIN
  DECLARE vAda INT DEFAULT 0;
  DECLARE vPesan VARCHAR(128);
  SELECT COUNT(*) INTO vAda FROM HBayarPiutang WHERE IDBayarPiutang = pIDBayarPiutang LOCK IN SHARE MODE;
  IF vAda = 0 THEN
    SET vPesan = CONCAT('Pembayaran piutang ', IFNULL(pIDBayarPiutang, ''), ' tidak ditemukan (sudah dihapus)');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
END $$

-- A payment line of an existing payment lowers its note's Sisa by Uang
-- (refused above the open amount, see BayarPiutangNota).
DROP TRIGGER IF EXISTS DBayarPiutangTambah $$
CREATE TRIGGER DBayarPiutangTambah AFTER INSERT ON DBayarPiutang FOR EACH ROW
BEGIN
  CALL CekHeaderBayarPiutang(NEW.IDBayarPiutang);
  CALL BayarPiutangNota(NEW.IDPenjualan, NEW.Uang);
END $$

-- A changed payment line gives its old amount back to its old note (a
-- credit note only: a cash note owes nothing), then takes the new amount
-- off its note as an insert would.
DROP TRIGGER IF EXISTS DBayarPiutangUbah $$
CREATE TRIGGER DBayarPiutangUbah AFTER UPDATE ON DBayarPiutang FOR EACH ROW
BEGIN
  UPDATE HPenjualan SET Sisa = Sisa + OLD.Uang WHERE IDPenjualan = OLD.IDPenjualan AND BayarKredit = '1';
  CALL CekHeaderBayarPiutang(NEW.IDBayarPiutang);
  CALL BayarPiutangNota(NEW.IDPenjualan, NEW.Uang);
END $$

-- A deleted payment line gives its amount back to its note's Sisa. A cash
-- note owes nothing whatever payments named it (lines kept from before
-- cash notes refused them), and a note that is gone has nothing to give
-- back to.
DROP TRIGGER IF EXISTS DBayarPiutangHapus $$
CREATE TRIGGER DBayarPiutangHapus AFTER DELETE ON DBayarPiutang FOR EACH ROW
  UPDATE HPenjualan SET Sisa = Sisa + OLD.Uang WHERE IDPenjualan = OLD.IDPenjualan AND BayarKredit = '1' $$

-- A payment as its audit rows describe it: customer, date and the notes
-- paid with their amounts.
DROP FUNCTION IF EXISTS KeteranganBayarPiutang $$
CREATE FUNCTION KeteranganBayarPiutang(pIDBayarPiutang VARCHAR(10), pCustomer VARCHAR(5), pTanggal DATETIME)
  RETURNS VARCHAR(1000) CHARSET utf8mb4
  READS SQL DATA
BEGIN
  RETURN LEFT(CONCAT('Tanggal ', DATE_FORMAT(pTanggal, '%d-%m-%Y'), ', customer ', IFNULL(pCustomer, ''), ', nota: ',
                     IFNULL((SELECT GROUP_CONCAT(IDPenjualan, ' ', Uang ORDER BY IDPenjualan SEPARATOR ', ')
                               FROM DBayarPiutang WHERE IDBayarPiutang = pIDBayarPiutang), '-')), 1000);
END $$

-- Deleting a payment deletes its lines one by one first, so their trigger
-- gives every note its amount back (no ON DELETE CASCADE, which fires no
-- triggers): no line outlives its payment.
-- The payment's audit row comes first (its GrandTotal the sum of the lines,
-- the notes paid in its remark).
DROP TRIGGER IF EXISTS HBayarPiutangHapus $$
CREATE TRIGGER HBayarPiutangHapus BEFORE DELETE ON HBayarPiutang FOR EACH ROW
BEGIN
  CALL CatatAuditNota('HBayarPiutang', OLD.IDBayarPiutang, (SELECT SUM(Uang) FROM DBayarPiutang
                                                             WHERE IDBayarPiutang = OLD.IDBayarPiutang), NULL, NULL,
                      KeteranganBayarPiutang(OLD.IDBayarPiutang, OLD.IDCustomer, OLD.Tanggal));
  DELETE FROM DBayarPiutang WHERE IDBayarPiutang = OLD.IDBayarPiutang;
END $$

-- A payment is corrected by updating its header and writing its lines
-- again: the update leaves a KOREKSI row with the payment as it was, lines
-- included (read before the correction replaces them).
DROP TRIGGER IF EXISTS HBayarPiutangUbah $$
CREATE TRIGGER HBayarPiutangUbah BEFORE UPDATE ON HBayarPiutang FOR EACH ROW
  CALL CatatAudit('KOREKSI', 'HBayarPiutang', OLD.IDBayarPiutang,
                  (SELECT SUM(Uang) FROM DBayarPiutang WHERE IDBayarPiutang = OLD.IDBayarPiutang), NULL, NULL,
                  KeteranganBayarPiutang(OLD.IDBayarPiutang, OLD.IDCustomer, OLD.Tanggal)) $$

DELIMITER ;
