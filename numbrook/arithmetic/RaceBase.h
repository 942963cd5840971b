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

#include "MathModule.h"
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

// How the time label looks once the race has ended.
enum class TimeAtEnd { Hide, ShowScore, Keep };

// What one way of ending a race shows.
struct Ending {
  TimeAtEnd time;
  bool nameYellow;
  bool scoreYellow;
  bool hideEnd;  // hide LabelEnd as well
  bool badges;   // award pictures above 300 and 600 points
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

  void Event_Open() override;
  void StartTimer_Action();
  void TimeTimer_Action();
  void ScoreTimer_Action();
  bool LabelEnd_MouseDown();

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
  // A black Times label of the design; text taller than its box is centred in height.
  fw::Label* MakeLabel(const char* name, const races::LabelSpec& s);
  // A label (or the logo) whose click plays Click and quits the program.
  void QuitOnClick(fw::Label* control);
  void QuitOnClick(fw::Canvas* control);

  // The level rule of the race, run at opening on the score of the race before.
  virtual void UpdateLevel() = 0;
  // The window's own steps of the countdown, run after the shared ones of the same tick.
  virtual void CountdownTick(int /*tick*/) {}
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
  bool ended_ = false;
};
