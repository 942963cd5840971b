#pragma once
// The spelling programs' control panel for an adult (F7 on the week menu): the date of the
// run's last score, the suite's usage counts, the author and the seller, and two buttons
// that switch the suite's display mode and store it in the settings row. Every text of the
// panel quits the program when clicked; its keys do nothing.
#include "common/ControlPanel.h"

namespace quill {

class PanelWindow : public fw::WindowOf<PanelWindow, ControlPanel> {
 public:
  PanelWindow();
  // Fills in the date, the run counts and the seller.
  void Event_Open() override;

 protected:
  ProgramDatabase& Db() override;
  // Back to the week menu.
  void Back() override;
};

}  // namespace quill
