#pragma once
// The fractions submenu. It opens looking like the main menu it replaces; a script then
// takes that picture apart, widens the Fractions button into "Add Fractions" and "Multiply
// Fractions" and types out the version label.
#include "framework/fw.h"

class FractionsMenu : public fw::WindowOf<FractionsMenu> {
 public:
  FractionsMenu();

  void PushFAdd_Action();
  void PushFMultiply_Action();
  void MenuTimer_Action();
  void LabelName_MouseDown();
  void PushFractions_Action();
  void PushAdd_Action();
  void PushSubtract_Action();
  void PushMultiply_Action();
  void PushDivide_Action();
  void PushTime_Action();
  void PushMoney_Action();
  void PushQuit_Action();
  void LabelNextUpgrade_MouseDown();
  void LabelMath_MouseDown();
  void LabelBeta_MouseDown();
  bool Event_KeyDown(const fw::Key& key) override;
  void Event_Open() override;
  void Event_Close() override;

  fw::PushButton* PushFAdd;
  fw::PushButton* PushFMultiply;
  fw::Timer* MenuTimer;
  fw::Label* LabelName;
  fw::Timer* PageTimer;
  fw::PushButton* PushFractions;
  fw::PushButton* PushAdd;
  fw::PushButton* PushSubtract;
  fw::PushButton* PushMultiply;
  fw::PushButton* PushDivide;
  fw::PushButton* PushTime;
  fw::PushButton* PushMoney;
  fw::PushButton* PushQuit;
  fw::Label* LabelNextUpgrade;
  fw::Canvas* LabelMath;
  fw::Label* LabelBeta;

  // The version label's text: "beta test " and the suite's version text.
  static QString VersionText();
  // What the typing shows at step k (1 to 13): the text up to its k-th character that is not a
  // blank, so a blank appears with the character after it. The last step shows the whole text.
  static QString TypedVersion(const QString& text, int step);

  static constexpr int kLastTick = 178;

 private:
  void Quit();
};
