-- Reports: the figures the summary and price reports read per item and unit,
-- and the period totals over all items.
--
-- Every function takes its period as two texts "dd/mm/yy" (a four-digit year
-- is read as such), from and to, both days included at any time of day: a
-- note counts when from <= Tanggal < to + 1 day. The bounds are compared with
-- Tanggal itself (never DATE(Tanggal)), so the date indexes stay usable. A
-- bound that is no date is refused (TanggalLaporan). A function answers 0,
-- never NULL, when nothing matches. Regular lines are FlagBonus '0';
-- flagged lines '1' are goods taken back on a sales note, or the
-- returned-goods list of a purchase note.
--
-- Statements per item and unit read the unit's lines through the lines'
-- item-and-unit index and check each line's note date by the note's key:
-- the lines carry no date, so a call reads every line the unit ever had
-- (a typical unit a handful, the busiest of a year's trade under 2,000),
-- which beats reading a month's notes. The period totals read the notes of
-- the period through the date index and their lines through the note index.
DELIMITER $$

-- The first moment of a report day given as "dd/mm/yy" or "dd/mm/yyyy".
-- A text that is no date is refused with a message naming it, never read
-- as an empty period (a report of nothing would look like a quiet month).
DROP FUNCTION IF EXISTS TanggalLaporan $$
CREATE FUNCTION TanggalLaporan(pTeks VARCHAR(10)) RETURNS DATETIME
  DETERMINISTIC NO SQL
BEGIN
  DECLARE vTeks VARCHAR(10) DEFAULT TRIM(IFNULL(pTeks, ''));
  DECLARE vPesan VARCHAR(80) DEFAULT CONCAT('Tanggal laporan tidak valid: "', vTeks, '" (dd/mm/yy)');
  DECLARE vHasil DATETIME DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION, SQLWARNING
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  SET vHasil = STR_TO_DATE(vTeks, IF(CHAR_LENGTH(SUBSTRING_INDEX(vTeks, '/', -1)) > 2, '%d/%m/%Y', '%d/%m/%y'));
  IF vHasil IS NULL OR DAYOFMONTH(vHasil) = 0 OR MONTH(vHasil) = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  RETURN vHasil;
END $$

-- One figure of one item and unit's sales lines in a period: pJenis 'Qty'
-- (sum of Qty), 'Sub' (sum of SubTotalSblmPajak), 'Min' or 'Max'
-- (HargaStlhDiskon) over the lines whose FlagBonus is pFlag.
DROP FUNCTION IF EXISTS NilaiPenjualanPerTanggal $$
CREATE FUNCTION NilaiPenjualanPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10),
                                         pFlag VARCHAR(1), pJenis VARCHAR(3)) RETURNS DECIMAL(20,2)
  READS SQL DATA
BEGIN
  DECLARE vDari DATETIME DEFAULT TanggalLaporan(pDari);
  DECLARE vSampai DATETIME DEFAULT TanggalLaporan(pSampai) + INTERVAL 1 DAY;
  DECLARE vQty, vSub, vMin, vMax DECIMAL(20,2);
  SELECT SUM(d.Qty), SUM(d.SubTotalSblmPajak), MIN(d.HargaStlhDiskon), MAX(d.HargaStlhDiskon)
    INTO vQty, vSub, vMin, vMax
    FROM DPenjualan d JOIN HPenjualan h ON h.IDPenjualan = d.IDPenjualan
   WHERE d.IDTypeBarang = pIDTypeBarang AND d.IDSatuan = pIDSatuan AND d.FlagBonus = pFlag
     AND h.Tanggal >= vDari AND h.Tanggal < vSampai;
  RETURN IFNULL(CASE pJenis WHEN 'Qty' THEN vQty WHEN 'Sub' THEN vSub WHEN 'Min' THEN vMin ELSE vMax END, 0);
END $$

-- The same for purchase lines ('Sub' sums Subtotal). 'Kbl' sums Qty of the
-- flagged lines on notes that also hold regular lines: owed goods the
-- supplier delivered back, which stay in stock (a purchase note without
-- regular lines sends its flagged goods back to the supplier).
DROP FUNCTION IF EXISTS NilaiPembelianPerTanggal $$
CREATE FUNCTION NilaiPembelianPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10),
                                         pFlag VARCHAR(1), pJenis VARCHAR(3)) RETURNS DECIMAL(20,2)
  READS SQL DATA
