#pragma once
// Where a run begins: the child types a name and presses Return or Enter, and the week
// menu takes over. The prompt TypeInName plays shortly after the window opens.
#include "framework/fw.h"

class NameWindow : public fw::WindowOf<NameWindow> {
 public:
  NameWindow();
  void Event_Open() override;

  bool NameField_KeyDown(const fw::Key& key);
  void PushEnter_Action();
  void StartTimer_Action();

  fw::Label* StaticText1;
  fw::Label* StaticText2;
  fw::TextField* NameField;
  fw::PushButton* PushEnter;
  fw::Timer* StartTimer;
  fw::Timer* EndTimer;
};
