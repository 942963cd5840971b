#pragma once
// Fixture of the spelling program's tests: the fourth-grade edition started as 4Quill
// starts it, with its modules at program-start values.
#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "spelling/MenuWindow.h"
#include "spelling/QuillModule.h"
#include "spelling/QuillProgram.h"
#include "tests/support/SuiteTest.h"

class QuillTest : public SuiteTest {
 protected:
  void ResetModules() override {
    QuillModule = QuillModuleState{};
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    QuillHooks::ShowVocabWindow = nullptr;
    QuillProgramStart(Editions::Fourth());
  }
  void SetSettings(const QString& assignments) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET " + assignments + " WHERE RandomPC = 1"));
  }
  // Sound events of one kind ("play", "stop") in order.
  QStringList SoundEvents(const QString& action) const {
    QStringList out;
    for (const auto& e : fw::testing::SoundLog())
      if (e.action == action) out << e.name;
    return out;
  }
  void ClearSounds() { fw::testing::SoundLog().clear(); }
};
