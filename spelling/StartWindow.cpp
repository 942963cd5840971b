#include "StartWindow.h"

#include "common/F7Module.h"
#include "common/NameEntry.h"
#include "common/Colours.h"
#include "spelling/QuillLook.h"

StartWindow::StartWindow() : WindowOf(quill::kLook.Window(quill::Edition().program)) {
  AddControls({
      fw::LabelDesign{.name = "LabelRep",
                      .at = {475, 32, 275, 25},
                      .text = "Source: Rep Name",
                      .font = {"Times New Roman", 18, true},
                      .color = kContactYellow,
                      .to = &LabelRep},
  });
  StartTimer = AddTimer(
      "StartTimer", 100, [this] { StartTimer_Action(); }, fw::Timer::Single);
  EndTimer = AddTimer("EndTimer", quill::Edition().startEndTimerMs, [this] { EndTimer_Action(); });
}

void StartWindow::Event_Open() {
  // A seller file with fewer than five fields gives what it has; the rest reads empty.
  if (F7Module.ReadSellerFile()) LabelRep->SetText("CD Source: " + F7Module.RName);

  // A missing database or settings row has been reported by the opener; the display mode
  // and the counters then keep their start values and the program goes on.
  F7Module.LoadSettingsRow(QuillModule.db);

  NameEntry::Show();
  fw::Sound::Play(SND("Click"));
  Close();
}

void StartWindow::StartTimer_Action() { fw::Sound::Play(SND("Click")); }

void StartWindow::EndTimer_Action() { Close(); }
