#pragma once
// The keyboard-letters game: a big letter zooms in, spins through the alphabet and stops one
// letter further on each time; the child presses that letter's key, it is said and joins the
// alphabet row; when the whole row A to Z is there, the game praises the child and returns to
// the menu.
#include "common/Script.h"
#include "framework/fw.h"

class KeyboardLetters : public fw::WindowOf<KeyboardLetters> {
 public:
  KeyboardLetters();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void XTimer_Action();
  void LabelClick_MouseDown();
  void SpinTimer_Action();
  void SayLetterTimer_Action();
  void NextTimer_Action();
  void FinishTimer_Action();
  void Correct();
  void Wrong();

  // The opening zoom of the big letter, tick by tick.
  static const script::Table& Zoom();
  // The end once the row is complete, tick by tick (FinishTimer, 1000 ms).
  static const script::Table& Finish();
  void GoBack();  // the finish's last step
  bool RowComplete() const;

  int XQQ = 0;
  int STQ = 0;
  QString CurrentLetter;
  int SpinQ = 0;
  int FTQ = 0;

  fw::Label* LabelSpellingQuill;
  fw::Label* LabelX;
  fw::Label* LabelClick;
  fw::Label* LabelA;
  fw::Label* LabelB;
  fw::Label* LabelC;
  fw::Label* LabelY;
  fw::Label* LabelZ;
  std::vector<fw::Label*> Row;  // LetterA to LetterZ
  fw::Timer* XTimer;
  fw::Timer* SpinTimer;
  fw::Timer* SayLetterTimer;
  fw::Timer* NextTimer;
  fw::Timer* FinishTimer;
  fw::Timer* PageTimer;

  void StartSpin();  // the zoom's last step
};
