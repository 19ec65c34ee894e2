-- Tables that got their primary key later (PasangKunciPrimer, src/app/session).
CALL PasangKunciPrimer('MasterTax', NULL);

-- A database made before the item finder read its list from the name index
-- has that index on the name alone (it still gives the same order, only
-- with a read of each item's row): it gets the wider one here.
DELIMITER $$
BEGIN NOT ATOMIC
  IF EXISTS (SELECT 1 FROM information_schema.TABLES
             WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'MasterTypeBarang' AND TABLE_TYPE = 'BASE TABLE')
     AND NOT EXISTS (SELECT 1 FROM information_schema.STATISTICS
                     WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'MasterTypeBarang'
                       AND INDEX_NAME = 'ix_barang_nama' AND SEQ_IN_INDEX = 4) THEN
    ALTER TABLE MasterTypeBarang DROP INDEX IF EXISTS ix_barang_nama,
      ADD KEY ix_barang_nama (TypeBarang, IDTypeBarang, IDKategori, KodeBarang);
  END IF;
END $$
DELIMITER ;

-- Master data: partner keys, the one relation per pair of units, and the
-- deletes the server refuses while other rows still point at a record.
DELIMITER $$

-- The next partner key of a table, five digits. Invariant: a number is
-- issued once per table and "00000" never (the counter starts at 0 and is
-- raised before use). The UPDATE locks the counter row until the inserting
-- transaction ends, so two workstations adding at once queue here and get
-- different numbers; a rolled-back insert gives its number back. It refuses
-- to run past 99999 instead of cutting the key.
DROP FUNCTION IF EXISTS BuatKodeMitra $$
CREATE FUNCTION BuatKodeMitra(pTabel VARCHAR(20)) RETURNS VARCHAR(5) CHARSET utf8mb4
  NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE vNomor INT UNSIGNED;
  UPDATE NomorMitra SET Nomor = Nomor + 1 WHERE Tabel = pTabel;
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tabel kode mitra tidak dikenal';
  END IF;
  SELECT Nomor INTO vNomor FROM NomorMitra WHERE Tabel = pTabel;
  IF vNomor > 99999 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode mitra sudah habis';
  END IF;
  RETURN LPAD(vNomor, 5, '0');
END $$

-- Invariant: a customer inserted with an empty key gets the next number of
-- its counter that no customer holds yet (keys written explicitly, by a
-- transfer file or a restore, are stepped over).
DROP TRIGGER IF EXISTS MasterCustomer_KodeBaru $$
CREATE TRIGGER MasterCustomer_KodeBaru BEFORE INSERT ON MasterCustomer FOR EACH ROW
BEGIN
  IF IFNULL(NEW.IDCustomer, '') = '' THEN
    REPEAT
      SET NEW.IDCustomer = BuatKodeMitra('MasterCustomer');
    UNTIL NOT EXISTS (SELECT 1 FROM MasterCustomer WHERE IDCustomer = NEW.IDCustomer) END REPEAT;
  END IF;
END $$

-- Invariant: a supplier inserted with an empty key gets the next number of
-- its counter that no supplier holds yet.
DROP TRIGGER IF EXISTS MasterSupplier_KodeBaru $$
CREATE TRIGGER MasterSupplier_KodeBaru BEFORE INSERT ON MasterSupplier FOR EACH ROW
BEGIN
  IF IFNULL(NEW.IDSupplier, '') = '' THEN
    REPEAT
      SET NEW.IDSupplier = BuatKodeMitra('MasterSupplier');
    UNTIL NOT EXISTS (SELECT 1 FROM MasterSupplier WHERE IDSupplier = NEW.IDSupplier) END REPEAT;
  END IF;
END $$

-- Invariant: an agent inserted with an empty key gets the next number of
-- its counter that no agent holds yet.
DROP TRIGGER IF EXISTS MasterAgen_KodeBaru $$
CREATE TRIGGER MasterAgen_KodeBaru BEFORE INSERT ON MasterAgen FOR EACH ROW
BEGIN
  IF IFNULL(NEW.IDAgen, '') = '' THEN
    REPEAT
      SET NEW.IDAgen = BuatKodeMitra('MasterAgen');
    UNTIL NOT EXISTS (SELECT 1 FROM MasterAgen WHERE IDAgen = NEW.IDAgen) END REPEAT;
  END IF;
END $$

-- Raises each partner counter to the largest five-digit key stored, so that
-- after a restore the counters start beyond the restored partners.
DROP PROCEDURE IF EXISTS SelaraskanKodeMitra $$
CREATE PROCEDURE SelaraskanKodeMitra()
  MODIFIES SQL DATA
BEGIN
  UPDATE NomorMitra SET Nomor = GREATEST(Nomor, (
    SELECT IFNULL(MAX(CAST(IDCustomer AS UNSIGNED)), 0) FROM MasterCustomer WHERE IDCustomer REGEXP '^[0-9]{5}$'))
  WHERE Tabel = 'MasterCustomer';
  UPDATE NomorMitra SET Nomor = GREATEST(Nomor, (
    SELECT IFNULL(MAX(CAST(IDSupplier AS UNSIGNED)), 0) FROM MasterSupplier WHERE IDSupplier REGEXP '^[0-9]{5}$'))
  WHERE Tabel = 'MasterSupplier';
  UPDATE NomorMitra SET Nomor = GREATEST(Nomor, (
    SELECT IFNULL(MAX(CAST(IDAgen AS UNSIGNED)), 0) FROM MasterAgen WHERE IDAgen REGEXP '^[0-9]{5}$'))
  WHERE Tabel = 'MasterAgen';
END $$

-- The rules of a unit relation, with the window's own messages: two
-- different units that both exist, a conversion above 0, and at most one
-- relation per unordered pair (pIDRelasi, the row being edited, aside).
-- Both units' rows are locked first (a trigger may not lock its own table),
-- so two workstations relating the same pair at once (A to B on one, B to A
-- on the other) are checked one after the other, the second seeing the
-- first one's row, and neither unit can be deleted meanwhile.
DROP PROCEDURE IF EXISTS CekRelasiSatuan $$
CREATE PROCEDURE CekRelasiSatuan(pIDRelasi INT, pBesar INT, pKecil INT, pKonversi DECIMAL(18,2))
  READS SQL DATA
BEGIN
  DECLARE vSatuan INT;
  DECLARE vAda INT;
  IF pBesar = pKecil THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tidak boleh berrelasi pada satuan yang sama !!!';
  END IF;
  SELECT COUNT(*) INTO vSatuan FROM MasterSatuan WHERE IDSatuan IN (pBesar, pKecil) FOR UPDATE;
  IF vSatuan < 2 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Satuan relasi tidak terdaftar!!!';
  END IF;
  IF IFNULL(pKonversi, 0) <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Isi Satuan Besar tidak boleh nol !!!';
  END IF;
  SELECT COUNT(*) INTO vAda FROM RelasiSatuan
    WHERE IDRelasiSatuan <> IFNULL(pIDRelasi, 0)
      AND ((IDSatuanBesar = pBesar AND IDSatuanKecil = pKecil) OR (IDSatuanBesar = pKecil AND IDSatuanKecil = pBesar));
  IF vAda > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Relasi Satuan sudah ada!!!';
  END IF;
END $$

-- Invariant: every relation joins two different existing units by a
-- conversion above 0, and an unordered pair of units has at most one.
DROP TRIGGER IF EXISTS RelasiSatuan_SatuPerPasangan_Tambah $$
CREATE TRIGGER RelasiSatuan_SatuPerPasangan_Tambah BEFORE INSERT ON RelasiSatuan FOR EACH ROW
  CALL CekRelasiSatuan(NULL, NEW.IDSatuanBesar, NEW.IDSatuanKecil, NEW.Konversi) $$

-- Invariant: as on insert; an edited relation is held to the same rules.
DROP TRIGGER IF EXISTS RelasiSatuan_SatuPerPasangan_Ubah $$
CREATE TRIGGER RelasiSatuan_SatuPerPasangan_Ubah BEFORE UPDATE ON RelasiSatuan FOR EACH ROW
  CALL CekRelasiSatuan(OLD.IDRelasiSatuan, NEW.IDSatuanBesar, NEW.IDSatuanKecil, NEW.Konversi) $$

-- Invariant: no relation is left pointing at a deleted unit.
DROP TRIGGER IF EXISTS MasterSatuan_TetapDipakai $$
CREATE TRIGGER MasterSatuan_TetapDipakai BEFORE DELETE ON MasterSatuan FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM RelasiSatuan WHERE IDSatuanBesar = OLD.IDSatuan OR IDSatuanKecil = OLD.IDSatuan) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Satuan masih dipakai pada relasi satuan, tidak dapat dihapus!!!';
  END IF;
