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
-- Jual" (a correction shows as reversals plus fresh rows).
DROP TRIGGER IF EXISTS DPenjualanHapus $$
CREATE TRIGGER DPenjualanHapus AFTER DELETE ON DPenjualan FOR EACH ROW
BEGIN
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
