#include "MathMenu.h"

#include "FractionsMenu.h"
#include "FrontDesign.h"
#include "HandOvers.h"
#include "Leaderboards.h"
#include "MathModule.h"
#include "common/Quit.h"

namespace {

// The student's name after this many blanks: it slides in from the right as the logo settles.
script::Op nameAfter(int blanks) {
  return script::Text("LabelName", [blanks] { return QString(blanks, ' ') + MathModule.StudentName; });
}

script::Table buildReveal() {
  using namespace script;
  Table t;
  // The eight buttons, one a tick with a soft click.
  const char* buttons[] = {"PushAdd",  "PushSubtract", "PushMultiply",  "PushDivide",
                           "PushTime", "PushMoney",    "PushFractions", "PushQuit"};
  for (int i = 0; i < 8; ++i) t.At(i + 1, {Play(SND("SoftClick")), Show(buttons[i])});
  // The logo slides left and springs back while the name comes in.
  return t.Track(Left, "LabelMath", 9, {25, 20, 15, 10, 8, 6})
      .At(16, {Play(SND("Popp")), Show("LabelName"), Left("LabelMath", 40)})
      .At(17, {Left("LabelMath", 30), nameAfter(6)})
      .At(18, {Left("LabelMath", 25), nameAfter(10)})
      .At(19, {Left("LabelMath", 20), nameAfter(11)})
      .At(MathMenu::kLastTick, {nameAfter(13), StopTimer("MenuTimer")});
}

}  // namespace

const script::Table& MathMenu::Reveal() {
  static const script::Table t = buildReveal();
  return t;
}

namespace {
// What an activity button writes before it shows its race window.
struct Activity {
  int mathPage;                 // 0: left alone (the race window sets it)
  int MathModuleState::*level;  // set to 1, or nullptr
  bool resetsRaceCount;
  const Board* board;
  bool (*showRace)();
};
}  // namespace

