#pragma once
// Start-up of a spelling program: the edition, the module, the shared state's start values,
// the menu bar and the small score window's setup. `main` then shows StartWindow; tests
// call it after resetting the modules.
#include "spelling/Edition.h"

void QuillProgramStart(const QuillEdition& edition);
