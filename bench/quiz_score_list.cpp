// Sumquest's score window opened to its filled list with 100 and with 100,000 stored scores,
// the listed student owning a tenth of them: one row of bench_score_list's table.
//
//   bench_quiz_list [runs]
#include <QFile>
#include <random>

#include "bench/list_bench.h"
#include "common/MenuBars.h"
#include "quiz/SQ1.h"
#include "quiz/ScoreWindow.h"

namespace {

const char* const kQuizzes[] = {"Money", "Inches and Feet", "Celsius", "Angles", "Area",
                                "Perimeter", "Volume", "Weight", "Time", "Sumquest 2"};
const char* const kHeavy = "Heavy Hanna";

bool Fill(const QString& path, int rows) {
  QFile::remove(path);
  fw::Database db(path);
  if (!db.CreateDatabaseFile() ||
      !db.SQLExecute("create table scores(StudentName VarChar ,StudentScore Integer,ScoreDate "
                     "Date, GradeLevel VarChar, ModuleName VarChar)") ||
      !db.Begin())
    return false;
  std::mt19937 rng(7);
  for (int i = 1; i <= rows; ++i) {
    // A tenth of the rows are one heavy student's money quizzes; the rest are spread over 250
    // students and ten quizzes.
    const bool heavy = i % 10 == 0;
    const QString name = heavy ? QString(kHeavy) : QString("Student %1").arg(rng() % 250);
    const QString quiz = heavy ? "Money" : kQuizzes[rng() % 10];
    const int score = 10 * static_cast<int>(rng() % 11);
    const QString date = QString("%1-%2-%3 10:00:00")
                             .arg(2014 + rng() % 13)
                             .arg(1 + rng() % 12, 2, 10, QChar('0'))
                             .arg(1 + rng() % 28, 2, 10, QChar('0'));
    if (!db.SQLExecute("INSERT INTO scores VALUES (?, ?, ?, ' ', ?)", {name, score, date, quiz}))
      return false;
  }
  return db.Commit();
}

int listed = 0;
void OpenScoreWindow() {
  SQ1.StudentName = kHeavy;
  SQ1.GoodGuesses = 5;
  SQ1.StudentScore = 50;
  SQ1.CurrentModule = "Money";
  SQ1.ModDescription = " ";
  ScoreWindow* w = ScoreWindow::Show();
  fw::testing::Advance(100);  // the score is stored and the list filled 100 ms after opening
  fw::testing::ProcessEvents();
  listed = w ? w->ListBoxScores->ListCount() : -1;
  if (w) w->Close();
  fw::testing::ProcessEvents();
}

}  // namespace

int main(int argc, char** argv) {
  listbench::QuietOffscreen();
  QApplication qapp(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  fw::testing::Enable();
  fw::Application::SetMenuBar(MenuBar1());
  double ms[2] = {0, 0};
  bool ok = true;
  const int sizes[2] = {listbench::kSmall, listbench::kLarge};
  for (int k = 0; k < 2; ++k) {
    fw::testing::ProgramsFolder folder({"OVDB7.rsd", "SQDB7.rsd"});
    if (!Fill(folder.File("SQScores.rsd"), sizes[k])) {
      std::fprintf(stderr, "could not fill %s\n", qPrintable(folder.File("SQScores.rsd")));
      return 2;
    }
    ms[k] = listbench::MedianMs(runs, OpenScoreWindow);
    ok = ok && listed >= sizes[k] / 10;
    if (!fw::testing::MessageLog().isEmpty())
      std::printf("messages: %s\n", qPrintable(fw::testing::MessageLog().join(" | ")));
  }
  if (!ok) std::printf("the list was shorter than the student's stored rows\n");
  ok = listbench::PrintRow("Sumquest's score window", ms[0], ms[1]) && ok;
  fw::testing::Reset();
  return ok ? 0 : 1;
}
