#include "FractionsMenu.h"

#include "FrontDesign.h"
#include "HandOvers.h"
#include "Leaderboards.h"
#include "MathModule.h"

namespace {

const QColor kYellow(0xFF, 0xFD, 0x06);
const QColor kRed(0xFF, 0x06, 0x0C);

// The look-alike buttons vanish one every ten ticks, in this order.
struct Vanish {
  int tick;
  const char* control;
};
constexpr Vanish kVanish[] = {
    {10, "PushAdd"}, {20, "PushSubtract"}, {30, "PushMultiply"}, {40, "PushDivide"},
    {50, "PushTime"}, {60, "PushMoney"},   {70, "PushQuit"},
};

// The Fractions button widens on the odd ticks from 101 to 119 (top and height stay).
struct Widen {
  int tick, left, width;
};
constexpr Widen kWiden[] = {
    {101, 290, 175}, {103, 270, 205}, {105, 250, 235}, {107, 230, 265}, {109, 210, 285},
    {111, 190, 315}, {113, 170, 345}, {115, 150, 375}, {117, 130, 405}, {119, 110, 435},
};

// The two fraction buttons appear at tick 121 and settle by tick 124.
constexpr int kSplitTick = 121;
struct Settle {
  int tick, addLeft, multiplyLeft;
};
constexpr Settle kSettle[] = {{121, 75, 325}, {122, 80, 320}, {123, 83, 317}, {124, 84, 316}};
constexpr int kSlowDownTick = 124;
constexpr int kSlowPeriodMs = 30;

// The ticks of the thirteen typing steps of the version label, with two pauses.
constexpr int kTypingTicks[] = {140, 142, 144, 146, 148, 160, 162, 164, 170, 172, 174, 176, 178};
constexpr int kTypingSteps = static_cast<int>(std::size(kTypingTicks));

}  // namespace

QString FractionsMenu::VersionText() { return QStringLiteral("beta test ") + SUITE_VERSION_TEXT; }

QString FractionsMenu::TypedVersion(const QString& text, int step) {
  if (step >= kTypingSteps) return text;
  int seen = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i) != ' ' && ++seen == step) return text.left(i + 1);
  }
  return text;
}

FractionsMenu::FractionsMenu() : WindowOf(front::WindowDesign("Numbrook ")) {
  SetMenu();
  PushFAdd = AddPushButton("PushFAdd", 80, 320, 200, 32, "Add Fractions");
  PushFMultiply = AddPushButton("PushFMultiply", 320, 320, 200, 32, "Multiply Fractions");
  for (fw::PushButton* b : {PushFAdd, PushFMultiply}) {
    b->SetFont(front::kButtonFont);
    b->SetVisible(false);
  }
  PushFAdd->Action = [this] { PushFAdd_Action(); };
  PushFMultiply->Action = [this] { PushFMultiply_Action(); };

  MenuTimer = AddTimer("MenuTimer", 10, [this] { MenuTimer_Action(); });

  LabelName = AddLabel("LabelName", 285, 43, 240, 25, "Student Name");
  LabelName->SetFont(front::kButtonFont);
  LabelName->SetTextColor(kRed);
  LabelName->SetAlignment(fw::Align::Left);
  LabelName->MouseDown = [this](int, int) {
    LabelName_MouseDown();
    return true;
  };

  PageTimer = AddPageTimer("PageTimer", 50);

  // The look-alikes of the main menu: Fractions first, then the others in menu order.
  using front::kMenuButtons;
  PushFractions = front::AddMenuButton(this, kMenuButtons[6], true);
  PushAdd = front::AddMenuButton(this, kMenuButtons[0], true);
  PushSubtract = front::AddMenuButton(this, kMenuButtons[1], true);
  PushMultiply = front::AddMenuButton(this, kMenuButtons[2], true);
  PushDivide = front::AddMenuButton(this, kMenuButtons[3], true);
  PushTime = front::AddMenuButton(this, kMenuButtons[4], true);
  PushMoney = front::AddMenuButton(this, kMenuButtons[5], true);
  PushQuit = front::AddMenuButton(this, kMenuButtons[7], true);
  PushFractions->Action = [this] { PushFractions_Action(); };
  PushAdd->Action = [this] { PushAdd_Action(); };
  PushSubtract->Action = [this] { PushSubtract_Action(); };
  PushMultiply->Action = [this] { PushMultiply_Action(); };
  PushDivide->Action = [this] { PushDivide_Action(); };
  PushTime->Action = [this] { PushTime_Action(); };
  PushMoney->Action = [this] { PushMoney_Action(); };
  PushQuit->Action = [this] { PushQuit_Action(); };

  LabelNextUpgrade = AddLabel("LabelNextUpgrade", 342, 284, 168, 24, "Next upgrade... ");
  LabelNextUpgrade->SetMultiline(true);
  LabelMath = front::AddLogo(this, 250, 50);
  LabelBeta = AddLabel("LabelBeta", 110, 365, 144, 29, VersionText());
  for (fw::Label* l : {LabelNextUpgrade, LabelBeta}) {
    l->SetFont(front::kButtonFont);
    l->SetTextColor(kYellow);
    l->SetVisible(false);
  }
  LabelNextUpgrade->SetAlignment(fw::Align::Left);
  LabelBeta->SetAlignment(fw::Align::Center);
  LabelNextUpgrade->MouseDown = [this](int, int) {
    LabelNextUpgrade_MouseDown();
    return true;
  };
  LabelMath->MouseDown = [this](int, int) {
    LabelMath_MouseDown();
    return true;
  };
  LabelBeta->MouseDown = [this](int, int) {
    LabelBeta_MouseDown();
    return true;
  };
}

