#include "VarnelProgram.h"

#include "common/F7Module.h"
#include "common/MenuBars.h"
#include "common/ScoreWindow.h"
#include "common/SuiteStore.h"
#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"
#include "presidents/NameSetup.h"

namespace {

// The score window at the end of a presidents game.
class VarnelScoreWindow : public fw::WindowOf<VarnelScoreWindow, scores::LessonScoreWindow> {
 public:
  VarnelScoreWindow() : WindowOf(scores::PresidentsLayout(PIC("Thumb1"))) {}

 protected:
  Lesson Finished() const override {
    return {VarnelModule.StudentName, VarnelModule.StudentScore, VarnelModule.CurrentModule};
  }
  void ClearScore() override { VarnelModule.StudentScore = 0; }
  std::optional<fw::Date>& LessonDate() override { return VarnelModule.d; }
  ProgramDatabase& Db() override { return VarnelModule.db; }
  void ShowMenu() override { VarnelMenu::Show(); }
  void ShowNewStudent() override { NameEntry::Show(); }
};

}  // namespace

void VarnelProgramStart() {
  fw::Application::SetMenuBar(MenuBar1());

  scores::Install<VarnelScoreWindow>();
  nameentry::Install<varnel::NameWindow>();
  fw::Application::OnClose() = [] { VarnelAppClose(); };
}

void VarnelAppOpen() {
  // The suite database is held from start to quit; it is never created by connecting, so a
  // missing file is a failed connection.
  if (!VarnelModule.db.Connect(fw::Files::InData("OVDB7.rsd"))) {
    TellFaultOnce("Did not connect to database OVDB7", "OVDB7.rsd", VarnelModule.db.OpenFault());
    return;
  }
  // A file that connects may still be empty or damaged. This program never writes it (its
  // scores go to a file of its own), so a read-only file needs no message.
  const auto settings = SuiteStore(*VarnelModule.db).SettingsRow();
  F7Module.TellSuiteFaults(*VarnelModule.db, settings.get(), F7ModuleState::OnlyReads);
}

void VarnelAppClose() { VarnelModule.db.Close(); }