END $$

-- Invariant: no city is left pointing at a deleted province.
DROP TRIGGER IF EXISTS MasterProvinsi_TetapDipakai $$
CREATE TRIGGER MasterProvinsi_TetapDipakai BEFORE DELETE ON MasterProvinsi FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM MasterKota WHERE idprovinsi = OLD.idprovinsi) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Provinsi masih mempunyai kota, tidak dapat dihapus!!!';
  END IF;
END $$

-- Invariant: no route is left pointing at a deleted city.
DROP TRIGGER IF EXISTS MasterKota_TetapDipakai $$
CREATE TRIGGER MasterKota_TetapDipakai BEFORE DELETE ON MasterKota FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM RutePengiriman WHERE idkotaasal = OLD.idkota OR idkotatujuan = OLD.idkota) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kota masih dipakai pada rute pengiriman, tidak dapat dihapus!!!';
  END IF;
END $$

-- Invariant: no route is left pointing at a deleted expedition.
DROP TRIGGER IF EXISTS MasterExpedisi_TetapDipakai $$
CREATE TRIGGER MasterExpedisi_TetapDipakai BEFORE DELETE ON MasterExpedisi FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM RutePengiriman WHERE idexpedisi = OLD.idexpedisi) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Expedisi masih dipakai pada rute pengiriman, tidak dapat dihapus!!!';
  END IF;
