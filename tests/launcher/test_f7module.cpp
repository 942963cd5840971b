// The shared database helpers and the picture fetch.
#include <QFile>
#include <QFileInfo>

#include "NumbrookTest.h"

namespace {
class F7ModuleTest : public NumbrookTest {};

// Copies the stored picture `name` of the certificate database open in `db` into
// "TempImage.Jpg" in the programs' folder; returns whether a file was written. Only a picture
// that decodes is written, so a damaged value leaves the old file alone. No program fetches
// these pictures: the fetch lives with the tests that read the stored pictures through it.
bool FetchStoredPicture(ProgramDatabase& db, const QString& name) {
  if (!db || !db->IsConnected()) return false;
  const auto rs = db->SQLSelect("SELECT * FROM MathJpegs WHERE JpegName = ?", {name});
  if (!rs || rs->RecordCount() < 1) return false;
  const QString text = rs->Column("Jpeg").StringValue();
  if (text.isEmpty()) return false;
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (bytes.isEmpty() || fw::Picture::FromBase64(text).IsNull()) return false;
  return fw::Files::WriteBinary(fw::Files::InData("TempImage.Jpg"), bytes);
}
}  // namespace

TEST_F(F7ModuleTest, StartValues) {
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(F7Module.NumbrookRT, 0);
  EXPECT_EQ(F7Module.SixQuillRT, 0);
  EXPECT_EQ(F7Module.ThreeQuillRT, 1);
  EXPECT_EQ(F7Module.FourQuillRT, 1);
  EXPECT_EQ(F7Module.LetterfenRT, 0);
  EXPECT_EQ(F7Module.TwoQuillRT, 1);
  EXPECT_EQ(F7Module.FiveQuillRT, 1);
  EXPECT_EQ(MathModule.MathPage, 1);
  EXPECT_EQ(MathModule.N1, 1);
  EXPECT_EQ(MathModule.TimeRemaining, 60);
  EXPECT_EQ(AwardModule.WhichAward, 1);
  for (int i = 0; i <= 9; ++i) {
    EXPECT_TRUE(MathModule.MathNames[i].isEmpty());
    EXPECT_EQ(MathModule.MathScores[i], 0);
  }
}

TEST_F(F7ModuleTest, OpenReplacesAndClosesThePreviousConnection) {
  ASSERT_TRUE(MathModule.db.OpenOVDB7());
  fw::Database* first = MathModule.db.get();
  ASSERT_TRUE(first->IsConnected());
  ASSERT_TRUE(MathModule.db.OpenQ500());
  EXPECT_NE(MathModule.db.get(), first);
  auto rs = MathModule.db->SQLSelect("SELECT School FROM Talvesh WHERE IDNumber = ?", {"1"});
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(F7ModuleTest, MissingPictureDatabaseIsToldAndNotCreated) {
  QFile::remove(File("Q500.rsd"));
  EXPECT_FALSE(MathModule.db.OpenQ500());
  EXPECT_TRUE(OneMessage("Could not find the database Q500", "Q500.rsd"));
  EXPECT_FALSE(QFileInfo::exists(File("Q500.rsd")));
  EXPECT_FALSE(FetchStoredPicture(MathModule.db, "AwardStar"));
}

TEST_F(F7ModuleTest, AMissingDatabaseOfAFolderThatCouldNotBeFilledIsToldWithTheRealCause) {
  // The data folder could not be made or filled at the start: a missing file is a consequence,
  // and the window tells the cause and what an administrator does, not to copy the file back.
  const QString why =
      "The data folder /var/lib/orvanta could not be made (Permission denied). "
      "An administrator makes it";
  fw::Files::SetDataFolderProblem(why);
  QFile::remove(File("Q500.rsd"));
  EXPECT_FALSE(MathModule.db.OpenQ500());
  fw::Files::SetDataFolderProblem({});
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("Could not find the database Q500")) << Messages()[0].toStdString();
  EXPECT_TRUE(Messages()[0].contains(why)) << Messages()[0].toStdString();
  EXPECT_FALSE(Messages()[0].contains("Copy it back")) << Messages()[0].toStdString();
}

TEST_F(F7ModuleTest, PictureFetchWritesTheDecodedJpeg) {
  ASSERT_TRUE(MathModule.db.OpenQ500());
  EXPECT_TRUE(FetchStoredPicture(MathModule.db, "AwardStar"));
  MathModule.CloseDb();
  const fw::Picture p = fw::Picture::FromFile(File("TempImage.Jpg"));
  EXPECT_EQ(p.Width(), 150);
}

TEST_F(F7ModuleTest, PictureFetchWritesNothingForMissingEmptyOrDamagedPictures) {
  ASSERT_TRUE(
      ExecSql(File("Q500.rsd"), "INSERT INTO MathJpegs (JpegName, Jpeg) VALUES (?, ?)", {"Empty", ""}));
  ASSERT_TRUE(ExecSql(File("Q500.rsd"), "INSERT INTO MathJpegs (JpegName, Jpeg) VALUES (?, ?)",
                      {"Bad", "%%%notbase64"}));
  ASSERT_TRUE(ExecSql(File("Q500.rsd"), "INSERT INTO MathJpegs (JpegName, Jpeg) VALUES (?, ?)",
                      {"Text", "aGVsbG8gd29ybGQ="}));
  for (const char* name : {"", "Nope", "Empty", "Bad", "Text", "x' OR '1'='1"}) {
    ASSERT_TRUE(MathModule.db.OpenQ500());
    EXPECT_FALSE(FetchStoredPicture(MathModule.db, name)) << name;
    EXPECT_FALSE(QFileInfo::exists(File("TempImage.Jpg"))) << name;
  }
}
