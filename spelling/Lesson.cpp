/*
 * Supplies lesson windows with control designs to append to their lists and with script tables
 * that move the insect sprites tick by tick. The sprite and list designs carry the address of a
 * pointer in Insects or WeekList, through which the made control is reached later, so those
 * objects must stay in place while the window uses them. Insects also notes where each sprite was
 * added, and the stings send it back there. Words are spoken through the shared QuillModule state.
 */
#include "Lesson.h"

#include "common/F7Module.h"
#include "spelling/QuillModule.h"
#include "common/Colours.h"

namespace lesson {

namespace {

// The sprites' design names, by number.
const char* const kBee[] = {nullptr, "Bee1", "Bee2", "Bee3", "Bee4"};

// Sprite n to (left, top): every step of the scripts sets window coordinates, Top first.
std::vector<script::Op> to(int n, int left, int top) {
  return {script::Top(kBee[n], top), script::Left(kBee[n], left)};
}

// The flight that ends a failed quiz: Bee1 to Bee3 zigzag off to the left, each starting with
// a buzz and hidden a tick after its last move; `dingTick` (0: none) rings the bell.
script::Table buildFlight(int dingTick) {
  using namespace script;
  // Bee1 moves on ticks 3 to 16 and is hidden on 17, Bee2 moves on 8 to 18 and goes on 19, Bee3
  // moves on 12 to 19 and goes on 20. A step that sets only Left keeps the Top of the tick before.
  Table t;
  t.At(3, {{Play(SND("Zzt"))}, to(1, 290, 30)})
      .At(4, {to(1, 280, 40)})
      .At(5, {to(1, 270, 50)})
      .At(6, {to(1, 290, 60)})
      .At(7, {to(1, 310, 70)})
      .At(8, {{Play(SND("Zzt"))}, to(1, 330, 80), to(2, 390, 30)})
      .At(9, {to(1, 350, 90), to(2, 360, 40)})
      .At(10, {to(1, 320, 100), to(2, 330, 50)})
      .At(11, {to(1, 280, 110), to(2, 300, 60)})
      .At(12, {{Play(SND("Zzt"))}, to(1, 240, 120), to(2, 260, 70), to(3, 460, 40)})
      .At(13, {to(1, 200, 130), to(2, 220, 80), to(3, 470, 60)})
      .At(14, {to(1, 150, 140), to(2, 180, 85), to(3, 450, 80)})
      .At(15,
          {Left(kBee[1], 100), Top(kBee[2], 90), Left(kBee[2], 140), Top(kBee[3], 100), Left(kBee[3], 410)})
      .At(16, {Left(kBee[1], 50), Left(kBee[2], 100), Top(kBee[3], 110), Left(kBee[3], 350)})
      .At(17, {Left(kBee[2], 60), Top(kBee[3], 120), Left(kBee[3], 270), Hide(kBee[1])})
      .At(18, {Left(kBee[2], 20), Top(kBee[3], 125), Left(kBee[3], 180)})
      .At(19, {Left(kBee[3], 80), Hide(kBee[2])})
      .At(20, {Hide(kBee[3])});
  // The bell joins steps the tick already has: 19 rings it as Bee2 is hidden, 20 as Bee3 is.
  if (dingTick) t.At(dingTick, {Play(SND("Ding"))});
  return t;
}

// The sting after a wrong letter: all four turn red, rise, close in with a buzz, spread out
// and settle back at their places `home` (Left, by number) and in their colour.
script::Table buildSting(const std::array<int, 6>& home) {
  using namespace script;
  Table t;
  for (int n = 1; n <= 4; ++n) t.At(1, {Backdrop(kBee[n], PIC("Bee62R"))});
  t.At(2, {Each(Top, {kBee[1], kBee[2], kBee[3], kBee[4]}, 20)})
      .At(3, {{Play(SND("Zzt"))}, to(1, 270, 25), to(2, 300, 25), to(3, 330, 25), to(4, 360, 25)})
      .At(4, {Left(kBee[2], 280), Left(kBee[3], 290), Left(kBee[4], 300)})
      .At(5, {to(1, 290, 10), to(2, 340, 10), to(3, 410, 10), to(4, 460, 10)});
  t.At(Insects::kStingLastTick, {Each(Top, {kBee[1], kBee[2], kBee[3], kBee[4]}, 15)});
  for (int n = 1; n <= 4; ++n) t.At(Insects::kStingLastTick, {Left(kBee[n], home[n])});
  for (int n = 1; n <= 4; ++n) t.At(Insects::kStingLastTick, {Backdrop(kBee[n], PIC("Bee60"))});
  return t;
}

// The sixteen-word editions' shorter sting over their first `count` bees (at most three):
// red, up, in with a buzz, and back in place and colour.
script::Table buildSting16(int count, const std::array<int, 6>& home) {
  using namespace script;
  static const int kInLefts[] = {0, 280, 310, 340};
  Table t;
  // kInLefts has places for sprites 1 to 3 only, so a larger count is cut to 3 rather than read
  // past its end.
  for (int n = 1; n <= std::min(count, 3); ++n)
    t.At(1, {Backdrop(kBee[n], PIC("Bee62R"))})
        .At(2, {Top(kBee[n], 20)})
        .At(3, {to(n, kInLefts[n], 25)})
        .At(Insects::kSting16LastTick,
            {{Top(kBee[n], 15), Left(kBee[n], home[n]), Backdrop(kBee[n], PIC("Bee60"))}});
  return t.At(3, {Play(SND("Zzt"))});
}
}  // namespace

// The word is handed over in SndName, replacing what the module held there, and the lookup has to
// run between opening and closing the connection.
void SayWord(const QString& word) {
  QuillModule.SndName = word;
  QuillModule.db.OpenOVDB7();
  QuillModule.PlaySound();
  QuillModule.CloseDb();
}

// Name and score are read at the call, so a line already on screen must be written again after the
// score changes.
QString ScoreLine(const QString& prefix) {
  return prefix + QuillModule.StudentName + "  " + QString::number(QuillModule.StudentScore) + " points";
}

fw::ButtonDesign RowButton(const char* name, int left, int top, int width, const char* caption,
                           std::function<void()> action, fw::PushButton** to) {
  return {.name = name,
          .at = {left, top, width, 32},
          .caption = caption,
          .font = {"Times New Roman", 16},
          .action = std::move(action),
          .to = to};
}

fw::LabelDesign BonusNotice(int top, const QColor& color, std::function<void()> click, fw::Label** to) {
  return {.name = "TextBonus",
          .at = {125, top, 414, 40},
          .text = "No mistakes... 100 point bonus!",
          .font = {"Times New Roman", 32},
          .color = color,
          .visible = false,
          .click = std::move(click),
          .to = to};
}

void Insects::AddRange(std::vector<fw::ControlDesign>& controls, const std::vector<int>& lefts, int from,
                       int to, const std::function<void()>& onClick) {
  // Sprites count from 1 and lefts from 0, so `from` must be at least 1. With lefts {300, 375}, a
  // call for 1 to 4 adds Bee1 at 300 and Bee2 at 375, then stops.
  for (int n = from; n <= to && n <= static_cast<int>(lefts.size()); ++n)
    Add(controls, n, lefts[n - 1], onClick);
}

void Insects::Add(std::vector<fw::ControlDesign>& controls, int n, int left, std::function<void()> onClick,
                  QString name) {
  // The scripts address sprites as Bee1 to Bee4, so one added under another name takes no part in
  // them.
  if (name.isEmpty()) name = QString("Bee%1").arg(n);
  // A bee takes its click even when it does nothing with it.
  if (!onClick) onClick = [] {};
  controls.push_back(fw::CanvasDesign{.name = name,
                                      .at = {left, 15, 60, 45},
                                      .picture = PIC("Bee60"),
                                      .click = std::move(onClick),
                                      .to = &bee_.at(n)});
  // Sting and Sting16 read this place, so they must be called after the sprites are added.
  home_.at(n) = left;
}

void Insects::Red(int n) {
  // at() throws for a number outside 0 to 5; a sprite never added is null and is passed over.
  if (bee_.at(n)) bee_[n]->Backdrop(PIC("Bee62R"));
}

void Insects::Normal(int n) {
  if (bee_.at(n)) bee_[n]->Backdrop(PIC("Bee60"));
}

// The three tables are built on the first call and then reused. A bell tick other than 19 or 20
// gets the silent flight, so a new one needs a table of its own here.
const script::Table& Insects::Flight(int dingTick) {
  static const script::Table silent = buildFlight(0);
  static const script::Table ding19 = buildFlight(19);
  static const script::Table ding20 = buildFlight(kFlightLastMove);
  return dingTick == 19 ? ding19 : dingTick == kFlightLastMove ? ding20 : silent;
}

script::Table Insects::Sting() const { return buildSting(home_); }
script::Table Insects::Sting16(int count) const { return buildSting16(count, home_); }

fw::Window* Insects::Owner() const {
  for (fw::Canvas* b : bee_)
    if (b) return b->ParentWindow();
  return nullptr;
}

void Insects::FlightStep(int tick, bool ding, int dingTick) {
  // With `ding` off, 0 picks the silent table; without sprites there is no window and the tick
  // does nothing.
  if (fw::Window* w = Owner()) Flight(ding ? dingTick : 0).Run(*w, tick);
}

void WeekList::AddTitle(std::vector<fw::ControlDesign>& controls, int left, int top) {
  controls.push_back(fw::LabelDesign{.name = "TextWeek",
                                     .at = {left, top, 175, 25},
                                     .text = "Spelling Week 1",
                                     .font = {"Times New Roman", 20},
                                     .color = kGreen,
                                     .click = [] { fw::Sound::Play(SND("Click")); },
                                     .to = &Title});
}

void WeekList::AddWords(std::vector<fw::ControlDesign>& controls, int from, int to, int top1, int height) {
  // The row depends on n, not on `from`, so a list added in several calls lines up: with top1 100,
  // word 5 stands at 100 + 21 * 4 = 184. The cap at 20 keeps n inside Text.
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
        fw::Sound::Stop(SND("Bumblebee"));
        // The text is read at the click, so the word spoken is the one shown then.
        SayWord(Text[n]->Text());
      };
    }
    controls.push_back(l);
  }
}

void WeekList::AddTitle16(std::vector<fw::ControlDesign>& controls, int left, int top) {
  AddTitle(controls, left, top);
  // AddTitle must leave the title as the last control: std::get throws if back() holds another
  // kind of design.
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
  // Slot 0 has no label, nor do 17 to 20 in a sixteen-word list.
  for (fw::Label* l : Text)
    if (l) l->SetText(QString());
}

}  // namespace lesson
