#pragma once
// The spelling drill, the last activity of a week's lesson: each of the week's words is said
// and defined (not shown), and the child types it. Every change of the field is checked
// against the word's beginning: a wrong beginning buzzes, costs 10 and reddens the bees; the
// whole word chimes, earns 100 and turns the field green, and the next word follows two
// seconds later. "Spell It For Me" spells the word letter by letter for 50 points; the word
// is then asked again and only the child's own typing earns it. After word 20, Escape or
// "Skip to the Scores" the score window stores the lesson's score.
//
// Each word takes one right answer: typing is judged only while a word is asked and not yet
// in the field whole, and the help works only then too. Once the window has started to leave,
// typing, keys and exits are ignored.
#include <array>

#include "framework/fw.h"
#include "spelling/Lesson.h"

class SpellingWindow : public fw::WindowOf<SpellingWindow> {
 public:
  SpellingWindow();

  void Event_Open() override;

  bool StaticText1_MouseDown();
  bool WordField_KeyDown(const fw::Key& key);
  void WordField_TextChange();
  void StartTimer_Action();
  void NextTimer_Action();
  void SpellTimer_Action();
  void PushSpell_Action();
  void PushScores_Action();
  void PushQuit_Action();
  void PushSay_Action();

  void NextSpellingWord();
  void GreenBees();
  void RedBees();
  void GetLetters();

  bool Asking() const { return asking_; }
  bool Leaving() const { return leaving_; }

  fw::Label* StaticText1 = nullptr;
  fw::Label* TextGNS = nullptr;
  fw::TextField* WordField = nullptr;
  fw::PushButton* PushSpell = nullptr;
  fw::Label* TextDef = nullptr;
  fw::Label* TextCW = nullptr;  // sixteen-word editions: the word asked, hidden
  fw::PushButton* PushScores = nullptr;
  fw::PushButton* PushSay = nullptr;
  fw::PushButton* PushQuit = nullptr;
  fw::Timer* StartTimer = nullptr;
  fw::Timer* NextTimer = nullptr;
  fw::Timer* EndTimer = nullptr;
  fw::Timer* SpellTimer = nullptr;
  lesson::Insects Bees;
  lesson::WeekList List;

 private:
  void scoreLine();
  void leaveForScores();
  bool asking_ = false;
  bool leaving_ = false;
  QString asked_;  // the word asked now
};