MathMenu::MathMenu() : WindowOf(front::kLook.Window("Numbrook ")) {
  SetMenu();
  using front::kMenuButtons;
  AddControls({
      front::MenuButton(
          kMenuButtons[0], false, [this] { PushAdd_Action(); }, &PushAdd),
      front::MenuButton(
          kMenuButtons[1], false, [this] { PushSubtract_Action(); }, &PushSubtract),
      front::MenuButton(
          kMenuButtons[2], false, [this] { PushMultiply_Action(); }, &PushMultiply),
      front::MenuButton(
          kMenuButtons[3], false, [this] { PushDivide_Action(); }, &PushDivide),
      front::MenuButton(
          kMenuButtons[4], false, [this] { PushTime_Action(); }, &PushTime),
      front::MenuButton(
          kMenuButtons[5], false, [this] { PushMoney_Action(); }, &PushMoney),
      front::MenuButton(
          kMenuButtons[6], false, [this] { PushFractions_Action(); }, &PushFractions),
      front::MenuButton(
          kMenuButtons[7], false, [this] { PushQuit_Action(); }, &PushQuit),
      front::SignDesign(front::Times, "CanvasTimes", true, &CanvasTimes),
      front::SignDesign(front::Divide, "CanvasDivide", true, &CanvasDivide),
      front::SignDesign(front::Plus, "CanvasPlus", true, &CanvasPlus),
      front::SignDesign(front::Equals, "CanvasEqual", true, &CanvasEqual),
      front::Logo(250, 55, nullptr, &LabelMath),
      fw::LabelDesign{.name = "LabelName",
                      .at = {275, 43, 240, 25},
                      .font = front::kButtonFont,
                      .color = kMenuRed,
                      .visible = false,
                      .click = [this] { LabelName_MouseDown(); },
                      .to = &LabelName},
  });

  MenuTimer = AddTimer("MenuTimer", 120, [this] { MenuTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 50);
}

void MathMenu::Event_Open() {
  // Only the four operations start over; money and telling time keep the level of the run.
  MathModule.MLevel = 1;
  MathModule.DLevel = 1;
  MathModule.SLevel = 1;
  MathModule.ALevel = 1;
  LabelName->SetText(MathModule.StudentName);
  MenuTimer->SetMode(fw::Timer::Multiple);
}

void MathMenu::Event_Close() { MathModule.MenuQ = 0; }

void MathMenu::MenuTimer_Action() {
  Reveal().Step(*this, MathModule.MenuQ);
  // No control keeps the focus: keys go to the window's key handler.
  SetFocus();
}

namespace {
const Activity* ActivityTable() {
  static const Activity table[] = {
      // mathPage, level, resets race count, board, race window
      {1, &MathModuleState::ALevel, false, &boards::kAddSubtract, ShowAddWindow},
      {2, &MathModuleState::SLevel, false, &boards::kAddSubtract, ShowSubtractWindow},
      {3, &MathModuleState::MLevel, true, &boards::kMultiply, ShowTimesWindow},
      {4, &MathModuleState::DLevel, false, &boards::kDivide, ShowDivideWindow},
      {0, &MathModuleState::TimeLevel, false, &boards::kEmpty, ShowTellTimeWindow},
      {0, nullptr, false, &boards::kMoney, ShowMoneyWindow},
  };
  return table;
}
enum { kAdd, kSubtract, kMultiply, kDivide, kTime, kMoney };
}  // namespace

void MathMenu::StartActivity(int activity) {
  const Activity& a = ActivityTable()[activity];
  fw::Sound::Play(SND("Click"));
  // Everything the race window reads when it opens is written before it is shown.
  if (a.mathPage) MathModule.MathPage = a.mathPage;
  if (a.level) MathModule.*(a.level) = 1;
  MathModule.MaxScore = 0;
  MathModule.StudentScore = 0;
  if (a.resetsRaceCount) MathModule.RaceCount = 0;
  SeedLeaderboard(*a.board);
  if (a.showRace()) PageTimer->SetMode(fw::Timer::Single);
}

void MathMenu::PushAdd_Action() { StartActivity(kAdd); }
void MathMenu::PushSubtract_Action() { StartActivity(kSubtract); }
void MathMenu::PushMultiply_Action() { StartActivity(kMultiply); }
void MathMenu::PushDivide_Action() { StartActivity(kDivide); }
void MathMenu::PushTime_Action() { StartActivity(kTime); }
void MathMenu::PushMoney_Action() { StartActivity(kMoney); }

void MathMenu::PushFractions_Action() {
  fw::Sound::Play(SND("Click"));
  FractionsMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void MathMenu::PushQuit_Action() {
  fw::Sound::Play(SND("Click"));
  if (ShowLauncher()) PageTimer->SetMode(fw::Timer::Single);
}

void MathMenu::LabelName_MouseDown() { ClickThenQuit(); }

bool MathMenu::Event_KeyDown(const fw::Key& key) {
  // Physical keys first, each on its own; then the typed character, first match acts. A key
  // that both tests would act on (A, M) acts once: one press, one race.
  const front::RaceKeysDone done = front::PhysicalMenuKeys(
      PageTimer, [this] { PushAdd_Action(); }, [this] { PushMultiply_Action(); });
  const QChar c = key.ch().toLower();
  if (c == 'a' || c == '1') {
    if (!done.add) PushAdd_Action();
  } else if (c == 'd' || c == '4') {
    PushDivide_Action();
  } else if (c == 'f' || c == '7') {
    PushFractions_Action();
  } else if (c == 'm' || c == '3') {
    if (!done.multiply) PushMultiply_Action();
  } else if (c == 's' || c == '2') {
    PushSubtract_Action();
  } else if (c == '5') {
    PushTime_Action();
  } else if (c == '6') {
    PushMoney_Action();
  } else {
    fw::Sound::Play(SND("Click"));
  }
  return false;
}
