#pragma once
// Start-up of a spelling program: the edition, the module, the shared state's start values,
// the menu bar and the setups of the common windows (the name window, the small score window,
// the control panel). `main` then shows StartWindow; tests call it after resetting the modules.
#include "spelling/Edition.h"

void QuillProgramStart(const QuillEdition& edition);
