#include "HandOvers.h"

#include "FractionAddWindow.h"
#include "RaceWindow.h"

bool ShowAddWindow() { return AddWindow::Show() != nullptr; }
bool ShowSubtractWindow() { return SubtractWindow::Show() != nullptr; }
bool ShowTimesWindow() { return TimesWindow::Show() != nullptr; }
bool ShowDivideWindow() { return DivideWindow::Show() != nullptr; }
bool ShowFractionAddWindow() { return FractionAddWindow::Show() != nullptr; }

// Not built yet: each becomes `return XWindow::Show() != nullptr;` when its window arrives.
bool ShowMoneyWindow() { return false; }
bool ShowTellTimeWindow() { return false; }
bool ShowAwardWindow() { return false; }
bool ShowSScoresWindow() { return false; }
bool ShowPostScoreWindow() { return false; }
