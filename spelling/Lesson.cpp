#include "Lesson.h"

#include <QFontMetrics>

#include "common/F7Module.h"
#include "spelling/QuillModule.h"

namespace lesson {

namespace {
const QColor kGreen(0, 238, 0);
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
  QuillModule.db.OpenOVDB7();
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

void Insects::AddRange(fw::Window* w, const std::vector<int>& lefts, int from, int to,
                       const std::function<void()>& onClick) {
  for (int n = from; n <= to && n <= static_cast<int>(lefts.size()); ++n)
    Add(w, n, lefts[n - 1], onClick);
}

void Insects::Add(fw::Window* w, int n, int left, std::function<void()> onClick, QString name) {
  if (name.isEmpty()) name = QString("Bee%1").arg(n);
  fw::Canvas* c = w->AddCanvas(name, left, 15, 60, 45);
  c->Backdrop("Bee60");
  c->MouseDown = [onClick = std::move(onClick)](int, int) {
    if (onClick) onClick();
    return false;
  };
  bee_.at(n) = c;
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

void WeekList::AddTitle(fw::Window* w, int left, int top) {
  Title = w->AddLabel("TextWeek", left, top, 175, 25, "Spelling Week 1");
  Title->SetFont({"Times New Roman", 20});
  Title->SetTextColor(kGreen);
  Title->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    return false;
  };
}

void WeekList::AddWords(fw::Window* w, int from, int to, int top1, int height) {
  for (int n = from; n <= to && n <= 20; ++n) {
    fw::Label* l = w->AddLabel(QString("Text%1").arg(n), 630, top1 + 21 * (n - 1), 160, height,
                               QString("Word %1").arg(n));
    l->SetFont({"Times New Roman", 18});
    l->SetTextColor(kGreen);
    if (n >= 17) {
      // The list's last words say themselves again, on a connection of their own.
      l->MouseDown = [l](int, int) {
        fw::Sound::Stop("Bumblebee");
        SayWord(l->Text());
        return false;
      };
    }
    Text[n] = l;
  }
}

void WeekList::AddTitle16(fw::Window* w, int left, int top) {
  AddTitle(w, left, top);
  Title->SetText("Week 1  Word 1");
  Title->SetFont({"Times New Roman", 22});
}

void WeekList::AddWords16(fw::Window* w) {
  for (int n = 1; n <= 16; ++n) {
    fw::Label* l = w->AddLabel(QString("Text%1").arg(n), 630, 102 + 25 * (n - 1), 160, 22,
                               QString("Word %1").arg(n));
    l->SetFont({"Times New Roman", 20});
    l->SetTextColor(kGreen);
    Text[n] = l;
  }
}

void WeekList::Clear() {
  if (Title) Title->SetText(QString());
  for (fw::Label* l : Text)
    if (l) l->SetText(QString());
}

}  // namespace lesson
