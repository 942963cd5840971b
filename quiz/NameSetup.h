#pragma once
// The quiz program's first window: the banner with the version, a field for the student's
// name and a spoken prompt one second after it is built. A name confirmed with Return, keypad
// Enter or the Enter picture leads to the quiz menu; Escape or Quit ends the program.
#include "common/NameEntry.h"

namespace sumquest {

nameentry::Setup NameSetup();

}  // namespace sumquest
