#include "VarnelProgram.h"

#include "common/F7Module.h"
#include "common/MenuBars.h"
#include "common/ScoreWindow.h"
#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"
#include "presidents/NameSetup.h"

void VarnelProgramStart() {
  fw::Application::SetMenuBar(MenuBar1());

  scores::Setup s = scores::PresidentsLayout(PIC("Thumb1"));
  s.studentName = &VarnelModule.StudentName;
  s.studentScore = &VarnelModule.StudentScore;
  s.currentModule = &VarnelModule.CurrentModule;
  s.d = &VarnelModule.d;
  s.db = &VarnelModule.db;
  s.showMenu = [] { VarnelMenu::Show(); };
  s.showNewStudent = [] { NameEntry::Show(); };
  scores::Install(s);
  nameentry::Install(varnel::NameSetup());
  fw::Application::OnClose() = [] { VarnelAppClose(); };
}

void VarnelAppOpen() {
  // The suite database is held from start to quit; it is never created by connecting, so a
  // missing file is a failed connection.
  if (!VarnelModule.db.Connect(fw::Files::InData("OVDB7.rsd")))
    TellFaultOnce("Did not connect to database OVDB7", "OVDB7.rsd", VarnelModule.db.OpenFault());
}

void VarnelAppClose() {
  VarnelModule.db.Close();
}
