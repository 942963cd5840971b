#pragma once
// The child types a name and clicks Enter or presses Return, keypad Enter or Escape: the
// name is kept exactly as typed and the menu takes over. The prompt TypeInName plays as the
// window opens and stops at the first key typed into the field.
#include "common/NameEntry.h"

namespace varnel {

nameentry::Setup NameSetup();

}  // namespace varnel
