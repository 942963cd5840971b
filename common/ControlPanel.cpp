#include "ControlPanel.h"

#include "common/F7Module.h"
#include "common/SettingsWrite.h"

namespace panel {

Setup& Installed() {
  static Setup s;
  return s;
}

void Install(const Setup& setup) { Installed() = setup; }

}  // namespace panel

ControlPanel::ControlPanel() : WindowOf(panel::Installed().design()), s_(panel::Installed()) {
  page_ = AddPageTimer(s_.pageTimer, s_.pageMs);
  if (s_.controls) s_.controls(*this);
}

void ControlPanel::Event_Open() {
  if (s_.open) s_.open(*this);
}

bool ControlPanel::Event_KeyDown(const fw::Key& key) {
  return s_.keyDown ? s_.keyDown(*this, key) : false;
}

void ControlPanel::SwitchTo(int mode) {
  fw::Sound::Play(RES("Click"));
  const auto showMode = [this] {
    if (s_.showModeInForce) s_.showModeInForce(*this);
  };
  // Only a switch away from the other valid mode does anything.
  if (F7Module.ScreenStatus != 3 - mode) {
    showMode();
    return;
  }
  if (!modeRetry_) modeRetry_ = std::make_unique<fw::PendingWrites::Handle>(this);
  WriteScreenSize(*modeRetry_, *s_.db, mode, [this, mode, showMode](bool written) {
    if (written) {
      fw::Sound::Play(RES("Chimes"));
      F7Module.ScreenStatus = mode;
      if (mode == 1) {
        SetWidth(800);
        SetHeight(600);
      }
      PlaceWindow(this, mode, s_.switched);
      update();
    }
    showMode();
  });
}

void ControlPanel::GoBack() {
  if (s_.back) s_.back();
  page_->SetMode(fw::Timer::Single);
}
