// Numbrook's hand-overs: which window opens which between the launcher, the arithmetic
// windows and the award windows. Each folder declares what it hands over to in its own
// HandOvers.h and knows no window of the others; this file, at the top of the program, is
// the only one that knows them all.
#include "numbrook/arithmetic/FractionAddWindow.h"
#include "numbrook/arithmetic/HandOvers.h"
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/arithmetic/MoneyWindow.h"
#include "numbrook/arithmetic/RaceWindow.h"
#include "numbrook/arithmetic/StartWindow.h"
#include "numbrook/arithmetic/TellTimeWindow.h"
#include "numbrook/awards/AwardModule.h"
#include "numbrook/awards/AwardWindow.h"
#include "numbrook/awards/HandOvers.h"
#include "numbrook/awards/PostScoreWindow.h"
#include "numbrook/awards/SScoresWindow.h"
#include "numbrook/launcher/HandOvers.h"
#include "numbrook/launcher/ShellWindow.h"

ProgramDatabase& NumbrookDatabase() { return MathModule.db; }
std::optional<fw::Date>& NumbrookToday() { return MathModule.d; }

bool ShowAddWindow() { return AddWindow::Show() != nullptr; }
bool ShowSubtractWindow() { return SubtractWindow::Show() != nullptr; }
bool ShowTimesWindow() { return TimesWindow::Show() != nullptr; }
bool ShowDivideWindow() { return DivideWindow::Show() != nullptr; }
bool ShowMoneyWindow() { return MoneyWindow::Show() != nullptr; }
bool ShowTellTimeWindow() { return TellTimeWindow::Show() != nullptr; }
bool ShowFractionAddWindow() { return FractionAddWindow::Show() != nullptr; }

bool ShowLauncher() { return ShellWindow::Show() != nullptr; }

bool ShowArithmetic(bool newSeries) {
  if (newSeries) {
    MathModule.PreviousScore = 0;
    MathModule.MaxOut = 0;
    MathModule.MaxScore = 0;
    MathModule.RaceCount = 0;
  }
  return StartWindow::Show() != nullptr;
}

bool ShowAwardWindow(int mode) {
  AwardModule.WhichAward = mode;
  return AwardWindow::Show() != nullptr;
}
bool ShowScoreBrowser() { return SScoresWindow::Show() != nullptr; }
bool ShowPostScoreWindow() { return PostScoreWindow::Show() != nullptr; }
