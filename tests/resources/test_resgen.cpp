// Tests of tools/resgen: one resource of each recipe is made with the manifest's size (pictures) or as
// a valid, non-silent 16-bit mono WAV (sounds), the qrc/names files list them, and bad lines or
// failing tools make resgen fail with the manifest line quoted.
// Environment (set by tests/resources/CMakeLists.txt): RESGEN, RESGEN_FIXTURES, RESGEN_OUT.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A missing variable is recorded as a non-fatal failure and the empty string is still returned,
// since the fatal ASSERT macros only work in functions that return void.
QString env(const char* name) {
  const QString v = qEnvironmentVariable(name);
  if (v.isEmpty()) ADD_FAILURE() << name << " is not set";
  return v;
}

struct RunResult {
  // Starts non-zero, so a result that was never filled in cannot pass a check for success.
  int exitCode = -1;
  QString output;
};

// Blocks until resgen ends and returns its exit code with what it printed. The given environment
// replaces the child's whole environment, so a caller changing one variable must start from a copy
// of the system's.
RunResult runResgen(const QStringList& args,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(environment);
  // readAll below reads standard output only; merging brings the error messages into the same
  // text, in which the tests search for them.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(env("RESGEN"), args);
  // The limit is in milliseconds, four minutes in all. The check is non-fatal because this
  // function has to return a value.
  EXPECT_TRUE(p.waitForFinished(240000)) << "resgen did not finish";
  // A crashed process has no meaningful exit code, so it is reported as -2, which no test takes
  // for success or for the exit code 1 that the sheet test expects.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromLocal8Bit(p.readAll())};
}

// What readWav found. The numbers can be relied on only when ok is true; otherwise problem says
// why reading stopped, and some fields may already be filled.
struct Wav {
  bool ok = false;
  QString problem;
  int format = 0, channels = 0, rate = 0, bits = 0;
  // samples counts 16-bit values over all channels, so it equals the length in frames only for
  // mono. peak is the largest absolute value, from 0 to 32768.
  int samples = 0, peak = 0;
};

// Walks the RIFF chunks one by one instead of assuming the sound data starts at a fixed offset,
// because other chunks may stand before or between fmt and data.
Wav readWav(const QString& path) {
  Wav w;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    w.problem = QStringLiteral("cannot open");
    return w;
  }
  const QByteArray b = f.readAll();
  // 44 bytes is the smallest usual header: 12 for RIFF/WAVE, 8 + 16 for a plain fmt chunk and 8
  // for the head of the data chunk. The total size stored in bytes 4 to 7 is not compared with the
  // file.
  if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
    w.problem = QStringLiteral("not RIFF/WAVE");
    return w;
  }
  auto u16 = [&](qsizetype at) { return int(qFromLittleEndian<quint16>(b.constData() + at)); };
  // Widened to 64 bits so that a chunk size above 2^31 stays positive in the offset sums below.
  auto u32 = [&](qsizetype at) { return qint64(qFromLittleEndian<quint32>(b.constData() + at)); };
  bool haveFmt = false;
  // Chunks begin after the 12-byte header. The condition makes sure that the 4-byte id and 4-byte
  // size can both be read.
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qint64 size = u32(at + 4);
    const qsizetype body = at + 8;
    // The bit depth sits at offset 14 and takes two bytes, hence the minimum of 16. A shorter fmt
    // chunk is passed over like an unknown one, and the data chunk is then refused.
    if (id == "fmt " && size >= 16) {
      w.format = u16(body);
      w.channels = u16(body + 2);
      w.rate = int(u32(body + 4));
      w.bits = u16(body + 14);
      haveFmt = true;
    } else if (id == "data") {
      // The samples are decoded as 16-bit values, so the format has to be known before they are
      // touched.
      if (!haveFmt || w.bits != 16) {
        w.problem = QStringLiteral("data before fmt or not 16-bit");
        return w;
      }
      // The declared size is capped at the bytes really present, so a header that promises too
      // much cannot lead the loop past the end. Halving turns bytes into samples and drops an odd
      // last byte: 2001 bytes give 1000 samples.
      const qint64 n = std::min<qint64>(size, b.size() - body) / 2;
      w.samples = int(n);
      // Each sample is widened to int before abs, so -32768 becomes 32768, which would not fit in
      // 16 bits.
      for (qint64 i = 0; i < n; ++i)
        w.peak = std::max(w.peak, std::abs(int(qFromLittleEndian<qint16>(b.constData() + body + 2 * i))));
      w.ok = true;
      return w;
    }
    // RIFF pads chunks of odd size with one byte that the size does not count. A 5-byte chunk at
    // offset 36 has its body at 44, and the next chunk starts at 44 + 5 + 1 = 50.
    at = body + size + (size & 1);
  }
  w.problem = QStringLiteral("no data chunk");
  return w;
}

