#pragma once
// The quiz program's score window: announces the result of the quiz just played, makes sure
// "SQScores.rsd" exists, stores a score above 0 as one row 100 ms after opening and lists the
// student's scores of that quiz. From here: the same quiz again (Return, keypad Enter), the
// menu (M, the menu button), a new student (N, the new-student button) or quit (Escape, Q).
#include <memory>

#include "common/ScoreFile.h"
#include "framework/fw.h"

class ScoreWindow : public fw::WindowOf<ScoreWindow> {
 public:
  ScoreWindow();

  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const fw::Key& key) override;
  bool Event_CloseBox() override;
  void InsertTimer_Action();
  void NewStudent_MouseDown();
  void SumquestMenu_MouseDown();
  // This student's rows of the quiz just played, with this score's row selected.
  void ScoreQuery();
  // Every row stored under the activity name "Sumquest 2".
  void AllScoresQuery();

  fw::Canvas* Canvas1;
  fw::Label* LabelQuiz;
  fw::Label* LabelCount;
  fw::Canvas* Canvas2;
  fw::Label* LabelScore;
  fw::Label* LabelSQ;
  fw::Line* Line1;
  fw::Timer* StartTimer;
  fw::Timer* PageTimer;
  fw::Timer* InsertTimer;
  fw::ListBox* ListBoxScores;
  fw::Canvas* NewStudent;
  fw::Canvas* SumquestMenu;
  fw::Line* Line2;

 private:
  void leaveFor(const std::function<void()>& showNext);
  void quit();
  bool closing_ = false;
  std::unique_ptr<ScoreFile> file_;
};
