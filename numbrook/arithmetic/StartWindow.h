#pragma once
// The step between the launcher and the arithmetic program: reloads the settings row (display
// mode and run counters), places itself, shows the intro and closes 100 ms later.
#include "framework/fw.h"

class StartWindow : public fw::WindowOf<StartWindow> {
 public:
  StartWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  fw::Timer* PageTimer;
};
