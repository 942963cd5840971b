-- SQDB7.rsd: the question bank of the measurement and geometry quizzes.
-- Run by tools/dbbuild on an empty file; rows come from the rows file tools/sqbank writes.

-- One row per question version. MNumber is the key as decimal text (1 to 360): quiz offset +
-- 2 x (question - 1) + version. Image1 (725 x 250) and Image2 (160 x 120, shown once the child
-- has answered) hold the bytes of JPEG files as base64 text.
CREATE TABLE Basic (
  MNumber TEXT,
  MName   TEXT,
  Answer  TEXT,
  Wrong1  TEXT,
  Wrong2  TEXT,
  Wrong3  TEXT,
  Hint    TEXT,
  Image1  TEXT,
  Image2  TEXT
);
CREATE UNIQUE INDEX Basic_MNumber ON Basic (MNumber);