// Makes the fixture manifest once and lets the whole suite look at the result. The output folder
// and the run's result are static for that reason, and tests that read the output assert the exit
// code first.
class ResgenFixture : public ::testing::Test {
 protected:
  // GoogleTest calls this once, before the first test of the suite.
  static void SetUpTestSuite() {
    out = env("RESGEN_OUT");
    // Output left by an earlier run must go, or old files could satisfy the checks after resgen
    // has stopped making them.
    QDir(out).removeRecursively();
    first =
        runResgen({QStringLiteral("--force"), env("RESGEN_FIXTURES") + QStringLiteral("/fixture.tsv"), out});
  }
  static inline QString out;
  static inline RunResult first;
};

TEST_F(ResgenFixture, RunSucceeds) { ASSERT_EQ(first.exitCode, 0) << first.output.toStdString(); }

TEST_F(ResgenFixture, PicturesHaveTheManifestSize) {
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
  const struct {
    const char* file;
    QSize size;
    QByteArray format;
  } expected[] = {
      {"pic/FxEmoji.png", {64, 48}, "png"},   {"pic/FxTwoEmoji.png", {120, 50}, "png"},
      {"pic/FxTile.png", {175, 70}, "png"},   {"pic/FxBanner.png", {300, 60}, "png"},
      {"pic/FxButton.png", {120, 40}, "png"}, {"pic/FxJpeg.jpg", {40, 30}, "jpeg"},
      {"pic/FxMedal.png", {120, 110}, "png"},
  };
  for (const auto& e : expected) {
    // The reader detects the format from the contents, so a JPEG written under a .png name would
    // be reported as jpeg and fail.
    QImageReader r(out + QLatin1Char('/') + QLatin1String(e.file));
    EXPECT_EQ(r.format(), e.format) << e.file;
    EXPECT_EQ(r.size(), e.size) << e.file;
    // Format and size can come from the header alone; decoding the whole picture also catches a
    // truncated or damaged body.
    const QImage img = r.read();
    EXPECT_FALSE(img.isNull()) << e.file;
  }
}

TEST_F(ResgenFixture, EmojiAreDrawnInColourOnTransparency) {
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
  const QImage img(out + QStringLiteral("/pic/FxEmoji.png"));
  ASSERT_FALSE(img.isNull());
  // This only shows that the format can hold transparency; the corner pixel below shows that it is
  // used.
  EXPECT_TRUE(img.hasAlphaChannel());
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "corner should be transparent";
  int colourful = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // The alpha limit leaves out soft, half-transparent edges. Saturation runs from 0 to 255 and
      // is 0 for any grey, so a glyph drawn in a single grey or black ink scores nothing.
      if (c.alpha() > 200 && c.hsvSaturation() > 120) ++colourful;
    }
  // a lion's mane is orange: a large share of the picture is saturated colour, not grey glyph ink
  EXPECT_GT(colourful, img.width() * img.height() / 8);
}

TEST_F(ResgenFixture, SoundsAreNonSilent16BitMonoWav) {
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
  for (const char* name : {"FxSpeak", "FxSpeakHigh", "FxClick", "FxSoftClick", "FxChimes", "FxTada", "FxPop",
                           "FxOops", "FxDing", "FxBuzz"}) {
    const Wav w = readWav(out + QStringLiteral("/snd/") + QLatin1String(name) + QStringLiteral(".wav"));
    // Fatal, because the fields checked next mean nothing when the file could not be read.
    ASSERT_TRUE(w.ok) << name << ": " << w.problem.toStdString();
    EXPECT_EQ(w.format, 1) << name << " is not plain PCM";
    EXPECT_EQ(w.channels, 1) << name;
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << name << " rate " << w.rate;
    // A 200th of a second is 5 ms: 110 samples at 22050 Hz, 220 at 44100 Hz.
    EXPECT_GT(w.samples, w.rate / 200) << name << " is too short";
    EXPECT_LT(w.samples, w.rate * 5) << name << " is too long for an effect or a short phrase";
    // Full scale is 32768, so the loudest sample must reach roughly a tenth of it.
    EXPECT_GT(w.peak, 3000) << name << " is (nearly) silent";
  }
  // The loop accepts either rate for every sound; these lines pin down which rate belongs to
  // which.
  EXPECT_EQ(readWav(out + QStringLiteral("/snd/FxSpeak.wav")).rate, 22050);
  EXPECT_EQ(readWav(out + QStringLiteral("/snd/FxSpeakHigh.wav")).rate, 44100);
  EXPECT_EQ(readWav(out + QStringLiteral("/snd/FxClick.wav")).rate, 44100);
}

