// Sumquest's score window opened to its filled list with 100 and with 100,000 stored scores,
// the listed student owning a tenth of them: one row of bench_score_list's table.
//
//   bench_quiz_list [runs]
#include <QFile>

#include "bench/list_bench.h"
#include "common/MenuBars.h"
#include "common/ScoreWindow.h"
#include "quiz/SQ1.h"
#include "quiz/SumquestProgram.h"

namespace {

const char* const kQuizzes[] = {"Money",     "Inches and Feet", "Celsius", "Angles", "Area",
                                "Perimeter", "Volume",          "Weight",  "Time",   "Sumquest 2"};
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
    const QString date = listbench::RandomDate(rng);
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
  // The score is stored and the list filled 100 ms after opening.
  listed = listbench::SettleAndClose(scores::ScoreWindow::Show(), 100);
}

}  // namespace

int main(int argc, char** argv) {
  listbench::QuietOffscreen();
  QApplication qapp(argc, argv);
  const int runs = listbench::Start(argc, argv);
  fw::Application::SetMenuBar(MenuBar1());
  SumquestProgramStart();
  double ms[2] = {0, 0};
  bool ok = true;
  const bool filled =
      listbench::EachSize({"OVDB7.rsd", "SQDB7.rsd"}, [&](int k, const fw::testing::ProgramsFolder& folder) {
        if (!Fill(folder.File("SQScores.rsd"), listbench::kSizes[k])) return false;
        ms[k] = listbench::MedianMs(runs, OpenScoreWindow);
        ok = ok && listed >= listbench::kSizes[k] / 10;
        return true;
      });
  if (!filled) {
    std::fprintf(stderr, "could not fill the score file\n");
    return 2;
  }
  if (!ok) std::printf("the list was shorter than the student's stored rows\n");
  ok = listbench::PrintRow("Sumquest's score window", ms[0], ms[1]) && ok;
  fw::testing::Reset();
  return ok ? 0 : 1;
}
