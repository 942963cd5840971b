#include "MathIntro.h"

#include "FrontDesign.h"
#include "MathModule.h"
#include "common/NameEntry.h"
#include "common/Quit.h"

namespace {

using Values = std::vector<int>;

// The values from `from` to `to` in steps of `by`, both ends included.
Values Run(int from, int to, int by) {
  Values v;
  for (int x = from; by > 0 ? x <= to : x >= to; x += by) v.push_back(x);
  return v;
}

Values Cat(std::initializer_list<Values> parts) {
  Values v;
  for (const Values& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// The intro's own buttons: the menu's first four, then "Options" and "Quit" one step further
// along the staircase than the menu's.
constexpr front::ButtonPlace kIntroButtons[] = {
    {"PushAdd", "Add", 30, 80},
    {"PushSubtract", "Subtract", 70, 120},
    {"PushMultiply", "Multiply", 110, 160},
    {"PushDivide", "Divide", 150, 200},
    {"PushOptions", "Options", 190, 240},
    {"PushQuit", "Quit", 230, 280},
};

}  // namespace

namespace {
script::Table buildScript() {
  using namespace script;
  Table t;
  // The flights, one property of one control over a run of ticks, each ending at its
  // control's design place. At a tick the moves come first, so a control shown at that tick
  // appears at its first place.
  t.Track(Left, "PushSubtract", 2,
          Cat({Run(-300, 450, 150), Run(600, 2000, 200), Run(1900, 100, -100), {80, 75, 72, 71, 70}}));
  t.Track(Left, "PushAdd", 8, Cat({Run(1830, 830, -200), Run(730, 130, -100), {50, 35, 30}}));
  t.Track(Left, "PushMultiply", 8,
          Cat({Run(1910, 910, -200),
               Run(810, 10, -100),
               {-110, -210, -110},
               Run(10, 610, 100),
               {810, 1110, 1410, 1810, 2110},
               {1710, 1310, 1010},
               Run(910, 610, -100),
               {500, 400, 300, 220, 180, 150, 130, 120, 115, 112, 110}}));
  t.Track(Left, "PushDivide", 24,
          Cat({{-50},
               Run(150, 750, 100),
               {950, 1200, 1400, 1600, 1500, 1200, 950},
               Run(750, -250, -100),
               {-150, -50, 50},
               {130, 140, 145, 148, 150}}));
  t.Track(Left, "PushOptions", 24,
          Cat({Run(2000, 1000, -200),
               Run(790, -410, -100),
               Run(-310, 790, 100),
               {990, 1200, 1400, 1600, 1800, 2000},
               Run(1900, 1200, -100),
               Run(900, 500, -100),
               {450, 425, 410, 405}}));
  t.Track(Top, "PushOptions", 80, {230, 240});
  t.Track(Left, "PushOptions", 82, {300, 250, 210, 200, 195, 192, 190});
  t.Track(Left, "PushQuit", 35,
          Cat({Run(30, 830, 100),
               {1000, 1200, 1400, 1800, 1600, 1400},
               Run(1300, 600, -100),
               Run(550, 250, -50),
               {240, 235, 233, 231, 230}}));
  t.Track(Left, "CanvasEquals", 73,
          Cat({{1600, 1400, 1200},
               Run(1100, 600, -100),
               {550, 500, 450},
               {430, 420, 410},
               {407, 404, 402, 401, 400}}));
  t.Track(Top, "CanvasPlus", 76,
          Cat({Run(560, 380, -30), {360, 350, 345, 340, 335, 330, 325, 322, 321, 320}}));
  t.Track(Top, "CanvasTimes", 78, Cat({Run(-80, 20, 20), {30, 40, 50, 60, 65, 70, 73, 74, 75}}));
  t.Track(Left, "CanvasDivide", 80, Cat({Run(-60, 0, 10), {5, 10, 15, 18, 19, 20}}));

  t.At(2, {Play(SND("Fanfrel")), Show("PushSubtract")})
      .At(8, {Show("PushAdd"), Show("PushMultiply")})
      .At(24, {Show("PushOptions"), Show("PushDivide")})
      .At(35, {Show("PushQuit")})
      .At(73, {Show("CanvasEquals")})
      .At(76, {Show("CanvasPlus")})
      .At(78, {Show("CanvasTimes")})
      .At(80, {Show("CanvasDivide")});
  // The buttons vanish one a tick with a soft click, the last first; one more click ends it.
  const char* vanish[] = {"PushQuit", "PushOptions", "PushDivide", "PushMultiply", "PushSubtract", "PushAdd"};
  for (int i = 0; i < 6; ++i) t.At(100 + i, {Play(SND("SoftClick")), Hide(vanish[i])});
  t.At(106, {Play(SND("SoftClick"))})
      .At(MathIntro::kNameTick, {Call([] { NameEntry::Show(); })})
      .At(MathIntro::kCloseTick, {Close()});
  return t;
}
}  // namespace

const script::Table& MathIntro::Script() {
  static const script::Table table = buildScript();
  return table;
}

MathIntro::MathIntro() : WindowOf(front::kLook.Window("Numbrook")) {
  AddControls({
      front::SignDesign(front::Times, "CanvasTimes", false, &CanvasTimes),
      front::SignDesign(front::Divide, "CanvasDivide", false, &CanvasDivide),
      front::SignDesign(front::Plus, "CanvasPlus", false, &CanvasPlus),
      front::SignDesign(front::Equals, "CanvasEquals", false, &CanvasEquals),
      front::MenuButton(kIntroButtons[0], false, nullptr, &PushAdd),
      front::MenuButton(kIntroButtons[1], false, nullptr, &PushSubtract),
      front::MenuButton(kIntroButtons[2], false, nullptr, &PushMultiply),
      front::MenuButton(kIntroButtons[3], false, nullptr, &PushDivide),
      front::MenuButton(kIntroButtons[4], false, nullptr, &PushOptions),
      front::MenuButton(kIntroButtons[5], false, nullptr, &PushQuit),
      front::Logo(
          255, 55, [this] { LabelMath_MouseDown(); }, &LabelMath),
  });
  IntroTimer = AddTimer("IntroTimer", kPeriodMs, [this] { IntroTimer_Action(); });
}

void MathIntro::Event_Open() {
  MathModule.IntroQ = 0;
  IntroTimer->SetMode(fw::Timer::Multiple);
}

void MathIntro::IntroTimer_Action() {
  SetFocus();
  Script().Step(*this, MathModule.IntroQ);
}

void MathIntro::SkipToName(bool withNoSound) {
  fw::Sound::Play(SND("Click"));
  fw::Sound::Stop(SND("Fanfrel"));
  NameEntry::Show();
  if (withNoSound) fw::Sound::Play(SND("NoSound"));
  Close();
}

bool MathIntro::Event_KeyDown(const fw::Key&) {
  SkipToName(true);
  return true;
}

bool MathIntro::Event_MouseDown(int, int) {
  // Presses on the operator signs, which have no handler of their own, count as presses on
  // the window; presses on the buttons do not.
  SkipToName(false);
  return true;
}

void MathIntro::LabelMath_MouseDown() { ClickThenQuit(); }
