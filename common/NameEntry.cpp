#include "NameEntry.h"

#include <algorithm>

NameEntry::NameEntry(const fw::WindowDesign& design, NameEntryRules rules)
    : fw::Window(design), rules_(std::move(rules)) {
  prompt_ = AddTimer(
      rules_.promptTimer, rules_.promptAfterMs, [this] { prompt(); },
      rules_.promptFromCreation ? fw::Timer::Single : fw::Timer::Off);
  page_ = AddPageTimer(rules_.pageTimer, rules_.pageMs);
}

void NameEntry::Event_Open() {
  if (!rules_.promptFromCreation) prompt_->SetMode(fw::Timer::Single);
  if (rules_.focusAtOpen && NameField) NameField->SetFocus();
}

void NameEntry::prompt() {
  fw::Sound::Play(RES("TypeInName"));
  if (rules_.promptFocuses && NameField) NameField->SetFocus();
}

bool NameEntry::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop(RES("TypeInName"));
  if (rules_.clickEveryKey) fw::Sound::Play(RES("Click"));
  if (rules_.onKey) rules_.onKey();
  const auto down = [](const std::vector<int>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](int k) { return fw::Keyboard::AsyncKeyDown(k); });
  };
  if (down(rules_.confirmKeys)) {
    if (rules_.confirmByKey) rules_.confirmByKey();
    else Confirm();
  } else if (down(rules_.quitKeys)) {
    fw::Application::Quit();
  } else if (!rules_.clickEveryKey) {
    fw::Sound::Play(RES("Click"));
  }
  return false;
}

void NameEntry::Confirm() {
  const QString name = NameField ? NameField->Text() : QString();
  if (rules_.refuseEmpty && name.isEmpty()) return;
  // A window that hands over once ignores a second Return in its last moments.
  if (rules_.once && confirmed_) return;
  confirmed_ = true;
  if (rules_.keep) rules_.keep(name);
  if (rules_.next) rules_.next();
  page_->SetMode(fw::Timer::Single);
}
