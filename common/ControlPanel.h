#pragma once
// The control panel a program opens for the adult beside the child (F7): the suite's run
// counts and a date, who made the suite, the switch between the two display modes (stored in
// the settings row), and the way back to the window it came from.
//
// ControlPanel is what every program's panel shares: the mode switch and the way back. Each
// program's panel is a class of its own deriving it (its look, its controls and their
// handlers, what it shows as it opens, its keys, where it goes back to); the program installs
// its class at start, and the other windows show it as ControlPanel::Show().
#include <QString>
#include <memory>

#include "common/Placement.h"
#include "common/ProgramDatabase.h"
#include "framework/fw.h"

class ControlPanel : public fw::Window {
 public:
  // The installed program's panel, made visible (created and opened if there is none), and
  // the open one (nullptr when there is none). Nothing installed shows nothing.
  static ControlPanel* Show();
  static ControlPanel* Current();

  // A press of the control of display mode `mode` (1 or 2): clicks, and switches only from
  // the other mode. The mode is stored in the settings row and, once stored, is the mode in
  // force and applied to the panel (the small window is sized first, then placed from that
  // size). A lock of another program is waited out on the panel's timer, and a press
  // meanwhile starts nothing; nothing changes when the row cannot be written.
  void SwitchTo(int mode);
  // Shows the window the panel goes back to and closes on the page timer.
  void GoBack();
  // The page timer: a hand-over to another window arms it.
  fw::Timer* Page() const { return page_; }

 protected:
  // `switched`: where the panel stands once switched, mode 1 at the centring offsets'
  // divisors, mode 2 at its top and left. The page timer closes the panel on the way back.
  // The program's panel adds its controls, in design order.
  ControlPanel(const fw::WindowDesign& design, PlacementParams switched,
               const QString& pageTimer = "PageTimer", int pageMs = 100);

  // Where the display mode is stored; lives as long as the program.
  virtual ProgramDatabase& Db() = 0;
  // The window that takes over on the way back.
  virtual void Back() = 0;
  // After every press of a mode control: the controls may tell the mode in force (else they
  // keep what was pressed).
  virtual void ShowModeInForce() {}

 private:
  PlacementParams switched_;
  fw::Timer* page_;
  std::unique_ptr<fw::PendingWrites::Handle> modeRetry_;  // made at the first switch
};

namespace panel {

// Which class is the program's panel (programs install theirs at start).
struct Kind {
  ControlPanel* (*show)() = nullptr;
  ControlPanel* (*current)() = nullptr;
};
Kind& Installed();
template <class W>
void Install() {
  Installed() =
      Kind{[]() -> ControlPanel* { return W::Show(); }, []() -> ControlPanel* { return W::Current(); }};
}

}  // namespace panel
