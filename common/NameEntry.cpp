/*
 * Runs the name window from prompt to hand-over. Opening starts a one-shot timer unless it is
 * already set; when it fires, the prompt plays and the field gets the focus, and a key typed there
 * stops the sound. Confirm passes the name through Accepts, Keep and Next in that order.
 */
#include "NameEntry.h"

#include <algorithm>

namespace nameentry {

// The function-local static is built at the first call, so installing a class does not depend on
// static initialisation order.
Kind& Installed() {
  static Kind k;
  return k;
}

}  // namespace nameentry

NameEntry* NameEntry::Show() {
  const nameentry::Kind& k = nameentry::Installed();
  return k.show ? k.show() : nullptr;
}

NameEntry* NameEntry::Current() {
  const nameentry::Kind& k = nameentry::Installed();
  return k.current ? k.current() : nullptr;
}

NameEntry::NameEntry(const fw::WindowDesign& design, const Timers& timers) : Window(design) {
  prompt_ = AddTimer(timers.prompt, timers.promptAfterMs, [this] { prompt(); });
  page_ = AddPageTimer(timers.page, timers.pageMs);
}

void NameEntry::Event_Open() {
  if (prompt_->Mode() == fw::Timer::Off) prompt_->SetMode(fw::Timer::Single);
  OnOpen();
}

void NameEntry::prompt() {
  fw::Sound::Play(SND("TypeInName"));
  Prompted();
}

void NameEntry::Prompted() {
  if (NameField) NameField->SetFocus();
}

bool NameEntry::NameField_KeyDown(const fw::Key& key) {
  fw::Sound::Stop(SND("TypeInName"));
  FieldKey(key);
  return false;
}

void NameEntry::FieldKey(const fw::Key&) { Click(); }

bool NameEntry::Down(std::initializer_list<int> keys) {
  return std::any_of(keys.begin(), keys.end(), [](int k) { return fw::Keyboard::AsyncKeyDown(k); });
}

void NameEntry::Click() { fw::Sound::Play(SND("Click")); }

bool NameEntry::Accepts(const QString&) { return true; }

void NameEntry::Keep(const QString&) {}

void NameEntry::Confirm() {
  // Without a field the name is a null string, which still goes through Accepts.
  const QString name = NameField ? NameField->Text() : QString();
  if (!Accepts(name)) return;
  Keep(name);
  // The page timer starts only after Next has run.
  Next();
  page_->SetMode(fw::Timer::Single);
}
