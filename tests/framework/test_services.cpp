// Random numbers, dates, sounds, pictures, launching and the sound/message logs.
#include <QBuffer>
#include <QFileInfo>

#include "tests/support/SuiteTest.h"

namespace {
class ServicesTest : public SuiteTest {};
}  // namespace

TEST_F(ServicesTest, InRangeIncludesBothEndsAndStaysInside) {
  // A fixed seed makes the draws the same in each run, so the check that both ends turn up cannot
  // fail now and then.
  fw::Random::Seed(7);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = fw::Random::InRange(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 6);
    sawLo |= v == 3;
    sawHi |= v == 6;
  }
  EXPECT_TRUE(sawLo && sawHi);
  // A range of one value is allowed and gives that value.
  EXPECT_EQ(fw::Random::InRange(5, 5), 5);
}

TEST_F(ServicesTest, ScriptedValuesComeFirstAndAreClampedIntoTheRange) {
  // Each call takes the next value: 4 fits as it is, 99 is cut to 10 and -3 raised to 1.
  fw::testing::ScriptRandom({4, 99, -3});
  EXPECT_EQ(fw::Random::InRange(1, 10), 4);
  EXPECT_EQ(fw::Random::InRange(1, 10), 10);
  EXPECT_EQ(fw::Random::InRange(1, 10), 1);
}

TEST_F(ServicesTest, DatesHaveFixedLocaleIndependentForms) {
  // Single-digit hour, minute and second show that the SQL form pads them with zeros.
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)));
  const fw::Date d = fw::Date::Now();
  EXPECT_EQ(d.SQLDateTime(), "2026-12-16 09:05:07");
  EXPECT_EQ(d.LongDate(), "Wednesday, December 16, 2026");
  EXPECT_EQ(d.ShortDate(), "12/16/2026");
}

TEST_F(ServicesTest, SoundsAreLoggedInOrderWithTheirTime) {
  fw::Sound::Play(SND("Click"));
  Advance(250);
  fw::Sound::Stop(SND("Click"));
  fw::Sound::PlayLooping(SND("Chimes"));
  const auto& log = fw::testing::SoundLog();
  // Stops the test here if entries are lacking, as the indexing below would run past the end.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].name, "Click");
  EXPECT_EQ(log[0].action, "play");
  // The test's clock starts at 0, so the stop after the 250 ms advance is stamped 250.
  EXPECT_EQ(log[1].ms, 250);
  EXPECT_EQ(log[1].action, "stop");
  EXPECT_EQ(log[2].action, "loop");
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty());
}

TEST_F(ServicesTest, AMissingNamedResourceIsRecorded) {
  fw::Sound::Play(SND("NoSuchSoundAnywhere"));
  EXPECT_TRUE(fw::Picture::Named(PIC("NoSuchPicture")).IsNull());
  // Both calls return normally; the lack is noted as kind and name, in the order asked.
  EXPECT_EQ(fw::testing::MissingResources(),
            (QStringList{"sound NoSuchSoundAnywhere", "picture NoSuchPicture"}));
}

TEST_F(ServicesTest, PicturesDecodeFromBase64AndRejectGarbage) {
  fw::Picture p(20, 10);
  {
    // The inner scope ends the drawing before the image is read for saving.
    fw::Graphics g = p.GetGraphics();
    g.SetForeColor(Qt::red);
    g.FillRect(0, 0, 20, 10);
  }
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  // JPEG is lossy, so only the size is compared after the round trip, not the pixels.
  p.Image().save(&buf, "JPEG");
  const fw::Picture back = fw::Picture::FromBase64(QString::fromLatin1(bytes.toBase64()));
  EXPECT_EQ(back.Width(), 20);
  EXPECT_EQ(back.Height(), 10);
  // Text that yields no image gives a null picture, which a caller has to test for.
  EXPECT_TRUE(fw::Picture::FromBase64("not base64 at all!!").IsNull());
  EXPECT_TRUE(fw::Picture::FromBase64("").IsNull());
}

TEST_F(ServicesTest, LaunchingASiblingStartsOnlyABareProgramNameOfTheFolder) {
  fw::LaunchSibling("2Quill.app");
  fw::LaunchSibling("../evil.app");
  fw::LaunchSibling("/bin/sh.app");
  // Only the first name starts anything; the two holding a path leave no entry. The logged path
  // has lost its ".app" ending.
  ASSERT_EQ(fw::testing::LaunchLog().size(), 1);
  EXPECT_EQ(fw::testing::LaunchLog()[0], File("2Quill"));
}

TEST_F(ServicesTest, WriteBinaryReplacesTheFileWhole) {
  ASSERT_TRUE(fw::Files::WriteBinary(File("x.bin"), "abc"));
  // Shorter than the first text on purpose: writing over the old bytes in place would leave "dec".
  ASSERT_TRUE(fw::Files::WriteBinary(File("x.bin"), "de"));
  QString text;
  ASSERT_TRUE(fw::Files::ReadText(File("x.bin"), &text));
  EXPECT_EQ(text, "de");
  // A missing folder is not created; the write reports failure.
  EXPECT_FALSE(fw::Files::WriteBinary(File("no/such/dir/x.bin"), "abc"));
}
