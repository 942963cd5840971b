#pragma once
// The control panel a program opens for the adult beside the child (F7): the suite's run
// counts and a date, who made the suite, the switch between the two display modes (stored in
// the settings row), and the way back to the window it came from.
//
// One window serves every program that has a panel; what differs (its look, its controls and
// their handlers, what it shows as it opens, its keys, where it goes back to) is a Setup that
// the program installs at start. The mode switch and the way back are the window's.
#include <QString>
#include <functional>
#include <memory>

#include "common/Placement.h"
#include "common/ProgramDatabase.h"
#include "framework/fw.h"

class ControlPanel;

namespace panel {

struct Setup {
  std::function<fw::WindowDesign()> design;  // made as each panel is built
  // Where the display mode is stored; lives as long as the program.
  ProgramDatabase* db = nullptr;
  // Where the panel stands once switched: mode 1 at the centring offsets' divisors, mode 2 at
  // its top and left.
  PlacementParams switched;
  // The way back: the page timer that closes the panel, and the window that takes over.
  QString pageTimer = "PageTimer";
  int pageMs = 100;
  std::function<void()> back;

  // The program's part, each given the panel.
  using Hook = std::function<void(ControlPanel&)>;
  Hook controls;  // adds the program's controls, in design order
  Hook open;      // fills them in as the panel opens
  // After every press of a mode control: the controls tell the mode in force (none: they
  // keep what was pressed).
  Hook showModeInForce;
  // The panel's keys (none: a key does nothing and goes on to the control that has it).
  std::function<bool(ControlPanel&, const fw::Key&)> keyDown;
};

// The installed setup (programs install theirs at start).
Setup& Installed();
void Install(const Setup& setup);

}  // namespace panel

class ControlPanel : public fw::WindowOf<ControlPanel> {
 public:
  ControlPanel();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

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

 private:
  panel::Setup s_;
  fw::Timer* page_;
  std::unique_ptr<fw::PendingWrites::Handle> modeRetry_;  // made at the first switch
};
