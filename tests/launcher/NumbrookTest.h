#pragma once
// Fixture of the arithmetic program's window tests: its modules at program-start values and
// its menu bar installed.
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/awards/AwardModule.h"
#include "common/F7Module.h"
#include "common/MenuBars.h"
#include "tests/support/SuiteTest.h"

class NumbrookTest : public SuiteTest {
 protected:
  void ResetModules() override {
    MathModule = MathModuleState{};
    AwardModule = AwardModuleState{};
    F7Module = F7ModuleState{};
    fw::Application::SetMenuBar(MenuBarNB());
  }
};
