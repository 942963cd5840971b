/*
 * Runs the fractions menu as a timed show over working buttons. One repeating timer advances a
 * shared counter, and the tables at the top say what happens at which count: the copies of the
 * main menu's buttons vanish, the Fractions button widens and splits in two, and the version label
 * is typed out. Event_Open must zero the counter before it starts the timer. Buttons and keys lead
 * to the same action methods; adding opens its own window, multiplying only reveals a notice.
 */
#include "FractionsMenu.h"

#include "FrontDesign.h"
#include "HandOvers.h"
#include "Leaderboards.h"
#include "MathModule.h"
#include "launcher/F7Window.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {


// The look-alike buttons vanish one every ten ticks, in this order.
struct Vanish {
  int tick;
  const char* control;
};
// The names must match the design names of the buttons, because the timer looks them up as text
// and passes over one it cannot find.
constexpr Vanish kVanish[] = {
    {10, "PushAdd"}, {20, "PushSubtract"}, {30, "PushMultiply"}, {40, "PushDivide"},
    {50, "PushTime"}, {60, "PushMoney"},   {70, "PushQuit"},
};

// The Fractions button widens on the odd ticks from 101 to 119 (top and height stay).
struct Widen {
  int tick, left, width;
};
// Left falls by 20 a row while the width mostly grows by 30, so the right edge creeps outwards
// too: 290 + 175 = 465 at first, 110 + 435 = 545 at the end.
constexpr Widen kWiden[] = {
    {101, 290, 175}, {103, 270, 205}, {105, 250, 235}, {107, 230, 265}, {109, 210, 285},
    {111, 190, 315}, {113, 170, 345}, {115, 150, 375}, {117, 130, 405}, {119, 110, 435},
};

// The two fraction buttons appear at tick 121 and settle by tick 124.
constexpr int kSplitTick = 121;
struct Settle {
  int tick, addLeft, multiplyLeft;
};
// The two lefts add up to 400 in each row, so the buttons close in evenly. With both 200 wide, the
// gap shrinks from 325 - 275 = 50 to 316 - 284 = 32.
constexpr Settle kSettle[] = {{121, 75, 325}, {122, 80, 320}, {123, 83, 317}, {124, 84, 316}};
constexpr int kSlowDownTick = 124;
constexpr int kSlowPeriodMs = 30;

// The ticks of the thirteen typing steps of the version label, with two pauses.
constexpr int kTypingTicks[] = {140, 142, 144, 146, 148, 160, 162, 164, 170, 172, 174, 176, 178};
constexpr int kTypingSteps = static_cast<int>(std::size(kTypingTicks));

}  // namespace

QString FractionsMenu::VersionText() { return QStringLiteral("beta test ") + SUITE_VERSION_TEXT; }

// Returns the text up to and including its step-th character that is not a space, so no step is
// spent on a blank. At step 5 the count passes b, e, t, a, skips the space and stops at the second
// t, giving "beta t". Step 8 completes "beta test", and from step 9 on the version itself appears.
QString FractionsMenu::TypedVersion(const QString& text, int step) {
  // The last step shows all that is left at once, so a version longer than the table has steps for
  // still ends up whole.
  if (step >= kTypingSteps) return text;
  int seen = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i) != ' ' && ++seen == step) return text.left(i + 1);
  }
  return text;
}

