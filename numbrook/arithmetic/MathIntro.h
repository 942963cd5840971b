#pragma once
// The arithmetic program's title animation: six menu-style buttons fly in and settle in a
// staircase, the four operator signs slide in, the buttons vanish one by one, and at tick 115
// of the 130 ms script the name window is shown; the intro closes at tick 120. Any key or a
// press on the window skips to the name window; a press on the logo quits.
#include <vector>

#include "framework/fw.h"

class MathIntro : public fw::WindowOf<MathIntro> {
 public:
  MathIntro();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  bool Event_MouseDown(int x, int y) override;
  void IntroTimer_Action();
  void LabelMath_MouseDown();

  fw::Canvas* CanvasTimes;
  fw::Canvas* CanvasDivide;
  fw::Canvas* CanvasPlus;
  fw::Canvas* CanvasEquals;
  fw::PushButton* PushAdd;
  fw::PushButton* PushSubtract;
  fw::PushButton* PushMultiply;
  fw::PushButton* PushDivide;
  fw::PushButton* PushOptions;
  fw::PushButton* PushQuit;
  fw::Timer* IntroTimer;
  fw::Canvas* LabelMath;

  // The script's ticks: the name window is shown at this tick and the intro closes at the next.
  static constexpr int kNameTick = 115;
  static constexpr int kCloseTick = 120;
  static constexpr int kPeriodMs = 130;

  // One value of the movement table: where `control`'s Left (or Top) stands at `tick`.
  struct Position {
    QString control;
    bool top;  // false: Left
    int value;
  };
  // Every position the movement table sets at this tick, in table order.
  static std::vector<Position> PositionsAt(int tick);

  // One row of the movement table: the values of one property over a run of ticks.
  struct Track {
    const char* control;
    bool top;
    int firstTick, lastTick;
    std::vector<int> values;  // one per tick from firstTick
  };
  static const std::vector<Track>& Tracks();

 private:
  void SkipToName(bool withNoSound);
};
