#pragma once
// What the launcher's windows take from the program around them: its database object, its
// date and the windows they hand over to. The program defines these in one place with the
// rest of its hand-overs, so the launcher knows no window outside its own folder.
//
// Each hand-over shows its window and returns whether a window is now shown; a caller starts
// its page timer only when one is, so that no hand-over can leave the screen empty.
#include <optional>

#include "common/ProgramDatabase.h"
#include "framework/System.h"

// The program's one database object (the settings row is read and written through it).
ProgramDatabase& NumbrookDatabase();
// The date the program last took for today: the launcher sets it, the control panel shows it.
std::optional<fw::Date>& NumbrookToday();

// The arithmetic program's start; `newSeries` forgets the races run so far (the program's
// tile), otherwise they count on (the M key).
bool ShowArithmetic(bool newSeries);
// The award form in its first-award (1) or top-award (2) mode.
bool ShowAwardWindow(int mode);
bool ShowScoreBrowser();
bool ShowPostScoreWindow();
