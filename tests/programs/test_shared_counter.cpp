// Two programs counting their runs in the shared OVDB7.rsd at the same moment: two processes,
// each opening the race score window 200 times (each opening counts one run through the
// window's own counting) on one file, each pair of openings started together. No run may be
// lost, and the file must stay sound.
#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/SuiteTest.h"

namespace {

constexpr int kRunsEach = 200;

struct Counter {
  QProcess process;
  QString output;
};

// The next line the process prints (without its end), or an empty text after `ms`.
QString NextLine(QProcess& p, int ms = 60000) {
  while (!p.canReadLine() && p.waitForReadyRead(ms)) {}
  return QString::fromLocal8Bit(p.readLine()).trimmed();
}

// Two headless programs' runs on one folder, each run of one started with a run of the other;
// `said` gets the messages they showed.
void RunTogether(const QString& folder, int runsEach, int score, QString* said) {
  Counter counters[2];
  for (Counter& c : counters) {
    c.process.setProcessChannelMode(QProcess::SeparateChannels);
    c.process.start(QStringLiteral(SCORE_WINDOW_RUNS),
                    {folder, QString::number(runsEach), QString::number(score)});
    ASSERT_TRUE(c.process.waitForStarted(20000)) << c.process.errorString().toStdString();
  }
  // Both are set up before either counts; then each run of one starts with a run of the other.
  for (Counter& c : counters)
    ASSERT_EQ(NextLine(c.process).toStdString(), "ready") << c.process.readAllStandardError().toStdString();
  for (int run = 1; run <= runsEach; ++run) {
    for (Counter& c : counters) c.process.write("go\n");
    for (Counter& c : counters) c.process.waitForBytesWritten(10000);
    for (Counter& c : counters) {
      ASSERT_EQ(NextLine(c.process), QString("counted %1").arg(run))
          << c.process.readAllStandardError().toStdString();
    }
  }
  for (Counter& c : counters) c.process.closeWriteChannel();

  for (Counter& c : counters) {
    const bool ended = c.process.waitForFinished(180000);
    c.output = QString::fromLocal8Bit(c.process.readAllStandardError());
    if (!ended) c.process.kill();
    ASSERT_TRUE(ended) << c.output.toStdString();
    EXPECT_EQ(c.process.exitStatus(), QProcess::NormalExit) << c.output.toStdString();
    EXPECT_EQ(c.process.exitCode(), 0) << c.output.toStdString();
    for (const QString& line : QString::fromLocal8Bit(c.process.readAllStandardOutput()).split('\n'))
      if (line.startsWith("message ")) *said += line + "\n";
  }
}

}  // namespace

TEST(SharedCounter, TwoProgramsCountingAtOnceLoseNoRunAndLeaveTheFileSound) {
  fw::testing::ProgramsFolder folder({"OVDB7.rsd"});
  const QString db = folder.File("OVDB7.rsd");
  ASSERT_TRUE(ExecSql(db, "UPDATE OVK SET NumbrookRT = 0 WHERE RandomPC = 1"));
  QString said;
  ASSERT_NO_FATAL_FAILURE(RunTogether(folder.Path(), kRunsEach, 0, &said));
  EXPECT_EQ(QueryValue(db, "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1").toInt(), 2 * kRunsEach)
      << "the messages the two programs showed:\n"
      << said.toStdString();
  EXPECT_EQ(QueryValue(db, "PRAGMA integrity_check").toString().toStdString(), "ok");
}

// The same with a score to store at each run: every race is stored once, each row with its
// own number, and every run is counted.
TEST(SharedCounter, TwoProgramsStoringRacesAtOnceLoseNoneAndNumberEachOnce) {
  constexpr int kRaces = 60;
  fw::testing::ProgramsFolder folder({"OVDB7.rsd"});
  const QString db = folder.File("OVDB7.rsd");
  ASSERT_TRUE(ExecSql(db, "UPDATE OVK SET NumbrookRT = 0 WHERE RandomPC = 1"));
  const int rowsBefore = QueryValue(db, "SELECT COUNT(*) FROM Scores").toInt();
  QString said;
  ASSERT_NO_FATAL_FAILURE(RunTogether(folder.Path(), kRaces, 7, &said));
  const std::string what = "the messages the two programs showed:\n" + said.toStdString();
  EXPECT_EQ(QueryValue(db, "SELECT COUNT(*) FROM Scores WHERE StudentName = 'Ada'").toInt(), 2 * kRaces)
      << what;
  EXPECT_EQ(QueryValue(db, "SELECT COUNT(*) FROM Scores").toInt(), rowsBefore + 2 * kRaces) << what;
  EXPECT_EQ(QueryValue(db, "SELECT COUNT(DISTINCT Idx) FROM Scores").toInt(), rowsBefore + 2 * kRaces)
      << "no two rows share a number\n"
      << what;
  EXPECT_EQ(QueryValue(db, "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1").toInt(), 2 * kRaces) << what;
  EXPECT_EQ(QueryValue(db, "PRAGMA integrity_check").toString().toStdString(), "ok");
}
