#include "FractionsMenu.h"

#include "FrontDesign.h"
#include "HandOvers.h"
#include "Leaderboards.h"
#include "MathModule.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {

// The ticks of the thirteen typing steps of the version label, with two pauses.
constexpr int kTypingTicks[] = {140, 142, 144, 146, 148, 160, 162, 164, 170, 172, 174, 176, 178};
constexpr int kTypingSteps = static_cast<int>(std::size(kTypingTicks));

script::Table buildScript() {
  using namespace script;
  Table t;
  // The look-alike buttons vanish one every ten ticks.
  const char* vanish[] = {"PushAdd",  "PushSubtract", "PushMultiply", "PushDivide",
                          "PushTime", "PushMoney",    "PushQuit"};
  for (int i = 0; i < 7; ++i) t.At(10 * (i + 1), {Play(SND("SoftClick")), Hide(vanish[i])});
  // The Fractions button widens on the odd ticks from 101 to 119 (top and height stay).
  const int widen[][2] = {{290, 175}, {270, 205}, {250, 235}, {230, 265}, {210, 285},
                          {190, 315}, {170, 345}, {150, 375}, {130, 405}, {110, 435}};
  for (int i = 0; i < 10; ++i)
    t.At(101 + 2 * i, {Left("PushFractions", widen[i][0]), Width("PushFractions", widen[i][1])});
  // It splits into the two fraction buttons, which settle by tick 124; the script then runs
  // faster for the typing.
  t.At(121, {Play(SND("Popp")), Show("PushFAdd"), Show("PushFMultiply"), Hide("PushFractions")})
      .Track(Left, "PushFAdd", 121, {75, 80, 83, 84})
      .Track(Left, "PushFMultiply", 121, {325, 320, 317, 316})
      .At(124, {TimerPeriod("MenuTimer", 30)});
  // The version label types itself out, a soft click a character.
  const QString version = FractionsMenu::VersionText();
  for (int step = 1; step <= kTypingSteps; ++step)
    t.At(kTypingTicks[step - 1],
         {Play(SND("SoftClick")), Text("LabelBeta", FractionsMenu::TypedVersion(version, step)),
          Show("LabelBeta")});
  return t.At(FractionsMenu::kLastTick, {StopTimer("MenuTimer"), Call(&fw::Window::SetFocus)});
}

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

FractionsMenu::FractionsMenu() : WindowOf(front::kLook.Window("Numbrook ")) {
  SetMenu();
  using front::kMenuButtons;
  AddControls({
      fw::ButtonDesign{.name = "PushFAdd",
                       .at = {80, 320, 200, 32},
                       .caption = "Add Fractions",
                       .font = front::kButtonFont,
                       .visible = false,
                       .action = [this] { PushFAdd_Action(); },
                       .to = &PushFAdd},
      fw::ButtonDesign{.name = "PushFMultiply",
                       .at = {320, 320, 200, 32},
                       .caption = "Multiply Fractions",
                       .font = front::kButtonFont,
                       .visible = false,
                       .action = [this] { PushFMultiply_Action(); },
                       .to = &PushFMultiply},
      fw::LabelDesign{.name = "LabelName",
                      .at = {285, 43, 240, 25},
                      .text = "Student Name",
                      .font = front::kButtonFont,
                      .color = kMenuRed,
                      .click = [this] { LabelName_MouseDown(); },
                      .to = &LabelName},
      // The look-alikes of the main menu: Fractions first, then the others in menu order.
      front::MenuButton(
          kMenuButtons[6], true, [this] { PushFractions_Action(); }, &PushFractions),
      front::MenuButton(
          kMenuButtons[0], true, [this] { PushAdd_Action(); }, &PushAdd),
      front::MenuButton(
          kMenuButtons[1], true, [this] { PushSubtract_Action(); }, &PushSubtract),
      front::MenuButton(
          kMenuButtons[2], true, [this] { PushMultiply_Action(); }, &PushMultiply),
      front::MenuButton(
          kMenuButtons[3], true, [this] { PushDivide_Action(); }, &PushDivide),
      front::MenuButton(
          kMenuButtons[4], true, [this] { PushTime_Action(); }, &PushTime),
      front::MenuButton(
          kMenuButtons[5], true, [this] { PushMoney_Action(); }, &PushMoney),
      front::MenuButton(
          kMenuButtons[7], true, [this] { PushQuit_Action(); }, &PushQuit),
      fw::LabelDesign{.name = "LabelNextUpgrade",
                      .at = {342, 284, 168, 24},
                      .text = "Next upgrade... ",
                      .font = front::kButtonFont,
                      .color = kMenuYellow,
                      .multiline = true,
                      .visible = false,
                      .click = [this] { LabelNextUpgrade_MouseDown(); },
                      .to = &LabelNextUpgrade},
      front::Logo(
          250, 50, [this] { LabelMath_MouseDown(); }, &LabelMath),
      fw::LabelDesign{.name = "LabelBeta",
                      .at = {110, 365, 144, 29},
                      .text = VersionText(),
                      .font = front::kButtonFont,
                      .color = kMenuYellow,
                      .align = fw::Align::Center,
                      .visible = false,
                      .click = [this] { LabelBeta_MouseDown(); },
                      .to = &LabelBeta},
  });

  MenuTimer = AddTimer("MenuTimer", 10, [this] { MenuTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 50);
}

void FractionsMenu::Event_Open() {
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

const script::Table& FractionsMenu::Script() {
  static const script::Table t = buildScript();
  return t;
}

void FractionsMenu::MenuTimer_Action() {
  // The count is shared with the main menu, whose closing sets it back to 0 while this script
  // runs; no step is bound to a tick below 10, so that only delays the script.
  Script().Step(*this, MathModule.MenuQ);
}

void FractionsMenu::PushFAdd_Action() {
  fw::Sound::Play(SND("Click"));
  MathModule.MathPage = 6;
  MathModule.FALevel = 1;
  MathModule.MaxScore = 0;
  MathModule.StudentScore = 0;
  SeedLeaderboard(boards::kFractions);
  if (ShowFractionAddWindow()) PageTimer->SetMode(fw::Timer::Single);
}

void FractionsMenu::PushFMultiply_Action() {
  fw::Sound::Play(SND("Click"));
  LabelNextUpgrade->SetVisible(true);
}

// The look-alikes only click.
void FractionsMenu::PushFractions_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushAdd_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushSubtract_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushMultiply_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushDivide_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushTime_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushMoney_Action() { fw::Sound::Play(SND("Click")); }
void FractionsMenu::PushQuit_Action() { fw::Sound::Play(SND("Click")); }

void FractionsMenu::LabelName_MouseDown() { ClickThenQuit(); }
void FractionsMenu::LabelNextUpgrade_MouseDown() { ClickThenQuit(); }
void FractionsMenu::LabelMath_MouseDown() { ClickThenQuit(); }
void FractionsMenu::LabelBeta_MouseDown() { ClickThenQuit(); }

bool FractionsMenu::Event_KeyDown(const fw::Key& key) {
  // As in the main menu: physical keys first, then the typed letter; one press acts once.
  // The fraction buttons answer their keys also while the script still hides them.
  const front::RaceKeysDone done = front::PhysicalMenuKeys(
      PageTimer, [this] { PushFAdd_Action(); }, [this] { PushFMultiply_Action(); });
  const QChar c = key.ch().toLower();
  if (c == 'a') {
    if (!done.add) PushFAdd_Action();
  } else if (c == 'm') {
    if (!done.multiply) PushFMultiply_Action();
  } else {
    fw::Sound::Play(SND("Click"));
  }
  return false;
}