BEGIN
  DECLARE vDari DATETIME DEFAULT TanggalLaporan(pDari);
  DECLARE vSampai DATETIME DEFAULT TanggalLaporan(pSampai) + INTERVAL 1 DAY;
  DECLARE vQty, vSub, vMin, vMax DECIMAL(20,2);
  IF pJenis = 'Kbl' THEN
    SELECT SUM(d.Qty) INTO vQty
      FROM DPembelian d JOIN HPembelian h ON h.IDPembelian = d.IDPembelian
     WHERE d.IDTypeBarang = pIDTypeBarang AND d.IDSatuan = pIDSatuan AND d.FlagBonus = '1'
       AND h.Tanggal >= vDari AND h.Tanggal < vSampai
       AND EXISTS (SELECT 1 FROM DPembelian r WHERE r.IDPembelian = d.IDPembelian AND r.FlagBonus = '0');
    RETURN IFNULL(vQty, 0);
  END IF;
  SELECT SUM(d.Qty), SUM(d.Subtotal), MIN(d.HargaStlhDiskon), MAX(d.HargaStlhDiskon)
    INTO vQty, vSub, vMin, vMax
    FROM DPembelian d JOIN HPembelian h ON h.IDPembelian = d.IDPembelian
   WHERE d.IDTypeBarang = pIDTypeBarang AND d.IDSatuan = pIDSatuan AND d.FlagBonus = pFlag
     AND h.Tanggal >= vDari AND h.Tanggal < vSampai;
  RETURN IFNULL(CASE pJenis WHEN 'Qty' THEN vQty WHEN 'Sub' THEN vSub WHEN 'Min' THEN vMin ELSE vMax END, 0);
END $$

-- Sales per item and unit.

-- Quantity sold.
DROP FUNCTION IF EXISTS LaporanPenjualanPerTanggal $$
CREATE FUNCTION LaporanPenjualanPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPenjualanPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Qty') $$

-- What was sold, once for every report: what left the shop for good in
-- the period, per item and unit,
--   LaporanPenjualanPerTanggal - LaporanPenjualanReturPerTanggal
--     + LaporanPenjualanReturKembaliPerTanggal:
-- the regular sales lines, less every quantity customers brought back (the
-- flagged lines of sales notes and the whole Jumlah of the return records,
-- damaged or not), plus the goods given out for those returns, counted once
-- on the unit that left. 10 sold and 2 swapped for the same goods is 10;
-- 2 brought back for money or nothing is 8.

-- Quantity customers brought back: the flagged lines of the sales notes of
-- the period and the return records (ReturJual) dated in it.
DROP FUNCTION IF EXISTS LaporanPenjualanReturPerTanggal $$
CREATE FUNCTION LaporanPenjualanReturPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPenjualanPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '1', 'Qty')
       + (SELECT IFNULL(SUM(r.Jumlah), 0)
            FROM ReturJual r
           WHERE r.IDTypeBarang = pIDTypeBarang AND r.IDSatuan = pIDSatuan
             AND r.Tanggal >= TanggalLaporan(pDari) AND r.Tanggal < TanggalLaporan(pSampai) + INTERVAL 1 DAY) $$

-- Goods given back to customers for their returns (ReturJual dated in the
-- period): the same item and unit (JenisGanti 1, Jumlah) or a replacement
-- (2 and 4, JumlahGanti), counted on the unit that left the shop. A sales
-- note itself gives nothing back.
DROP FUNCTION IF EXISTS LaporanPenjualanReturKembaliPerTanggal $$
CREATE FUNCTION LaporanPenjualanReturKembaliPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN (SELECT IFNULL(SUM(
            CASE WHEN r.JenisGanti = 1 AND r.IDTypeBarang = pIDTypeBarang AND r.IDSatuan = pIDSatuan THEN r.Jumlah ELSE 0 END
          + CASE WHEN r.JenisGanti IN (2, 4) AND r.IDTypeBarangGanti = pIDTypeBarang AND r.IDSatuanGanti = pIDSatuan
                 THEN r.JumlahGanti ELSE 0 END), 0)
            FROM ReturJual r
           WHERE r.Tanggal >= TanggalLaporan(pDari) AND r.Tanggal < TanggalLaporan(pSampai) + INTERVAL 1 DAY
             AND ((r.IDTypeBarang = pIDTypeBarang AND r.IDSatuan = pIDSatuan)
               OR (r.IDTypeBarangGanti = pIDTypeBarang AND r.IDSatuanGanti = pIDSatuan))) $$

-- Amount sold before tax.
DROP FUNCTION IF EXISTS LaporanPenjualanPerTanggalSubTotal $$
CREATE FUNCTION LaporanPenjualanPerTanggalSubTotal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPenjualanPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Sub') $$

-- Amount returned before tax.
DROP FUNCTION IF EXISTS LaporanHargaPenjualanReturPerTanggal $$
CREATE FUNCTION LaporanHargaPenjualanReturPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPenjualanPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '1', 'Sub') $$

-- Lowest and highest price after discount a regular line was sold at.
DROP FUNCTION IF EXISTS LaporanHargaTerMurahPenjualanPerTanggal $$
CREATE FUNCTION LaporanHargaTerMurahPenjualanPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPenjualanPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Min') $$

DROP FUNCTION IF EXISTS LaporanHargaTerMahalPenjualanPerTanggal $$
CREATE FUNCTION LaporanHargaTerMahalPenjualanPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPenjualanPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Max') $$

