#pragma once
// The hints page: fixed text over the launcher; any key or mouse press closes it.
#include "framework/fw.h"

class InstructionsWindow : public fw::WindowOf<InstructionsWindow> {
 public:
  InstructionsWindow();
  bool Event_KeyDown(const fw::Key& key) override;
  bool Event_MouseDown(int x, int y) override;
};
