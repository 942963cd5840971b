#pragma once
// The hub of the presidents program: picture buttons for the names game, the picture-match
// game, a trivia note and quitting. A short animation brings in the first eight presidents'
// portraits and flies the student's name into place above the buttons.
#include "common/Script.h"
#include "framework/fw.h"
#include "presidents/VarnelLook.h"

class VarnelMenu : public fw::WindowOf<VarnelMenu> {
 public:
  VarnelMenu();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void VSPTimer_Action();
  bool CanvasNames_MouseDown();
  bool CanvasMatch_MouseDown();
  bool CanvasTrivia_MouseDown();
  bool CanvasQuit_MouseDown();

  int VSPNumber = 0;
  // The animation of the portrait row and the student's name, one step a VSPTimer firing.
  static const script::Table& PortraitScript();

  fw::Timer* StartTimer;
  fw::Label* LabelVarnel;
  fw::Canvas* PresidentialCanvas;
  fw::Timer* PageTimer;
  fw::Label* LabelVersion;
  fw::Canvas* CanvasMatch;
  fw::Canvas* CanvasTrivia;
  fw::Canvas* CanvasQuit;
  fw::Canvas* CanvasNames;
  varnel::PortraitRow Row;
  fw::Timer* VSPTimer;
  fw::Label* LabelName;
  fw::Label* LabelSoon;

 private:
  void OpenNamesGame();
  // A game opens once per menu: a second choice in the menu's last second would start a
  // second game beside the first, both playing on the same round and score.
  bool gameChosen_ = false;
};
