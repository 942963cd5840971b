#pragma once
// The vocabulary quiz, the first activity of a week's lesson: each of the week's twenty words
// is said and shown with four numbered answers (definitions; abbreviations in week 14), the
// child picks one by a click or its digit. A right pick scores 100 and brings the next word;
// a wrong one costs 30 (never below 0), hides that answer and reddens a bee; the fourth wrong
// pick sends the bees flying and ends the lesson in the score window. After word 20, the S key
// or "Skip to the Scrambler" the scrambler follows; Escape leads to the score window.
//
// Each word takes one right answer: picks and digits count only while a word's answers are on
// screen and still open, and a hidden answer cannot be picked. Once the window has started
// to leave (for the scrambler or the score window), picks, keys and exits are ignored, so a
// lesson never goes two ways at once.
#include <array>

#include "framework/fw.h"
#include "spelling/Lesson.h"
#include "spelling/QuillContent.h"

class VocabWindow : public fw::WindowOf<VocabWindow> {
 public:
  VocabWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  bool StaticText1_MouseDown();
  void StartTimer_Action();
  bool TextCorrect_MouseDown();
  bool TextWrong_MouseDown(int n);  // TextWrong1 .. TextWrong3
  void NextTimer_Action();
  void EndTimer_Action();
  void BuzzTimer_Action();
  void PushScores_Action();
  void PushQuit_Action();
  void PushSay_Action();

  void Shuffle();
  // The sixteen-word editions' quiz: bare definitions, their own wrong-word rule, the
  // bonus after word 16 and their own ways on.
  void Shuffle16();
  void Correct16();
  void TadaTimer_Action();
  void HideList();
  void ShowList();
  void Correct();
  // A wrong pick of `picked`, the answer label clicked or standing at the typed digit's place.
  void Wrong(fw::Label* picked);
  void ResetVocab();
  void GetAbbrDefs();
  void ShuffleAbbr();

  // Whether a word's answers are open for a pick, and whether the window is leaving.
  bool Asking() const { return asking_; }
  bool Leaving() const { return leaving_; }
  // The answer label standing at place 1 to 4 (top to bottom) of the current word.
  fw::Label* AtPlace(int place) const { return atPlace_.at(place); }

  fw::Label* StaticText1 = nullptr;
  fw::Label* TextGNS = nullptr;
  fw::Label* TextWord = nullptr;
  fw::Label* TextCorrect = nullptr;
  std::array<fw::Label*, 4> TextWrong{};  // TextWrong[1] .. [3]
  fw::PushButton* PushScores = nullptr;
  fw::PushButton* PushQuit = nullptr;
  fw::PushButton* PushSay = nullptr;
  fw::Timer* StartTimer = nullptr;
  fw::Timer* NextTimer = nullptr;
  fw::Timer* EndTimer = nullptr;
  fw::Timer* BuzzTimer = nullptr;
  fw::Timer* GoScoreTimer = nullptr;
  fw::Timer* GoScrambleTimer = nullptr;
  fw::Timer* TadaTimer = nullptr;  // sixteen-word: on to the scrambler after the last word
  fw::Label* TextBonus = nullptr;  // sixteen-word editions: "No mistakes... 100 point bonus!"
  lesson::Insects Bees;
  lesson::WeekList List;
  int Bz = 0;  // tick counter of the bees' flight

 private:
  void layWrongWords(const std::array<int, 3>& words, const char* gap);
  void lay(const std::array<fw::Label*, 5>& order, const char* gap);
  void scoreLine();
  void leaveForScores();
  bool asking_ = false;
  bool leaving_ = false;
  QString asked_;  // the word asked now (what "Say The Word " and the bees say)
  std::array<fw::Label*, 5> atPlace_{};
};

// The abbreviation week's question, right answer and wrong answers of word n (1 to 20).
const AbbrRow* AbbreviationRow(int n);
