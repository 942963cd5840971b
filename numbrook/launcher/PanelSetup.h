#pragma once
// The arithmetic program's control panel, for the adult beside the child: the display-mode
// switch (stored in the settings row), the suite's run counts and date, and the way to the
// award certificates, the score browser and the launcher. Its texts quit the program when
// clicked; F7, Escape and M lead back to the launcher.
#include "common/ControlPanel.h"

class NumbrookPanel : public fw::WindowOf<NumbrookPanel, ControlPanel> {
 public:
  NumbrookPanel();
  // Selects the mode in force and fills in the run counts and the date.
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

 protected:
  ProgramDatabase& Db() override;
  // Back to the launcher.
  void Back() override;
  // A refused or meaningless switch puts the selection back: the buttons tell the mode in
  // force (neither in an odd mode).
  void ShowModeInForce() override;

 private:
  // A hand-over from the panel closes it on its page timer once the next window is shown.
  void HandOver(bool shown);
  fw::RadioButton* Radio800 = nullptr;
  fw::RadioButton* RadioFull = nullptr;
};
