#pragma once
// The alphabet program's main menu: the hub every lesson starts from and returns to. Its
// buttons appear in a short reveal; the left column's lessons leave through an exit animation
// on the menu, the right column's open at once; the menu closes one second after every
// hand-over, so each return builds a new menu.
#include "Alpha.h"
#include "common/Script.h"
#include "framework/fw.h"

class AlphaMenu : public fw::WindowOf<AlphaMenu> {
 public:
  AlphaMenu();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  // From the first exit or hand-over on, keys and clicks reach the menu no more.
  bool LeavingByItself() const override { return Leaving; }

  void PushAnimals_Action();
  void ButtonTimer_Action();
  void StartTimer_Action();
  void LabelA_MouseDown();
  void PushFood_Action();
  void PushColors_Action();
  void PushKeyboard_Action();
  void FoodTimer_Action();
  void AnimalTimer_Action();
  void ColorTimer_Action();
  void KeyboardTimer_Action();
  void PushHelp_Action();
  void PushAfrican_Action();
  void PushAmerican_Action();
  void PushInsect_Action();
  void PushVevudIv_Action();
  void HideRightButtons();

  // The scripts, tick by tick (public for the tests that walk them).
  static const script::Table& Reveal();
  static const script::Table& FoodExit();
  static const script::Table& AnimalExit();
  static const script::Table& ColorExit();
  static const script::Table& KeyboardExit();

  int ABC = 0;  // reveal
  int TUV = 0;  // food, animal and colour exits
  int KBT = 0;  // keyboard exit
  // Set by the first exit start or hand-over: from then on the menu opens nothing else, so
  // exactly one lesson follows.
  bool Leaving = false;

  fw::PushButton* PushAnimals;
  fw::PushButton* PushQuit;
  fw::Label* LabelA;
  fw::Label* LabelSpellingQuill;
  fw::Label* LabelB;
  fw::Label* LabelC;
  fw::Label* LabelX;
  fw::Label* LabelY;
  fw::Label* LabelZ;
  fw::Canvas* CanvasApple;
  fw::PushButton* PushFood;
  fw::PushButton* PushColors;
  fw::PushButton* PushKeyboard;
  fw::PushButton* PushHelp;
  fw::PushButton* PushAfrican;
  fw::PushButton* PushAmerican;
  fw::PushButton* PushInsect;
  fw::PushButton* PushVevudIv;
  fw::Timer* StartTimer;
  fw::Timer* ButtonTimer;
  fw::Timer* AnimalTimer;
  fw::Timer* FoodTimer;
  fw::Timer* ColorTimer;
  fw::Timer* KeyboardTimer;
  fw::Timer* PageTimer;

  // Last steps of the scripts.
  void FoodHandOver();
  void AnimalHandOver();
  void ColorHandOver();
  void KeyboardHandOver();
  void StopReveal();

 private:
  void StartExit(fw::Timer* timer, bool hideRightColumn);
  // Opens a lesson at once and closes the menu a second later; false when nothing opened.
  bool HandOver(alpha::Lesson lesson);
};
