#pragma once
// The window where a child types a name before a program's menu. A spoken prompt
// ("TypeInName") plays a moment after the window opens and stops at the first key typed into
// the field; the name is kept exactly as typed (no trimming, case as it stands); once it is
// confirmed, the program's menu takes over and the window closes on its page timer.
//
// NameEntry is the mechanism every program's name window shares; each program's window is a
// class of its own deriving it (its look and controls, with the field `NameField`; its timers'
// names and waits; which keys confirm or quit; where the name is kept and what takes over).
// The program installs its class at start, and the other windows show it as NameEntry::Show().
#include <QString>
#include <initializer_list>

#include "framework/fw.h"

class NameEntry : public fw::Window {
 public:
  // The installed program's name window, made visible (created and opened if there is none),
  // and the open one (nullptr when there is none). Nothing installed shows nothing.
  static NameEntry* Show();
  static NameEntry* Current();

  // Arms the prompt (unless its wait began with the window), then runs the program's opening.
  void Event_Open() final;

  // The field's key handler: the prompt stops, then the program's FieldKey; the field always
  // takes the key.
  bool NameField_KeyDown(const fw::Key& key);
  // Confirms the name in the field: keeps it and hands over to what comes next, unless the
  // program refuses it.
  void Confirm();

  // The prompt's timer (a new student's window arms it again) and the page timer.
  fw::Timer* Prompt() const { return prompt_; }
  fw::Timer* Page() const { return page_; }

  fw::TextField* NameField = nullptr;

 protected:
  // The prompt's timer: its design name and wait; the page timer that closes the window once
  // the menu has taken over.
  struct Timers {
    QString prompt = "StartTimer";
    int promptAfterMs = 1000;
    QString page = "PageTimer";
    int pageMs = 50;
  };
  // The program's window adds its controls, in design order, the field among them. A window
  // whose prompt waits from its creation rather than from its opening arms Prompt() there.
  NameEntry(const fw::WindowDesign& design, const Timers& timers);

  // What the window does as it opens, after the prompt is armed.
  virtual void OnOpen() {}
  // What the prompt does after its sound: gives the field the keyboard.
  virtual void Prompted();
  // A key typed into the field, after the prompt has stopped: it clicks.
  virtual void FieldKey(const fw::Key& key);
  // Whether a confirmation counts (any name, every time).
  virtual bool Accepts(const QString& name);
  // Where the confirmed name is kept (nowhere: it is kept as it is typed).
  virtual void Keep(const QString& name);
  // What takes over.
  virtual void Next() = 0;

  // Whether one of these keys (fw::Keys) is down.
  static bool Down(std::initializer_list<int> keys);
  static void Click();

 private:
  void prompt();
  fw::Timer* prompt_;
  fw::Timer* page_;
};

namespace nameentry {

// Which class is the program's name window (programs install theirs at start).
struct Kind {
  NameEntry* (*show)() = nullptr;
  NameEntry* (*current)() = nullptr;
};
Kind& Installed();
template <class W>
void Install() {
  Installed() = Kind{[]() -> NameEntry* { return W::Show(); }, []() -> NameEntry* { return W::Current(); }};
}

}  // namespace nameentry
