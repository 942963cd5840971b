#pragma once
// The window where a child types a name before a program's menu. A spoken prompt
// ("TypeInName") plays a moment after the window opens and stops at the first key typed into
// the field; the name is kept exactly as typed (no trimming, case as it stands); once it is
// confirmed, the program's menu takes over and the window closes on its page timer.
//
// One window serves every program; what differs (its look and controls, with the field
// `NameField`; its timers' names and waits; which keys confirm or quit; where the name is kept
// and what takes over) is a Setup that the program installs at start. The mechanism is here.
#include <QString>
#include <functional>
#include <vector>

#include "framework/fw.h"

class NameEntry;

namespace nameentry {

struct Setup {
  std::function<fw::WindowDesign()> design;  // made as each window is built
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
  std::function<void(NameEntry&)> confirmByKey;
  std::vector<int> quitKeys;
  bool clickEveryKey = false;
  std::function<void(NameEntry&)> onKey;
  // Confirming: whether an empty field is refused, whether only the first confirmation
  // counts, where the name is kept (none: it is kept as it is typed), and what takes over.
  bool refuseEmpty = false;
  bool once = false;
  std::function<void(const QString&)> keep;
  std::function<void()> next;

  // The program's part, each given the window.
  using Hook = std::function<void(NameEntry&)>;
  Hook controls;  // adds the program's controls, in design order, the field among them
  Hook open;      // what the window does as it opens, after the prompt is armed
  // The window's own keys, those that do not reach the field (none: they do nothing).
  std::function<bool(NameEntry&, const fw::Key&)> keyDown;
};

// The installed setup (programs install theirs at start).
Setup& Installed();
void Install(const Setup& setup);

}  // namespace nameentry

class NameEntry : public fw::WindowOf<NameEntry> {
 public:
  NameEntry();

  // Arms the prompt (unless its wait began with the window) and gives the field the keyboard
  // where the setup says so, then runs the program's opening.
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  // The field's key handler, by the setup above; the field always takes the key.
  bool NameField_KeyDown(const fw::Key& key);
  // Confirms the name in the field: keeps it and hands over to what comes next.
  void Confirm();

  // The prompt's timer (a new student's window arms it again) and the page timer.
  fw::Timer* Prompt() const { return prompt_; }
  fw::Timer* Page() const { return page_; }

  fw::TextField* NameField = nullptr;

 private:
  void prompt();
  nameentry::Setup s_;
  fw::Timer* prompt_;
  fw::Timer* page_;
  bool confirmed_ = false;
};
