#pragma once
// What the picture races (counting money, telling time) add to the shared race flow of
// RaceBase: the problem is a picture rather than a column of numbers, so they do not use
// RaceWindow's number layout. They share their window design, the way their labels are
// made, the typed entry (LabelN3) with its hint, its reset prompt and the pause after a
// wrong answer, and a fourth race timer: the reset prompt's, stopped at the end with the
// others.
#include <QColor>
#include <QString>

#include "RaceBase.h"

namespace picturerace {

using races::LabelSpec;

inline const QColor kYellow(255, 255, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kRaceRed(192, 0, 0);
inline const QColor kHintYellow(255, 239, 5);
inline const QColor kResetYellow(255, 251, 9);

}  // namespace picturerace

class PictureRace : public RaceBase {
 public:
  // What a picture race is: its title, its level rule, the shared race flow and the timers'
  // periods.
  struct Rules {
    const char* title;
    void (MathModuleState::*levelRule)();
    races::Flow flow;
    int clockPeriod, nextPeriod, oopsPeriod, resetPeriod, scorePeriod;
  };

  explicit PictureRace(const Rules& rules);

  void Event_Open() override;
  // A new problem, asked for by NextTimer; the end of a wrong-answer pause; the reset prompt.
  virtual void NextTimer_Action() = 0;
  virtual void OopsTimer_Action() = 0;
  void ResetTimer_Action();

  // Created by the windows in their design order, through the helpers below.
  fw::Timer* ResetTimer = nullptr;
  fw::Label* LabelHint = nullptr;
  fw::Label* LabelN3 = nullptr;
  fw::Label* LabelReset = nullptr;

 protected:
  // RaceBase's label, shown or hidden from the start.
  fw::Label* MakeLabel(const char* name, const races::LabelSpec& s, bool shown = true);
  fw::Timer* MakeTimer(const char* name, int period, void (PictureRace::*action)());

  void UpdateLevel() override;
  void StopRaceTimers() override;
  // The entry goes with every end.
  void HideProblem() override;

  // The hint key. While a problem waits for its answer it shows `text` and takes `cost` from
  // the score (never below 0), and the score label follows at once. In the countdown, in
  // the pause after an answer and once the race is over there is no problem to hint at, so
  // it does nothing.
  void TakeHint(const QString& text, int cost);

  // Space and the delete keys start the entry over and take the reset prompt away.
  void ClearOnResetKey();
  // The end of a wrong-answer pause: the race's red again and an empty entry, open to keys.
  void EndPause();

 private:
  const Rules& rules_;
};
