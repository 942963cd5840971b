-- The score-posting table and the account that posts, on a school's own MariaDB or MySQL
-- server. Run it once as the server's administrator, after putting a password of your own
-- in place of choose-a-password:
--   mariadb -u root -p < posting-server.sql
-- Then write the same database, user and password into NumbrookPost.ini beside the programs.
-- The account may only add rows to this one table: it cannot read, change or delete scores.

CREATE DATABASE IF NOT EXISTS numbrook CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS numbrook.NumbrookScores (
  id          INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  schoolid    VARCHAR(3),
  schoolname  VARCHAR(100),
  teachername VARCHAR(100),
  teachercode VARCHAR(11),
  teacherid   INT,
  studentname VARCHAR(40),
  score       INT,
  date        DATETIME,
  grade       VARCHAR(10),
  city        VARCHAR(60),
  state       VARCHAR(2),
  county      VARCHAR(60),
  zip         VARCHAR(5)
) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;

CREATE USER IF NOT EXISTS 'numbrook'@'%' IDENTIFIED BY 'choose-a-password';
GRANT INSERT ON numbrook.NumbrookScores TO 'numbrook'@'%';