END $$

-- Invariant: no customer is left pointing at a deleted delivery route.
DROP TRIGGER IF EXISTS RutePengiriman_TetapDipakai $$
CREATE TRIGGER RutePengiriman_TetapDipakai BEFORE DELETE ON RutePengiriman FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM MasterCustomer WHERE idrutepengiriman = OLD.idrutepengiriman) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Rute masih dipakai pelanggan, tidak dapat dihapus!!!';
  END IF;
END $$

DELIMITER ;

CALL SelaraskanKodeMitra();

-- ---- Items and categories ----
DELIMITER $$

-- A new item key, called with a plain SELECT inside the saving transaction,
-- immediately before the item's insert. Invariant: a key is issued once and
-- is above every key stored. The UPDATE takes the counter row's lock until
-- the calling transaction ends, so two workstations adding at once queue
-- here and get different keys; a rolled-back save gives its key back. The
-- counter is raised to the largest stored key first, so keys written
-- explicitly (a restore, a transfer file) are never issued again.
DROP FUNCTION IF EXISTS GenerateKodeTypeBarang $$
CREATE FUNCTION GenerateKodeTypeBarang() RETURNS INT
  NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE vNomor INT UNSIGNED;
  UPDATE NomorTypeBarang
    SET Nomor = GREATEST(Nomor, (SELECT IFNULL(MAX(IDTypeBarang), 0) FROM MasterTypeBarang)) + 1
    WHERE Kunci = 1;
  IF ROW_COUNT() = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Penghitung kode barang tidak ada';
  END IF;
  SELECT Nomor INTO vNomor FROM NomorTypeBarang WHERE Kunci = 1;
  IF vNomor > 2147483647 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kode barang sudah habis';
  END IF;
  RETURN vNomor;
END $$

-- What still names an item (pUnit NULL: in any of its units) or one unit
-- of it, as the text that ends a refusal ("nota penjualan PJ00000001"), or
-- '' when nothing does: a note line (sales, purchase, split, consignment),
-- a sales or purchase return (the returned goods or their replacement), an
-- agent's holding of some stock or a stock-card row. Each of these moves or reverses the
-- unit's stock through its DSatuan row, so without that row the note could
-- no longer be corrected or deleted.
DROP FUNCTION IF EXISTS PemakaiBarang $$
CREATE FUNCTION PemakaiBarang(pItem INT, pUnit INT) RETURNS VARCHAR(100) CHARSET utf8mb4
  READS SQL DATA
BEGIN
  DECLARE vPemakai VARCHAR(100);
  SET vPemakai = (SELECT CONCAT('nota penjualan ', IDPenjualan) FROM DPenjualan
                   WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) LIMIT 1);
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('nota pembelian ', IDPembelian) FROM DPembelian
                     WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('retur penjualan nota ', IDPenjualan) FROM ReturJual
                     WHERE (IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit))
                        OR (IDTypeBarangGanti = pItem AND (pUnit IS NULL OR IDSatuanGanti = pUnit)) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('retur pembelian nota ', IDPembelian) FROM ReturBeli
                     WHERE (IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit))
                        OR (IDTypeBarangGanti = pItem AND (pUnit IS NULL OR IDSatuanGanti = pUnit)) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('nota pecah stok ', IDPecahStok) FROM DPecahStok
                     WHERE IDTypeBarang = pItem
                       AND (pUnit IS NULL OR IDSatuanBesar = pUnit OR IDSatuanKecil = pUnit) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('nota titipan ', IDTitipan) FROM DTitipan
                     WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('nota titipan terjual ', IDTitipanTerjual) FROM DTitipanTerjual
                     WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('nota kembali titipan ', IDKembaliTitipan) FROM DKembaliTitipan
                     WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT CONCAT('stok titipan agen ', IDAgen) FROM DSatuanAgen
                     WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) AND Stok <> 0 LIMIT 1);
  END IF;
  IF vPemakai IS NULL THEN
    SET vPemakai = (SELECT 'kartu stok' FROM KartuStok
                     WHERE IDTypeBarang = pItem AND (pUnit IS NULL OR IDSatuan = pUnit) LIMIT 1);
  END IF;
  RETURN IFNULL(vPemakai, '');
