#pragma once
// The timed arithmetic races: one mechanism for the addition, subtraction, division and
// multiplication windows, driven by a table of rules per race (RaceRules).
//
// A race window places itself, updates its level from the race before, counts down
// "Ready...", "Set...", "Go...", poses problems for 60 clock ticks, judges the typed answer
// digit by digit, offers a costly hint and level keys, and hands over to the score window.
//
// The countdown, the clock, the end latch and the hand-over are the shared race flow
// (RaceBase.h).
#include <QColor>
#include <QString>

#include "MathModule.h"
#include "RaceBase.h"
#include "framework/fw.h"

class RaceWindow;

namespace races {

// What a click on a label does. Every click plays Click first.
enum class Click { None, Quit, Nothing, ShowPeriod };

// What a race shows and which keys and clocks it has, as data: the four tables are written at
// build time by tools/contentgen from data/arithmetic/races.tsv (which documents each field),
// checked first: every field set once, the logo made by a manifest at its size, the colour one
// of common/Colours.h, every label inside the window, the countdown in order.
struct RaceTable {
  // Identity
  const char* title;       // window title
  const char* moduleName;  // display name written into MathModule.CurrentModule
  int mathPage;            // activity code handed to the score window
  const QColor* back;      // background at opening

  // Design (the three number labels by role; the top shows N3 and the answer is N1 when
  // topIsN3, else the top shows N1 and the answer is N3)
  bool topIsN3;
  LabelSpec labelX, labelModule, labelLevel, labelGo, top, second, answer, hint, big;
  const char* bigName;
  const char* scoreDesignText;  // LabelScore's design text, and its text at opening
  int line1[4];                 // x1, y1, x2, y2
  bool awards;                  // CanvasQuorvin1 and CanvasQuorvin2
  bool periodLabel;             // LabelPeriod
  fw::PicName logo;
  int logoWidth, logoHeight;
  int startPeriod, nextPeriod, clockPeriod, pagePeriod;
  Countdown ticks;
  const char* endText;  // "Click here to end Race " / "... race "

  // Problems
  int xNarrow, xWide;  // LabelX's left for a one-digit / longer N2
  bool posingShowsEnd;
  bool posingBlackensNameScore;

  // Keys
  int jumpLevel;                     // "j"
  const char* jumpPrefix;            // "Level " or "Level  "
  bool zeroNeedsJudgedZero;          // "0" on an empty answer only after a judged 0
  bool spaceAfterJudging;            // Space clicks again and empties after the judging
  int minusFloor, keypadMinusFloor;  // a minus key lowers the level while above this
  int plusCeiling;                   // a plus key raises the level while below this ...
  bool plusJumps;                    // ... straight to the ceiling, or by one

  Ending timeOut, escape, endLabel;
  Click clickModule, clickLevel, clickTime, clickMath;  // Name, Score, Go, Hint quit
};

// What a race computes, as code: its level and how the level moves at opening, the problems
// it draws and writes out worked, and what a wrong answer and a hint cost (the reward of a
// right answer is N3, or 1 when the answer is 0).
struct RaceArithmetic {
  int MathModuleState::*level;
  void (*openLevel)(RaceWindow&);  // level rule at opening; sets the clock period too
  void (MathModuleState::*highLow)();
  void (MathModuleState::*sayLevel)() const;
  void (*draw)(const QString& lowerShown);  // sets N1, N2, N3
  QString (*worked)();                      // the worked problem, lower operand first
  int (*wrongCost)();
  int (*hintCost)();
};

struct RaceRules : RaceTable, RaceArithmetic {};

extern const RaceTable kAdditionTable;
extern const RaceTable kSubtractionTable;
extern const RaceTable kDivisionTable;
extern const RaceTable kMultiplicationTable;

extern const RaceRules kAddition;
extern const RaceRules kSubtraction;
extern const RaceRules kDivision;
extern const RaceRules kMultiplication;

}  // namespace races

class RaceWindow : public RaceBase {
 public:
  explicit RaceWindow(const races::RaceRules& rules);

  bool Event_KeyDown(const fw::Key& key) override;
  void NextTimer_Action();
  void OopsTimer_Action();

  // Besides the shared controls of RaceBase.
  fw::Label* LabelX;
  fw::Line* Line1;
  fw::Canvas* CanvasQuorvin1 = nullptr;
  fw::Label* LabelN1;
  fw::Label* LabelN2;
  fw::Label* LabelN3;
  fw::Label* LabelHint;
  fw::Canvas* CanvasQuorvin2 = nullptr;
  fw::Label* LabelPeriod = nullptr;
  fw::Label* LabelBig;

  // The labels by role.
  fw::Label* TopLabel() const { return rules_.topIsN3 ? LabelN3 : LabelN1; }
  fw::Label* AnswerLabel() const { return rules_.topIsN3 ? LabelN1 : LabelN3; }

 private:
  static int TopValue(const races::RaceRules& r) { return r.topIsN3 ? MathModule.N3 : MathModule.N1; }
  static int AnswerValue(const races::RaceRules& r) { return r.topIsN3 ? MathModule.N1 : MathModule.N3; }
  // What a click on a label does.
  std::function<void()> ClickAction(races::Click what);
  void TypedCharacter(QChar c);
  void Judge();
  void LevelKeys();
  void SetLevel(int level, const QString& prefix);
  void UpdateLevel() override;
  void AddCountdownSteps(script::Table& countdown) const override;
  void HideProblem() override;
  void RaceEnded(const races::Ending& how) override;

  const races::RaceRules& rules_;
};

// The four races. Each is the mechanism with its own rules and its own single instance.
class AddWindow final : public fw::WindowOf<AddWindow, RaceWindow> {
 public:
  AddWindow();
};
class SubtractWindow final : public fw::WindowOf<SubtractWindow, RaceWindow> {
 public:
  SubtractWindow();
};
class DivideWindow final : public fw::WindowOf<DivideWindow, RaceWindow> {
 public:
  DivideWindow();
};
class TimesWindow final : public fw::WindowOf<TimesWindow, RaceWindow> {
 public:
  TimesWindow();
};