-- Purchases per item and unit.

-- Quantity bought.
DROP FUNCTION IF EXISTS LaporanPembelianPerTanggal $$
CREATE FUNCTION LaporanPembelianPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Qty') $$

-- Quantity on the returned-goods lists.
DROP FUNCTION IF EXISTS LaporanPembelianReturPerTanggal $$
CREATE FUNCTION LaporanPembelianReturPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '1', 'Qty') $$

-- Quantity of owed goods delivered back (see NilaiPembelianPerTanggal).
DROP FUNCTION IF EXISTS LaporanPembelianReturKembaliPerTanggal $$
CREATE FUNCTION LaporanPembelianReturKembaliPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '1', 'Kbl') $$

-- Amount bought (line Subtotal).
DROP FUNCTION IF EXISTS LaporanPembelianPerTanggalSubTotal $$
CREATE FUNCTION LaporanPembelianPerTanggalSubTotal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Sub') $$

-- Amount of the returned-goods lines.
DROP FUNCTION IF EXISTS LaporanHargaPembelianReturPerTanggal $$
CREATE FUNCTION LaporanHargaPembelianReturPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '1', 'Sub') $$

-- Lowest and highest price after discount a regular line was bought at.
DROP FUNCTION IF EXISTS LaporanHargaTerMurahPembelianPerTanggal $$
CREATE FUNCTION LaporanHargaTerMurahPembelianPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Min') $$

DROP FUNCTION IF EXISTS LaporanHargaTerMahalPembelianPerTanggal $$
CREATE FUNCTION LaporanHargaTerMahalPembelianPerTanggal(pIDTypeBarang INT, pIDSatuan INT, pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN NilaiPembelianPerTanggal(pIDTypeBarang, pIDSatuan, pDari, pSampai, '0', 'Max') $$

-- Period totals over all items: the amount of the regular (pFlag '0') or
-- flagged ('1') lines of the notes in the period.

DROP FUNCTION IF EXISTS RekapPenjualanPerTanggal $$
CREATE FUNCTION RekapPenjualanPerTanggal(pDari VARCHAR(10), pSampai VARCHAR(10), pFlag VARCHAR(1)) RETURNS DECIMAL(20,2)
  READS SQL DATA
BEGIN
  DECLARE vDari DATETIME DEFAULT TanggalLaporan(pDari);
  DECLARE vSampai DATETIME DEFAULT TanggalLaporan(pSampai) + INTERVAL 1 DAY;
  RETURN IFNULL((SELECT SUM(d.SubTotalSblmPajak)
                   FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan
                  WHERE h.Tanggal >= vDari AND h.Tanggal < vSampai AND d.FlagBonus = pFlag), 0);
END $$

DROP FUNCTION IF EXISTS RekapPembelianPerTanggal $$
CREATE FUNCTION RekapPembelianPerTanggal(pDari VARCHAR(10), pSampai VARCHAR(10), pFlag VARCHAR(1)) RETURNS DECIMAL(20,2)
  READS SQL DATA
BEGIN
  DECLARE vDari DATETIME DEFAULT TanggalLaporan(pDari);
  DECLARE vSampai DATETIME DEFAULT TanggalLaporan(pSampai) + INTERVAL 1 DAY;
  RETURN IFNULL((SELECT SUM(d.Subtotal)
                   FROM HPembelian h JOIN DPembelian d ON d.IDPembelian = h.IDPembelian
                  WHERE h.Tanggal >= vDari AND h.Tanggal < vSampai AND d.FlagBonus = pFlag), 0);
END $$

DROP FUNCTION IF EXISTS LaporanRekapPenjualanPerTanggalSubTotal $$
CREATE FUNCTION LaporanRekapPenjualanPerTanggalSubTotal(pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN RekapPenjualanPerTanggal(pDari, pSampai, '0') $$

DROP FUNCTION IF EXISTS LaporanRekapReturPenjualanPerTanggalSubTotal $$
CREATE FUNCTION LaporanRekapReturPenjualanPerTanggalSubTotal(pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN RekapPenjualanPerTanggal(pDari, pSampai, '1') $$

DROP FUNCTION IF EXISTS LaporanRekapPembelianPerTanggalSubTotal $$
CREATE FUNCTION LaporanRekapPembelianPerTanggalSubTotal(pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN RekapPembelianPerTanggal(pDari, pSampai, '0') $$

DROP FUNCTION IF EXISTS LaporanRekapReturPembelianPerTanggalSubTotal $$
CREATE FUNCTION LaporanRekapReturPembelianPerTanggalSubTotal(pDari VARCHAR(10), pSampai VARCHAR(10))
  RETURNS DECIMAL(20,2) READS SQL DATA
  RETURN RekapPembelianPerTanggal(pDari, pSampai, '1') $$

DELIMITER ;