END $$

-- Invariant: an item that a note, return, holding or card row still names
-- is never deleted (its notes would be stuck, see PemakaiBarang).
DROP TRIGGER IF EXISTS MasterTypeBarang_TetapDipakai $$
CREATE TRIGGER MasterTypeBarang_TetapDipakai BEFORE DELETE ON MasterTypeBarang FOR EACH ROW
BEGIN
  DECLARE vPemakai VARCHAR(100) DEFAULT PemakaiBarang(OLD.IDTypeBarang, NULL);
  DECLARE vPesan VARCHAR(128);
  IF vPemakai <> '' THEN
    SET vPesan = CONCAT('Barang tidak dapat dihapus, masih dipakai di ', vPemakai);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
END $$

-- Invariant: no unit row outlives its item (deleting the items and then
-- the unit rows, as the data reset does, stays possible).
DROP TRIGGER IF EXISTS MasterTypeBarang_HapusSatuan $$
CREATE TRIGGER MasterTypeBarang_HapusSatuan AFTER DELETE ON MasterTypeBarang FOR EACH ROW
  DELETE FROM DSatuan WHERE IDTypeBarang = OLD.IDTypeBarang $$

-- The refusal of removing one unit of an item, or of giving its row another
-- item or unit, while something still names it (pAksi: "dihapus",
-- "diganti").
DROP PROCEDURE IF EXISTS CekSatuanBarangDipakai $$
CREATE PROCEDURE CekSatuanBarangDipakai(pItem INT, pUnit INT, pAksi VARCHAR(10))
  READS SQL DATA
BEGIN
  DECLARE vPemakai VARCHAR(100) DEFAULT PemakaiBarang(pItem, pUnit);
  DECLARE vPesan VARCHAR(128);
  IF vPemakai <> '' THEN
    SET vPesan = CONCAT('Satuan ', IFNULL((SELECT Satuan FROM MasterSatuan WHERE IDSatuan = pUnit), pUnit),
                        ' tidak dapat ', pAksi, ', masih dipakai di ', vPemakai);
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vPesan;
  END IF;
END $$

-- Invariant: a unit row that a note, return, holding or card row names is
-- never deleted.
DROP TRIGGER IF EXISTS DSatuan_TetapDipakai $$
CREATE TRIGGER DSatuan_TetapDipakai BEFORE DELETE ON DSatuan FOR EACH ROW
  CALL CekSatuanBarangDipakai(OLD.IDTypeBarang, OLD.IDSatuan, 'dihapus') $$

-- Invariant: as on delete; a unit row that something names keeps its item
-- and unit (the edit dialog's change of a stored unit moves the row).
DROP TRIGGER IF EXISTS DSatuan_TetapDipakaiUbah $$
CREATE TRIGGER DSatuan_TetapDipakaiUbah BEFORE UPDATE ON DSatuan FOR EACH ROW
BEGIN
  IF NEW.IDTypeBarang <> OLD.IDTypeBarang OR NEW.IDSatuan <> OLD.IDSatuan THEN
    CALL CekSatuanBarangDipakai(OLD.IDTypeBarang, OLD.IDSatuan, 'diganti');
  END IF;
END $$

-- Invariant: no item is left pointing at a deleted category (the lists join
-- items to their category and would lose it); a deleted category leaves
-- no group membership behind.
DROP TRIGGER IF EXISTS MasterKategori_TetapDipakai $$
CREATE TRIGGER MasterKategori_TetapDipakai BEFORE DELETE ON MasterKategori FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM MasterTypeBarang WHERE IDKategori = OLD.IDKategori) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Kategori masih dipakai barang, tidak dapat dihapus!!!';
  END IF;
  DELETE FROM DKategori WHERE idkategori = OLD.IDKategori;
END $$

-- Invariant: no unit row of an item is left pointing at a deleted unit.
DROP TRIGGER IF EXISTS MasterSatuan_DipakaiBarang $$
CREATE TRIGGER MasterSatuan_DipakaiBarang BEFORE DELETE ON MasterSatuan FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM DSatuan WHERE IDSatuan = OLD.IDSatuan) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Satuan masih dipakai barang, tidak dapat dihapus!!!';
  END IF;
END $$

DELIMITER ;
