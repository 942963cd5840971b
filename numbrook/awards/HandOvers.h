#pragma once
// What the award windows take from the program around them: its database object, its date
// and the windows they hand over to. The program defines these in one place with the rest of
// its hand-overs, so the award windows know no window outside their own folder.
//
// Each hand-over shows its window and returns whether a window is now shown; a caller starts
// its page timer only when one is, so that no hand-over can leave the screen empty.
#include <optional>

#include "common/ProgramDatabase.h"
#include "framework/System.h"

// The program's one database object (the certificate database and the suite's scores are
// opened in it).
ProgramDatabase& NumbrookDatabase();
// The date the program last took for today (the control panel shows it).
std::optional<fw::Date>& NumbrookToday();

bool ShowLauncher();