TEST_F(ResgenFixture, QrcAndNamesListEveryResource) {
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
  QFile qrc(out + QStringLiteral("/fixture.qrc"));
  ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
  const QString q = QString::fromUtf8(qrc.readAll());
  // The alias has no file extension, so a program can ask for a picture by name without knowing
  // whether it is a PNG or a JPEG.
  EXPECT_TRUE(q.contains(QStringLiteral("<file alias=\"pic/FxTile\">pic/FxTile.png</file>")));
  EXPECT_TRUE(q.contains(QStringLiteral("<file alias=\"pic/FxJpeg\">pic/FxJpeg.jpg</file>")));
  EXPECT_TRUE(q.contains(QStringLiteral("<file alias=\"snd/FxClick\">snd/FxClick.wav</file>")));
  QFile names(out + QStringLiteral("/fixture.names"));
  ASSERT_TRUE(names.open(QIODevice::ReadOnly));
  // Skipping empty parts drops the piece after a final newline, which would otherwise be counted
  // and be returned by last().
  const QStringList lines = QString::fromUtf8(names.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Seven pictures and ten sounds, the same ones the tests above list. A resource added to the
  // fixture changes this number and the one in UnchangedLinesAreNotRemade. The first and last
  // entries also check that the order is kept.
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines.first(), QStringLiteral("picture\tFxEmoji"));
  EXPECT_EQ(lines.last(), QStringLiteral("sound\tFxBuzz"));
}

TEST_F(ResgenFixture, UnchangedLinesAreNotRemade) {
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
  // Runs into the same folder as the suite's first run but without --force, so all it needs is
  // already there.
  const RunResult again = runResgen({env("RESGEN_FIXTURES") + QStringLiteral("/fixture.tsv"), out});
  ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
  EXPECT_TRUE(again.output.contains(QStringLiteral("(0 made, 17 unchanged)"))) << again.output.toStdString();
  EXPECT_TRUE(QFile::exists(out + QStringLiteral("/fixture.qrc")));
}

// Each bad line makes resgen fail, quoting the manifest line, and leaves no qrc to embed.
class ResgenFailure : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// Runs a three-line manifest whose last line is the bad one. The parameter holds that line exactly
// as written and a part of the message expected for it.
TEST_P(ResgenFailure, FailsLoudlyWithTheLine) {
  const auto [line, message] = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString manifest = dir.filePath(QStringLiteral("bad.tsv"));
  QFile f(manifest);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("# one good line, then the bad one\nGood\tpicture\t10\t10\tsolid\tbg=red\n");
  f.write(line);
  f.write("\n");
  // Closing flushes the text to disk before resgen opens the file.
  f.close();
  const RunResult r = runResgen({manifest, dir.filePath(QStringLiteral("out"))});
  EXPECT_NE(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QString::fromUtf8(line))) << "output does not quote the line:\n"
                                                          << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QLatin1String(message))) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("bad.tsv:3"))) << r.output.toStdString();
  // The qrc file takes its name from the manifest: bad.tsv would give bad.qrc.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out/bad.qrc"))));
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, ResgenFailure,
    ::testing::Values(std::pair{"Bad\tpicture\t10\t10\tsparkle\tbg=red", "unknown picture recipe 'sparkle'"},
                      std::pair{"Bad\tpicture\t0\t10\tsolid\tbg=red", "bad size"},
                      std::pair{"Bad\tpicture\t10\tx\tsolid\tbg=red", "bad size"},
                      std::pair{"Bad\tpicture\t10\t10\tsolid\tbg=notacolour", "bad colour"},
                      std::pair{"Bad\tpicture\t10\t10\temoji\temoji=E000", "no U+e000 glyph"},
                      std::pair{"Bad\tpicture\t90\t90\tmedal\ttitle=Award", "medal recipe needs emoji="},
                      std::pair{"Bad\tpicture\t90\t90\tmedal\temoji=1F3C5\tcount=3", "count must be 1 or 2"},
                      std::pair{"Bad\tpicture\t48\t40\ticon\tbg=red\temoji=1F41D", "an icon is square"},
                      std::pair{"Bad\tpicture\t48\t48\ticon\tbg=red", "icon needs emoji="},
                      std::pair{"Bad\tsound\t-\t-\teffect\tkaboom", "unknown effect 'kaboom'"},
                      std::pair{"Bad\tsound\t-\t-\twhistle\ttext=la", "unknown sound recipe 'whistle'"},
                      std::pair{"Bad\tsound\t-\t-\tspeak", "speak needs text="},
                      std::pair{"Bad\tmovie\t10\t10\tsolid", "unknown kind"},
                      std::pair{"Good\tpicture\t10\t10\tsolid\tbg=blue", "already made by line 2"},
                      std::pair{"Bad\tpicture\t150\t150\ttile\ttitle=Crossing the wide and icy Delaware River"
                                "\twrap=1\tminpx=14",
                                "fits only at"}));

