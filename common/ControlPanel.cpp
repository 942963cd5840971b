#include "ControlPanel.h"

#include "common/F7Module.h"
#include "common/SettingsWrite.h"

ControlPanel::ControlPanel(const fw::WindowDesign& design, ControlPanelRules rules)
    : fw::Window(design), rules_(std::move(rules)) {
  page_ = AddPageTimer(rules_.pageTimer, rules_.pageMs);
}

void ControlPanel::SwitchTo(int mode) {
  fw::Sound::Play(RES("Click"));
  const auto showMode = [this] {
    if (rules_.showModeInForce) rules_.showModeInForce();
  };
  // Only a switch away from the other valid mode does anything.
  if (F7Module.ScreenStatus != 3 - mode) {
    showMode();
    return;
  }
  if (!modeRetry_) modeRetry_ = std::make_unique<LockRetry>(this);
  WriteScreenSize(*modeRetry_, *rules_.db, mode, [this, mode, showMode](bool written) {
    if (written) {
      fw::Sound::Play(RES("Chimes"));
      F7Module.ScreenStatus = mode;
      if (mode == 1) {
        SetWidth(800);
        SetHeight(600);
      }
      PlaceWindow(this, mode, rules_.switched);
      update();
    }
    showMode();
  });
}

void ControlPanel::GoBack() {
  if (rules_.back) rules_.back();
  page_->SetMode(fw::Timer::Single);
}