void FractionsMenu::Event_Open() {
  front::Place(this);
  MathModule.MLevel = 1;
  MathModule.DLevel = 1;
  MathModule.SLevel = 1;
  MathModule.ALevel = 1;
  MathModule.FALevel = 1;
  MathModule.MenuQ = 0;
  LabelName->SetText(QString(11, ' ') + MathModule.StudentName);
  MenuTimer->SetMode(fw::Timer::Multiple);
}

void FractionsMenu::Event_Close() { MathModule.MenuQ = 0; }

void FractionsMenu::MenuTimer_Action() {
  // The count is shared with the main menu, whose closing sets it back to 0 while this script
  // runs; no step is bound to a tick below 10, so that only delays the script.
  const int tick = ++MathModule.MenuQ;
  for (const Vanish& v : kVanish) {
    if (v.tick != tick) continue;
    fw::Sound::Play("SoftClick");
    if (QWidget* c = Content()->findChild<QWidget*>(v.control)) c->setVisible(false);
  }
  for (const Widen& w : kWiden) {
    if (w.tick != tick) continue;
    PushFractions->SetLeft(w.left);
    PushFractions->SetWidth(w.width);
  }
  if (tick == kSplitTick) {
    fw::Sound::Play("Popp");
    PushFAdd->SetVisible(true);
    PushFMultiply->SetVisible(true);
    PushFractions->SetVisible(false);
  }
  for (const Settle& s : kSettle) {
    if (s.tick != tick) continue;
    PushFAdd->SetLeft(s.addLeft);
    PushFMultiply->SetLeft(s.multiplyLeft);
  }
  if (tick == kSlowDownTick) MenuTimer->SetPeriod(kSlowPeriodMs);
  for (int step = 1; step <= kTypingSteps; ++step) {
    if (kTypingTicks[step - 1] != tick) continue;
    fw::Sound::Play("SoftClick");
    LabelBeta->SetText(TypedVersion(VersionText(), step));
    LabelBeta->SetVisible(true);
  }
  if (tick == kLastTick) {
    MenuTimer->SetMode(fw::Timer::Off);
    SetFocus();
  }
}

void FractionsMenu::PushFAdd_Action() {
  fw::Sound::Play("Click");
  MathModule.MathPage = 6;
  MathModule.FALevel = 1;
  MathModule.MaxScore = 0;
  MathModule.StudentScore = 0;
  SeedLeaderboard(boards::kFractions);
  if (ShowFractionAddWindow()) PageTimer->SetMode(fw::Timer::Single);
}

void FractionsMenu::PushFMultiply_Action() {
  fw::Sound::Play("Click");
  LabelNextUpgrade->SetVisible(true);
}

// The look-alikes only click.
void FractionsMenu::PushFractions_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushAdd_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushSubtract_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushMultiply_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushDivide_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushTime_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushMoney_Action() { fw::Sound::Play("Click"); }
void FractionsMenu::PushQuit_Action() { fw::Sound::Play("Click"); }

void FractionsMenu::Quit() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}
void FractionsMenu::LabelName_MouseDown() { Quit(); }
void FractionsMenu::LabelNextUpgrade_MouseDown() { Quit(); }
void FractionsMenu::LabelMath_MouseDown() { Quit(); }
void FractionsMenu::LabelBeta_MouseDown() { Quit(); }

bool FractionsMenu::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  // As in the main menu: physical keys first, then the typed letter; one press acts once.
  // The fraction buttons answer their keys also while the script still hides them.
  bool addDone = false;
  bool multiplyDone = false;
  if (Keyboard::AsyncKeyDown(K::F7)) {
    if (ShowControlPanel()) PageTimer->SetMode(fw::Timer::Single);
  }
  if (Keyboard::AsyncKeyDown(K::A)) {
    PushFAdd_Action();
    addDone = true;
  }
  if (Keyboard::AsyncKeyDown(K::M)) {
    PushFMultiply_Action();
    multiplyDone = true;
  }
  const QChar c = key.ch().toLower();
  if (c == 'a') {
    if (!addDone) PushFAdd_Action();
  } else if (c == 'm') {
    if (!multiplyDone) PushFMultiply_Action();
  } else {
    fw::Sound::Play("Click");
  }
  return false;
}
