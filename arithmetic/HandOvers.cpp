#include "HandOvers.h"

// Not built yet: each becomes `return XWindow::Show() != nullptr;` when its window arrives.
bool ShowAddWindow() { return false; }
bool ShowSubtractWindow() { return false; }
bool ShowTimesWindow() { return false; }
bool ShowDivideWindow() { return false; }
bool ShowMoneyWindow() { return false; }
bool ShowTellTimeWindow() { return false; }
bool ShowFractionAddWindow() { return false; }
bool ShowAwardWindow() { return false; }
bool ShowSScoresWindow() { return false; }
bool ShowPostScoreWindow() { return false; }
