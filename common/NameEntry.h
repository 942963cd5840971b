#pragma once
// The window where a child types a name before a program's menu. A spoken prompt
// ("TypeInName") plays a moment after the window opens and stops at the first key typed into
// the field; the name is kept exactly as typed (no trimming, case as it stands); once it is
// confirmed, the program's menu takes over and the window closes on its page timer.
//
// The family's windows derive fw::WindowOf<Itself, NameEntry>: each gives its own controls
// (the program's look, with the field `NameField`) and its rules; the mechanism is here.
#include <QString>
#include <functional>
#include <vector>

#include "framework/fw.h"

struct NameEntryRules {
  // The prompt: its timer's design name and wait.
  QString promptTimer = "StartTimer";
  int promptAfterMs = 1000;
  bool promptFromCreation = false;  // the wait starts as the window is built, not as it opens
  bool promptFocuses = true;        // the prompt gives the field the keyboard
  bool focusAtOpen = false;         // the field has the keyboard as soon as the window opens
  // The page timer that closes the window once the menu has taken over.
  QString pageTimer = "PageTimer";
  int pageMs = 50;
  // Keys typed into the field (fw::Keys): those that confirm the name, and how they confirm it
  // (the Enter control's own action, say; none: Confirm), and those that end the program. Any
  // other key clicks; with clickEveryKey every key clicks first, and onKey runs after the click.
  std::vector<int> confirmKeys;
  std::function<void()> confirmByKey;
  std::vector<int> quitKeys;
  bool clickEveryKey = false;
  std::function<void()> onKey;
  // Confirming: whether an empty field is refused, whether only the first confirmation
  // counts, where the name is kept (none: it is kept as it is typed), and what takes over.
  bool refuseEmpty = false;
  bool once = false;
  std::function<void(const QString&)> keep;
  std::function<void()> next;
};

class NameEntry : public fw::Window {
 public:
  NameEntry(const fw::WindowDesign& design, NameEntryRules rules);

  // Arms the prompt (unless its wait began with the window) and gives the field the keyboard
  // where the rules say so. A window that does more as it opens calls this first.
  void Event_Open() override;

  // The field's key handler, by the rules above; the field always takes the key.
  bool NameField_KeyDown(const fw::Key& key);
  // Confirms the name in the field: keeps it and hands over to what comes next.
  void Confirm();

  fw::TextField* NameField = nullptr;

 protected:
  // The timers the rules name, made with the window.
  fw::Timer* Prompt() const { return prompt_; }
  fw::Timer* Page() const { return page_; }

 private:
  void prompt();
  NameEntryRules rules_;
  fw::Timer* prompt_;
  fw::Timer* page_;
  bool confirmed_ = false;
};
