#include "HandOvers.h"

#include "MoneyWindow.h"
#include "RaceWindow.h"
#include "TellTimeWindow.h"

bool ShowAddWindow() { return AddWindow::Show() != nullptr; }
bool ShowSubtractWindow() { return SubtractWindow::Show() != nullptr; }
bool ShowTimesWindow() { return TimesWindow::Show() != nullptr; }
bool ShowDivideWindow() { return DivideWindow::Show() != nullptr; }
bool ShowMoneyWindow() { return MoneyWindow::Show() != nullptr; }
bool ShowTellTimeWindow() { return TellTimeWindow::Show() != nullptr; }

// Not built yet: each becomes `return XWindow::Show() != nullptr;` when its window arrives.
bool ShowFractionAddWindow() { return false; }
bool ShowAwardWindow() { return false; }
bool ShowSScoresWindow() { return false; }
bool ShowPostScoreWindow() { return false; }
