#include "StartWindow.h"

#include "FrontDesign.h"
#include "MathIntro.h"
#include "MathModule.h"
#include "common/F7Module.h"

StartWindow::StartWindow() : WindowOf(front::kLook.Window("Numbrook")) {
  PageTimer = AddPageTimer("PageTimer", 100);
}

void StartWindow::Event_Open() {
  // A missing database or settings row keeps the mode and the counters in force, so the
  // road into the program goes on either way.
  F7Module.LoadSettingsRow(MathModule.db);
  MathIntro::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

bool StartWindow::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  return false;
}
