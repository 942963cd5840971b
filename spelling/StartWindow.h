#pragma once
// The spelling program's first window, which lives for one step: it takes the seller file
// and the settings row (display mode, usage counters), places itself, opens the name
// window and closes. A child never sees it.
#include "framework/fw.h"

class StartWindow : public fw::WindowOf<StartWindow> {
 public:
  StartWindow();
  void Event_Open() override;
  void StartTimer_Action();
  void EndTimer_Action();

  fw::Label* LabelRep;
  fw::Timer* StartTimer;
  fw::Timer* EndTimer;
};
