#pragma once
// Fixture of the arithmetic program's window tests: its modules at program-start values and
// what the program sets up at start (its menu bar, its common windows' setups).
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "numbrook/awards/AwardModule.h"
#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "numbrook/NumbrookProgram.h"
#include "tests/support/SuiteTest.h"

class NumbrookTest : public SuiteTest {
 protected:
  void ResetModules() override {
    MathModule = MathModuleState{};
    AwardModule = AwardModuleState{};
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    NumbrookProgramStart();
  }
};

using scores::ScoreWindow;

// The race score window's controls beyond its list, found by the names they are designed with.
struct RaceScoreControls {
  explicit RaceScoreControls(const ScoreWindow* w)
      : TextNumbrookScores(w->Control<fw::Label>("TextNumbrookScores")),
        PushMenu(w->Control<fw::PushButton>("PushMenu")),
        PushQuit(w->Control<fw::PushButton>("PushQuit")),
        PushNew(w->Control<fw::PushButton>("PushNew")),
        PushAgain(w->Control<fw::PushButton>("PushAgain")),
        LabelCount(w->Control<fw::Label>("LabelCount")),
        LabelRT(w->Control<fw::Label>("LabelRT")),
        TextTopScores(w->Control<fw::Label>("TextTopScores")),
        TextEScore(w->Control<fw::Label>("TextEScore")),
        TextImprovment(w->Control<fw::Label>("TextImprovment")),
        CanvasE(w->Control<fw::Canvas>("CanvasE")),
        MaxTimer(w->TimerNamed("MaxTimer")) {
    for (int k = 1; k <= 8; ++k) {
      TextName[k] = w->Control<fw::Label>(QString("TextName%1").arg(k));
      TextScore[k] = w->Control<fw::Label>(QString("TextScore%1").arg(k));
    }
  }
  fw::Label* TextNumbrookScores;
  fw::PushButton* PushMenu;
  fw::PushButton* PushQuit;
  fw::PushButton* PushNew;
  fw::PushButton* PushAgain;
  fw::Label* LabelCount;
  fw::Label* LabelRT;
  fw::Label* TextTopScores;
  fw::Label* TextEScore;
  fw::Label* TextImprovment;
  fw::Canvas* CanvasE;
  fw::Timer* MaxTimer;
  fw::Label* TextName[9] = {};   // places 1 to 8
  fw::Label* TextScore[9] = {};  // places 1 to 8
};
inline RaceScoreControls RaceScore(const ScoreWindow* w) { return RaceScoreControls(w); }
