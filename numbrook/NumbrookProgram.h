#pragma once
// What the arithmetic program sets up at start, before its first window: its menu bar and
// the setups of its common windows. `main` then shows the launcher; tests call it after
// resetting the modules.
void NumbrookProgramStart();
