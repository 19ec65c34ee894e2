-- Tables that got their primary key later (PasangKunciPrimer, src/app/session).
CALL PasangKunciPrimer('DPembelian', NULL);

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

-- GetHargaBeli for many units at once: every unit listed in the session's
-- temporary table HargaBeliUlang (IDTypeBarang, IDSatuan) takes the price of
-- its latest regular line by note date, then note number; a unit without
-- one keeps its price. One statement over all their lines, where a
-- GetHargaBeli per unit would read them unit by unit (a month's deletion).
DROP PROCEDURE IF EXISTS HitungUlangHargaBeli $$
CREATE PROCEDURE HitungUlangHargaBeli()
  MODIFIES SQL DATA
BEGIN
  UPDATE DSatuan s JOIN (
    SELECT x.IDTypeBarang, x.IDSatuan, x.HargaStlhDiskon FROM (
      SELECT d.IDTypeBarang, d.IDSatuan, d.HargaStlhDiskon,
             ROW_NUMBER() OVER (PARTITION BY d.IDTypeBarang, d.IDSatuan
                                ORDER BY h.Tanggal DESC, h.IDPembelian DESC) AS Urutan
        FROM HargaBeliUlang u
        JOIN DPembelian d ON d.IDTypeBarang = u.IDTypeBarang AND d.IDSatuan = u.IDSatuan AND d.FlagBonus = '0'
        JOIN HPembelian h ON h.IDPembelian = d.IDPembelian) x
    WHERE x.Urutan = 1) l ON l.IDTypeBarang = s.IDTypeBarang AND l.IDSatuan = s.IDSatuan
  SET s.HargaBeli = l.HargaStlhDiskon;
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
-- unit's HargaBeli goes back to the latest line that remains. The note's
-- daily report rows of that item and unit go with any deleted line.
DROP TRIGGER IF EXISTS DPembelianHapus $$
CREATE TRIGGER DPembelianHapus AFTER DELETE ON DPembelian FOR EACH ROW
BEGIN
  DELETE FROM LaporanPembelianHarian
   WHERE NotaBeli = OLD.IDPembelian AND KodeTypeBarang = OLD.IDTypeBarang AND KodeSatuan = OLD.IDSatuan;
  IF OLD.FlagBonus = '0' THEN
    IF IFNULL(@TanpaGerakStok, 0) = 0 THEN
      CALL BalikGerakStok(OLD.IDTypeBarang, OLD.IDSatuan,
                          (SELECT Tanggal FROM HPembelian WHERE IDPembelian = OLD.IDPembelian),
                          6, OLD.IDPembelian, 'Edit Beli', 0, OLD.Qty);
    END IF;
    -- A deletion of many notes sets @TanpaHargaBeli and sets each unit's
    -- price once, after all its lines are gone.
    IF IFNULL(@TanpaHargaBeli, 0) = 0 THEN
      DO GetHargaBeli(OLD.IDTypeBarang, OLD.IDSatuan);
    END IF;
  END IF;
END $$

-- The deletion of a period that leaves the stock to the notes ("Stok
-- Dibiarkan sesuai Transaksi") takes back the returned-goods lines
-- (FlagBonus '1') of the notes listed in the session's temporary table
-- HapusNota before their headers go, as F8 on one note does
-- (PurchaseStore::undoReturned): with regular lines on the note the
-- supplier owes those goods again (Gantung up, a kind-6 row of 0 with the
-- remark "Gantung Kurang"); without them the goods that went back come in
-- again (Gantung down, Stok up by a kind-6 row whose remark is the
-- supplier's name). Kind 6 "Edit Beli", dated now and counted at the
-- note's date, like the regular lines' reversals.
DROP PROCEDURE IF EXISTS BatalkanBarangKembaliHapus $$
CREATE PROCEDURE BatalkanBarangKembaliHapus()
  MODIFIES SQL DATA
BEGIN
  DECLARE vSelesai INT DEFAULT 0;
  DECLARE vNota VARCHAR(10);
  DECLARE vItem INT;
  DECLARE vUnit INT;
  DECLARE vQty DECIMAL(18,2);
  DECLARE vReguler INT;
  DECLARE vSupplier VARCHAR(100);
  DECLARE vTanggal DATETIME;
  DECLARE cBaris CURSOR FOR
    SELECT d.IDPembelian, d.IDTypeBarang, d.IDSatuan, d.Qty, h.Tanggal,
           EXISTS (SELECT 1 FROM DPembelian r WHERE r.IDPembelian = d.IDPembelian AND r.FlagBonus = '0'),
           IFNULL(s.NamaLengkap, '')
      FROM HapusNota n
      JOIN DPembelian d ON d.IDPembelian = n.ID AND d.FlagBonus <> '0'
      JOIN HPembelian h ON h.IDPembelian = d.IDPembelian
      LEFT JOIN MasterSupplier s ON s.IDSupplier = h.IDSupplier
     ORDER BY d.IDPembelian;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET vSelesai = 1;
  OPEN cBaris;
  baris: LOOP
    FETCH cBaris INTO vNota, vItem, vUnit, vQty, vTanggal, vReguler, vSupplier;
    IF vSelesai = 1 THEN
      LEAVE baris;
    END IF;
    UPDATE DSatuan SET Gantung = Gantung + IF(vReguler, vQty, -vQty)
     WHERE IDTypeBarang = vItem AND IDSatuan = vUnit;
    CALL BalikGerakStok(vItem, vUnit, vTanggal, 6, vNota, IF(vReguler, 'Gantung Kurang', vSupplier),
                        IF(vReguler, 0, vQty), 0);
  END LOOP;
  CLOSE cBaris;
END $$

-- Deleting a note deletes its lines one by one (so their trigger reverses
-- the stock; no ON DELETE CASCADE, which fires no triggers) and its daily
-- report rows. Payments of the note are never touched.
--
-- Every deletion leaves an audit row (LogAudit, CatatAuditNota) with the
-- note's figures before it, written first, while the lines are still there
-- to be counted; only a summary row of this connection's deletion
-- (MulaiAuditRingkas) stands in for it, and under it (CatatAuditNota's own
-- test) a deletion by date range does not even read the note's figures.
DROP TRIGGER IF EXISTS HPembelianHapus $$
CREATE TRIGGER HPembelianHapus BEFORE DELETE ON HPembelian FOR EACH ROW
BEGIN
  DECLARE vJumlah DECIMAL(18,4);
  DECLARE vBaris INT;
  IF @AuditRingkas IS NULL
     OR NOT EXISTS (SELECT 1 FROM LogAudit WHERE IDAudit = @AuditRingkas AND IDKoneksi = CONNECTION_ID()) THEN
    SELECT SUM(Qty), COUNT(*) INTO vJumlah, vBaris FROM DPembelian WHERE IDPembelian = OLD.IDPembelian;
    CALL CatatAuditNota('HPembelian', OLD.IDPembelian, OLD.GrandTotal, OLD.Sisa, vJumlah,
                        CONCAT('Tanggal ', DATE_FORMAT(OLD.Tanggal, '%d-%m-%Y'), ', supplier ', OLD.IDSupplier,
                               IF(OLD.BayarKredit = '0', ', tunai', ', kredit'), ', ', vBaris, ' baris, dibuat oleh ',
                               OLD.IDUser, IF(OLD.NoBuktiSupplier = '', '', CONCAT(', no. bukti supplier ', OLD.NoBuktiSupplier))));
  END IF;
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

-- A payment line belongs to a payment that is there: a line whose
-- HBayarHutang row is missing (a correction saved after another
-- workstation deleted the payment) is refused, so no line is left that no
-- window shows. The header is read with a shared lock: it cannot go before
-- the line's transaction ends.
DROP PROCEDURE IF EXISTS CekHeaderBayarHutang $$
CREATE PROCEDURE CekHeaderBayarHutang(pIDBayarHutang VARCHAR(10))
  READS SQL DATA
BEGIN
  DECLARE vAda INT DEFAULT 0;
  DECLARE vPesan VARCHAR(128);
  SELECT COUNT(*) INTO vAda FROM HBayarHutang WHERE IDBayarHutang = pIDBayarHutang LOCK IN SHARE MODE;
  IF vAda = 0 THEN
    SET vPesan = CONCAT('Pembayaran hutang ', IFNULL(pIDBayarHutang, ''), ' tidak ditemukan (sudah dihapus)');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
END $$

-- A payment line of an existing payment lowers its note's Sisa by Uang
-- (refused above the open amount, see BayarHutangNota).
DROP TRIGGER IF EXISTS DBayarHutangTambah $$
CREATE TRIGGER DBayarHutangTambah AFTER INSERT ON DBayarHutang FOR EACH ROW
BEGIN
  CALL CekHeaderBayarHutang(NEW.IDBayarHutang);
  CALL BayarHutangNota(NEW.IDPembelian, NEW.Uang);
END $$

-- A changed payment line gives its old amount back to its old note (a
-- credit note only: a cash note owes nothing), then takes the new amount
-- off its note as an insert would.
DROP TRIGGER IF EXISTS DBayarHutangUbah $$
CREATE TRIGGER DBayarHutangUbah AFTER UPDATE ON DBayarHutang FOR EACH ROW
BEGIN
  UPDATE HPembelian SET Sisa = Sisa + OLD.Uang WHERE IDPembelian = OLD.IDPembelian AND BayarKredit <> '0';
  CALL CekHeaderBayarHutang(NEW.IDBayarHutang);
  CALL BayarHutangNota(NEW.IDPembelian, NEW.Uang);
END $$

-- A deleted payment line gives its amount back to its note's Sisa. A cash
-- note owes nothing whatever payments named it (lines kept from before
-- cash notes refused them), and a note that is gone has nothing to give
-- back to.
DROP TRIGGER IF EXISTS DBayarHutangHapus $$
CREATE TRIGGER DBayarHutangHapus AFTER DELETE ON DBayarHutang FOR EACH ROW
  UPDATE HPembelian SET Sisa = Sisa + OLD.Uang WHERE IDPembelian = OLD.IDPembelian AND BayarKredit <> '0' $$

-- A payment as its audit rows describe it: supplier, date and the notes
-- paid with their amounts.
DROP FUNCTION IF EXISTS KeteranganBayarHutang $$
CREATE FUNCTION KeteranganBayarHutang(pIDBayarHutang VARCHAR(10), pSupplier VARCHAR(5), pTanggal DATETIME)
  RETURNS VARCHAR(1000) CHARSET utf8mb4
  READS SQL DATA
BEGIN
  RETURN LEFT(CONCAT('Tanggal ', DATE_FORMAT(pTanggal, '%d-%m-%Y'), ', supplier ', IFNULL(pSupplier, ''), ', nota: ',
                     IFNULL((SELECT GROUP_CONCAT(IDPembelian, ' ', Uang ORDER BY IDPembelian SEPARATOR ', ')
                               FROM DBayarHutang WHERE IDBayarHutang = pIDBayarHutang), '-')), 1000);
END $$

-- Deleting a payment deletes its lines one by one first, so their trigger
-- gives every note its amount back (no ON DELETE CASCADE, which fires no
-- triggers): no line outlives its payment.
-- The payment's audit row comes first (its GrandTotal the sum of the lines,
-- the notes paid in its remark).
DROP TRIGGER IF EXISTS HBayarHutangHapus $$
CREATE TRIGGER HBayarHutangHapus BEFORE DELETE ON HBayarHutang FOR EACH ROW
BEGIN
  CALL CatatAuditNota('HBayarHutang', OLD.IDBayarHutang, (SELECT SUM(Uang) FROM DBayarHutang
                                                           WHERE IDBayarHutang = OLD.IDBayarHutang), NULL, NULL,
                      KeteranganBayarHutang(OLD.IDBayarHutang, OLD.IDSupplier, OLD.Tanggal));
  DELETE FROM DBayarHutang WHERE IDBayarHutang = OLD.IDBayarHutang;
END $$

-- A payment is corrected by updating its header and writing its lines
-- again: the update leaves a KOREKSI row with the payment as it was, lines
-- included (read before the correction replaces them).
DROP TRIGGER IF EXISTS HBayarHutangUbah $$
CREATE TRIGGER HBayarHutangUbah BEFORE UPDATE ON HBayarHutang FOR EACH ROW
  CALL CatatAudit('KOREKSI', 'HBayarHutang', OLD.IDBayarHutang,
                  (SELECT SUM(Uang) FROM DBayarHutang WHERE IDBayarHutang = OLD.IDBayarHutang), NULL, NULL,
                  KeteranganBayarHutang(OLD.IDBayarHutang, OLD.IDSupplier, OLD.Tanggal)) $$

DELIMITER ;

-- Corrections and returns of purchase notes.
DELIMITER $$

-- A note's open amount as stored: a credit note owes its grand total less
-- the down payment less what its payment lines (DBayarHutang) already paid,
-- so a correction, which deletes and writes the note again under the same
-- number, keeps its payments; a cash note owes nothing. A correction that
-- would leave a paid note owing less than 0 is refused, naming the sum paid,
-- and so is one that makes a note with payments a cash note (the payments
-- would stay on a note that owes nothing, as F8 refuses to delete it).
DROP TRIGGER IF EXISTS HPembelianSisa $$
CREATE TRIGGER HPembelianSisa BEFORE INSERT ON HPembelian FOR EACH ROW
BEGIN
  DECLARE vDibayar DECIMAL(18,2);
  DECLARE vBaris INT;
  DECLARE vPesan VARCHAR(255);
  SELECT IFNULL(SUM(Uang), 0), COUNT(*) INTO vDibayar, vBaris FROM DBayarHutang WHERE IDPembelian = NEW.IDPembelian;
  IF NEW.BayarKredit <> '0' THEN
    SET NEW.Sisa = NEW.GrandTotal - NEW.UangMuka - vDibayar;
    IF vDibayar > 0 AND NEW.Sisa < 0 THEN
      SET vPesan = CONCAT('Nota pembelian ', NEW.IDPembelian, ' sudah dibayar ', vDibayar,
                          ': grand total dikurangi uang muka tidak boleh kurang dari itu');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
    END IF;
  ELSEIF vBaris > 0 THEN
    SET vPesan = CONCAT('Nota pembelian ', NEW.IDPembelian, ' sudah mempunyai pembayaran hutang sebesar ', vDibayar,
                        ': tidak dapat diubah menjadi tunai');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  ELSE
    SET NEW.Sisa = 0;
  END IF;
END $$

-- Deleting a purchase note (F8 of the correction window) is refused while
-- payments or returns refer to it: they would be left without their note.
DROP PROCEDURE IF EXISTS CekHapusPembelian $$
CREATE PROCEDURE CekHapusPembelian(pIDPembelian VARCHAR(10))
  READS SQL DATA
BEGIN
  DECLARE vPesan VARCHAR(255);
  IF EXISTS (SELECT 1 FROM DBayarHutang WHERE IDPembelian = pIDPembelian) THEN
    SET vPesan = CONCAT('Nota pembelian ', pIDPembelian, ' sudah mempunyai pembayaran hutang');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  IF EXISTS (SELECT 1 FROM ReturBeli WHERE IDPembelian = pIDPembelian) THEN
    SET vPesan = CONCAT('Nota pembelian ', pIDPembelian, ' sudah mempunyai retur pembelian');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
END $$

-- The stock a return row moves, with `pTanda` 1 to apply it (kind 3 "Retur
-- Beli", dated by the return, remark the supplier's name) and -1 to reverse
-- it (kind 8 "Edit Retur Beli", dated now): Jumlah of the line's item and
-- unit goes out; JenisGanti 1 brings Jumlah of the same back in, 2 and 4
-- bring JumlahGanti of the replacement in. A quantity of 0 moves nothing.
-- Gantung is never touched here.
DROP PROCEDURE IF EXISTS GerakStokReturBeli $$
CREATE PROCEDURE GerakStokReturBeli(pTanda INT, pIDPembelian VARCHAR(10), pTanggal DATE, pIDTypeBarang INT,
                                    pIDSatuan INT, pJumlah DECIMAL(18,2), pJenisGanti INT,
                                    pIDTypeBarangGanti INT, pIDSatuanGanti INT, pJumlahGanti DECIMAL(18,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vTanggal DATETIME DEFAULT NULL;
  DECLARE vJenis INT DEFAULT 8;
  DECLARE vKet VARCHAR(255) DEFAULT 'Edit Retur Beli';
  IF pTanda > 0 THEN
    SET vTanggal = pTanggal;
    SET vJenis = 3;
    SELECT IFNULL(MAX(s.NamaLengkap), '') INTO vKet
      FROM HPembelian h LEFT JOIN MasterSupplier s ON s.IDSupplier = h.IDSupplier
     WHERE h.IDPembelian = pIDPembelian;
  END IF;
  IF pJumlah <> 0 THEN
    IF pTanda > 0 THEN
      CALL CatatGerakStok(pIDTypeBarang, pIDSatuan, vTanggal, vJenis, pIDPembelian, vKet, 0, pJumlah);
    ELSE
      CALL BalikGerakStok(pIDTypeBarang, pIDSatuan, pTanggal, vJenis, pIDPembelian, vKet, pJumlah, 0);
    END IF;
  END IF;
  IF pJenisGanti = 1 AND pJumlah <> 0 THEN
    IF pTanda > 0 THEN
      CALL CatatGerakStok(pIDTypeBarang, pIDSatuan, vTanggal, vJenis, pIDPembelian, vKet, pJumlah, 0);
    ELSE
      CALL BalikGerakStok(pIDTypeBarang, pIDSatuan, pTanggal, vJenis, pIDPembelian, vKet, 0, pJumlah);
    END IF;
  ELSEIF pJenisGanti IN (2, 4) AND pJumlahGanti <> 0 THEN
    IF pTanda > 0 THEN
      CALL CatatGerakStok(pIDTypeBarangGanti, pIDSatuanGanti, vTanggal, vJenis, pIDPembelian, vKet, pJumlahGanti, 0);
    ELSE
      CALL BalikGerakStok(pIDTypeBarangGanti, pIDSatuanGanti, pTanggal, vJenis, pIDPembelian, vKet, 0, pJumlahGanti);
    END IF;
  END IF;
END $$

-- Whether a return on this note's line of this item and unit moves stock:
-- only on a regular line. Goods of a returned-goods line already left
-- through the purchase (Stok down, Gantung up); moving them again would
-- count one return twice.
DROP FUNCTION IF EXISTS ReturBeliGerakStok $$
CREATE FUNCTION ReturBeliGerakStok(pIDPembelian VARCHAR(10), pIDTypeBarang INT, pIDSatuan INT) RETURNS TINYINT
  READS SQL DATA
BEGIN
  RETURN EXISTS (SELECT 1 FROM DPembelian
                  WHERE IDPembelian = pIDPembelian AND IDTypeBarang = pIDTypeBarang
                    AND IDSatuan = pIDSatuan AND FlagBonus = '0');
END $$

-- A new return moves its stock when it is on a regular line and records
-- that in GerakStok. Invariant: every return with GerakStok 1 has exactly
-- its kind-3 rows on the card, net of kind-8 reversals.
-- A return record as its audit rows describe it (the audit row's GrandTotal
-- is the money settled, Jumlah the quantity returned). A changed or deleted
-- return leaves a row (KOREKSI, HAPUS) like a note.
DROP FUNCTION IF EXISTS KeteranganReturBeli $$
CREATE FUNCTION KeteranganReturBeli(pIDPembelian VARCHAR(10), pItem INT, pUnit INT, pTanggal DATE,
  pJumlah DECIMAL(18,2), pBaik DECIMAL(18,2), pJenis INT, pJumlahGanti DECIMAL(18,2), pUang DECIMAL(18,2))
  RETURNS VARCHAR(400) CHARSET utf8mb4
  DETERMINISTIC NO SQL
BEGIN
  RETURN CONCAT('Nota ', IFNULL(pIDPembelian, ''), ', barang ', pItem, ' satuan ', pUnit, ', tanggal ',
                DATE_FORMAT(pTanggal, '%d-%m-%Y'), ', jumlah ', pJumlah, ' (baik ', pBaik, '), ganti ', pJenis,
                ' jumlah ', pJumlahGanti, ', uang ', pUang);
END $$

DROP TRIGGER IF EXISTS ReturBeliTambah $$
CREATE TRIGGER ReturBeliTambah BEFORE INSERT ON ReturBeli FOR EACH ROW
BEGIN
  SET NEW.GerakStok = ReturBeliGerakStok(NEW.IDPembelian, NEW.IDTypeBarang, NEW.IDSatuan);
  IF NEW.GerakStok = 1 THEN
    CALL GerakStokReturBeli(1, NEW.IDPembelian, NEW.Tanggal, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Jumlah,
                            NEW.JenisGanti, NEW.IDTypeBarangGanti, NEW.IDSatuanGanti, NEW.JumlahGanti);
  END IF;
END $$

-- A changed return reverses what the old row moved (kind 8, now) and
-- applies the new row as an insert would.
DROP TRIGGER IF EXISTS ReturBeliUbah $$
CREATE TRIGGER ReturBeliUbah BEFORE UPDATE ON ReturBeli FOR EACH ROW
BEGIN
  CALL CatatAudit('KOREKSI', 'ReturBeli', OLD.Nomor, OLD.Uang, NULL, OLD.Jumlah,
                  CONCAT(KeteranganReturBeli(OLD.IDPembelian, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Tanggal, OLD.Jumlah,
                                             OLD.JumlahBaik, OLD.JenisGanti, OLD.JumlahGanti, OLD.Uang),
                         ' -> ',
                         KeteranganReturBeli(NEW.IDPembelian, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Tanggal, NEW.Jumlah,
                                             NEW.JumlahBaik, NEW.JenisGanti, NEW.JumlahGanti, NEW.Uang)));
  IF OLD.GerakStok = 1 THEN
    CALL GerakStokReturBeli(-1, OLD.IDPembelian, OLD.Tanggal, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Jumlah,
                            OLD.JenisGanti, OLD.IDTypeBarangGanti, OLD.IDSatuanGanti, OLD.JumlahGanti);
  END IF;
  SET NEW.GerakStok = ReturBeliGerakStok(NEW.IDPembelian, NEW.IDTypeBarang, NEW.IDSatuan);
  IF NEW.GerakStok = 1 THEN
    CALL GerakStokReturBeli(1, NEW.IDPembelian, NEW.Tanggal, NEW.IDTypeBarang, NEW.IDSatuan, NEW.Jumlah,
                            NEW.JenisGanti, NEW.IDTypeBarangGanti, NEW.IDSatuanGanti, NEW.JumlahGanti);
  END IF;
END $$

-- A deleted return reverses what it moved (kind 8, dated now).
DROP TRIGGER IF EXISTS ReturBeliHapus $$
CREATE TRIGGER ReturBeliHapus AFTER DELETE ON ReturBeli FOR EACH ROW
BEGIN
  CALL CatatAuditNota('ReturBeli', OLD.Nomor, OLD.Uang, NULL, OLD.Jumlah,
                      KeteranganReturBeli(OLD.IDPembelian, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Tanggal, OLD.Jumlah,
                                          OLD.JumlahBaik, OLD.JenisGanti, OLD.JumlahGanti, OLD.Uang));
  IF OLD.GerakStok = 1 AND IFNULL(@TanpaGerakStok, 0) = 0 THEN
    CALL GerakStokReturBeli(-1, OLD.IDPembelian, OLD.Tanggal, OLD.IDTypeBarang, OLD.IDSatuan, OLD.Jumlah,
                            OLD.JenisGanti, OLD.IDTypeBarangGanti, OLD.IDSatuanGanti, OLD.JumlahGanti);
  END IF;
END $$

DELIMITER ;