// Writes `text` as the manifest `name` in `dir` and returns its path.
QString writeManifest(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile f(path);
  // Non-fatal because a path must be returned. The file is closed, and so flushed, when f goes out
  // of scope, before the caller can start resgen on it.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  return path;
}

// The rows of a picture's lower part that hold the white fill of its title, as runs of
// consecutive rows (one run a line of text): their heights.
QList<int> whiteTextLines(const QImage& picture, double fromShare) {
  // One known pixel format lets alpha and colour be tested alike, however the picture was loaded.
  // A picture that failed to load has no rows and gives an empty list, which the callers' size
  // checks catch.
  const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  QList<int> runs;
  int run = 0;
  for (int y = int(img.height() * fromShare); y < img.height(); ++y) {
    int white = 0;
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // Each comparison adds 0 or 1. Only opaque, nearly white pixels count, so blended glyph
      // edges do not lengthen a run.
      white += c.alpha() == 255 && c.red() >= 245 && c.green() >= 245 && c.blue() >= 245;
    }
    if (white > 0) {
      // Rows with 0, 3, 5, 0 and 2 white pixels give the runs 2 and 1; further blank rows add
      // nothing because run is already 0.
      ++run;
    } else if (run > 0) {
      runs << run;
      run = 0;
    }
  }
  // Text that reaches the bottom row has no blank row after it to end its run.
  if (run > 0) runs << run;
  return runs;
}

// A long title on a small tile with wrap=1 takes two lines at a size a child reads, where one
// line has to shrink it to a few pixels.
TEST(ResgenTitles, ALongTitleTakesTwoReadableLinesInsteadOfShrinking) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Both pictures share these fields, so wrap and minpx are the only settings that can explain a
  // difference between them.
  const QByteArray common =
      "150\t150\ttile\ttitle=Crossing the Delaware\temoji=1F6F6\temojiside=top"
      "\temojiscale=0.64\tbg=#1a3a78\tgloss=0\ttitlepx=22\tfont=serif";
  const QString manifest = writeManifest(
      dir, QStringLiteral("titles.tsv"),
      "OneLine\tpicture\t" + common + "\nTwoLines\tpicture\t" + common + "\twrap=1\tminpx=14\n");
  const RunResult r = runResgen({manifest, dir.filePath(QStringLiteral("out"))});
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  const QList<int> one = whiteTextLines(QImage(dir.filePath(QStringLiteral("out/pic/OneLine.png"))), 0.62);
  const QList<int> two = whiteTextLines(QImage(dir.filePath(QStringLiteral("out/pic/TwoLines.png"))), 0.62);
  // The number of runs is asserted first because the checks after it index into the list.
  ASSERT_EQ(one.size(), 1) << "one line of text";
  EXPECT_LT(one[0], 10) << "the one-line title is squeezed small";
  ASSERT_EQ(two.size(), 2) << "two lines of text";
  // The runs measure inked rows, which are fewer than the font's pixel size, so the limit of 11
  // lies below the minpx of 14.
  EXPECT_GE(two[0], 11) << "the first line is read at a glance";
  EXPECT_GE(two[1], 11) << "the second line is read at a glance";
}

