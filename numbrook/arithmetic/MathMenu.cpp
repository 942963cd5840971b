#include "MathMenu.h"

#include "FractionsMenu.h"
#include "FrontDesign.h"
#include "HandOvers.h"
#include "Leaderboards.h"
#include "MathModule.h"

namespace {

// One tick of the reveal. Fields that do not apply hold nullptr or -1.
struct RevealStep {
  int tick;
  const char* sound;
  const char* showControl;
  int logoLeft;
  int nameBlanks;  // LabelName := this many blanks and the student's name
};
constexpr RevealStep kReveal[] = {
    {1, "SoftClick", "PushAdd", -1, -1},
    {2, "SoftClick", "PushSubtract", -1, -1},
    {3, "SoftClick", "PushMultiply", -1, -1},
    {4, "SoftClick", "PushDivide", -1, -1},
    {5, "SoftClick", "PushTime", -1, -1},
    {6, "SoftClick", "PushMoney", -1, -1},
    {7, "SoftClick", "PushFractions", -1, -1},
    {8, "SoftClick", "PushQuit", -1, -1},
    {9, nullptr, nullptr, 25, -1},
    {10, nullptr, nullptr, 20, -1},
    {11, nullptr, nullptr, 15, -1},
    {12, nullptr, nullptr, 10, -1},
    {13, nullptr, nullptr, 8, -1},
    {14, nullptr, nullptr, 6, -1},
    {16, "Popp", "LabelName", 40, -1},
    {17, nullptr, nullptr, 30, 6},
    {18, nullptr, nullptr, 25, 10},
    {19, nullptr, nullptr, 20, 11},
    {MathMenu::kLastTick, nullptr, nullptr, -1, 13},
};

}  // namespace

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

MathMenu::MathMenu() : WindowOf(front::WindowDesign("Numbrook ")) {
  SetMenu();
  fw::PushButton* buttons[8];
  for (int i = 0; i < 8; ++i) buttons[i] = front::AddMenuButton(this, front::kMenuButtons[i], false);
  PushAdd = buttons[0];
  PushSubtract = buttons[1];
  PushMultiply = buttons[2];
  PushDivide = buttons[3];
  PushTime = buttons[4];
  PushMoney = buttons[5];
  PushFractions = buttons[6];
  PushQuit = buttons[7];
  PushAdd->Action = [this] { PushAdd_Action(); };
  PushSubtract->Action = [this] { PushSubtract_Action(); };
  PushMultiply->Action = [this] { PushMultiply_Action(); };
  PushDivide->Action = [this] { PushDivide_Action(); };
  PushTime->Action = [this] { PushTime_Action(); };
  PushMoney->Action = [this] { PushMoney_Action(); };
  PushFractions->Action = [this] { PushFractions_Action(); };
  PushQuit->Action = [this] { PushQuit_Action(); };

  const auto signs =
      front::AddSigns(this, {"CanvasTimes", "CanvasDivide", "CanvasPlus", "CanvasEqual"}, true);
  CanvasTimes = signs[0];
  CanvasDivide = signs[1];
  CanvasPlus = signs[2];
  CanvasEqual = signs[3];
  LabelMath = front::AddLogo(this, 250, 55);

  LabelName = AddLabel("LabelName", 275, 43, 240, 25);
  LabelName->SetFont(front::kButtonFont);
  LabelName->SetTextColor(QColor(0xFF, 0x06, 0x0C));
  LabelName->SetAlignment(fw::Align::Left);
  LabelName->SetVisible(false);
  LabelName->MouseDown = [this](int, int) {
    LabelName_MouseDown();
    return false;
  };

  MenuTimer = AddTimer("MenuTimer", 120, [this] { MenuTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 50);
}

void MathMenu::Event_Open() {
  front::Place(this);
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
  const int tick = ++MathModule.MenuQ;
  for (const RevealStep& s : kReveal) {
    if (s.tick != tick) continue;
    if (s.sound) fw::Sound::Play(s.sound);
    if (s.showControl)
      if (QWidget* c = Content()->findChild<QWidget*>(s.showControl)) c->setVisible(true);
    if (s.logoLeft >= 0) LabelMath->SetLeft(s.logoLeft);
    if (s.nameBlanks >= 0)
      LabelName->SetText(QString(s.nameBlanks, ' ') + MathModule.StudentName);
  }
  if (tick == kLastTick) MenuTimer->SetMode(fw::Timer::Off);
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
  fw::Sound::Play("Click");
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
  fw::Sound::Play("Click");
  FractionsMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void MathMenu::PushQuit_Action() {
  fw::Sound::Play("Click");
  if (ShowLauncher()) PageTimer->SetMode(fw::Timer::Single);
}

void MathMenu::LabelName_MouseDown() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}

bool MathMenu::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  // Physical keys first, each on its own; then the typed character, first match acts. A key
  // that both tests would act on (A, M) acts once: one press, one race.
  bool addDone = false;
  bool multiplyDone = false;
  if (Keyboard::AsyncKeyDown(K::F7)) {
    if (ShowControlPanel()) PageTimer->SetMode(fw::Timer::Single);
  }
  if (Keyboard::AsyncKeyDown(K::A)) {
    PushAdd_Action();
    addDone = true;
  }
  if (Keyboard::AsyncKeyDown(K::M)) {
    PushMultiply_Action();
    multiplyDone = true;
  }
  const QChar c = key.ch().toLower();
  if (c == 'a' || c == '1') {
    if (!addDone) PushAdd_Action();
  } else if (c == 'd' || c == '4') {
    PushDivide_Action();
  } else if (c == 'f' || c == '7') {
    PushFractions_Action();
  } else if (c == 'm' || c == '3') {
    if (!multiplyDone) PushMultiply_Action();
  } else if (c == 's' || c == '2') {
    PushSubtract_Action();
  } else if (c == '5') {
    PushTime_Action();
  } else if (c == '6') {
    PushMoney_Action();
  } else {
    fw::Sound::Play("Click");
  }
  return false;
}
