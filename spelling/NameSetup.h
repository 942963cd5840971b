#pragma once
// Where a run begins: the child types a name and presses Return or Enter, and the week
// menu takes over. The prompt TypeInName plays shortly after the window opens.
#include "common/NameEntry.h"

namespace quill {

nameentry::Setup NameSetup();

}  // namespace quill
