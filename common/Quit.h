#pragma once
// How every program of the suite is left from a window: a quit button, a quit label or a
// logo plays the click, then ends the program.

// Plays the click, then ends the program.
void ClickThenQuit();
