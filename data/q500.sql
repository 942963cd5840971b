-- Q500.rsd: the picture database (pictures, certificate details).
-- Run by tools/dbbuild on an empty file; rows come from q500.rows.

-- Pictures: Jpeg holds the bytes of a JPEG file in base64 text. JpegName is the lookup key.
CREATE TABLE MathJpegs (
  JpegName TEXT,
  Jpeg     TEXT
);
CREATE INDEX MathJpegs_JpegName ON MathJpegs (JpegName);

-- Certificate details (one row, IDNumber '1').
CREATE TABLE Talvesh (
  IDNumber  TEXT,
  School    TEXT,
  Teacher   TEXT,
  Principal TEXT
);
