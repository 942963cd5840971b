#pragma once
// The arithmetic program's main menu: resets the four operations' levels, reveals its eight
// buttons in a staircase, slides the logo and brings in the student's name. An activity
// button (or its key) prepares the race state, seeds the leaderboard and opens its race.
#include "framework/fw.h"

class MathMenu : public fw::WindowOf<MathMenu> {
 public:
  MathMenu();

  void PushAdd_Action();
  void PushSubtract_Action();
  void PushMultiply_Action();
  void PushDivide_Action();
  void PushQuit_Action();
  void MenuTimer_Action();
  void LabelName_MouseDown();
  void PushTime_Action();
  void PushMoney_Action();
  void PushFractions_Action();
  bool Event_KeyDown(const fw::Key& key) override;
  void Event_Open() override;
  void Event_Close() override;

  fw::PushButton* PushAdd;
  fw::PushButton* PushSubtract;
  fw::PushButton* PushMultiply;
  fw::PushButton* PushDivide;
  fw::PushButton* PushTime;
  fw::PushButton* PushMoney;
  fw::PushButton* PushFractions;
  fw::PushButton* PushQuit;
  fw::Canvas* CanvasTimes;
  fw::Canvas* CanvasDivide;
  fw::Canvas* CanvasPlus;
  fw::Canvas* CanvasEqual;
  fw::Canvas* LabelMath;
  fw::Label* LabelName;
  fw::Timer* MenuTimer;
  fw::Timer* PageTimer;

  // The last tick of the reveal, which stops the timer.
  static constexpr int kLastTick = 20;

 private:
  // Prepares the race state and the leaderboard for one activity and opens its race.
  void StartActivity(int activity);
};
