-- OVDB7.rsd: the suite database (settings row, scores, sounds).
-- Run by tools/dbbuild on an empty file; rows come from ovdb7.rows.

-- Settings and usage counters. The settings row is the row with RandomPC = 1.
-- Counters are NOT NULL DEFAULT 0 so "SET n = n + 1" always counts.
CREATE TABLE OVK (
  RandomPC     INTEGER NOT NULL UNIQUE,
  ScreenSize   INTEGER NOT NULL DEFAULT 2,   -- display mode
  NumbrookRT   INTEGER NOT NULL DEFAULT 0,
  ThreeQuillRT INTEGER NOT NULL DEFAULT 0,
  FourQuillRT  INTEGER NOT NULL DEFAULT 0,
  SixQuillRT   INTEGER NOT NULL DEFAULT 0,
  TwoQuillRT   INTEGER NOT NULL DEFAULT 0,
  FiveQuillRT  INTEGER NOT NULL DEFAULT 0,
  LetterfenRT  INTEGER NOT NULL DEFAULT 0
);

-- Scores; ScoreDate is text 'YYYY-MM-DD HH:MM:SS'. The score window lists by score and by name.
CREATE TABLE Scores (
  Idx          INTEGER,
  StudentName  TEXT,
  StudentScore INTEGER,
  ScoreDate    TEXT,
  ModuleName   TEXT
);
CREATE INDEX Scores_StudentScore ON Scores (StudentScore);
-- The score browser lists every row by name, activity, best score first; its search lists one
-- name's rows (without regard to case) by activity, best score first. The lists read a page at
-- a time, so each has an index that holds its rows in its order.
CREATE INDEX Scores_StudentName  ON Scores (StudentName, ModuleName, StudentScore DESC, ScoreDate);
CREATE INDEX Scores_Student      ON Scores (StudentName COLLATE NOCASE, ModuleName, StudentScore DESC, ScoreDate);
-- The browser counts the rows it lists as every row less the old ones, which this index
-- counts without walking the recent ones.
CREATE INDEX Scores_Date         ON Scores (ScoreDate);
-- The next Idx is the largest + 1; a race's list is one student's rows of one activity,
-- names compared without regard to case, best score first.
CREATE INDEX Scores_Idx          ON Scores (Idx);
CREATE INDEX Scores_Activity     ON Scores (ModuleName, StudentName COLLATE NOCASE, StudentScore DESC, ScoreDate);

-- Sounds: SName is a word, letter, mark or key name; SSnd the bytes of a WAV file;
-- Sdef a child-friendly definition.
CREATE TABLE Sounds (
  SName TEXT,
  SSnd  BLOB,
  Sdef  TEXT
);
CREATE INDEX Sounds_SName ON Sounds (SName);
