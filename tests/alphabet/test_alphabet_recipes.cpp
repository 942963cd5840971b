// The resgen recipes the alphabet program brought: sung notes on pitch and to length, the
// swoosh, turned emoji colours and the sketches; and their bad lines fail the run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

namespace {
QString env(const char* name) { return qEnvironmentVariable(name); }

int run(const QStringList& args, QString* output = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(env("RESGEN"), args);
  p.waitForFinished(240000);
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Mono 16-bit samples of a WAV file made by resgen (the "data" chunk).
std::vector<double> samples(const QString& path, int* rate) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  *rate = qFromLittleEndian<qint32>(b.constData() + 24);
  int pos = 12;
  while (pos + 8 <= b.size()) {
    const QByteArray id = b.mid(pos, 4);
    const int size = qFromLittleEndian<qint32>(b.constData() + pos + 4);
    if (id == "data") {
      std::vector<double> out;
      for (int i = 0; i + 1 < size && pos + 8 + i + 1 < b.size(); i += 2)
        out.push_back(qFromLittleEndian<qint16>(b.constData() + pos + 8 + i));
      return out;
    }
    pos += 8 + size + (size & 1);
  }
  return {};
}

// The strongest period of the loudest 40 ms, as a frequency.
double pitchOf(const std::vector<double>& x, int rate) {
  const int n = rate / 25;
  size_t best = 0;
  double bestEnergy = 0;
  for (size_t i = 0; i + n < x.size(); i += n / 2) {
    double e = 0;
    for (int j = 0; j < n; ++j) e += x[i + j] * x[i + j];
    if (e > bestEnergy) bestEnergy = e, best = i;
  }
  int bestLag = 0;
  double bestCorr = 0;
  for (int lag = rate / 1000; lag < rate / 80; ++lag) {
    double c = 0;
    for (int j = 0; j + lag < n; ++j) c += x[best + j] * x[best + j + lag];
    if (c > bestCorr) bestCorr = c, bestLag = lag;
  }
  return bestLag ? double(rate) / bestLag : 0;
}

class AlphabetRecipes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = env("RESGEN_OUT");
    // Run by hand without ctest's environment there is no output folder: an empty name would be
    // the current folder, which must never be wiped.
    if (!out_.isEmpty()) QDir(out_).removeRecursively();
    exit_ = run({"--force", env("RESGEN_FIXTURES") + "/recipes.tsv", out_}, &log_);
  }
  static inline QString out_, log_;
  static inline int exit_ = -1;
};
}  // namespace

TEST_F(AlphabetRecipes, SungNotesAreOnPitchAndExactlyAsLongAsAsked) {
  ASSERT_EQ(exit_, 0) << log_.toStdString();
  const struct {
    const char* name;
    double hz, seconds;
  } cases[] = {{"Sung", 392.0, 0.5}, {"SungHz", 220.0, 0.8}};
  for (const auto& c : cases) {
    int rate = 0;
    const auto x = samples(out_ + "/snd/" + c.name + ".wav", &rate);
    ASSERT_EQ(rate, 22050) << c.name;
    EXPECT_NEAR(double(x.size()) / rate, c.seconds, 0.01) << c.name;
    double peak = 0;
    for (double v : x) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 20000) << c.name << " is loud enough";
    const double f = pitchOf(x, rate);
    // The voice's pitch, or the bell an octave above it.
    const double semitones = 12 * std::log2(f / c.hz);
    EXPECT_TRUE(std::abs(semitones) < 0.6 || std::abs(semitones - 12) < 0.6)
        << c.name << " sings at " << f << " Hz";
  }
}

TEST_F(AlphabetRecipes, SwooshIsAShortNoise) {
  ASSERT_EQ(exit_, 0) << log_.toStdString();
  int rate = 0;
  const auto x = samples(out_ + "/snd/Whoosh.wav", &rate);
  EXPECT_EQ(rate, 44100);
  EXPECT_GT(x.size(), size_t(rate / 5));
  EXPECT_LT(x.size(), size_t(rate));
}

TEST_F(AlphabetRecipes, TintedTurnsTheColoursAndSketchesDrawTheirSubjects) {
  ASSERT_EQ(exit_, 0) << log_.toStdString();
  const QImage turned(out_ + "/pic/Turned.png");
  ASSERT_EQ(turned.size(), QSize(100, 100));
  int yellow = 0, green = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const QColor c = turned.pixelColor(x, y);
      if (c.alpha() < 200 || c.hsvSaturation() < 80) continue;
      const int h = c.hsvHue();
      yellow += h >= 40 && h <= 70;
      green += h >= 90 && h <= 150;
    }
  EXPECT_GT(yellow, 10 * std::max(green, 1)) << "the cucumber turned yellow";
  for (const char* name : {"Urchin", "Beans", "Raisins"}) {
    const QImage img(out_ + "/pic/" + name + ".png");
    ASSERT_EQ(img.size(), QSize(120, 120)) << name;
    int drawn = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) drawn += img.pixelColor(x, y).alpha() > 200;
    EXPECT_GT(drawn, 120 * 120 / 5) << name;
  }
}

TEST_F(AlphabetRecipes, BadLinesFailWithTheirLine) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"X\tsound\t-\t-\tsing\ttext=A\tnote=H4\tlength=0.5", "note=H4"},
      {"X\tsound\t-\t-\tsing\ttext=A\tnote=C4", "length="},
      {"X\tsound\t-\t-\tsing\ttext=A\tnote=C4\tlength=9", "out of range"},
      {"X\tpicture\t50\t50\tsketch\tsubject=dragon", "subject=dragon"},
      {"X\tpicture\t50\t50\ttinted\thue=10", "tinted needs emoji"},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    QFile f(dir.filePath("bad.tsv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(c.line) + "\n");
    f.close();
    QString output;
    EXPECT_NE(run({f.fileName(), dir.filePath("out")}, &output), 0) << c.line;
    EXPECT_TRUE(output.contains(c.message)) << output.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out/bad.qrc"))) << c.line;
  }
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
