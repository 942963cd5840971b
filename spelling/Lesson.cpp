#include "Lesson.h"

#include <QFontMetrics>

#include "common/F7Module.h"
#include "spelling/QuillModule.h"
#include "common/Colours.h"

namespace lesson {

namespace {
constexpr int kKeep = -1;  // a cell of a script that leaves the coordinate alone

struct Move {
  int left = kKeep, top = kKeep;
};

void apply(fw::Canvas* c, const Move& m) {
  if (!c) return;
  if (m.top != kKeep) c->SetTop(m.top);
  if (m.left != kKeep) c->SetLeft(m.left);
}

// The flight: where Bee1, Bee2 and Bee3 go at each tick; `hide` hides that sprite
// instead; `buzz` starts Zzt before the sprites move.
struct FlightTick {
  int tick;
  Move bee[3];
  int hide;  // 0: none, else the sprite hidden at this tick
  bool buzz;
};
const FlightTick kFlight[] = {
    {3, {{290, 30}, {}, {}}, 0, true},
    {4, {{280, 40}, {}, {}}, 0, false},
    {5, {{270, 50}, {}, {}}, 0, false},
    {6, {{290, 60}, {}, {}}, 0, false},
    {7, {{310, 70}, {}, {}}, 0, false},
    {8, {{330, 80}, {390, 30}, {}}, 0, true},
    {9, {{350, 90}, {360, 40}, {}}, 0, false},
    {10, {{320, 100}, {330, 50}, {}}, 0, false},
    {11, {{280, 110}, {300, 60}, {}}, 0, false},
    {12, {{240, 120}, {260, 70}, {460, 40}}, 0, true},
    {13, {{200, 130}, {220, 80}, {470, 60}}, 0, false},
    {14, {{150, 140}, {180, 85}, {450, 80}}, 0, false},
    {15, {{100, kKeep}, {140, 90}, {410, 100}}, 0, false},
    {16, {{50, kKeep}, {100, kKeep}, {350, 110}}, 0, false},
    {17, {{}, {60, kKeep}, {270, 120}}, 1, false},
    {18, {{}, {20, kKeep}, {180, 125}}, 0, false},
    {19, {{}, {}, {80, kKeep}}, 2, false},
    {20, {{}, {}, {}}, 3, false},
};

// The sting: ticks 2 to 5 move all four sprites.
struct StingTick {
  int tick;
  Move bee[4];
};
const StingTick kSting[] = {
    {2, {{kKeep, 20}, {kKeep, 20}, {kKeep, 20}, {kKeep, 20}}},
    {3, {{270, 25}, {300, 25}, {330, 25}, {360, 25}}},
    {4, {{}, {280, kKeep}, {290, kKeep}, {300, kKeep}}},
    {5, {{290, 10}, {340, 10}, {410, 10}, {460, 10}}},
};
}  // namespace

void SayWord(const QString& word) {
  QuillModule.SndName = word;
  F7Module.OpenOVDB7();
  QuillModule.PlaySound();
  QuillModule.CloseDb();
}

int FittedSize(const fw::Label* label, const QString& text, int designSize) {
  QFont f = label->font();
  int px = designSize;
  f.setPixelSize(px);
  while (px > 12 && QFontMetrics(f).horizontalAdvance(text) > label->Width()) f.setPixelSize(--px);
  return px;
}

void ShowAtSize(fw::Label* label, const QString& text, int px) {
  QFont f = label->font();
  f.setPixelSize(px);
  label->setFont(f);
  label->SetText(text);
}

void ShowFitted(fw::Label* label, const QString& text, int designSize) {
  ShowAtSize(label, text, FittedSize(label, text, designSize));
}

QString ScoreLine(const QString& prefix) {
  return prefix + QuillModule.StudentName + "  " + QString::number(QuillModule.StudentScore) +
         " points";
}

fw::ButtonDesign RowButton(const char* name, int left, int top, int width, const char* caption,
                           std::function<void()> action, fw::PushButton** to) {
  return {.name = name, .at = {left, top, width, 32}, .caption = caption,
          .font = {"Times New Roman", 16}, .action = std::move(action), .to = to};
}

fw::LabelDesign BonusNotice(int top, const QColor& color, std::function<void()> click,
                            fw::Label** to) {
  return {.name = "TextBonus", .at = {125, top, 414, 40},
          .text = "No mistakes... 100 point bonus!", .font = {"Times New Roman", 32},
          .color = color, .visible = false, .click = std::move(click), .to = to};
}

void Insects::AddRange(std::vector<fw::ControlDesign>& controls, const std::vector<int>& lefts,
                       int from, int to, const std::function<void()>& onClick) {
  for (int n = from; n <= to && n <= static_cast<int>(lefts.size()); ++n)
    Add(controls, n, lefts[n - 1], onClick);
}

void Insects::Add(std::vector<fw::ControlDesign>& controls, int n, int left,
                  std::function<void()> onClick, QString name) {
  if (name.isEmpty()) name = QString("Bee%1").arg(n);
  // A bee takes its click even when it does nothing with it.
  if (!onClick) onClick = [] {};
  controls.push_back(fw::CanvasDesign{.name = name, .at = {left, 15, 60, 45}, .picture = "Bee60",
                                      .click = std::move(onClick), .to = &bee_.at(n)});
  home_.at(n) = left;
}

void Insects::Red(int n) {
  if (bee_.at(n)) bee_[n]->Backdrop("Bee62R");
}

void Insects::Normal(int n) {
  if (bee_.at(n)) bee_[n]->Backdrop("Bee60");
}

void Insects::FlightStep(int tick, bool ding, int dingTick) {
  for (const FlightTick& f : kFlight) {
    if (f.tick != tick) continue;
    if (f.buzz) fw::Sound::Play("Zzt");
    for (int i = 0; i < 3; ++i) apply(bee_[i + 1], f.bee[i]);
    if (f.hide && bee_[f.hide]) bee_[f.hide]->SetVisible(false);
  }
  if (tick == dingTick && ding) fw::Sound::Play("Ding");
}

void Insects::StingStep16(int tick, int count) {
  static const int kInLefts[] = {0, 280, 310, 340};
  const int n = std::min(count, 3);
  for (int k = 1; k <= n; ++k) {
    if (!bee_[k]) continue;
    switch (tick) {
      case 1: Red(k); break;
      case 2: bee_[k]->SetTop(20); break;
      case 3:
        bee_[k]->SetTop(25);
        bee_[k]->SetLeft(kInLefts[k]);
        break;
      case 4:
        bee_[k]->SetTop(15);
        bee_[k]->SetLeft(home_[k]);
        Normal(k);
        break;
      default: break;
    }
  }
  if (tick == 3) fw::Sound::Play("Zzt");
}

void Insects::StingStep(int tick) {
  if (tick == 1) {
    for (int n = 1; n <= 4; ++n) Red(n);
    return;
  }
  if (tick == 3) fw::Sound::Play("Zzt");
  for (const StingTick& s : kSting)
    if (s.tick == tick)
      for (int i = 0; i < 4; ++i) apply(bee_[i + 1], s.bee[i]);
  if (tick == kStingLastTick) {
    for (int n = 1; n <= 4; ++n)
      if (bee_[n]) bee_[n]->SetTop(15);
    for (int n = 1; n <= 4; ++n)
      if (bee_[n]) bee_[n]->SetLeft(home_[n]);
    for (int n = 1; n <= 4; ++n) Normal(n);
  }
}

void WeekList::AddTitle(std::vector<fw::ControlDesign>& controls, int left, int top) {
  controls.push_back(fw::LabelDesign{.name = "TextWeek", .at = {left, top, 175, 25},
                                     .text = "Spelling Week 1", .font = {"Times New Roman", 20},
                                     .color = kGreen,
                                     .click = [] { fw::Sound::Play("Click"); }, .to = &Title});
}

void WeekList::AddWords(std::vector<fw::ControlDesign>& controls, int from, int to, int top1,
                        int height) {
  for (int n = from; n <= to && n <= 20; ++n) {
    fw::LabelDesign l{.name = QString("Text%1").arg(n),
                      .at = {630, top1 + 21 * (n - 1), 160, height},
                      .text = QString("Word %1").arg(n),
                      .font = {"Times New Roman", 18},
                      .color = kGreen,
                      .to = &Text[n]};
    if (n >= 17) {
      // The list's last words say themselves again, on a connection of their own.
      l.click = [this, n] {
        fw::Sound::Stop("Bumblebee");
        SayWord(Text[n]->Text());
      };
    }
    controls.push_back(l);
  }
}

void WeekList::AddTitle16(std::vector<fw::ControlDesign>& controls, int left, int top) {
  AddTitle(controls, left, top);
  auto& title = std::get<fw::LabelDesign>(controls.back());
  title.text = "Week 1  Word 1";
  title.font = {"Times New Roman", 22};
}

void WeekList::AddWords16(std::vector<fw::ControlDesign>& controls) {
  for (int n = 1; n <= 16; ++n)
    controls.push_back(fw::LabelDesign{.name = QString("Text%1").arg(n),
                                       .at = {630, 102 + 25 * (n - 1), 160, 22},
                                       .text = QString("Word %1").arg(n),
                                       .font = {"Times New Roman", 20},
                                       .color = kGreen,
                                       .to = &Text[n]});
}

void WeekList::Clear() {
  if (Title) Title->SetText(QString());
  for (fw::Label* l : Text)
    if (l) l->SetText(QString());
}

}  // namespace lesson
