// The resgen recipes the presidents program brought: the portrait card and the march; and
// their bad lines fail the run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
// Writes the text to m.tsv in outDir and runs the program named by RESGEN on it, with outDir/out
// as its target. Returns its exit code, -1 after a crash, or -2 if the manifest cannot be opened.
int runResgen(const QString& manifestText, const QString& outDir, QString* output = nullptr) {
  const QString manifest = outDir + "/m.tsv";
  QFile f(manifest);
  if (!f.open(QIODevice::WriteOnly)) return -2;
  f.write(manifestText.toUtf8());
  // Closing flushes the text to disk before the child process reads it.
  f.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(qEnvironmentVariable("RESGEN"), {manifest, outDir + "/out"});
  p.waitForFinished(120000);
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
}  // namespace

TEST(PresidentsRecipes, PortraitCardsAndTheMarchAreMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString out;
  ASSERT_EQ(runResgen("Big\tpicture\t275\t275\tportrait\tname=John Adams\tnumber=2\thair=bald\n"
                      "Plain\tpicture\t275\t275\tportrait\tname=John Adams\tnumber=2\thair=bald\tshowname=0\n"
                      "Small\tpicture\t90\t110\tportrait\tname=John Adams\tnumber=2\tbeard=full\n"
                      "Tune\tsound\t-\t-\tmarch\tbpm=120\tnotes=C4:1 R:1 G4:2\n",
                      dir.path(), &out),
            0)
      << out.toStdString();
  // A missing or unreadable file gives a null image of size 0x0, so the size checks below catch it
  // too.
  const QImage big(dir.path() + "/out/pic/Big.png"), plain(dir.path() + "/out/pic/Plain.png");
  const QImage small(dir.path() + "/out/pic/Small.png");
  EXPECT_EQ(big.size(), QSize(275, 275));
  EXPECT_EQ(small.size(), QSize(90, 110));
  EXPECT_EQ(big.pixelColor(137, 137).alpha(), 255) << "the card is opaque in the middle";
  EXPECT_NE(big, plain) << "the banner carries the name or the stars";

  QFile wav(dir.path() + "/out/snd/Tune.wav");
  ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
  const QByteArray b = wav.readAll();
  // The plain WAV header takes 44 bytes; more than that means the rate field can be read and
  // samples follow.
  ASSERT_GT(b.size(), 44);
  const int rate = qFromLittleEndian<qint32>(b.constData() + 24);
  EXPECT_EQ(rate, 22050);
  // Two bytes a sample, one channel: 2.25 s at 22050 Hz is about 99225 bytes after the header.
  const double seconds = (b.size() - 44) / 2.0 / rate;
  // The beats are 1 + 1 + 2 = 4, the rest included, at 60 / 120 = 0.5 s each.
  EXPECT_NEAR(seconds, 2.0 + 0.25, 0.05) << "four beats at 120 bpm and the last note's ring";
}

TEST(PresidentsRecipes, BadLinesFailTheRun) {
  // In order: no name, an unknown colour, a note letter outside A to G, a note without its length,
  // and no notes.
  const char* lines[] = {
      "X\tpicture\t90\t110\tportrait\tnumber=2\n",
      "X\tpicture\t90\t110\tportrait\tname=A\tnumber=2\tbg=notacolour\n",
      "X\tsound\t-\t-\tmarch\tnotes=H4:1\n",
      "X\tsound\t-\t-\tmarch\tnotes=C4\n",
      "X\tsound\t-\t-\tmarch\n",
  };
  for (const char* line : lines) {
    QTemporaryDir dir;
    QString out;
    EXPECT_NE(runResgen(line, dir.path(), &out), 0) << line;
  }
}

int main(int argc, char** argv) {
  // Lives until main returns, so the tests' QProcess runs have an application object throughout.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
