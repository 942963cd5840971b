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
CREATE INDEX Scores_StudentName  ON Scores (StudentName);
-- The next Idx is the largest + 1; a race's list is one student's rows of one activity,
-- names compared without regard to case.
CREATE INDEX Scores_Idx          ON Scores (Idx);
CREATE INDEX Scores_Activity     ON Scores (ModuleName, StudentName COLLATE NOCASE);

-- Sounds: SName is a word, letter, mark or key name; SSnd the bytes of a WAV file;
-- Sdef a child-friendly definition.
CREATE TABLE Sounds (
  SName TEXT,
  SSnd  BLOB,
  Sdef  TEXT
);
CREATE INDEX Sounds_SName ON Sounds (SName);
