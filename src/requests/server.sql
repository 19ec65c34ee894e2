-- The next queue number of the server's day: "yyMMdd" and the day's
-- sequence, six digits. The day's counter row is taken first (inserted or
-- locked), so concurrent savers queue on it; the number is never behind
-- the largest of the day already stored (a restored backup, rows written
-- by hand). A rolled-back save gives its number back.
DELIMITER $$

DROP FUNCTION IF EXISTS BuatNomorAntrian $$
CREATE FUNCTION BuatNomorAntrian() RETURNS VARCHAR(12) CHARSET utf8mb4
  NOT DETERMINISTIC MODIFIES SQL DATA
BEGIN
  DECLARE vHari DATE DEFAULT CURRENT_DATE();
  DECLARE vAwal CHAR(6) DEFAULT DATE_FORMAT(CURRENT_DATE(), '%y%m%d');
  DECLARE vTerbesar INT UNSIGNED;
  DECLARE vNomor INT UNSIGNED;
  INSERT INTO NomorAntrian (Tanggal, Nomor) VALUES (vHari, 0) ON DUPLICATE KEY UPDATE Nomor = Nomor;
  SELECT IFNULL(MAX(CAST(SUBSTRING(IDANTRIAN, 7) AS UNSIGNED)), 0) INTO vTerbesar
    FROM Antrian WHERE IDANTRIAN LIKE CONCAT(vAwal, '%');
  UPDATE NomorAntrian SET Nomor = GREATEST(Nomor, vTerbesar) + 1 WHERE Tanggal = vHari;
  SELECT Nomor INTO vNomor FROM NomorAntrian WHERE Tanggal = vHari;
  IF vNomor > 999999 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Nomor antrian hari ini sudah habis';
  END IF;
  RETURN CONCAT(vAwal, LPAD(vNomor, 6, '0'));
END $$

DELIMITER ;
