#pragma once
// Fixture of the arithmetic program's window tests: its modules at program-start values and
// what the program sets up at start (its menu bar, its common windows' setups).
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/awards/AwardModule.h"
#include "common/F7Module.h"
#include "numbrook/NumbrookProgram.h"
#include "tests/support/SuiteTest.h"

class NumbrookTest : public SuiteTest {
 protected:
  void ResetModules() override {
    MathModule = MathModuleState{};
    AwardModule = AwardModuleState{};
    F7Module = F7ModuleState{};
    NumbrookProgramStart();
  }
};
