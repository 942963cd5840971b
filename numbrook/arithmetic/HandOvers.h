#pragma once
// The windows the front windows hand over to: the race windows of this folder, and the
// launcher and control panel, which the program around them provides. The program defines
// these in one place with the rest of its hand-overs.
//
// Each shows its window (making its single instance visible) and returns whether a window is
// now shown. A caller starts its own page timer only when one is, so that no hand-over can
// close the last window of the program into an empty screen.

// Race windows, opened by the main menu and the fractions menu.
bool ShowAddWindow();
bool ShowSubtractWindow();
bool ShowTimesWindow();
bool ShowDivideWindow();
bool ShowMoneyWindow();
bool ShowTellTimeWindow();
bool ShowFractionAddWindow();

// The suite launcher (the control panel, common/ControlPanel.h, is shown by the menus' F7 key
// and the score window's quit).
bool ShowLauncher();
