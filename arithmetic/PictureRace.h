#pragma once
// The mechanism shared by the picture races (counting money, telling time): the problem is a
// picture rather than a column of numbers, so they do not use RaceWindow's number layout, but
// they run the same race around it.
//
// A picture race counts down by a script of ticks ("Level", the spoken level, "Ready...",
// "Set...", "Go..."), runs a race clock of 60 ticks, and ends by time-out, the end label or
// Escape. Every end stops every timer of the race and latches it as ended: no problem is
// posed, no pause ends, no prompt appears and nothing is scored or charged after it. The
// score timer then opens the score window, names the activity and closes the race.
#include <QColor>
#include <QString>

#include "MathModule.h"
#include "framework/fw.h"

namespace picturerace {

// Place, size, text and font of one label of a design.
struct LabelSpec {
  int left, top, width, height;
  const char* text;
  int size;
  bool bold;
  fw::Align align;
};

// Tick numbers of the countdown script. `start` shows Go and asks for the first problem;
// `clock` starts the race clock and ends the script (the same tick when both are equal).
struct Countdown {
  int level, say, ready, set, go, start, clock;
};

inline const QColor kYellow(255, 255, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kRaceRed(192, 0, 0);

}  // namespace picturerace

class PictureRace : public fw::Window {
 public:
  // What a picture race is: its title, the activity name and code handed to the score
  // window, its level, the countdown and the timers' periods.
  struct Rules {
    const char* title;
    const char* moduleName;
    int mathPage;
    int MathModuleState::*level;
    void (MathModuleState::*levelRule)();
    void (MathModuleState::*sayLevel)() const;
    picturerace::Countdown ticks;
    int clockPeriod, nextPeriod, oopsPeriod, resetPeriod, scorePeriod;
  };

  explicit PictureRace(const Rules& rules);

  const Rules& RaceRules() const { return rules_; }
  int Level() const { return MathModule.*(rules_.level); }
  // Whether the race has ended (clock, Escape or end label); nothing is taken after it.
  bool Ended() const { return ended_; }

  void Event_Open() override;
  void StartTimer_Action();
  void TimeTimer_Action();
  void ScoreTimer_Action();
  // A new problem, asked for by NextTimer; the end of a wrong-answer pause; the reset prompt.
  virtual void NextTimer_Action() = 0;
  virtual void OopsTimer_Action() {}
  virtual void ResetTimer_Action() {}

  // Created by the windows in their design order, through the helpers below.
  fw::Timer* StartTimer = nullptr;
  fw::Timer* TimeTimer = nullptr;
  fw::Timer* NextTimer = nullptr;
  fw::Timer* OopsTimer = nullptr;
  fw::Timer* ScoreTimer = nullptr;
  fw::Timer* PageTimer = nullptr;
  fw::Timer* ResetTimer = nullptr;
  fw::Label* LabelModule = nullptr;
  fw::Label* LabelName = nullptr;
  fw::Label* LabelScore = nullptr;
  fw::Label* LabelTime = nullptr;
  fw::Label* LabelLevel = nullptr;
  fw::Label* LabelGo = nullptr;
  fw::Label* LabelHint = nullptr;
  fw::Label* LabelEnd = nullptr;
  fw::Canvas* LabelMath = nullptr;

 protected:
  fw::Label* MakeLabel(const char* name, const picturerace::LabelSpec& s, bool shown = true);
  // A label (or the logo) whose click plays Click and quits the program.
  void QuitOnClick(fw::Label* control);
  void QuitOnClick(fw::Canvas* control);
  fw::Timer* MakeTimer(const char* name, int period, void (PictureRace::*action)());

  // The window's own steps of the countdown beyond the shared ones, run after them.
  virtual void CountdownTick(int /*tick*/) {}
  // What the window shows when the clock runs out, and after every other clock tick.
  virtual void ShowTimeOut() = 0;
  virtual void ShowTick() {}

  // Ends the race: closes the entry, stops every timer of the race and starts the hand-over.
  // Returns false (and does nothing) when the race had already ended.
  bool EndRace();

 private:
  const Rules& rules_;
  bool ended_ = false;
};
