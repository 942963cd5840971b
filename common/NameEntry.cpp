#include "NameEntry.h"

#include <algorithm>

namespace nameentry {

Setup& Installed() {
  static Setup s;
  return s;
}

void Install(const Setup& setup) { Installed() = setup; }

}  // namespace nameentry

NameEntry::NameEntry() : WindowOf(nameentry::Installed().design()), s_(nameentry::Installed()) {
  prompt_ = AddTimer(
      s_.promptTimer, s_.promptAfterMs, [this] { prompt(); },
      s_.promptFromCreation ? fw::Timer::Single : fw::Timer::Off);
  page_ = AddPageTimer(s_.pageTimer, s_.pageMs);
  if (s_.controls) s_.controls(*this);
}

void NameEntry::Event_Open() {
  if (!s_.promptFromCreation) prompt_->SetMode(fw::Timer::Single);
  if (s_.focusAtOpen && NameField) NameField->SetFocus();
  if (s_.open) s_.open(*this);
}

bool NameEntry::Event_KeyDown(const fw::Key& key) {
  return s_.keyDown ? s_.keyDown(*this, key) : false;
}

void NameEntry::prompt() {
  fw::Sound::Play(SND("TypeInName"));
  if (s_.promptFocuses && NameField) NameField->SetFocus();
}

bool NameEntry::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop(SND("TypeInName"));
  if (s_.clickEveryKey) fw::Sound::Play(SND("Click"));
  if (s_.onKey) s_.onKey(*this);
  const auto down = [](const std::vector<int>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](int k) { return fw::Keyboard::AsyncKeyDown(k); });
  };
  if (down(s_.confirmKeys)) {
    if (s_.confirmByKey) s_.confirmByKey(*this);
    else Confirm();
  } else if (down(s_.quitKeys)) {
    fw::Application::Quit();
  } else if (!s_.clickEveryKey) {
    fw::Sound::Play(SND("Click"));
  }
  return false;
}

void NameEntry::Confirm() {
  const QString name = NameField ? NameField->Text() : QString();
  if (s_.refuseEmpty && name.isEmpty()) return;
  // A window that hands over once ignores a second Return in its last moments.
  if (s_.once && confirmed_) return;
  confirmed_ = true;
  if (s_.keep) s_.keep(name);
  if (s_.next) s_.next();
  page_->SetMode(fw::Timer::Single);
}
