// Score list benchmark: the race score window, the score browser and Sumquest's score window,
// each opened to its filled list with 100 and with 100,000 stored scores. The listed student
// owns a tenth of the rows, so the larger table lists a thousand times the rows of the smaller;
// the lists read only what they show, so the larger costs at most 3 times the smaller.
//
//   bench_score_list [runs]
//
// The windows open headless (offscreen) on the framework's virtual clock: the windows' fixed
// delays (the race window's start step and store, the quiz's store) are design, not work, and
// are skipped; what is timed is everything the windows do on the way and the first paint.
// Sumquest's window lives in another program and is timed by bench_quiz_list (run from here).
#include <QCoreApplication>
#include <QProcess>

#include "numbrook/arithmetic/Leaderboards.h"
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "common/ScoreWindow.h"
#include "numbrook/awards/SScoresWindow.h"
#include "bench/list_bench.h"
#include "common/MenuBars.h"

namespace {

const char* const kActivities[] = {"Addition", "Subtraction", "Multiplication", "Division", "Add Fractions",
                                   "Money",    "Time"};
const char* const kHeavy = "Heavy Hanna";

bool Fill(const QString& path, int rows) {
  fw::Database db(path);
  if (!db.Connect() || !db.SQLExecute("DELETE FROM Scores") || !db.Begin()) return false;
  std::mt19937 rng(7);
  for (int i = 1; i <= rows; ++i) {
    // A tenth of the rows are one heavy student's addition races; the rest are spread over
    // 250 students and the seven activities.
    const bool heavy = i % 10 == 0;
    const QString name = heavy ? QString(kHeavy) : QString("Student %1").arg(rng() % 250);
    const QString activity = heavy ? "Addition" : kActivities[rng() % 7];
    const int score = 1 + static_cast<int>(rng() % 2000);
    const QString date = listbench::RandomDate(rng);
    if (!db.SQLExecute("INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, "
                       "ModuleName) VALUES (?, ?, ?, ?, ?)",
                       {i, name, score, date, activity}))
      return false;
  }
  return db.Commit();
}

// The race score window after an addition race scoring in the middle of the student's list,
// up to its filled list; the list's size is kept for the check.
int raceListed = 0;
void OpenRaceWindow() {
  MathModule.StudentName = kHeavy;
  MathModule.StudentScore = 1000;
  SeedLeaderboard(boards::kAddSubtract);
  scores::ScoreWindow* w = scores::ScoreWindow::Show();
  MathModule.MathPage = 1;  // the race window sets it right after showing the window
  raceListed = listbench::SettleAndClose(w, 200);
}

int browserListed = 0;
void OpenBrowser() { browserListed = listbench::SettleAndClose(SScoresWindow::Show(), 0); }

}  // namespace

int main(int argc, char** argv) {
  listbench::QuietOffscreen();
  QApplication qapp(argc, argv);
  const int runs = listbench::Start(argc, argv);
  fw::Application::SetMenuBar(MenuBarNB());
  race_scores::Install();
  double race[2] = {0, 0};
  double browser[2] = {0, 0};
  bool ok = true;
  const bool filled =
      listbench::EachSize({"OVDB7.rsd"}, [&](int k, const fw::testing::ProgramsFolder& folder) {
        if (!Fill(folder.File("OVDB7.rsd"), listbench::kSizes[k])) return false;
        race[k] = listbench::MedianMs(runs, OpenRaceWindow);
        browser[k] = listbench::MedianMs(runs, OpenBrowser);
        ok = ok && raceListed >= listbench::kSizes[k] / 10 && browserListed >= listbench::kSizes[k];
        return true;
      });
  if (!filled) {
    std::fprintf(stderr, "could not fill the scores\n");
    return 2;
  }
  if (!ok) std::printf("a list was shorter than its stored rows\n");
  listbench::PrintHeader();
  ok = listbench::PrintRow("race score window", race[0], race[1]) && ok;
  ok = listbench::PrintRow("score browser", browser[0], browser[1]) && ok;
  // Sumquest's window is another program's class: its own executable times it.
  QProcess quiz;
  quiz.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  quiz.start(QCoreApplication::applicationDirPath() + "/bench_quiz_list", {QString::number(runs)});
  quiz.waitForFinished(-1);
  std::fputs(quiz.readAllStandardOutput().constData(), stdout);
  ok = ok && quiz.exitStatus() == QProcess::NormalExit && quiz.exitCode() == 0;
  fw::testing::Reset();
  return ok ? 0 : 1;
}
