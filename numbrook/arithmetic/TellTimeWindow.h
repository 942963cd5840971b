#pragma once
// The telling-time race: a clock face, whose time the child types as digits without a colon
// (7 for seven o'clock, 130 for half past one, 1245 for a quarter to one). Level 1 asks the
// full hours, level 2 the half hours as well, level 3 the quarter hours too.
#include <span>

#include "PictureRace.h"

namespace telltime {

// One of the 48 clock times, by its index: 1 to 12 the full hours, 13 to 24 the half hours,
// 25 to 48 quarter past and quarter to in turn (25 is 1:15, 26 is 1:45, ... 48 is 12:45).
struct ClockTime {
  int index;
  QString text;         // "1:30"
  fw::PicName picture;  // the clock face: "OneThirty", "TwelveOclock"
  QString name;         // "One" for a full hour, else the time in words: "one thirty"
  int answer;           // the typed form as a number: 1, 130, 1245
};

// The 48 times in index order.
std::span<const ClockTime> Times();
// The time of an index from 1 to 48, or nullptr.
const ClockTime* TimeOf(int index);
// Whether `typed` is the beginning (or the whole) of the typed form of one of the times.
bool BeginsAnAnswer(const QString& typed);

}  // namespace telltime

class TellTimeWindow final : public fw::WindowOf<TellTimeWindow, PictureRace> {
 public:
  TellTimeWindow();

  bool Event_KeyDown(const fw::Key& key) override;
  void NextTimer_Action() override;
  void OopsTimer_Action() override;
  // Index to clock picture and time name; index to the number typed; the time written out
  // after a right answer.
  void GetTheTime();
  void ConvertN1();
  void ShowOClock();

  fw::Canvas* CanvasClock;

 protected:
  void AddCountdownSteps(script::Table& countdown) const override;

 private:
  void TypedDigit(QChar digit);
  void Judge();
  void PromptCheck();
};
