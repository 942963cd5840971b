#pragma once
// The picture-matching game: each of the 44 presidents in order of office, with portrait and
// name, beside four pictures of which one belongs to him. A right pick scores 100, shows a
// fact and leads to the next president 5 seconds later; a wrong pick costs 30, counts as a
// mistake and removes the picture; the sixth mistake ends the game. The score window follows;
// once the game has ended nothing the child clicks or types changes its score.
#include "framework/fw.h"
#include "presidents/VarnelLook.h"

class MatchWindow : public fw::WindowOf<MatchWindow> {
 public:
  MatchWindow();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  bool LabelFirst_MouseDown();
  bool CanvasEndSession_MouseDown();
  bool CanvasQuit_MouseDown();
  void NextTimer_Action();
  void ScoresTimer_Action();
  bool CanvasMatch1_MouseDown();
  // A wrong pick of CanvasMatch2 .. CanvasMatch4 (k = 2 .. 4).
  bool WrongPicture_MouseDown(int k);
  void ShiftTimer_Action();
  void ShufflePictures();
  void Correct();
  void Incorrect();
  void GetScoreColor();

  int RNum = 0;  // the slot (1 to 4) holding the right picture; 0 before the first deal
  int VSPNumber = 0;
  int ScoreStatus = 0;
  int WrongStatus = 0;  // 2 per wrong pick; 12 ends the game

  fw::Timer* StartTimer;
  fw::Label* LabelFirst;
  fw::Canvas* CanvasGray;
  fw::Canvas* Canvas1;
  fw::Timer* PageTimer;
  fw::Canvas* CanvasEndSession;
  fw::Canvas* CanvasQuit;
  fw::Timer* NextTimer;
  fw::Label* LabelPName;
  fw::Label* LabelStudentName;
  fw::Timer* ScoresTimer;
  fw::Canvas* CanvasMatch[5] = {};  // [1] .. [4]; [1] always carries the right picture
  fw::Label* LabelInfo;
  fw::Label* LabelStudentScore;
  fw::Timer* ShiftTimer;
  fw::Label* LabelClick;

  // Where slot 1 .. 4 stands (Left, Top) once a round is dealt.
  static constexpr int kSlotLeft[5] = {0, 345, 525, 345, 525};
  static constexpr int kSlotTop[5] = {0, 80, 80, 240, 240};

 private:
  void ShowScore();
  // The round on screen has been answered: further right picks wait for the next deal.
  bool answered_ = false;
  varnel::GameEnd end_;
};
