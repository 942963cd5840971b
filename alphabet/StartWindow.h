#pragma once
// The alphabet program's first window: never seen. It hides itself, opens the sung intro,
// clicks twice and closes 100 ms later.
#include "framework/fw.h"

class StartWindow : public fw::WindowOf<StartWindow> {
 public:
  StartWindow();
  void Event_Open() override;
  void StartTimer_Action();
  void PageTimer_Action();

  fw::Timer* StartTimer;
  fw::Timer* PageTimer;
};
