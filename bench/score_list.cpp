// Score window benchmark: with 100,000 rows already in table Scores, the time from the race
// score window opening to its list of the student's scores being filled. Goal: under 50 ms.
//
//   bench_score_list [runs]
//
// It fills a temporary copy of the built OVDB7.rsd, then opens the window headless (offscreen)
// after a race, as the race windows do, and runs it up to the filled list. The window's fixed
// delays (the start step at 100 ms, the store at 200 ms) are design, not work: the framework's
// virtual clock skips them, so what is timed is everything the window does on the way: the run
// counter, the next index, the ranking, the store and the list query. Two students are timed:
// a typical one (a few dozen stored races in the activity) and a heavy one holding a tenth of
// the table. The goal holds for the typical student; the heavy one is shown for information
// (its list alone has about 9,000 rows to lay out).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "arithmetic/Leaderboards.h"
#include "arithmetic/MathModule.h"
#include "arithmetic/ScoreWindow.h"
#include "common/MenuBars.h"
#include "framework/fw.h"
#include "framework/testing/Testing.h"

namespace {

constexpr int kRows = 100000;
const char* const kActivities[] = {"Addition", "Subtraction", "Multiplication", "Division",
                                   "Add Fractions", "Money", "Time"};

bool Fill(const QString& path) {
  fw::Database db(path);
  if (!db.Connect() || !db.Begin()) return false;
  std::mt19937 rng(7);
  for (int i = 1; i <= kRows; ++i) {
    // A tenth of the rows belong to one heavy student's addition races; the rest are spread
    // over 250 students and the seven activities.
    const bool heavy = i % 10 == 0;
    const QString name = heavy ? QString("Heavy Hanna") : QString("Student %1").arg(rng() % 250);
    const QString activity = heavy ? "Addition" : kActivities[rng() % 7];
    const int score = 1 + static_cast<int>(rng() % 2000);
    const QString date = QString("%1-%2-%3 10:00:00")
                             .arg(2012 + rng() % 15)
                             .arg(1 + rng() % 12, 2, 10, QChar('0'))
                             .arg(1 + rng() % 28, 2, 10, QChar('0'));
    if (!db.SQLExecute("INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, "
                       "ModuleName) VALUES (?, ?, ?, ?, ?)",
                       {i, name, score, date, activity}))
      return false;
  }
  return db.Commit();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One score window from opening to its filled list; returns milliseconds and the list's size.
double OneWindow(const QString& student, int score, int* listed) {
  MathModule.StudentName = student;
  MathModule.StudentScore = score;
  SeedLeaderboard(boards::kAddSubtract);
  QElapsedTimer t;
  t.start();
  ScoreWindow* w = ScoreWindow::Show();
  MathModule.MathPage = 1;  // the race window sets it right after showing the window
  fw::testing::Advance(200);
  const double ms = t.nsecsElapsed() / 1e6;
  *listed = w ? w->ListBoxScores->ListCount() : -1;
  if (w) w->Close();
  fw::testing::ProcessEvents();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes (it cannot raise windows) are not the benchmark's output.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtWarningMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
  });
  QApplication qapp(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  fw::testing::Enable();
  MathModuleInit();
  fw::Application::SetMenuBar(MenuBarNB());
  fw::testing::ProgramsFolder folder({"OVDB7.rsd"});
  if (!Fill(folder.File("OVDB7.rsd"))) {
    std::fprintf(stderr, "could not fill %s\n", qPrintable(folder.File("OVDB7.rsd")));
    return 2;
  }
  int listed = 0;
  OneWindow("Student 17", 900, &listed);  // warm-up: fonts, styles, the engine's caches
  bool ok = true;
  for (const char* student : {"Student 17", "Heavy Hanna"}) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) ms.push_back(OneWindow(student, 900 + i, &listed));
    const double median = Median(ms);
    const double worst = *std::max_element(ms.begin(), ms.end());
    std::printf("score window, %d rows in Scores, %-12s (%5d listed): median %.1f ms, worst "
                "%.1f ms (goal < 50 ms)\n",
                kRows, student, listed, median, worst);
    std::fflush(stdout);
    const bool typical = QString(student) != "Heavy Hanna";
    ok = ok && listed > 0 && (!typical || median < 50);
  }
  if (!fw::testing::MessageLog().isEmpty())
    std::printf("messages: %s\n", qPrintable(fw::testing::MessageLog().join(" | ")));
  fw::testing::Reset();
  return ok ? 0 : 1;
}
