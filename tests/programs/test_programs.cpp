// Every built program started for real, from a copy of the programs' folder, on the offscreen
// platform: its first window is drawn with its title, the program's own Ctrl+Q item ends it,
// it exits 0 within seconds and leaves no new file behind.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "framework/testing/Testing.h"

namespace {

struct Program {
  const char* name;
  const char* firstTitle;
  bool needsDatabaseAtStart = true;
};

const Program kPrograms[] = {
    {"Numbrook", "Orvanta version " SUITE_VERSION_TEXT},
    {"Letterfen", "Letterfen", false},
    {"2Quill", "2Quill Spelling and Vocabulary"},
    {"3Quill", "3Quill Spelling and Vocabulary"},
    {"4Quill", "4Quill Spelling and Vocabulary"},
    {"5Quill", "5Quill Spelling and Vocabulary"},
    {"Varnelby", "Varnelby Intro"},
    {"Sumquest", "Teaching Quizzes from Orvanta"},
};

QStringList filesIn(const QString& dir) {
  QStringList out;
  QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
  out.sort();
  return out;
}

struct ProgramRun {
  bool finished = false;
  int exitCode = -1;
  QString firstPaint;    // the "first-paint" line's window title
  QStringList messages;  // message boxes shown (and answered) before it
  QString output;
};

// Starts the program in the folder, waits for its first paint, lets it quit through Ctrl+Q.
ProgramRun start(const QString& folder, const QString& program, const QString& loggingRules = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  if (!loggingRules.isEmpty()) env.insert("QT_LOGGING_RULES", loggingRules);
  env.insert("FW_REPORT_FIRST_PAINT", "1");
  env.insert("FW_QUIT_AFTER_FIRST_PAINT", "1");
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(folder + "/" + program, {});
  ProgramRun r;
  // Generous: a loaded machine may take seconds to start a program.
  r.finished = p.waitForStarted(20000) && p.waitForFinished(30000);
  if (!r.finished) {
    p.kill();
    p.waitForFinished(5000);
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.output = QString::fromLocal8Bit(p.readAll());
  for (const QString& line : r.output.split('\n')) {
    if (line.startsWith("message ")) r.messages << line.mid(8);
    if (line.startsWith("first-paint ") && r.firstPaint.isEmpty()) r.firstPaint = line.section(' ', 2);
  }
  return r;
}

class StartedProgram : public ::testing::TestWithParam<Program> {};

}  // namespace

TEST_P(StartedProgram, ShowsItsFirstWindowAndQuitsWithCtrlQ) {
  const Program& prog = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString suite = fw::testing::SuiteFolder();
  for (const QString& f : filesIn(suite)) {
    ASSERT_TRUE(QFile::copy(suite + "/" + f, dir.filePath(f))) << f.toStdString();
  }
  ASSERT_TRUE(QFile::exists(dir.filePath(prog.name))) << prog.name << " is not built";
  const QStringList before = filesIn(dir.path());
  const ProgramRun r = start(dir.path(), prog.name);
  EXPECT_TRUE(r.finished) << prog.name << " did not end after Ctrl+Q:\n" << r.output.toStdString();
  EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_EQ(r.firstPaint.toStdString(), prog.firstTitle) << r.output.toStdString();
  EXPECT_EQ(filesIn(dir.path()), before) << "a run leaves the programs' folder as it was";
  EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join('\n').toStdString();
}

TEST_P(StartedProgram, WithItsDatabasesMissingSaysSoAndStillShowsItsFirstWindow) {
  const Program& prog = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::copy(fw::testing::SuiteFolder() + "/" + prog.name, dir.filePath(prog.name)));
  const ProgramRun r = start(dir.path(), prog.name);
  EXPECT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_EQ(r.firstPaint.toStdString(), prog.firstTitle) << r.output.toStdString();
  // Each message names the database it misses.
  for (const QString& m : r.messages)
    EXPECT_TRUE(m.contains(QRegularExpression("OVDB7|Q500|SQDB7"))) << m.toStdString();
  if (prog.needsDatabaseAtStart) {
    EXPECT_FALSE(r.messages.isEmpty()) << "nothing said about the missing databases";
  }
  EXPECT_EQ(filesIn(dir.path()), QStringList{prog.name}) << "no database is made up in its place";
}

// Sounds a program asks for while it builds its first window wait for that window to be drawn
// (starting the audio system would delay it), then start at once: after the first paint and
// before the work queued behind it is done. The sound device's log shows when each sound
// reaches it.
TEST(StartedProgramSounds, SoundsAskedForBeforeTheFirstPaintStartRightAfterIt) {
  const struct {
    const char* program;
    const char* sound;  // played while its first window opens
  } cases[] = {{"Numbrook", "Chimes"}, {"Letterfen", "Click"}};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString suite = fw::testing::SuiteFolder();
  for (const QString& f : filesIn(suite)) ASSERT_TRUE(QFile::copy(suite + "/" + f, dir.filePath(f)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const ProgramRun r = start(dir.path(), c.program, "fw.sound.debug=true");
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    // The order of what the program printed: its first paint, each sound's play, and ready.
    int line = 0, painted = -1, ready = -1, firstPlay = -1, soundSet = -1;
    for (const QString& l : r.output.split('\n')) {
      ++line;
      if (l.startsWith("first-paint ") && painted < 0) painted = line;
      if (l.startsWith("ready ") && ready < 0) ready = line;
      if (!l.startsWith("fw.sound: play ")) continue;
      if (l == QString("fw.sound: play ") + c.sound && soundSet < 0) soundSet = line;
      if (firstPlay < 0) firstPlay = line;
    }
    ASSERT_GT(painted, 0) << r.output.toStdString();
    ASSERT_GT(ready, 0) << r.output.toStdString();
    ASSERT_GT(soundSet, 0) << c.sound << " never reached the audio back-end:\n" << r.output.toStdString();
    ASSERT_GT(firstPlay, 0) << r.output.toStdString();
    EXPECT_GT(soundSet, painted) << "the sound waited for the first paint:\n" << r.output.toStdString();
    EXPECT_GT(firstPlay, painted) << r.output.toStdString();
    EXPECT_LT(firstPlay, ready) << "and started right after it:\n" << r.output.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, StartedProgram, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& i) {
                           return std::string("P") + i.param.name;
                         });

// The programs carry no test code: none of the test library's names or texts is in any of
// them (what `strings` would show).
TEST(BuiltPrograms, CarryNoTestCode) {
  const char* const kMarkers[] = {
      "7testing",  // the mangled fw::testing namespace
      "fw::testing",        "VirtualClock", "RecordingSink", "SoundsPlayed", "MissingResources",
      "PrintDialogsOpened", "ScriptRandom", "orvanta-test-", "gtest",        "googletest",
  };
  for (const Program& prog : kPrograms) {
    QFile exe(fw::testing::SuiteFolder() + "/" + prog.name);
    ASSERT_TRUE(exe.open(QIODevice::ReadOnly)) << prog.name << " is not built";
    const QByteArray bytes = exe.readAll();
    for (const char* m : kMarkers) EXPECT_FALSE(bytes.contains(m)) << prog.name << " contains " << m;
  }
}

TEST(BuiltPrograms, TheTestLibraryIsSeenByThisCheck) {
  // The same check on this test executable finds the markers: the check can fail.
  QFile self(QCoreApplication::applicationFilePath());
  ASSERT_TRUE(self.open(QIODevice::ReadOnly));
  const QByteArray bytes = self.readAll();
  EXPECT_TRUE(bytes.contains("7testing"));
  EXPECT_TRUE(bytes.contains("orvanta-test-"));
}