// resgen --sheet draws a manifest's pictures straight from their recipes, run from any folder
// with no build folder around; a picture that cannot be drawn is named and the rest still shown.
TEST(ResgenSheet, DrawsAManifestsPicturesWithoutABuildFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString manifest = writeManifest(dir, QStringLiteral("mine.tsv"),
                                         "# two pictures and a sound\n"
                                         "Red\tpicture\t40\t40\tsolid\tbg=#ff0000\n"
                                         "Blue\tjpeg\t40\t40\tsolid\tbg=#0000ff\n"
                                         "Say\tsound\t-\t-\tspeak\ttext=hello\n");
  QProcess p;
  // The sheet and the manifest are given as bare names, so they resolve only if resgen works in
  // this folder. runResgen cannot set a working folder, hence the separate process here.
  p.setWorkingDirectory(dir.path());
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(env("RESGEN"),
          {QStringLiteral("--sheet"), QStringLiteral("sheet.png"), QStringLiteral("mine.tsv")});
  ASSERT_TRUE(p.waitForFinished(120000));
  const QString output = QString::fromLocal8Bit(p.readAll());
  ASSERT_EQ(p.exitCode(), 0) << output.toStdString();
  // The sound line is neither drawn nor counted.
  EXPECT_TRUE(output.contains(QStringLiteral("2 pictures"))) << output.toStdString();
  const QImage sheet(dir.filePath(QStringLiteral("sheet.png")));
  ASSERT_FALSE(sheet.isNull());
  int red = 0, blue = 0;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) {
      const QColor c = sheet.pixelColor(x, y);
      // The limits leave some room because the blue picture is a JPEG, whose lossy coding can
      // shift pure colours a little.
      red += c.red() > 230 && c.green() < 30 && c.blue() < 30;
      blue += c.blue() > 230 && c.red() < 30 && c.green() < 30;
    }
  // The source has only 40 * 40 = 1600 pixels, so more than 10000 red ones can appear only if it
  // was enlarged.
  EXPECT_GT(red, 100 * 100) << "the red picture, scaled into its cell";
  EXPECT_GT(blue, 100 * 100) << "the blue picture, scaled into its cell";

  // A folder of made pictures goes on the same sheet; a bad line fails the run but not the sheet.
  ASSERT_EQ(runResgen({manifest, dir.filePath(QStringLiteral("made"))}).exitCode, 0);
  const QString bad =
      writeManifest(dir, QStringLiteral("bad.tsv"), "Lost\tpicture\t40\t40\temoji\temoji=E000\n");
  const RunResult r = runResgen({QStringLiteral("--sheet"), dir.filePath(QStringLiteral("both.png")), bad,
                                 dir.filePath(QStringLiteral("made/pic"))});
  // The exact value matters: a crash would come back as -2 and must not pass for a reported
  // failure.
  EXPECT_EQ(r.exitCode, 1) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("bad.tsv:1"))) << r.output.toStdString();
  // Red and Blue come from the folder; the third is Lost, which is counted although its emoji
  // cannot be drawn.
  EXPECT_TRUE(r.output.contains(QStringLiteral("3 pictures"))) << r.output.toStdString();
  EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("both.png"))).isNull());

  // A path that does not exist is refused with a message, not treated as an empty folder.
  const RunResult missing = runResgen({QStringLiteral("--sheet"), dir.filePath(QStringLiteral("x.png")),
                                       dir.filePath(QStringLiteral("nowhere"))});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.output.contains(QStringLiteral("neither a manifest"))) << missing.output.toStdString();
}

