-- The program's connection user on a private server or cluster of the run
-- and the tests (scripts/dbserver.sh, scripts/cluster.sh).
CREATE USER IF NOT EXISTS 'pemakai'@'localhost' IDENTIFIED BY 'qzv';
CREATE USER IF NOT EXISTS 'pemakai'@'127.0.0.1' IDENTIFIED BY 'qzv';
GRANT ALL PRIVILEGES ON *.* TO 'pemakai'@'localhost' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO 'pemakai'@'127.0.0.1' WITH GRANT OPTION;
FLUSH PRIVILEGES;
