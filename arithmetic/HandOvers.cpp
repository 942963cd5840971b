#include "HandOvers.h"

#include "RaceWindow.h"
#include "awards/AwardWindow.h"
#include "awards/PostScoreWindow.h"
#include "awards/SScoresWindow.h"

bool ShowAddWindow() { return AddWindow::Show() != nullptr; }
bool ShowSubtractWindow() { return SubtractWindow::Show() != nullptr; }
bool ShowTimesWindow() { return TimesWindow::Show() != nullptr; }
bool ShowDivideWindow() { return DivideWindow::Show() != nullptr; }

// Not built yet: each becomes `return XWindow::Show() != nullptr;` when its window arrives.
bool ShowMoneyWindow() { return false; }
bool ShowTellTimeWindow() { return false; }
bool ShowFractionAddWindow() { return false; }
bool ShowAwardWindow() { return AwardWindow::Show() != nullptr; }
bool ShowSScoresWindow() { return SScoresWindow::Show() != nullptr; }
bool ShowPostScoreWindow() { return PostScoreWindow::Show() != nullptr; }