// A program's icon for the desktop's menus: a rounded panel in its colours with a clear margin
// all round, and its emoji on a round white plate in the middle.
TEST(ResgenIcon, IsAPanelWithAClearMarginAndTheEmojiOnAPlateInTheMiddle) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath(QStringLiteral("icons.tsv")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "Icon48\tpicture\t48\t48\ticon\tbg=#0000ff\tborder=#000040\temoji=1F981\n"
      "Icon256\tpicture\t256\t256\ticon\tbg=#0000ff\tborder=#000040\temoji=1F981\n");
  f.close();
  const RunResult r = runResgen({f.fileName(), dir.filePath(QStringLiteral("out"))});
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  // Sample points below are fractions of the size, so the same layout is checked on a small and a
  // large icon.
  for (const int size : {48, 256}) {
    SCOPED_TRACE(size);
    const QImage img(dir.filePath(QStringLiteral("out/pic/Icon%1.png").arg(size)));
    // Fatal, because the pixels read below would lie outside a smaller or missing picture.
    ASSERT_EQ(img.size(), QSize(size, size));
    // The margin: the corners and the middle of each edge are clear.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(size - 1, size - 1), QPoint(size / 2, 0), QPoint(0, size / 2)})
      EXPECT_EQ(qAlpha(img.pixel(p)), 0) << p.x() << "," << p.y();
    // The panel in its colour between the margin and the plate.
    const QColor panel = img.pixelColor(size / 8 + 1, size / 2);
    // The point read is x = 7 for size 48 and x = 33 for size 256, halfway down. The loose limits
    // allow shading of the blue, yet still reject the white plate by its red and the border colour
    // #000040 by its blue of 64.
    EXPECT_EQ(panel.alpha(), 255);
    EXPECT_GT(panel.blue(), 150);
    EXPECT_LT(panel.red(), 120);
    // The plate is white where the emoji leaves it (just inside its rim), and the emoji, a
    // lion, is orange in the middle: not the panel's blue.
    const QColor plate = img.pixelColor(size / 2, size / 2 - int(size * 0.3));
    // The point lies above the centre, at y = 10 for size 48 and y = 52 for size 256. Pure blue
    // has a lightness of only about 127, so the panel showing here would fail.
    EXPECT_GT(plate.lightness(), 200) << plate.name().toStdString();
    int orange = 0;
    // Scans the central square, a quarter of the icon wide: 12 by 12 pixels for size 48, 64 by 64
    // for size 256.
    for (int y = size * 3 / 8; y < size * 5 / 8; ++y)
      for (int x = size * 3 / 8; x < size * 5 / 8; ++x) {
        const QColor c = img.pixelColor(x, y);
        // Needs strong red with little blue, which rules out both the white plate and the blue
        // panel.
        orange += c.red() > 180 && c.blue() < 120 ? 1 : 0;
      }
    // This is a quarter of the scanned square: 36 of 144 pixels for size 48, 1024 of 4096 for size
    // 256.
    EXPECT_GT(orange, size * size / 64);
  }
}

// Runs the fixture with PATH reduced to one folder, so a test decides which sox and flite resgen
// can find. The rest of the environment stays as it was.
RunResult runWithPath(const QString& pathDir, const QString& outDir) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("PATH"), pathDir);
  return runResgen({env("RESGEN_FIXTURES") + QStringLiteral("/fixture.tsv"), outDir}, e);
}

TEST(ResgenTools, MissingSoxOrFliteFailsTheRun) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The folder named empty is never created, so no tool can be found through PATH. The output
  // folder is new as well, so no line can be skipped as unchanged.
  const RunResult r = runWithPath(dir.filePath(QStringLiteral("empty")), dir.filePath(QStringLiteral("out")));
  EXPECT_NE(r.exitCode, 0) << r.output.toStdString();
  // Both messages are expected from one run, so resgen has to go on after the first failure and
  // report the others too.
  EXPECT_TRUE(r.output.contains(QStringLiteral("cannot run flite"))) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("cannot run sox"))) << r.output.toStdString();
  // The double tab after the name is deliberate: the line is quoted as it stands in the fixture,
  // with its spacing.
  EXPECT_TRUE(r.output.contains(QStringLiteral("FxClick\t\tsound\t-\t-\teffect\tclick")))
      << r.output.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out/fixture.qrc"))));
}

TEST(ResgenTools, FailingSoxOrFliteCallFailsTheRun) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // stand-ins that complain and exit non-zero
  for (const QString tool : {QStringLiteral("sox"), QStringLiteral("flite")}) {
    QFile f(dir.filePath(tool));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes to standard error, so the test also shows that a tool's own complaint
    // reaches resgen's output. Exit code 3 is easy to recognise in the messages checked below.
    f.write("#!/bin/sh\necho \"boom from $0\" >&2\nexit 3\n");
    f.close();
    // A newly written file is not executable, and without that permission the run would fail to
    // start the tool instead of seeing it fail.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const RunResult r = runWithPath(dir.path(), dir.filePath(QStringLiteral("out")));
  EXPECT_NE(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("failed (exit 3): sox"))) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("failed (exit 3): flite"))) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("boom from"))) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("fixture.tsv:13:"))) << r.output.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out/fixture.qrc"))));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's application object is created before any test runs and outlives them all. No event loop
  // is started; the tests wait on QProcess with its blocking calls.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
