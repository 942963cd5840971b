#pragma once
// The word scrambler, the second activity of a week's lesson: after an animated title each of
// the week's words is said, its definition shown and its letters put on push buttons standing
// in one of two fixed scrambled orders; the child rebuilds the word by clicking or typing its
// letters in order. A wrong letter costs 10 (no lower bound) and sets off the bees' sting; a
// rebuilt word earns 100. After word 20 or "Skip to the Spelling" the spelling drill follows;
// Escape leads to the score window.
//
// Letters count only while a word's letters stand on the buttons; keys that type no character
// (Shift, arrows) are no letter. Once the window has started to leave, letters, keys and exits
// are ignored, so a lesson never goes two ways at once.
#include <array>
#include <vector>

#include "framework/fw.h"
#include "spelling/Lesson.h"

class ScrambleWindow : public fw::WindowOf<ScrambleWindow> {
 public:
  ScrambleWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  bool ScrambleText_MouseDown();
  void StartTimer_Action();
  void Push_Action(int k);  // Push1_Action .. Push12_Action
  void NextTimer_Action();
  void EndTimer_Action() { Close(); }
  void BuzzTimer_Action();
  void PushSpelling_Action();
  void PushQuit_Action();
  void StingTimer_Action();
  void PushSay_Action();

  void HideButtons();
  void PlaceLetters();
  void Zzit();
  void Scramble();
  void Solved();
  void SelectNextWord();
  void GetCurrentLetter();
  void PushCurrentButton();
  void ResetScrambler();

  bool WordOnButtons() const { return wordUp_; }
  bool Leaving() const { return leaving_; }

  // The frames of the title animation: frame 1 .. 14, then the title itself (index 15).
  static const std::array<const char*, 16>& TitleFrames();

  fw::Label* ScrambleText = nullptr;
  fw::Label* TextGNS = nullptr;
  fw::Label* TextWL = nullptr;
  fw::Label* TextCW = nullptr;
  fw::Label* TextDef = nullptr;
  fw::Label* TextCurrentLetter = nullptr;  // none in the sixteen-word editions
  fw::Label* TextBonus = nullptr;          // sixteen-word editions: the bonus notice
  std::array<fw::PushButton*, 13> Push{};  // Push[1] .. Push[12]
  fw::PushButton* PushSpelling = nullptr;
  fw::PushButton* PushQuit = nullptr;
  fw::PushButton* PushSay = nullptr;
  fw::Timer* StartTimer = nullptr;
  fw::Timer* NextTimer = nullptr;
  fw::Timer* EndTimer = nullptr;
  fw::Timer* BuzzTimer = nullptr;
  fw::Timer* StingTimer = nullptr;
  fw::Timer* DrillTimer = nullptr;  // sixteen-word editions: on to the drill after the last word
  lesson::Insects Bees;
  lesson::WeekList List;

  // Window properties
  QString CurrentLetter;
  int CurrentButtonLeft = 0;
  int zz = 0;

 private:
  void scoreLine();
  void leave();
  void selectNextWord16();
  // This edition's frames (its digit in place of the fourth grade's).
  std::vector<QString> frames_;
  bool wordUp_ = false;
  bool leaving_ = false;
  QString asked_;  // the word whose letters were put up last
};
