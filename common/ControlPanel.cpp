/*
 * Reaches the program's panel through installed function pointers, and switches the display mode
 * in a callback that changes the shared state and the window only after the write succeeds.
 */
#include "ControlPanel.h"

#include "common/F7Module.h"
#include "common/SettingsWrite.h"

namespace panel {

Kind& Installed() {
  static Kind k;
  return k;
}

}  // namespace panel

ControlPanel* ControlPanel::Show() {
  const panel::Kind& k = panel::Installed();
  return k.show ? k.show() : nullptr;
}

ControlPanel* ControlPanel::Current() {
  const panel::Kind& k = panel::Installed();
  return k.current ? k.current() : nullptr;
}

ControlPanel::ControlPanel(const fw::WindowDesign& design, PlacementParams switched, const QString& pageTimer,
                           int pageMs)
    : Window(design), switched_(switched) {
  page_ = AddPageTimer(pageTimer, pageMs);
}

void ControlPanel::SwitchTo(int mode) {
  fw::Sound::Play(SND("Click"));
  const auto showMode = [this] { ShowModeInForce(); };
  // Only a switch away from the other valid mode does anything.
  if (F7Module.ScreenStatus != 3 - mode) {
    // 3 - mode is the other mode: a press of 1 goes on only while ScreenStatus is 2, and any other
    // state ends here.
    showMode();
    return;
  }
  if (!modeRetry_) modeRetry_ = std::make_unique<fw::PendingWrites::Handle>(this);
  WriteScreenSize(*modeRetry_, Db(), mode, [this, mode, showMode](bool written) {
    if (written) {
      fw::Sound::Play(SND("Chimes"));
      F7Module.ScreenStatus = mode;
      if (mode == 1) {
        SetWidth(800);
        SetHeight(600);
      }
      PlaceWindow(this, mode, switched_);
      update();
    }
    // Runs after a failed write too, with ScreenStatus still at the old mode, so controls that
    // follow it return there.
    showMode();
  });
}

void ControlPanel::GoBack() {
  Back();
  page_->SetMode(fw::Timer::Single);
}