FractionsMenu::FractionsMenu() : WindowOf(front::WindowDesign("Numbrook ")) {
  SetMenu();
  using front::kMenuButtons;
  AddControls({
      fw::ButtonDesign{.name = "PushFAdd", .at = {80, 320, 200, 32}, .caption = "Add Fractions",
                       .font = front::kButtonFont, .visible = false,
                       .action = [this] { PushFAdd_Action(); }, .to = &PushFAdd},
      fw::ButtonDesign{.name = "PushFMultiply", .at = {320, 320, 200, 32},
                       .caption = "Multiply Fractions", .font = front::kButtonFont,
                       .visible = false, .action = [this] { PushFMultiply_Action(); },
                       .to = &PushFMultiply},
      fw::LabelDesign{.name = "LabelName", .at = {285, 43, 240, 25}, .text = "Student Name",
                      .font = front::kButtonFont, .color = kMenuRed,
                      .click = [this] { LabelName_MouseDown(); }, .to = &LabelName},
      // The look-alikes of the main menu: Fractions first, then the others in menu order.
      front::MenuButton(kMenuButtons[6], true, [this] { PushFractions_Action(); }, &PushFractions),
      front::MenuButton(kMenuButtons[0], true, [this] { PushAdd_Action(); }, &PushAdd),
      front::MenuButton(kMenuButtons[1], true, [this] { PushSubtract_Action(); }, &PushSubtract),
      front::MenuButton(kMenuButtons[2], true, [this] { PushMultiply_Action(); }, &PushMultiply),
      front::MenuButton(kMenuButtons[3], true, [this] { PushDivide_Action(); }, &PushDivide),
      front::MenuButton(kMenuButtons[4], true, [this] { PushTime_Action(); }, &PushTime),
      front::MenuButton(kMenuButtons[5], true, [this] { PushMoney_Action(); }, &PushMoney),
      front::MenuButton(kMenuButtons[7], true, [this] { PushQuit_Action(); }, &PushQuit),
      fw::LabelDesign{.name = "LabelNextUpgrade", .at = {342, 284, 168, 24},
                      .text = "Next upgrade... ", .font = front::kButtonFont,
                      .color = kMenuYellow, .multiline = true, .visible = false,
                      .click = [this] { LabelNextUpgrade_MouseDown(); }, .to = &LabelNextUpgrade},
      front::Logo(250, 50, [this] { LabelMath_MouseDown(); }, &LabelMath),
      fw::LabelDesign{.name = "LabelBeta", .at = {110, 365, 144, 29}, .text = VersionText(),
                      .font = front::kButtonFont, .color = kMenuYellow,
                      .align = fw::Align::Center, .visible = false,
                      .click = [this] { LabelBeta_MouseDown(); }, .to = &LabelBeta},
  });

  MenuTimer = AddTimer("MenuTimer", 10, [this] { MenuTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 50);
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

// The counter is shared, so it is handed back at zero rather than left at the tick this script had
// reached.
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
  // Tick 121 is also the first row of kSettle, so the buttons are shown and then moved from their
  // design places to 75 and 325 within this same call.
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
  // Up to here the period is 10 ms; from now on a tick takes three times as long, so letters two
  // ticks apart come about 60 ms apart.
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

// The shared state and the leaderboard are prepared before the window opens. The page timer starts
// only when one did open, so otherwise this menu stays.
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

// These labels quit the program, while the look-alike Quit button only clicks.
void FractionsMenu::LabelName_MouseDown() { ClickThenQuit(); }
void FractionsMenu::LabelNextUpgrade_MouseDown() { ClickThenQuit(); }
void FractionsMenu::LabelMath_MouseDown() { ClickThenQuit(); }
void FractionsMenu::LabelBeta_MouseDown() { ClickThenQuit(); }

bool FractionsMenu::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  // As in the main menu: physical keys first, then the typed letter; one press acts once.
  // The fraction buttons answer their keys also while the script still hides them.
  bool addDone = false;
  bool multiplyDone = false;
  if (Keyboard::AsyncKeyDown(K::F7)) {
    F7Window::Show();
    PageTimer->SetMode(fw::Timer::Single);
  }
  if (Keyboard::AsyncKeyDown(K::A)) {
    PushFAdd_Action();
    addDone = true;
  }
  if (Keyboard::AsyncKeyDown(K::M)) {
    PushFMultiply_Action();
    multiplyDone = true;
  }
  // With A held down, the block above has already run the action and set addDone, so the typed 'a'
  // is passed over. When the key position no longer reads as down, the typed letter still gets
  // through. M works the same way.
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
