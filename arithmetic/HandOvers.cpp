/*
 * Turns the static Show call of each window class into a plain bool: a null pointer becomes false,
 * anything else true. The pointer itself is dropped, so a caller learns whether a window came up
 * but gets no handle to it and needs no window header.
 */
#include "HandOvers.h"

#include "MoneyWindow.h"
#include "FractionAddWindow.h"
#include "RaceWindow.h"
#include "TellTimeWindow.h"
#include "awards/AwardWindow.h"
#include "awards/PostScoreWindow.h"
#include "awards/SScoresWindow.h"

bool ShowAddWindow() { return AddWindow::Show() != nullptr; }
bool ShowSubtractWindow() { return SubtractWindow::Show() != nullptr; }
bool ShowTimesWindow() { return TimesWindow::Show() != nullptr; }
bool ShowDivideWindow() { return DivideWindow::Show() != nullptr; }
bool ShowMoneyWindow() { return MoneyWindow::Show() != nullptr; }
bool ShowTellTimeWindow() { return TellTimeWindow::Show() != nullptr; }
bool ShowFractionAddWindow() { return FractionAddWindow::Show() != nullptr; }
bool ShowAwardWindow() { return AwardWindow::Show() != nullptr; }
bool ShowSScoresWindow() { return SScoresWindow::Show() != nullptr; }
bool ShowPostScoreWindow() { return PostScoreWindow::Show() != nullptr; }
