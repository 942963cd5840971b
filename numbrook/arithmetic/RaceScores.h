#pragma once
// What the arithmetic program's score window does at the end of a race. It counts the
// program's runs, ranks the race into the eight-place leaderboard (with a badge for a high
// score), stores the race as a row of table Scores, lists the student's own scores of the
// activity, applies the rules of a series of races (from the tenth race on a race that does
// not beat the series best locks "Play Again" until J), and leads to the next race, a new
// student, the menu or the launcher.
//
// The window takes a snapshot of the race when it opens (student, score, date) and when its
// start step first reads the activity (the race windows set it just after showing the
// window); storing, ranking and listing all use the snapshot, so a button pressed before the
// delayed store neither stores 0 nor loses the score. A store still pending when the window
// closes is started at the close. While another program holds the suite database locked, the
// program tries the store and the run count again from its own timer (each store try
// announced by NoSound), so the window stays alive, leaving it does not wait, and the row is
// stored and the run counted once the lock clears, whether the window is still open or not.
//
// The window is one of the suite's score windows (common/ScoreWindow.h); the program installs
// it as its score window at start.
#include <QString>

#include "framework/ResourceName.h"

namespace race_scores {

// Makes the race's window the program's score window (the program's start, and tests of its
// windows).
void Install();

}  // namespace race_scores

// The stored activity name of an activity code ("Addition" for 1 ...); empty for a code
// with no activity.
QString ActivityName(int mathPage);
// The ending of the max-out line for a series best ("points." to "points!!!!!!!").
QString MaxOutEnding(int maxScore);
// The money badge of a money score; empty below 100.
fw::PicName MoneyBadge(int score);
