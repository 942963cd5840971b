#pragma once
// The control panel a program opens for the adult beside the child (F7): the suite's run
// counts and a date, who made the suite, the switch between the two display modes (stored in
// the settings row), and the way back to the window it came from.
//
// The family's windows derive fw::WindowOf<Itself, ControlPanel>: each gives its program's
// controls and texts and its rules; the mode switch and the way back are here.
#include <QString>
#include <functional>
#include <memory>

#include "common/LockRetry.h"
#include "common/Placement.h"
#include "common/ProgramDatabase.h"
#include "framework/fw.h"

struct ControlPanelRules {
  ProgramDatabase* db;  // where the display mode is stored; lives as long as the program
  // Where the panel stands once switched: mode 1 at the centring offsets' divisors, mode 2 at
  // its top and left.
  PlacementParams switched;
  // After every press of a mode control: the controls tell the mode in force (none: they
  // keep what was pressed).
  std::function<void()> showModeInForce;
  // The way back: the page timer that closes the panel, and the window that takes over.
  QString pageTimer = "PageTimer";
  int pageMs = 100;
  std::function<void()> back;
};

class ControlPanel : public fw::Window {
 public:
  ControlPanel(const fw::WindowDesign& design, ControlPanelRules rules);

 protected:
  // A press of the control of display mode `mode` (1 or 2): clicks, and switches only from
  // the other mode. The mode is stored in the settings row and, once stored, is the mode in
  // force and applied to the panel (the small window is sized first, then placed from that
  // size). A lock of another program is waited out on the panel's timer, and a press
  // meanwhile starts nothing; nothing changes when the row cannot be written.
  void SwitchTo(int mode);
  // Shows the window the panel goes back to and closes on the page timer.
  void GoBack();
  fw::Timer* Page() const { return page_; }

 private:
  ControlPanelRules rules_;
  fw::Timer* page_;
  std::unique_ptr<LockRetry> modeRetry_;  // made at the first switch
};
