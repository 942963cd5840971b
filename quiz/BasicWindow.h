#pragma once
// The quiz window: ten multiple-choice questions of the quiz named by SQ1.CurrentModule,
// each a picture, a question, four answers A to D and a hint. The first question comes
// 100 ms after opening, the next one 4000 ms after the right answer, and after the tenth the
// score window follows. Answers are clicked or typed by their letter; Escape or the exit
// button leave for the score window, the menu button for the quiz menu.
#include "framework/fw.h"

class BasicWindow : public fw::WindowOf<BasicWindow> {
 public:
  BasicWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  void StartTimer_Action();
  void NextTimer_Action();

  // Loads the row SQ1.PN (the number within the quiz on entry, the row key on return) of
  // "SQDB7.rsd" into the question arrays and the two picture canvases.
  void SelectData();
  // Puts row SQ1.PN on the labels, the right answer at A (order 1) or C (order 2).
  void MixLabels();
  void ShowLabels();
  void Correct1();
  void Wrong2();
  void Wrong3();
  void Wrong4();
  // A picture wider than tall drawn scaled into a new 725 by 250 picture.
  // What the picture area shows after an answer: the question picture, made smaller so that
  // all of it stays in view, with the answer picture beside it at its own size (so sharp).
  // Either may be null; with no question picture the answer stands alone in the middle.
  static fw::Picture QuestionWithAnswer(const fw::Picture& question, const fw::Picture& answer);
  // Where QuestionWithAnswer puts the answer picture.
  static constexpr int kAnswerLeft = 561, kAnswerTop = 65;

  fw::Canvas* SQCanvas;
  fw::Label* LabelGrade;
  fw::Label* LabelQN;
  fw::Canvas* Canvas1;
  fw::Timer* StartTimer;
  fw::Timer* NextTimer;
  fw::Canvas* CanvasAnswers;
  fw::Label* Answer1;
  fw::Label* Answer4;
  fw::Label* Answer3;
  fw::Label* Answer2;
  fw::Label* LabelQ;
  fw::Label* LabelHint;
  fw::Timer* PageTimer;
  fw::Canvas* SQMenu;
  fw::Canvas* Blank21;
  fw::Canvas* Canvas2;
  fw::Canvas* Canvas3;
  fw::Canvas* Canvas4;

 private:
  void showRow();
  // Shows the next window, then closes this one a second later. A right answer's pending
  // move to the next question is dropped: the child has left the quiz.
  void leaveFor(const std::function<void()>& showNext);
  // A letter key answers through the label on its line, and not when that label is hidden.
  void answerByKey(fw::Label* label);
  void reportOnce(bool& reported, const QString& text);
  // After an answer: the question picture stays in view beside the answer picture.
  void showAnswerPicture();
  void wrong(fw::Label* chosen);
  // The current question's own picture, as loaded (null when its row had none).
  fw::Picture question_;
  bool dbReported_ = false;
  bool rowReported_ = false;
  bool pictureReported_ = false;
};
