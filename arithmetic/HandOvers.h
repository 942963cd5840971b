#pragma once
// Hand-overs from the front windows to windows that other parts of the program provide: the
// race windows, the award window, the score browser and the score-posting window.
//
// Each shows its window (making its single instance visible) and returns whether a window is
// now shown. A caller starts its own page timer only when one is, so that no hand-over can
// close the last window of the program into an empty screen. Until a window exists its
// function shows nothing and returns false.

// Race windows, opened by the main menu and the fractions menu.
bool ShowAddWindow();
bool ShowSubtractWindow();
bool ShowTimesWindow();
bool ShowDivideWindow();
bool ShowMoneyWindow();
bool ShowTellTimeWindow();
bool ShowFractionAddWindow();

// The control panel's award pictures (after setting MathModule.WhichAward) and its
// score-browser picture.
bool ShowAwardWindow();
bool ShowSScoresWindow();

// The launcher's seller label.
bool ShowPostScoreWindow();
