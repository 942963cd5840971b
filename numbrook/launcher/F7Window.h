#pragma once
// The arithmetic program's control panel, for the adult beside the child: the display-mode
// switch (stored in the settings row), the suite's run counts and date, and the way to the
// award certificates, the score browser and the launcher.
#include "common/ControlPanel.h"
#include "framework/fw.h"

class F7Window : public fw::WindowOf<F7Window, ControlPanel> {
 public:
  F7Window();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  void RadioFull_Action();
  void Radio800_Action();
  void CanvasQuorvin_MouseDown();
  void CanvasTalvesh_MouseDown();
  void CanvasCheckScores_MouseDown();
  void CanvasMenu_MouseDown();
  void QuitButton_MouseDown();

  fw::Label* LabelControl;
  fw::Label* LabelDate;
  fw::Label* LabelTechSupport;
  fw::Line* Line1;
  fw::Label* LabelLetterfen;
  fw::Label* Label2Quill;
  fw::Label* Label3Quill;
  fw::Label* Label4Quill;
  fw::Label* Label5Quill;
  fw::Label* LabelNumbrook;
  fw::RadioButton* RadioFull;
  fw::RadioButton* Radio800;
  fw::Canvas* CanvasAuthor;
  fw::Label* LabelRep1;
  fw::Canvas* CanvasTalvesh;
  fw::Canvas* CanvasQuorvin;
  fw::Canvas* CanvasCheckScores;
  fw::Canvas* CanvasMenu;
  fw::Canvas* QuitButton;
  fw::Timer* PageTimer;

  // Selects the button of the mode in force (neither in an odd mode).
  void ShowModeInForce();
};
