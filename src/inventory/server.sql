-- Inventory: the one writer of stock movements on the server.
DELIMITER $$

-- Moves the stock of one item and unit and writes its card row. Every
-- trigger that moves stock (purchases, sales, returns, splitting,
-- consignment) calls this and never writes card rows itself, and the
-- program's own writers call it too (StockLedger). Invariant: for every
-- item and unit, DSatuan.Stok equals the SisaStok of its last card row,
-- and each row's SisaStok is the previous row's plus Masuk minus Keluar:
-- the stock is changed first (which locks the unit row until the calling
-- transaction ends, so concurrent movements queue) and read back into the
-- row. A movement for an item and unit without a DSatuan row is refused,
-- naming both, so the caller's save rolls back. pTanggal NULL means now.
DROP PROCEDURE IF EXISTS CatatGerakStok $$
CREATE PROCEDURE CatatGerakStok(pIDTypeBarang INT, pIDSatuan INT, pTanggal DATETIME, pJenis INT,
                                pNoNota VARCHAR(10), pKeterangan VARCHAR(255),
                                pMasuk DECIMAL(18,2), pKeluar DECIMAL(18,2))
  MODIFIES SQL DATA
BEGIN
  DECLARE vSisa DECIMAL(18,2);
  DECLARE vPesan VARCHAR(255);
  UPDATE DSatuan SET Stok = IFNULL(Stok, 0) + IFNULL(pMasuk, 0) - IFNULL(pKeluar, 0)
    WHERE IDTypeBarang = pIDTypeBarang AND IDSatuan = pIDSatuan;
  SELECT IFNULL(Stok, 0) INTO vSisa FROM DSatuan
    WHERE IDTypeBarang = pIDTypeBarang AND IDSatuan = pIDSatuan;
  IF vSisa IS NULL THEN
    SET vPesan = CONCAT('Stok tidak dapat diubah: barang ', IFNULL(pIDTypeBarang, '-'), ' (',
      IFNULL((SELECT TypeBarang FROM MasterTypeBarang WHERE IDTypeBarang = pIDTypeBarang), 'tidak terdaftar'),
      ') tidak mempunyai satuan ', IFNULL(pIDSatuan, '-'), ' (',
      IFNULL((SELECT Satuan FROM MasterSatuan WHERE IDSatuan = pIDSatuan), 'tidak terdaftar'), ')');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
  INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok)
    VALUES (0, pIDTypeBarang, pIDSatuan, IFNULL(pTanggal, NOW()), pJenis, IFNULL(pNoNota, ''),
            IFNULL(pKeterangan, ''), IFNULL(pMasuk, 0), IFNULL(pKeluar, 0), vSisa);
END $$

DELIMITER ;
