#pragma once
// Fixture of the quiz program's tests: a programs' folder with the suite database and the
// freshly built question bank, the module SQ1 at program-start values.
#include "quiz/BasicQuizMenu.h"
#include "quiz/BasicWindow.h"
#include "common/F7Module.h"
#include "common/DatabaseFaults.h"
#include "common/NameEntry.h"
#include "quiz/SQ1.h"
#include "quiz/SumquestProgram.h"
#include "common/ScoreWindow.h"
#include "tests/support/SuiteTest.h"

using scores::ScoreWindow;

class SumquestTest : public SuiteTest {
 protected:
  QStringList FilesToCopy() const override { return {"OVDB7.rsd", "SQDB7.rsd"}; }
  void ResetModules() override {
    SQ1 = SQ1State{};
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    SumquestProgramStart();
  }

  void ClearSounds() { fw::testing::SoundLog().clear(); }
  void Press(fw::Window* w, int code) { fw::testing::PressKey(w, code); }
  bool Quit() const { return fw::testing::QuitRequestedFlag(); }

  // The quiz window of `quiz` as a quiz button opens it, with its first question posed in
  // the order given (1: right answer at A, 2: at C).
  BasicWindow* StartQuiz(const QString& quiz, std::vector<int> orders = {1}) {
    SQ1.StudentName = "Sam";
    SQ1.CurrentModule = quiz;
    SQ1.ModDescription = " ";
    fw::testing::ScriptRandom(orders);
    BasicWindow* w = BasicWindow::Show();
    Advance(100);
    return w;
  }
  // A question row of the built bank, column by name.
  QString Row(int key, const QString& column) const {
    return QueryValue(File("SQDB7.rsd"), "SELECT " + column + " FROM Basic WHERE MNumber = ?",
                      {QString::number(key)})
        .toString();
  }
};
