#pragma once
// The child types a name and clicks Enter or presses Return, keypad Enter or Escape: the
// name is kept exactly as typed and the menu takes over. The prompt TypeInName plays as the
// window opens and stops at the first key typed into the field.
#include "common/NameEntry.h"
#include "framework/fw.h"
#include "presidents/VarnelLook.h"

class VarnelName : public fw::WindowOf<VarnelName, NameEntry> {
 public:
  VarnelName();
  bool Event_KeyDown(const fw::Key& key) override;

  bool CanvasEnter_MouseDown();
  void LabelVersion_MouseUp();

  fw::Timer* StartTimer;
  fw::Label* LabelVarnel;
  fw::Canvas* PresidentialCanvas;
  fw::Timer* PageTimer;
  fw::Label* LabelVersion;
  fw::Canvas* CanvasEnter;
  varnel::PortraitRow Row;
};
