#pragma once
// What every timed race window of the arithmetic program shares, whatever its problems look
// like: the opening steps, the countdown script ("Level", the spoken level, "Ready...",
// "Set...", "Go..."), the 60-tick race clock, the end latch and the hand-over to the score
// window. A race window creates its controls in its own design order and fills in the
// shared ones below; it adds the problems, the keys and what its end hides.
//
// Every way of ending a race (clock at 0, Escape, the end label) stops every timer of the
// race and latches it as ended: after it no answer, hint, level key or second end is taken,
// so nothing is scored once it is over.
#include <QString>
#include <functional>

#include "MathModule.h"
#include "common/Script.h"
#include "framework/fw.h"

namespace races {

// Place, size, text and font of one label of a design.
struct LabelSpec {
  int left, top, width, height;
  const char* text;
  int size;
  bool bold;
  fw::Align align;
};

// A race label's design from its spec: black Times; text taller than its box is centred in
// height. Shown or hidden at start, with what a click on it does (nothing: none).
fw::LabelDesign LabelFrom(const char* name, const LabelSpec& s, fw::Label** to, bool visible = true,
                          std::function<void()> click = {});

// How the time label looks once the race has ended.
enum class TimeAtEnd { Hide, ShowScore, Keep };

// What one way of ending a race shows; a flag not named where an ending is set stays off.
struct Ending {
  TimeAtEnd time;
  bool nameYellow = false;
  bool scoreYellow = false;
  bool hideEnd = false;      // hide LabelEnd as well
  bool badges = false;       // award pictures above 300 and 600 points
  bool timeYellow = false;   // the kept time label turns yellow
  bool keepPicture = false;  // a picture race's picture stays in sight; only the entry goes
};

// Tick numbers of the countdown script.
struct Countdown {
  int level, say, ready, set, go, start, clock;
};

// The shared flow of one race.
struct Flow {
  QString moduleName;  // display name written into MathModule.CurrentModule
  QString scoreText;   // LabelScore's text at opening
  int MathModuleState::*level;
  void (MathModuleState::*sayLevel)() const;
  Countdown ticks;
  QString endText;  // the end label from the start tick on, before the race number; empty
                    // keeps the label's design text
  int mathPage;     // activity code set after showing the score window; 0 keeps the menu's
  Ending timeOut, escape, endLabel;
  bool goStays = false;  // "Go..." stays when the clock starts, until the first key
};

}  // namespace races

class RaceBase : public fw::Window {
 public:
  RaceBase(const fw::WindowDesign& design, races::Flow flow);

  int& Level() const { return MathModule.*(flow_.level); }
  // Whether the race has ended (clock, Escape or end label); nothing is taken after it.
  bool Ended() const { return ended_; }
  // Once ended, the race shows its score window by itself; its close box waits for it.
  bool LeavingByItself() const override { return ended_; }

  void Event_Open() override;
  void StartTimer_Action();
  void TimeTimer_Action();
  void ScoreTimer_Action();
  bool LabelEnd_MouseDown();

  // The countdown StartTimer plays, made from the race's ticks when the race opens: "Level" in
  // yellow, the spoken level, "Ready...", "Set...", "Go...", the start (first problem, score,
  // end label) and the clock, which ends it. Read only by the tests, which hold the table
  // against the window (every control and timer it names is there, and it starts the race):
  // the table is built from the race's own ticks and steps when the window opens, and the
  // screen shows only the steps that ran, not the names a step passes over.
  const script::Table& Countdown() const { return countdown_; }
  // The countdown's spoken level, and the level shown after "Level".
  void SayLevel();

  // The controls every race has; each window creates them in its design order.
  fw::Timer* StartTimer = nullptr;
  fw::Label* LabelModule = nullptr;
  fw::Label* LabelName = nullptr;
  fw::Label* LabelScore = nullptr;
  fw::Label* LabelTime = nullptr;
  fw::Label* LabelLevel = nullptr;
  fw::Timer* TimeTimer = nullptr;
  fw::Label* LabelGo = nullptr;
  fw::Timer* NextTimer = nullptr;
  fw::Timer* OopsTimer = nullptr;
  fw::Timer* ScoreTimer = nullptr;
  fw::Timer* PageTimer = nullptr;
  fw::Label* LabelEnd = nullptr;
  fw::Canvas* LabelMath = nullptr;

 protected:
  // The level rule of the race, run at opening on the score of the race before.
  virtual void UpdateLevel() = 0;
  // Adds the window's own steps to the countdown script, after the shared ones of each tick.
  virtual void AddCountdownSteps(script::Table& /*countdown*/) const {}
  // Stops the race's timers at the end (the countdown, posing, pause and clock).
  virtual void StopRaceTimers();
  // Hides the problem at the end.
  virtual void HideProblem() = 0;
  // Extra steps at the end, before the hand-over is armed.
  virtual void RaceEnded(const races::Ending&) {}
  void EndRace(const races::Ending& how);
  // "Score: N" in the score label; every change of the score shows at once.
  void ShowScore();

  const races::Flow flow_;

 private:
  script::Table countdown_;
  bool ended_ = false;
};
