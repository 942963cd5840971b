#pragma once
// Where a run begins: the child types a name and presses Return or Enter, and the week
// menu takes over. The prompt TypeInName plays shortly after the window opens.
#include "common/NameEntry.h"
#include "framework/fw.h"

class NameWindow : public fw::WindowOf<NameWindow, NameEntry> {
 public:
  NameWindow();

  void PushEnter_Action();

  fw::Label* StaticText1;
  fw::Label* StaticText2;
  fw::PushButton* PushEnter;
  fw::Timer* StartTimer;
  fw::Timer* EndTimer;
};
