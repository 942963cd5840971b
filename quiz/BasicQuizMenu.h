#pragma once
// The menu of the eighteen quizzes. A quiz button records the chosen quiz in SQ1 and opens
// the quiz window; the menu then hides itself (it is never closed by its own buttons, so one
// instance lives from its first showing to the end of the program).
#include "framework/fw.h"

class BasicQuizMenu : public fw::WindowOf<BasicQuizMenu> {
 public:
  BasicQuizMenu();

  // Makes the menu visible and cancels a hide still pending from an earlier quiz button, so
  // that coming back within that second does not leave the program without a window.
  static BasicQuizMenu* ShowMenu();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  // A quiz or the name window has opened and the menu hides in a moment.
  bool LeavingByItself() const override { return PageTimer && PageTimer->Mode() != fw::Timer::Off; }
  void QuizButton(const QString& quizName);
  void NewStudent_MouseDown();
  void PageTimer_Action();
  // Opens the quiz when the question bank can be read; tells why not (once a fault) and,
  // while another program keeps the bank busy, tries again a second later.
  bool StartQuiz(const QString& quizName);
  void RetryTimer_Action();

  fw::Canvas* Canvas1;
  fw::Label* LabelVersion;
  fw::Timer* PageTimer = nullptr;
  fw::Timer* RetryTimer = nullptr;
  // The quiz chosen while the bank was busy: it starts once the lock ends.
  QString PendingQuiz;
  fw::Line* Line1;
  fw::Canvas* NewStudent;
  fw::Canvas* QuitButton;
  // The quiz buttons by design name ("Inches", "Minutes", ...), in the menu's order.
  std::vector<fw::Canvas*> QuizButtons;
};
