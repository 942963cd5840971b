#pragma once
// The fraction-addition race: the child sees N1/D1 + N2/D2 = ?/? with a common denominator,
// types the numerator and then the denominator of the sum (never reduced), and is scored
// while the race clock runs. The opening, countdown, clock, end and hand-over are the shared
// race flow (RaceBase); this window adds the sum, the keys, the hint, the pause after a
// wrong numerator and the slide-out of a right answer.
//
// The race does not set MathModule.MathPage: the fractions menu set 6, and the score window
// stores, ranks and replays the race by it.
#include "RaceBase.h"
#include "common/Script.h"
#include "framework/fw.h"

class FractionAddWindow final : public fw::WindowOf<FractionAddWindow, RaceBase> {
 public:
  FractionAddWindow();

  // Set by Escape and Space for the rest of the same key press: its judging step is skipped.
  int EscapeStatus = 0;
  // Tick counter of the slide-out of a right answer: 1 to 20 while it runs, 0 otherwise.
  int PrepQ = 0;

  bool Event_KeyDown(const fw::Key& key) override;
  void NextTimer_Action();
  void OopsTimer_Action();
  void PrepTimer_Action();

  // The slide-out of a right answer on PrepTimer: the sum steps left and back, the solved
  // fraction appears beside the fresh fields and slides off to the right, hidden at the end.
  static const script::Table& SlideOut();

  // Controls besides the shared ones, in design order.
  fw::Line* Line1;
  fw::Label* LabelN1;
  fw::Label* LabelD1;
  fw::Label* LabelN2;
  fw::Label* LabelPlus;
  fw::Line* Line2;
  fw::Label* LabelD2;
  fw::Label* LabelEquals;
  fw::Label* LabelN3;
  fw::Label* LabelD3;
  fw::Line* Line3;
  fw::Timer* PrepTimer;
  fw::Label* LabelA1;
  fw::Label* LabelA2;
  fw::Line* LineA;

 protected:
  void UpdateLevel() override;
  void StopRaceTimers() override;
  void HideProblem() override;

 private:
  void TypeDigit(fw::Label* field, QChar c);
  void Hint();
  void Judge(QChar typed);
  void RightAnswer();
  void WrongNumerator();
  // The right answer's column at `left` (600 beside the child's answer, 525 over it).
  void PlaceAnswerColumn(int left);
  void ShowAnswerColumn(bool shown);
  // The sum's labels and bars, in the order the race shows them.
  void ShowSum(bool shown);
};

// Draws the next problem by MathModule.FALevel into N1, N2, N3 and D1, D2, D3.
void DrawFractionProblem();
