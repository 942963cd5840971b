#pragma once
// The spelling programs' control panel for an adult (F7 on the week menu): the date of the
// run's last score, the suite's usage counts, the author and the seller, and two buttons
// that switch the suite's display mode and store it in the settings row.
#include "common/ControlPanel.h"
#include "framework/fw.h"

class WindowF7 : public fw::WindowOf<WindowF7, ControlPanel> {
 public:
  WindowF7();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key&) override { return false; }

  void PushFull_Action();
  void Push600_Action();
  void PushMenu_Action();
  // Every label of the panel quits on a click.

  fw::Label* LabelControl;
  fw::Label* LabelDate;
  fw::Label* LabelNumbrook;
  fw::Label* Label3Quill;
  fw::Label* Label4Quill;
  fw::PushButton* PushFull;
  fw::PushButton* Push600;
  fw::PushButton* PushMenu;
  fw::PushButton* PushQuit;
  fw::Label* LabelTechSupport;
  fw::Canvas* CanvasRep1;
  fw::Label* LabelRep1;
  fw::Canvas* CanvasRep;
  fw::Label* LabelRep;
  fw::Label* LabelEmail;
  fw::Label* LabelURL;
  fw::Timer* GoMenuTimer;
};
