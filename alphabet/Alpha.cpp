#include "Alpha.h"

#include "AlphaMenu.h"

namespace alpha {

fw::LabelDesign Title(fw::Label** to, const QString& name) {
  return {.name = name,
          .at = {20, 20, 200, 60},
          .text = "Letterfen",
          .font = Times(48, true),
          .color = kTitleYellow,
          .click = ClickThenQuit,
          .to = to};
}

void TakeFocus(fw::Window* w) {
  if (w && !w->Closing()) w->SetFocus();
}

void BackToMenu(fw::Timer* pageTimer) {
  // A window goes back once. Were it to show the menu again while closing, it could bury a
  // lesson the child has opened from that menu meanwhile under a newly built menu.
  if (pageTimer && pageTimer->Mode() != fw::Timer::Off) return;
  AlphaMenu::Show();
  if (pageTimer) pageTimer->SetMode(fw::Timer::Single);
}

void AddLetterRow(std::vector<fw::ControlDesign>& controls, std::vector<fw::Label*>& row, int firstLeft,
                  int top) {
  // Offsets from A and widths of the design's row (it overlaps and gaps in places).
  static constexpr int kOffset[26] = {0,   30,  60,  90,  120, 150, 175, 205, 235, 250, 270, 300, 325,
                                      360, 390, 420, 445, 475, 505, 530, 560, 595, 625, 665, 695, 725};
  static constexpr int kWidth[26] = {30, 30, 30, 30, 30, 30, 30, 30, 20, 20, 30, 30, 36,
                                     30, 30, 30, 30, 30, 30, 30, 30, 30, 36, 30, 30, 30};
  row.assign(26, nullptr);
  for (int i = 0; i < 26; ++i)
    controls.push_back(fw::LabelDesign{.name = "Letter" + kLetters.mid(i, 1),
                                       .at = {firstLeft + kOffset[i], top, kWidth[i], 40},
                                       .text = kLetters.mid(i, 1),
                                       .font = Times(36),
                                       .color = kLetterYellow,
                                       .visible = false,
                                       .to = &row[i]});
}

void LessonTable::Register(Lesson lesson, std::function<void()> show) { shows_[lesson] = std::move(show); }
bool LessonTable::Available(Lesson lesson) const {
  auto it = shows_.find(lesson);
  return it != shows_.end() && it->second;
}
bool LessonTable::Open(Lesson lesson) const {
  if (!Available(lesson)) return false;
  shows_.at(lesson)();
  return true;
}

LessonTable& Lessons() {
  static LessonTable table;
  return table;
}

void RegisterLesson(Lesson lesson, std::function<void()> show) {
  Lessons().Register(lesson, std::move(show));
}
bool LessonAvailable(Lesson lesson) { return Lessons().Available(lesson); }
bool OpenLesson(Lesson lesson) { return Lessons().Open(lesson); }

}  // namespace alpha
