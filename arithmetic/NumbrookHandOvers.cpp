// Numbrook's hand-overs: which window opens which between the launcher, the arithmetic
// windows and the award windows. Each folder declares what it hands over to in its own
// HandOvers.h and knows no window of the others; this file, at the top of the program, is
// the only one that knows them all.
#include "arithmetic/FractionAddWindow.h"
#include "arithmetic/HandOvers.h"
#include "arithmetic/MathModule.h"
#include "arithmetic/MoneyWindow.h"
#include "arithmetic/RaceWindow.h"
#include "arithmetic/StartWindow.h"
#include "arithmetic/TellTimeWindow.h"
#include "awards/AwardModule.h"
#include "awards/AwardWindow.h"
#include "awards/HandOvers.h"
#include "awards/PostScoreWindow.h"
#include "awards/SScoresWindow.h"
#include "launcher/F7Window.h"
#include "launcher/HandOvers.h"
#include "launcher/ShellWindow.h"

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
bool ShowControlPanel() { return F7Window::Show() != nullptr; }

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
